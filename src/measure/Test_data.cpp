#include "measure/Test_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#include "link/Test_point_calc_val.h"
#include "foundation/Chart_area.h"

// The first place where a walked value reaches a target: an exact point, or two neighbouring
// walked points whose values lie strictly on either side of it.
struct Crossing {
    const TestPoint_2* P0 = nullptr;  // the exact point, or the earlier point of the pair
    const TestPoint_2* P1 = nullptr;  // the later point of the pair; null for an exact point
    int Index = -1;                   // walk index of P0
};

enum class Axis { Force, Position, Strain };

static float ValueOf(const TestPoint_2& p, Axis axis)
{
    switch (axis) {
    case Axis::Force: return p.Force;
    case Axis::Position: return p.Position;
    case Axis::Strain: return p.Strain;
    }
    return 0;
}

template <class Walk>
static bool FindCrossing(Walk& walk, float target, Axis axis, Crossing& c)
{
    const TestPoint_2* prev = walk.First();
    if (prev == nullptr)
        return false;
    if (ValueOf(*prev, axis) == target) {
        c = {prev, nullptr, 0};
        return true;
    }
    int index = 0;
    for (const TestPoint_2* p = walk.Next(); p != nullptr; prev = p, p = walk.Next()) {
        ++index;
        const float y0 = ValueOf(*prev, axis);
        const float y1 = ValueOf(*p, axis);
        if (y1 == target) {
            c = {p, nullptr, index};
            return true;
        }
        if ((y0 < target && target < y1) || (y1 < target && target < y0)) {
            c = {prev, p, index - 1};
            return true;
        }
    }
    return false;
}

// The nearer point of a crossing; a tie goes to the earlier one.
static const TestPoint_2* Nearer(const Crossing& c, float target, Axis axis, int* index = nullptr)
{
    const bool later = c.P1 != nullptr &&
                       std::fabs(target - ValueOf(*c.P0, axis)) > std::fabs(target - ValueOf(*c.P1, axis));
    if (index != nullptr)
        *index = later ? c.Index + 1 : c.Index;
    return later ? c.P1 : c.P0;
}

static float Lerp(float a0, float a1, double u)
{
    return static_cast<float>(a0 + (static_cast<double>(a1) - a0) * u);
}

static void Interpolate(const Crossing& c, float target, Axis axis, TestPoint_4& out)
{
    if (c.P1 == nullptr) {
        out.Assign(*c.P0);
        return;
    }
    const TestPoint_2& a = *c.P0;
    const TestPoint_2& b = *c.P1;
    const double y0 = ValueOf(a, axis);
    const double u = (target - y0) / (ValueOf(b, axis) - y0);
    out.Tick = a.Tick + (static_cast<double>(b.Tick) - a.Tick) * u;
    out.Force = axis == Axis::Force ? target : Lerp(a.Force, b.Force, u);
    out.Position = axis == Axis::Position ? target : Lerp(a.Position, b.Position, u);
    out.Strain = axis == Axis::Strain ? target : Lerp(a.Strain, b.Strain, u);
}

// The nearer point of the walk's first crossing of target; null when the walk never crosses it.
template <class Walk>
static const TestPoint_2* NearerAtCrossing(Walk walk, float target, Axis axis, int* index = nullptr)
{
    Crossing c;
    return FindCrossing(walk, target, axis, c) ? Nearer(c, target, axis, index) : nullptr;
}

// The point interpolated at the walk's first crossing of target; false when the walk never crosses it.
template <class Walk>
static bool InterpolateAtCrossing(Walk walk, float target, Axis axis, TestPoint_4& out)
{
    Crossing c;
    if (!FindCrossing(walk, target, axis, c))
        return false;
    Interpolate(c, target, axis, out);
    return true;
}

int TestData::RunStateClass() const
{
    if (RunState < 9)
        return 0;
    return RunState <= 10 ? 1 : -1;
}

TestDataPointIterator TestData::Walk(uint32_t viewPeriod) const
{
    return TestDataPointIterator(*this, viewPeriod);
}

TestDataPointRangeIterator TestData::RangeWalk(uint32_t viewPeriod, const TestPoint_2* start,
                                               const uint32_t* endTick) const
{
    return TestDataPointRangeIterator(*this, viewPeriod, start, endTick);
}

bool TestData::WalkVisitsEveryPoint(uint32_t viewPeriod) const
{
    return minTickStep_ >= TestDataPointIterator::StepOf(RecordPeriod, viewPeriod, MeasurePeriod);
}

