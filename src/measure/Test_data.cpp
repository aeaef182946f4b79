#include "measure/Test_data.h"

#include <algorithm>
#include <cmath>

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
    return TestDataPointIterator(Points, RecordPeriod, viewPeriod, MeasurePeriod);
}

TestDataPointRangeIterator TestData::RangeWalk(uint32_t viewPeriod, const TestPoint_2* start,
                                               const uint32_t* endTick) const
{
    return TestDataPointRangeIterator(Points, RecordPeriod, viewPeriod, MeasurePeriod, start, endTick);
}

void TestData::AppendPoints(const TestData& other)
{
    const size_t n = other.Points.size();  // by index: appending a record to itself stays sound
    for (size_t i = 0; i < n; ++i)
        Points.push_back(other.Points[i]);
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

int TestData::IndexByDerivedValue(double target, const TestPointCalcValParams& params, uint32_t viewPeriod) const
{
    if (!params.L0Valid || !params.ElongationWanted)
        return -1;
    TestDataPointIterator walk = Walk(viewPeriod);
    TestPointCalcVal val;
    bool havePrev = false;
    double y0 = 0;
    int prevIndex = -1;
    int index = 0;
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next(), ++index) {
        val.Calc(*p, params);
        if (!val.SqrtCorrRelElongValid)
            continue;
        const double y1 = val.SqrtCorrRelElong;
        if (y1 == target)
            return index;
        if (havePrev && ((y0 < target && target < y1) || (y1 < target && target < y0)))
            return std::fabs(target - y0) > std::fabs(target - y1) ? index : prevIndex;
        havePrev = true;
        y0 = y1;
        prevIndex = index;
    }
    return -1;
}

bool TestData::FindPointByPosition(float position, TestPoint_2& out, uint32_t viewPeriod) const
{
    const TestPoint_2* p = NearerAtCrossing(Walk(viewPeriod), position, Axis::Position);
    if (p == nullptr)
        return false;
    out = *p;
    return true;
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
    TestDataPointRangeIterator walk = RangeWalk(viewPeriod, start, endTick);
    const TestPoint_2* max = walk.First();
    if (max == nullptr)
        return false;
    for (const TestPoint_2* p = walk.Next(); p != nullptr; p = walk.Next())
        if (p->Force > max->Force)
            max = p;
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
    TestPoint_2 max;
    index = -1;
    FindMaxForcePointInList(Points, max, &index);
    return max;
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
    for (const TestPoint_2& p : Points) {
        if (p.Tick < tickA)
            continue;
        acc.AddPoint(xIsStrain ? p.Strain : p.Position, p.Force);
        if (p.Tick >= tickB)
            break;
    }
    if (acc.IsEmpty())
        return false;
    area = acc.GetArea();
    return true;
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