void TestData::ClearPoints()
{
    Points.clear();
    forceBlocks_.Clear();
    RecountSteps();
}

void TestData::SummarizeForcesFrom(std::size_t n)
{
    forceBlocks_.Truncate(n);
    const std::size_t from = forceBlocks_.Count();
    ForEachStoredRun(Points.begin() + static_cast<std::ptrdiff_t>(from), Points.size() - from,
                     [this](const TestPoint_2* p, std::size_t m) { forceBlocks_.Add(p, m); });
}

int TestData::HighestForceIndex(std::size_t end, bool lastOfEqual) const
{
    end = std::min(end, Points.size());
    if (end == 0)
        return -1;
    // No force is above one that is no number, nor not below it.
    if (Points[0].Force != Points[0].Force)
        return 0;
    constexpr std::size_t block = ForceBlockMaxima::kBlock;
    const std::size_t blocks = (end + block - 1) / block;
    // Memory that ran out between adding a point and summing it up leaves the two apart: then
    // every block is read.
    const bool summed = forceBlocks_.Count() == Points.size();
    // The highest force of block b, that of the last one over its points below end only.
    const auto highestOf = [&](std::size_t b) {
        if (summed && ((b + 1) * block <= end || end == Points.size()))
            return forceBlocks_.Block(b);
        float high = -std::numeric_limits<float>::infinity();
        const auto last = Points.begin() + static_cast<std::ptrdiff_t>(std::min(end, (b + 1) * block));
        for (auto it = Points.begin() + static_cast<std::ptrdiff_t>(b * block); it != last; ++it)
            high = it->Force > high ? it->Force : high;
        return high;
    };
    float highest = Points[0].Force;
    for (std::size_t b = 0; b < blocks; ++b) {
        const float high = highestOf(b);
        highest = high > highest ? high : highest;
    }
    // The kept point is the first of the highest force, or the last; only a block of minus
    // infinities and forces that are no number can hold none of a highest force of minus infinity.
    for (std::size_t k = 0; k < blocks; ++k) {
        const std::size_t b = lastOfEqual ? blocks - 1 - k : k;
        if (!(highestOf(b) == highest))
            continue;
        const std::size_t first = b * block;
        const std::size_t last = std::min(end, first + block);
        if (lastOfEqual) {
            for (std::size_t i = last; i-- > first;)
                if (Points[i].Force == highest)
                    return static_cast<int>(i);
        } else {
            for (std::size_t i = first; i < last; ++i)
                if (Points[i].Force == highest)
                    return static_cast<int>(i);
        }
    }
    return 0;
}

void TestData::RecountSteps()
{
    minTickStep_ = UINT32_MAX;
    ticksRise_ = true;
    for (size_t i = 1; i < Points.size(); ++i)
        NoteStep(Points[i - 1].Tick, Points[i].Tick);
}

void TestData::AddPoints(const TestPoint_2* points, std::size_t count)
{
    if (count == 0)
        return;
    if (!Points.empty())
        NoteStep(Points.back().Tick, points[0].Tick);
    // A file of millions of points passes here: the steps of four points at a time side by side,
    // their ticks picked out of the whole points by shuffles, without a branch.
    static_assert(sizeof(TestPoint_2) == 4 * sizeof(uint32_t) && offsetof(TestPoint_2, Tick) == 0);
    using Ticks = uint32_t __attribute__((vector_size(16)));
    using Masks = int32_t __attribute__((vector_size(16)));
    const auto load = [](const TestPoint_2* point) {
        Ticks v;
        std::memcpy(&v, point, sizeof v);
        return v;
    };
    Ticks before = Ticks{} + points[0].Tick;
    Ticks minSteps = Ticks{} + minTickStep_;
    Masks rising = Masks{} - 1;
    std::size_t k = 1;
    for (; k + 4 <= count; k += 4) {
        const Ticks ab = __builtin_shufflevector(load(points + k), load(points + k + 1), 0, 4, 0, 4);
        const Ticks cd = __builtin_shufflevector(load(points + k + 2), load(points + k + 3), 0, 4, 0, 4);
        const Ticks ticks = __builtin_shufflevector(ab, cd, 0, 1, 4, 5);
        const Ticks previous = __builtin_shufflevector(before, ticks, 3, 4, 5, 6);
        const Ticks steps = ticks - previous;
        minSteps = steps < minSteps ? steps : minSteps;
        rising &= ticks > previous;
        before = ticks;
    }
    for (int lane = 0; lane < 4; ++lane) {
        minTickStep_ = std::min(minTickStep_, minSteps[lane]);
        ticksRise_ = ticksRise_ && rising[lane] != 0;
    }
    for (; k < count; ++k)
        NoteStep(points[k - 1].Tick, points[k].Tick);
    Points.insert(Points.end(), points, points + count);
    forceBlocks_.Add(points, count);
}

void TestData::AppendPoints(const TestData& other)
{
    const size_t n = other.Points.size();  // by index: appending a record to itself stays sound
    for (size_t i = 0; i < n; ++i)
        AddPoint(other.Points[i]);
}

bool TestData::GetPoint(int index, TestPoint_2& out) const
{
    if (index < 0 || index >= GetPointCount())
        return false;
    out = Points[index];
    return true;
}

bool TestData::GetFirstPoint(TestPoint_2& out) const
{
    return GetPoint(0, out);
}

void TestData::RemovePointsAfterTick(uint32_t tick)
{
    while (!Points.empty() && Points.back().Tick > tick)
        Points.pop_back();
    SummarizeForcesFrom(Points.size());
    if (Points.size() < 2)
        RecountSteps();
}

void TestData::RemoveDuplicatePoints()
{
    if (Points.empty())
        return;
    auto kept = Points.begin();
    for (auto it = Points.begin() + 1; it != Points.end(); ++it)
        if (!it->SameValues(*kept))
            *++kept = *it;
    Points.erase(kept + 1, Points.end());
    SummarizeForcesFrom(0);
    RecountSteps();
}

int TestData::GetDecimatedCount(uint32_t viewPeriod) const
{
    return Walk(viewPeriod).Count();
}

TestPoint_2 TestData::GetDecimatedPoint(int index, uint32_t viewPeriod) const
{
    TestDataPointIterator walk = Walk(viewPeriod);
    const TestPoint_2* p = walk.Seek(index);
    return p != nullptr ? *p : TestPoint_2();
}

int TestData::IndexByTime(long double seconds, uint32_t viewPeriod) const
{
    if (MeasurePeriod <= 0)
        return -1;  // a damaged period gives no time scale
    const long double product = seconds * (1000 / MeasurePeriod);
    if (!(product < 4294967295.0L))
        return -1;
    return IndexByTick(product > 0 ? static_cast<uint32_t>(product) : 0, viewPeriod);
}

int TestData::IndexByTick(uint32_t tick, uint32_t viewPeriod) const
{
    if (ticksRise_ && WalkVisitsEveryPoint(viewPeriod)) {
        const auto at = std::lower_bound(Points.begin(), Points.end(), tick,
                                         [](const TestPoint_2& p, uint32_t t) { return p.Tick < t; });
        const auto index = static_cast<int>(at - Points.begin());
        return at != Points.end() ? index : std::max(index - 1, 0);
    }
    TestDataPointIterator walk = Walk(viewPeriod);
    int index = 0;
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next(), ++index)
        if (p->Tick >= tick)
            return index;
    return index > 0 ? index - 1 : 0;
}

int TestData::IndexByPosition(float position, uint32_t viewPeriod) const
{
    int index = -1;
    NearerAtCrossing(Walk(viewPeriod), position, Axis::Position, &index);
    return index;
}

int TestData::IndexByStrain(float strain, uint32_t viewPeriod) const
{
    int index = -1;
    NearerAtCrossing(Walk(viewPeriod), strain, Axis::Strain, &index);
    return index;
}

namespace {

// The largest non-negative float at which a test, true at 0 and false from some magnitude on,
// still holds.
template <class Holds>
float LargestWhere(Holds holds)
{
    uint32_t lo = 0;           // bits of a float where it holds
    uint32_t hi = 0x7F800000;  // bits of +inf: never taken
    while (hi - lo > 1) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (holds(std::bit_cast<float>(mid)))
            lo = mid;
        else
            hi = mid;
    }
    return std::bit_cast<float>(lo);
}

// Floats in [-limit, limit] in value order, as consecutive integers (both zeros are 0).
int64_t OrderKey(float f)
{
    const auto bits = std::bit_cast<uint32_t>(f);
    return bits & 0x80000000u ? -static_cast<int64_t>(bits & 0x7FFFFFFFu) : static_cast<int64_t>(bits);
}

float FromOrderKey(int64_t key)
{
    return key < 0 ? std::bit_cast<float>(static_cast<uint32_t>(-key) | 0x80000000u)
                   : std::bit_cast<float>(static_cast<uint32_t>(key));
}

// The fifth derived value of a point against one target, without computing the other four for
// every point. Each step of TestPointCalcVal::Calc is monotonic in its input, so its success is a
// bound on a magnitude and the root's order against the target a bound on the corrected
// elongation; the bounds are found once by bisection through Calc itself. The value is computed
// only where the nearer of two points is chosen.
class DerivedRootScale {
public:
    DerivedRootScale(double target, const TestPointCalcValParams& params) : params_(params)
    {
        // Steps of Calc that do not depend on the point.
        usable_ = params.L0Valid && params.L0 > 0 && params.ElongationWanted && params.CalcKind != 28 &&
                  params.ElongationMode >= 0 && params.ElongationMode <= 2;
        if (params.ElongationMode >= 1)
            usable_ = usable_ && params.Tangent.Valid && params.Tangent.GetX(x0_, 0);
        if (!usable_)
            return;
        TestPointCalcValParams stress;
        stress.AValid = params.AValid;
        stress.A = params.A;
        checkStress_ = params.AValid && params.A > 0;
        if (checkStress_)
            forceLimit_ = LargestWhere([&](float f) { return Calc(f, 0, stress).StressValid; });
        rootOnly_.L0Valid = true;
        rootOnly_.L0 = params.L0;
        rootOnly_.ElongationWanted = true;
        rootOnly_.ElongationMode = 0;
        // With mode 0 and no cross-section the relative elongation and the root are the whole of
        // Calc; the relative elongation of the measured strain and the corrected one share a form.
        strainLimit_ = LargestWhere([&](float s) { return Calc(0, s, rootOnly_).RelElongValid; });
        corrLimit_ = LargestWhere([&](float c) { return Calc(0, c, rootOnly_).SqrtCorrRelElongValid; });
        const int64_t lo = OrderKey(-corrLimit_);
        const int64_t hi = OrderKey(corrLimit_);
        atTarget_ = FromFirstKey(lo, hi, [&](float c) { return Root(c) >= target; });
        aboveTarget_ = FromFirstKey(lo, hi, [&](float c) { return Root(c) > target; });
    }

    bool Usable() const { return usable_; }

    // The corrected elongation of a point; false where Calc leaves the root invalid.
    bool CorrElong(const TestPoint_2& p, float& c) const
    {
        if (checkStress_ && !(std::fabs(p.Force) <= forceLimit_))
            return false;
        if (!(std::fabs(p.Strain) <= strainLimit_))
            return false;
        switch (params_.ElongationMode) {
        case 0:
            c = p.Strain;
            break;
        case 1:
            c = static_cast<float>(static_cast<long double>(p.Strain) - x0_);
            break;
        default: {
            float xe = 0;
            if (!params_.Tangent.GetXIncrement(xe, p.Force))
                return false;
            c = static_cast<float>(static_cast<long double>(p.Strain) - x0_ - xe);
            break;
        }
        }
        return std::fabs(c) <= corrLimit_;
    }

    // -1 below the target, 0 at it, 1 above it.
    int Side(float c) const { return c < atTarget_ ? -1 : c < aboveTarget_ ? 0 : 1; }
    float Root(float c) const { return Calc(0, c, rootOnly_).SqrtCorrRelElong; }

private:
    static TestPointCalcVal Calc(float force, float strain, const TestPointCalcValParams& params)
    {
        TestPointCalcVal val;
        val.Calc(TestPoint_2{0, force, 0, strain}, params);
        return val;
    }

    // The least float of the key range from which the test holds; +inf when it never does.
    template <class Holds>
    static float FromFirstKey(int64_t lo, int64_t hi, Holds holds)
    {
        if (!holds(FromOrderKey(hi)))
            return std::numeric_limits<float>::infinity();
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (holds(FromOrderKey(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return FromOrderKey(lo);
    }

    const TestPointCalcValParams& params_;
    TestPointCalcValParams rootOnly_;
    bool usable_ = false;
    bool checkStress_ = false;
    float x0_ = 0;
    float forceLimit_ = 0, strainLimit_ = 0, corrLimit_ = 0;
    float atTarget_ = 0, aboveTarget_ = 0;
};

}  // namespace

int TestData::IndexByDerivedValue(double target, const TestPointCalcValParams& params, uint32_t viewPeriod) const
{
    if (!params.L0Valid || !params.ElongationWanted)
        return -1;
    const DerivedRootScale scale(target, params);
    if (!scale.Usable())
        return -1;
    bool havePrev = false;
    float c0 = 0;
    int side0 = 0;
    int prevIndex = -1;
    int index = -1;
    int found = -1;
    VisitRange(viewPeriod, nullptr, nullptr, [&](const TestPoint_2& p) __attribute__((always_inline)) {
        ++index;
        float c1 = 0;
        if (!scale.CorrElong(p, c1))
            return true;
        const int side1 = scale.Side(c1);
        if (side1 == 0) {
            found = index;
            return false;
        }
        if (havePrev && side1 != side0) {
            const double y0 = scale.Root(c0);
            const double y1 = scale.Root(c1);
            found = std::fabs(target - y0) > std::fabs(target - y1) ? index : prevIndex;
            return false;
        }
        havePrev = true;
        c0 = c1;
        side0 = side1;
        prevIndex = index;
        return true;
    });
    return found;
}

bool TestData::FindPointByPosition(float position, TestPoint_2& out, uint32_t viewPeriod) const
{
    const TestPoint_2* p = NearerAtCrossing(Walk(viewPeriod), position, Axis::Position);
    if (p == nullptr)
        return false;
    out = *p;
    return true;
}

void TestData::FindPointsByPosition(const std::vector<float>& positions, std::vector<const TestPoint_2*>& out,
                                    uint32_t viewPeriod) const
{
    out.assign(positions.size(), nullptr);
    // The targets in value order (a NaN is never reached); a found target is skipped through
    // links to the next target not yet found.
    std::vector<uint32_t> order;
    for (size_t i = 0; i < positions.size(); ++i)
        if (!std::isnan(positions[i]))
            order.push_back(static_cast<uint32_t>(i));
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return positions[a] < positions[b]; });
    const size_t m = order.size();
    std::vector<float> values(m);
    for (size_t k = 0; k < m; ++k)
        values[k] = positions[order[k]];
    std::vector<uint32_t> nextOpen(m + 1);
    for (size_t k = 0; k <= m; ++k)
        nextOpen[k] = static_cast<uint32_t>(k);
    const auto open = [&](size_t k) {
        size_t root = k;
        while (nextOpen[root] != root)
            root = nextOpen[root];
        while (nextOpen[k] != root) {
            const size_t next = nextOpen[k];
            nextOpen[k] = static_cast<uint32_t>(root);
            k = next;
        }
        return root;
    };
    size_t left = m;  // targets not yet found
    size_t lo = 0;    // the lowest and highest of them
    size_t hi = m;
    std::vector<bool> found(m, false);
    // Takes the targets of [from, to) in value order that the test says are reached here.
    const auto take = [&](size_t from, size_t to, auto reached) {
        for (size_t k = open(from); k < to; k = open(k + 1)) {
            const TestPoint_2* p = reached(values[k]);
            if (p == nullptr)
                continue;
            out[order[k]] = p;
            found[k] = true;
            nextOpen[k] = static_cast<uint32_t>(k + 1);
            --left;
        }
        lo = open(lo);
        while (hi > lo && found[hi - 1])
            --hi;
    };
    const auto from = [&](float v) { return static_cast<size_t>(std::lower_bound(values.begin(), values.end(), v) - values.begin()); };
    const auto upTo = [&](float v) { return static_cast<size_t>(std::upper_bound(values.begin(), values.end(), v) - values.begin()); };

    if (m == 0)
        return;
    // The targets met between two neighbours (or at the later one); false once all are found.
    const auto meet = [&](const TestPoint_2* before, const TestPoint_2* p, float y0, float y1) {
        size_t a = 0, b = 0;
        if (!std::isnan(y0) && !std::isnan(y1)) {
            a = from(y0 < y1 ? y0 : y1);
            b = upTo(y0 < y1 ? y1 : y0);
        } else if (!std::isnan(y1)) {
            a = from(y1);
            b = upTo(y1);
        } else {
            return true;
        }
        take(a, b, [&](float t) -> const TestPoint_2* {
            if (y1 == t)
                return p;
            if ((y0 < t && t < y1) || (y1 < t && t < y0))
                return std::fabs(t - y0) > std::fabs(t - y1) ? p : before;
            return nullptr;
        });
        return left > 0;
    };
    // Between the lowest and highest targets not yet found; a pair of neighbours wholly outside
    // meets none, which is all the walk checks for most points.
    float lowest = values[lo];
    float highest = values[hi - 1];
    const TestPoint_2* prev = nullptr;
    float y0 = 0;
    VisitRange(viewPeriod, nullptr, nullptr, [&](const TestPoint_2& point) __attribute__((always_inline)) {
        const float y1 = point.Position;
        const TestPoint_2* before = prev;
        const float yBefore = y0;
        prev = &point;
        y0 = y1;
        if (before == nullptr) {
            take(from(y1), upTo(y1), [&](float t) { return t == y1 ? &point : nullptr; });
        } else {
            if (yBefore < lowest && y1 < lowest)
                return true;
            if (yBefore > highest && y1 > highest)
                return true;
            if (!meet(before, &point, yBefore, y1))
                return false;
        }
        if (left == 0)
            return false;
        lowest = values[lo];
        highest = values[hi - 1];
        return true;
    });
}

bool TestData::FindPointByForceInRange(float force, TestPoint_2& out, uint32_t viewPeriod,
                                       const TestPoint_2* start, const uint32_t* endTick) const
{
    const TestPoint_2* p = NearerAtCrossing(RangeWalk(viewPeriod, start, endTick), force, Axis::Force);
    if (p == nullptr)
        return false;
    out = *p;
    return true;
}

bool TestData::InterpolateAtPosition(float position, TestPoint_4& out, uint32_t viewPeriod) const
{
    return InterpolateAtCrossing(Walk(viewPeriod), position, Axis::Position, out);
}

bool TestData::InterpolateAtStrain(float strain, TestPoint_4& out, uint32_t viewPeriod) const
{
    return InterpolateAtStrainInRange(strain, out, viewPeriod, nullptr, nullptr);
}

bool TestData::InterpolateAtStrainInRange(float strain, TestPoint_4& out, uint32_t viewPeriod,
                                          const TestPoint_2* start, const uint32_t* endTick) const
{
    return InterpolateAtCrossing(RangeWalk(viewPeriod, start, endTick), strain, Axis::Strain, out);
}

bool TestData::InterpolateAtForceInRange(float force, TestPoint_4& out, uint32_t viewPeriod,
                                         const TestPoint_2* start, const uint32_t* endTick) const
{
    return InterpolateAtCrossing(RangeWalk(viewPeriod, start, endTick), force, Axis::Force, out);
}

void TestData::InterpolateAtForcesInRange(const std::vector<float>& forces, std::vector<TestPoint_4>& out,
                                          std::vector<bool>& found, uint32_t viewPeriod, const TestPoint_2* start,
                                          const uint32_t* endTick) const
{
    out.assign(forces.size(), TestPoint_4());
    found.assign(forces.size(), false);
    // The forces not yet met, in value order (a NaN is never met).
    std::vector<std::pair<float, uint32_t>> open;
    open.reserve(forces.size());
    for (size_t i = 0; i < forces.size(); ++i)
        if (!std::isnan(forces[i]))
            open.emplace_back(forces[i], static_cast<uint32_t>(i));
    std::sort(open.begin(), open.end());
    if (open.empty())
        return;
    const auto below = [](const std::pair<float, uint32_t>& e, float v) { return e.first < v; };
    const auto above = [](float v, const std::pair<float, uint32_t>& e) { return v < e.first; };
    const TestPoint_2* prev = nullptr;
    VisitRange(viewPeriod, start, endTick, [&](const TestPoint_2& p) {
        const float y1 = p.Force;
        const TestPoint_2* before = prev;
        prev = &p;
        if (std::isnan(y1))
            return true;
        const float y0 = before != nullptr ? before->Force : y1;
        const bool pair = before != nullptr && !std::isnan(y0);
        const float lo = pair ? std::min(y0, y1) : y1;
        const float hi = pair ? std::max(y0, y1) : y1;
        if (hi < open.front().first || lo > open.back().first)
            return true;
        const auto first = std::lower_bound(open.begin(), open.end(), lo, below);
        const auto last = std::upper_bound(first, open.end(), hi, above);
        // Within [lo, hi] a force is met exactly at this point or strictly between the two; one
        // equal to the earlier point alone was met there already.
        const auto kept = std::remove_if(first, last, [&](const std::pair<float, uint32_t>& e) {
            Crossing c;
            if (e.first == y1)
                c = {&p, nullptr, 0};
            else if (pair && e.first != y0)
                c = {before, &p, 0};
            else
                return false;
            Interpolate(c, e.first, Axis::Force, out[e.second]);
            found[e.second] = true;
            return true;
        });
        open.erase(kept, last);
        return !open.empty();
    });
}

// Crossings of the walked force-strain curve with the line, in walk order: a point that lies on the
// line, or the point interpolated between two neighbours on either side of it. Stops at the first
// one when asked, else ends with the last one.
template <class Walk>
static bool CrossLine(Walk walk, const TangentLine& line, bool firstOnly, TestPoint_4& out)
{
    if (!line.Valid)
        return false;
    const double k = line.K;
    const double b = line.B;
    bool found = false;
    const TestPoint_2* prev = nullptr;
    for (const TestPoint_2* p = walk.First(); p != nullptr; prev = p, p = walk.Next()) {
        const float onLine = line.K * p->Strain + line.B;
        if (p->Force == onLine) {
            out.Assign(*p);
            found = true;
            if (firstOnly)
                return true;
            continue;
        }
        if (prev == nullptr)
            continue;
        const float prevOnLine = line.K * prev->Strain + line.B;
        const bool crosses = (prev->Force > prevOnLine && p->Force < onLine) ||
                             (prev->Force < prevOnLine && p->Force > onLine);
        if (!crosses)
            continue;
        const double x1 = prev->Strain, x2 = p->Strain, f1 = prev->Force, f2 = p->Force;
        const double A = f1 - f2;
        const double B = x2 - x1;
        const double C = f2 * x1 - f1 * x2;
        const double D = -A - k * B;
        if (D == 0)
            continue;
        const double x = (C + B * b) / D;
        out.Strain = static_cast<float>(x);
        out.Force = static_cast<float>((k * C - A * b) / D);
        if (x1 == x2) {
            out.Tick = (static_cast<double>(prev->Tick) + p->Tick) * 0.5;
            out.Position = static_cast<float>((static_cast<double>(prev->Position) + p->Position) * 0.5);
        } else {
            const double u = (x - x1) / B;
            out.Tick = prev->Tick + (static_cast<double>(p->Tick) - prev->Tick) * u;
            out.Position = Lerp(prev->Position, p->Position, u);
        }
        found = true;
        if (firstOnly)
            return true;
    }
    return found;
}

bool TestData::IntersectLine(const TangentLine& line, TestPoint_4& out, uint32_t viewPeriod) const
{
    return CrossLine(Walk(viewPeriod), line, false, out);
}

bool TestData::IntersectLineInRange(const TangentLine& line, TestPoint_4& out, uint32_t viewPeriod,
                                    const TestPoint_2* start, const uint32_t* endTick) const
{
    return CrossLine(RangeWalk(viewPeriod, start, endTick), line, true, out);
}

bool TestData::FindPointByTick(uint32_t tick, bool takePreceding, bool takeFollowing, TestPoint_2& out,
                               uint32_t viewPeriod, const TestPoint_2* start, const uint32_t* endTick) const
{
    if (ticksRise_ && WalkVisitsEveryPoint(viewPeriod)) {
        // Every point walked in rising ticks: the first tick not below the one sought decides.
        auto from = Points.cbegin();
        auto to = Points.cend();
        if (!TickRange(start, endTick, from, to))
            return false;
        const auto at = std::lower_bound(from, to, tick, [](const TestPoint_2& p, uint32_t t) { return p.Tick < t; });
        if (at == to)
            return false;
        if (at->Tick == tick || (!(takePreceding && at != from) && takeFollowing)) {
            out = *at;
            return true;
        }
        if (takePreceding && at != from) {
            out = *(at - 1);
            return true;
        }
        return false;
    }
    TestDataPointRangeIterator walk = RangeWalk(viewPeriod, start, endTick);
    const TestPoint_2* preceding = nullptr;
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next()) {
        if (p->Tick == tick) {
            out = *p;
            return true;
        }
        if (p->Tick < tick) {
            preceding = p;
            continue;
        }
        if (takePreceding && preceding != nullptr) {
            out = *preceding;
            return true;
        }
        if (takeFollowing) {
            out = *p;
            return true;
        }
        return false;
    }
    return false;
}

TestPoint_2 TestData::FindMaxForceDecimated(uint32_t viewPeriod) const
{
    TestPoint_2 max;
    FindMaxForceInRange(max, viewPeriod, nullptr, nullptr);
    return max;
}

bool TestData::FindMaxForceInRange(TestPoint_2& out, uint32_t viewPeriod, const TestPoint_2* start,
                                   const uint32_t* endTick) const
{
    const TestPoint_2* max = nullptr;
    float highest = 0;
    VisitRange(viewPeriod, start, endTick, [&](const TestPoint_2& p) {
        if (max == nullptr || p.Force > highest) {
            max = &p;
            highest = p.Force;
        }
        return true;
    });
    if (max == nullptr)
        return false;
    out = *max;
    return true;
}

float TestData::GetMaxPosition(uint32_t viewPeriod) const
{
    TestDataPointIterator walk = Walk(viewPeriod);
    float max = 0;
    if (walk.First() == nullptr)
        return max;
    for (const TestPoint_2* p = walk.Next(); p != nullptr; p = walk.Next())
        if (p->Position > max)
            max = p->Position;
    return max;
}

TestPoint_2 TestData::FindMinForcePoint() const
{
    if (Points.empty())
        return TestPoint_2();
    const TestPoint_2* min = &Points.front();
    for (const TestPoint_2& p : Points)
        if (p.Force < min->Force)
            min = &p;
    return *min;
}

TestPoint_2 TestData::FindMaxForcePoint() const
{
    int index = -1;
    return FindMaxForcePointIndex(index);
}

TestPoint_2 TestData::FindMaxForcePointIndex(int& index) const
{
    index = HighestForceIndex(Points.size(), false);
    return index < 0 ? TestPoint_2() : Points[static_cast<std::size_t>(index)];
}

bool TestData::FindMaxForcePointInList(const TestPointList& list, TestPoint_2& out, int* index)
{
    if (list.empty())
        return false;
    size_t best = 0;
    float bestForce = list.front().Force;
    size_t i = 0;
    for (const TestPoint_2& p : list) {
        if (p.Force > bestForce) {
            bestForce = p.Force;
            best = i;
        }
        ++i;
    }
    out = list[best];
    if (index != nullptr)
        *index = static_cast<int>(best);
    return true;
}

float TestData::LineRmsDeviation(int first, int count, bool xIsStrain, const TangentLine& line) const
{
    const int64_t begin = first < 0 ? 0 : first;
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(first) + count, GetPointCount());
    float sum = 0;
    int n = 0;
    for (int64_t i = begin; i < end; ++i) {
        const TestPoint_2& p = Points[i];
        float y = 0;
        if (!line.GetY(xIsStrain ? p.Strain : p.Position, y))
            continue;
        const float d = y - p.Force;
        sum = sum + d * d;
        ++n;
    }
    if (n == 0 || !(sum >= 0))
        return 0;
    return std::sqrt(sum / n);
}

bool TestData::AreaBetweenTicks(uint32_t tickA, uint32_t tickB, bool xIsStrain, float& area) const
{
    if (tickA == tickB) {
        area = 0;
        return true;
    }
    ChartArea acc;
    AddAreaPoints(tickA, tickB, xIsStrain, acc);
    if (acc.IsEmpty())
        return false;
    area = acc.GetArea();
    return true;
}

void TestData::AddAreaPoints(uint32_t tickA, uint32_t tickB, bool xIsStrain, ChartArea& area) const
{
    // Where the ticks rise no point before the first one at or after tickA is taken: the walk
    // starts there.
    auto from = Points.begin();
    if (ticksRise_)
        from = std::lower_bound(from, Points.end(), tickA, [](const TestPoint_2& p, uint32_t t) { return p.Tick < t; });
    for (auto it = from; it != Points.end(); ++it) {
        const TestPoint_2& p = *it;
        if (p.Tick < tickA)
            continue;
        area.AddPoint(xIsStrain ? p.Strain : p.Position, p.Force);
        if (p.Tick >= tickB)
            break;
    }
}

int32_t TestData::DisplacementCount(const TestPoint& sample, int counter, int direction, int mode) const
{
    if (ResolveZeroMode(mode) != 0)
        return sample.CounterDelta(TestZero, counter, direction);
    return sample.CounterDelta(DisplacementZero, counter, 1);
}

int32_t TestData::ClampLengthCount(const TestPoint& sample, int counter, int direction) const
{
    return sample.CounterDelta(ClampLengthZero, counter, direction);
}

int32_t TestData::ReturnCount(const TestPoint& sample, int counter, bool isReturn) const
{
    return sample.CounterDelta(isReturn ? StartSample : DisplacementZero, counter, 1);
}

int32_t TestData::StrainCount(const TestPoint& sample, int counter, int direction) const
{
    if (IsBeforeRecording())
        return sample.CounterDelta(StrainZero, counter, 1);
    return sample.CounterDelta(TestZero, counter, direction);
}

void TestData::SetStrainCounter(TestPoint& sample, int counter, int direction, int32_t delta) const
{
    const bool before = IsBeforeRecording();
    const int dir = before ? 1 : direction;
    const uint32_t base = (before ? StrainZero : TestZero).GetCounter(counter);
    const uint32_t d = static_cast<uint32_t>(delta);
    sample.SetCounter(counter, dir == 1 ? base + d : dir == 2 ? base - d : base);
}
