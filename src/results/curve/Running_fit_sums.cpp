#include "results/curve/Running_fit_sums.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "results/curve/Walked_points.h"

namespace {

constexpr double kEpsLong = LDBL_EPSILON;
constexpr double kEpsDouble = DBL_EPSILON;

// The grid's memory of the last search ended on this thread, for the next one: a recalculation
// builds its searches anew, and memory never touched before costs a page fault per page.
std::vector<RunningFitSums::Sums>& KeptGrid()
{
    thread_local std::vector<RunningFitSums::Sums> kept;
    return kept;
}

}  // namespace

RunningFitSums::~RunningFitSums()
{
    if (grid_.capacity() > KeptGrid().capacity())
        KeptGrid().swap(grid_);
}

RunningFitSums::Sums RunningFitSums::Sums::operator+(const Sums& o) const
{
    Sums s;
    s.X = X + o.X;
    s.Y = Y + o.Y;
    s.Xx = Xx + o.Xx;
    s.Xy = Xy + o.Xy;
    s.Yy = Yy + o.Yy;
    s.ErrXx = ErrXx + o.ErrXx + kEpsLong * std::fabs(static_cast<double>(s.Xx));
    s.ErrYy = ErrYy + o.ErrYy + kEpsLong * std::fabs(static_cast<double>(s.Yy));
    s.Bad = Bad + o.Bad;
    return s;
}

RunningFitSums::Sums RunningFitSums::Sums::operator-(const Sums& o) const
{
    Sums s;
    s.X = X - o.X;
    s.Y = Y - o.Y;
    s.Xx = Xx - o.Xx;
    s.Xy = Xy - o.Xy;
    s.Yy = Yy - o.Yy;
    // Both running sums carry the error of everything before the first of them: only the rounding
    // of the points between them and of this difference is left.
    s.ErrXx = std::fabs(ErrXx - o.ErrXx) + kEpsLong * (std::fabs(static_cast<double>(Xx)) + std::fabs(static_cast<double>(o.Xx)));
    s.ErrYy = std::fabs(ErrYy - o.ErrYy) + kEpsLong * (std::fabs(static_cast<double>(Yy)) + std::fabs(static_cast<double>(o.Yy)));
    s.Bad = Bad - o.Bad;
    return s;
}

void RunningFitSums::Carry(Sums& into, const Group& g) const
{
    into.Bad += g.Bad;
    if (g.Count == 0)
        return;
    // The group's sums moved from its own first point to the origin of the curve.
    const long double m = g.Count;
    const long double dx = g.Ox - x0_;
    const long double dy = g.Oy - y0_;
    const long double xx = g.Xx + 2 * dx * g.X + m * dx * dx;
    const long double yy = g.Yy + 2 * dy * g.Y + m * dy * dy;
    into.X += g.X + m * dx;
    into.Y += g.Y + m * dy;
    into.Xx += xx;
    into.Xy += g.Xy + dx * g.Y + dy * g.X + m * dx * dy;
    into.Yy += yy;
    // Each double sum rounds once per point, by at most a step of the group's sum; the move and the
    // addition round a few times in long double, each by half a step of what it yields.
    const double md = g.Count;
    const double ddx = static_cast<double>(dx), ddy = static_cast<double>(dy);
    into.ErrXx += md * kEpsDouble * g.Xx +
                  2 * kEpsLong * (std::fabs(static_cast<double>(into.Xx)) + 2 * (md * ddx * ddx + std::fabs(2 * ddx * g.X)));
    into.ErrYy += md * kEpsDouble * g.Yy +
                  2 * kEpsLong * (std::fabs(static_cast<double>(into.Yy)) + 2 * (md * ddy * ddy + std::fabs(2 * ddy * g.Y)));
}

namespace {

using RunningSumsLanesD = double __attribute__((vector_size(32)));
using RunningSumsLanesF = float __attribute__((vector_size(16)));
using RunningSumsLanesL = int64_t __attribute__((vector_size(32)));
using RunningSumsPairF = float __attribute__((vector_size(32)));  // two points as stored

// The pass over the points of consecutive groups, four points at a time: the sums of each group
// about its first point in four lanes, point i of the group in lane i mod 4 whatever runs the
// points are stored in, and, when asked, the first point of the highest force in each lane. The
// lanes are added up in a fixed order at the end of each group.
template <bool UseStrain, bool FindsHighest>
struct RunningSumsPass {
    RunningFitSums::Group* Out;  // the next group to fill
    int InGroup = 0;             // points of the current group taken
    float& Highest;
    int& MaxIndex;
    int At;  // index of the next point
    double Ox = 0, Oy = 0;
    RunningSumsLanesD SumX{}, SumY{}, SumXx{}, SumXy{}, SumYy{};
    RunningSumsLanesD High;  // forces, exact in double
    RunningSumsLanesL HighAt = {-1, -1, -1, -1};
    TestPoint_2 Held[4];  // the points of a four begun in the run before
    int HeldCount = 0;

    RunningSumsPass(RunningFitSums::Group* out, float& highest, int& maxIndex, int first)
        : Out(out), Highest(highest), MaxIndex(maxIndex), At(first), High(RunningSumsLanesD{} + highest)
    {
    }

    static float X(const TestPoint_2& p) { return UseStrain ? p.Strain : p.Position; }

    // Point i of the four (x and force exact in double) into lane i.
    [[gnu::always_inline]] void Add(const RunningSumsLanesD& xs, const RunningSumsLanesD& ys,
                                    const RunningSumsLanesD& forces, int n)
    {
        if constexpr (FindsHighest) {
            const RunningSumsLanesL at = RunningSumsLanesL{0, 1, 2, 3} + At;
            const RunningSumsLanesL above = forces > High;
            High = above ? forces : High;
            HighAt = above ? at : HighAt;
            At += n;
        }
        const RunningSumsLanesD dx = xs - Ox;
        const RunningSumsLanesD dy = ys - Oy;
        SumX += dx;
        SumY += dy;
        SumXx += dx * dx;
        SumXy += dx * dy;
        SumYy += dy * dy;
    }

    // Points p[0 .. n-1] (n at most 4) into lanes 0 .. n-1; a lane without a point adds zeros and
    // no force.
    [[gnu::always_inline]] void Four(const TestPoint_2* p, int n)
    {
        const float ox = static_cast<float>(Ox), oy = static_cast<float>(Oy);
        const float none = __builtin_nanf("");
        const RunningSumsLanesF xs = {X(p[0]), n > 1 ? X(p[1]) : ox, n > 2 ? X(p[2]) : ox, n > 3 ? X(p[3]) : ox};
        const RunningSumsLanesF ys = {p[0].Force, n > 1 ? p[1].Force : oy, n > 2 ? p[2].Force : oy, n > 3 ? p[3].Force : oy};
        const RunningSumsLanesF forces = {p[0].Force, n > 1 ? p[1].Force : none, n > 2 ? p[2].Force : none,
                                          n > 3 ? p[3].Force : none};
        Add(__builtin_convertvector(xs, RunningSumsLanesD), __builtin_convertvector(ys, RunningSumsLanesD),
            __builtin_convertvector(forces, RunningSumsLanesD), n);
    }

    // Four points stored one after another, their fields picked out by shuffles of two points at
    // a time instead of one by one: the same lanes and the same arithmetic as Four.
    [[gnu::always_inline]] void StoredFour(const TestPoint_2* p)
    {
        static_assert(sizeof(TestPoint_2) == 4 * sizeof(float) && offsetof(TestPoint_2, Force) == 4 &&
                      offsetof(TestPoint_2, Position) == 8 && offsetof(TestPoint_2, Strain) == 12);
        constexpr int x = UseStrain ? 3 : 2;  // the field of x, 1 that of the force
        RunningSumsPairF a, b;
        std::memcpy(&a, p, sizeof a);
        std::memcpy(&b, p + 2, sizeof b);
        // Force and x of points 0, 2 in the low half, of points 1, 3 in the high half.
        const RunningSumsPairF c = __builtin_shufflevector(a, b, 1, x, 9, 8 + x, 5, 4 + x, 13, 12 + x);
        const RunningSumsLanesD even = __builtin_convertvector(__builtin_shufflevector(c, c, 0, 1, 2, 3), RunningSumsLanesD);
        const RunningSumsLanesD odd = __builtin_convertvector(__builtin_shufflevector(c, c, 4, 5, 6, 7), RunningSumsLanesD);
        const RunningSumsLanesD ys = __builtin_shufflevector(even, odd, 0, 4, 2, 6);
        const RunningSumsLanesD xs = __builtin_shufflevector(even, odd, 1, 5, 3, 7);
        Add(xs, ys, ys, 4);
    }

    // The points of one run, all in the current group.
    [[gnu::always_inline]] void Feed(const TestPoint_2* p, int n)
    {
        int i = 0;
        while (HeldCount > 0 && i < n) {
            Held[HeldCount++] = p[i++];
            if (HeldCount == 4) {
                Four(Held, 4);
                HeldCount = 0;
            }
        }
        for (; i + 4 <= n; i += 4)
            StoredFour(p + i);
        while (i < n)
            Held[HeldCount++] = p[i++];
    }

    [[gnu::always_inline]] void Run(const TestPoint_2* p, int n)
    {
        while (n > 0) {
            if (InGroup == 0) {
                Ox = X(p[0]);
                Oy = p[0].Force;
            }
            const int m = n < RunningFitSums::kGroup - InGroup ? n : RunningFitSums::kGroup - InGroup;
            Feed(p, m);
            InGroup += m;
            p += m;
            n -= m;
            if (InGroup == RunningFitSums::kGroup)
                EndGroup();
        }
    }

    static double Total(const RunningSumsLanesD& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

    [[gnu::always_inline]] void EndGroup()
    {
        if (HeldCount > 0)
            Four(Held, HeldCount);
        HeldCount = 0;
        RunningFitSums::Group& g = *Out++;
        g = RunningFitSums::Group();
        g.Ox = Ox;
        g.Oy = Oy;
        g.Count = InGroup;
        g.X = Total(SumX);
        g.Y = Total(SumY);
        g.Xx = Total(SumXx);
        g.Xy = Total(SumXy);
        g.Yy = Total(SumYy);
        SumX = SumY = SumXx = SumXy = SumYy = RunningSumsLanesD{};
        InGroup = 0;
    }

    [[gnu::always_inline]] void Finish()
    {
        if (InGroup > 0)
            EndGroup();
        if constexpr (!FindsHighest)
            return;
        // The first of the lanes' highest forces that is above the kept one.
        for (int lane = 0; lane < 4; ++lane) {
            if (HighAt[lane] < 0)
                continue;
            if (High[lane] > Highest || (High[lane] == Highest && HighAt[lane] < MaxIndex)) {
                Highest = static_cast<float>(High[lane]);
                MaxIndex = static_cast<int>(HighAt[lane]);
            }
        }
    }
};

// A stored run of points.
struct RunningSumsRun {
    const TestPoint_2* Points;
    int Count;
};

// Built twice: for processors with AVX2, whose registers hold the four lanes of every sum, and
// for the others; both do the same arithmetic. The pass is inlined whole into each build.
template <bool UseStrain, bool FindsHighest>
[[gnu::target_clones("avx2", "default")]] void SumRuns(const RunningSumsRun* runs, int count, int first,
                                                       RunningFitSums::Group* groups, float& highest, int& maxIndex)
{
    RunningSumsPass<UseStrain, FindsHighest> pass(groups, highest, maxIndex, first);
    for (int i = 0; i < count; ++i)
        pass.Run(runs[i].Points, runs[i].Count);
    pass.Finish();
}

// The group of the points first .. first + n - 1 summed again one point at a time, leaving out
// those that are no number.
RunningFitSums::Group RunningSumsFiniteGroup(const WalkedPoints& points, bool useStrain, int first, int n)
{
    RunningFitSums::Group g;
    points.ForEach(first, n, [&](const TestPoint_2& p) { g.Add(WalkedPoints::X(p, useStrain), p.Force); });
    return g;
}

// The sums of points at[0 .. count-1] (count a multiple of four) about (ox, oy) in four lanes,
// point i in lane i mod 4, as the pass sums them; built for AVX2 and for other processors alike.
template <bool UseStrain>
[[gnu::target_clones("avx2", "default")]] void RunningSumsShortLanes(const TestPoint_2* const* at, int count, float ox,
                                                                    float oy, RunningFitSums::Group& g)
{
    RunningSumsLanesD sumX{}, sumY{}, sumXx{}, sumXy{}, sumYy{};
    const auto x = [](const TestPoint_2* p) { return UseStrain ? p->Strain : p->Position; };
    for (int i = 0; i < count; i += 4) {
        const RunningSumsLanesF xs = {x(at[i]), x(at[i + 1]), x(at[i + 2]), x(at[i + 3])};
        const RunningSumsLanesF ys = {at[i]->Force, at[i + 1]->Force, at[i + 2]->Force, at[i + 3]->Force};
        const RunningSumsLanesD dx = __builtin_convertvector(xs, RunningSumsLanesD) - static_cast<double>(ox);
        const RunningSumsLanesD dy = __builtin_convertvector(ys, RunningSumsLanesD) - static_cast<double>(oy);
        sumX += dx;
        sumY += dy;
        sumXx += dx * dx;
        sumXy += dx * dy;
        sumYy += dy * dy;
    }
    g.X = RunningSumsPass<UseStrain, false>::Total(sumX);
    g.Y = RunningSumsPass<UseStrain, false>::Total(sumY);
    g.Xx = RunningSumsPass<UseStrain, false>::Total(sumXx);
    g.Xy = RunningSumsPass<UseStrain, false>::Total(sumXy);
    g.Yy = RunningSumsPass<UseStrain, false>::Total(sumYy);
}

// The group of a few points (n at most kGroup) without the batch machinery of the pass: the same
// lanes, products and order of additions, so the same sums to the last bit.
RunningFitSums::Group RunningSumsShortGroup(const WalkedPoints& points, bool useStrain, int first, int n)
{
    const TestPoint_2& p0 = points[first];
    RunningFitSums::Group g;
    g.Ox = WalkedPoints::X(p0, useStrain);
    g.Oy = p0.Force;
    g.Count = n;
    const TestPoint_2* at[RunningFitSums::kGroup + 3];
    int count = 0;
    points.ForEachRun(first, n, [&](const TestPoint_2* p, int m) {
        for (int k = 0; k < m; ++k)
            at[count + k] = p + k;
        count += m;
    });
    while (count % 4 != 0)
        at[count++] = &p0;  // adds zeros
    if (useStrain)
        RunningSumsShortLanes<true>(at, count, p0.Strain, p0.Force, g);
    else
        RunningSumsShortLanes<false>(at, count, p0.Position, p0.Force, g);
    return g.IsFinite() ? g : RunningSumsFiniteGroup(points, useStrain, first, n);
}

}  // namespace

void RunningFitSums::SumGroups(int first, int n, Group* groups, float* highest, int* maxIndex) const
{
    RunningSumsRun runs[kBatch];  // at most one run per point
    int count = 0;
    points_->ForEachRun(first, n, [&](const TestPoint_2* p, int m) { runs[count++] = {p, m}; });
    float noHighest = 0;
    int noIndex = -1;
    if (highest == nullptr && useStrain_)
        SumRuns<true, false>(runs, count, first, groups, noHighest, noIndex);
    else if (highest == nullptr)
        SumRuns<false, false>(runs, count, first, groups, noHighest, noIndex);
    else if (useStrain_)
        SumRuns<true, true>(runs, count, first, groups, *highest, *maxIndex);
    else
        SumRuns<false, true>(runs, count, first, groups, *highest, *maxIndex);
    // A group with a point that is no number is summed again, leaving such points out.
    for (int done = 0; done < n; done += kGroup, ++groups) {
        if (!groups->IsFinite())
            *groups = RunningSumsFiniteGroup(*points_, useStrain_, first + done, n - done < kGroup ? n - done : kGroup);
    }
}

int RunningFitSums::Take(const WalkedPoints& points, bool useStrain, int count)
{
    points_ = &points;
    useStrain_ = useStrain;
    count_ = count;
    spacing_ = kGroup;
    if (grid_.capacity() < KeptGrid().capacity())
        grid_.swap(KeptGrid());
    grid_.clear();
    grid_.reserve(kGridSize);
    hasOrigin_ = false;
    Sums running;
    grid_.push_back(running);
    // Where the walk visits every point the curve knows its highest force from its blocks.
    const std::optional<int> known = points.HighestForceIndex(count);
    int maxIndex = known ? *known : count > 0 ? 0 : -1;
    float highest = count > 0 ? points[0].Force : 0;
    Group groups[kBatch / kGroup];
    for (int batch = 0; batch < count; batch += kBatch) {
        const int inBatch = count - batch < kBatch ? count - batch : kBatch;
        SumGroups(batch, inBatch, groups, known ? nullptr : &highest, &maxIndex);
        for (int done = 0; done < inBatch; done += kGroup) {
            const Group& g = groups[done / kGroup];
            if (!hasOrigin_ && g.Count > 0) {
                hasOrigin_ = true;
                x0_ = g.Ox;
                y0_ = g.Oy;
            }
            Carry(running, g);
            const int next = batch + done + kGroup;
            if (next <= count && next % spacing_ == 0) {
                if (grid_.size() == kGridSize) {
                    for (std::size_t i = 0; i < kGridSize / 2; ++i)
                        grid_[i] = grid_[2 * i];
                    grid_.resize(kGridSize / 2);
                    spacing_ *= 2;
                }
                if (next % spacing_ == 0)
                    grid_.push_back(running);
            }
        }
    }
    end_ = running;
    return maxIndex;
}

RunningFitSums::Sums RunningFitSums::Between(int first, int last, Sums s) const
{
    if (last - first <= kGroup) {  // the stretch to the nearest grid entry at the finest spacing
        if (first < last)
            Carry(s, RunningSumsShortGroup(*points_, useStrain_, first, last - first));
        return s;
    }
    Group groups[kBatch / kGroup];
    for (int batch = first; batch < last; batch += kBatch) {
        const int inBatch = last - batch < kBatch ? last - batch : kBatch;
        SumGroups(batch, inBatch, groups, nullptr, nullptr);
        for (int done = 0; done < inBatch; done += kGroup)
            Carry(s, groups[done / kGroup]);
    }
    return s;
}

[[gnu::flatten]] RunningFitSums::Sums RunningFitSums::Before(int index) const
{
    const std::size_t size = grid_.size();
    std::size_t lower = static_cast<std::size_t>(index / spacing_);
    if (lower >= size)
        lower = size - 1;
    const int lowerAt = static_cast<int>(lower) * spacing_;
    const bool last = lower + 1 >= size;
    const int upperAt = last ? count_ : lowerAt + spacing_;
    if (index - lowerAt <= upperAt - index)
        return Between(lowerAt, index, grid_[lower]);
    return (last ? end_ : grid_[lower + 1]) - Between(index, upperAt, Sums());
}

bool RunningFitSums::Solve(const Sums& s, int n, Fit& out) const
{
    if (s.Bad != 0 || n < 2)
        return false;
    const long double count = n;
    const long double mx = s.X / count;
    const long double my = s.Y / count;
    // Centred on the window; the centring adds about as much error again as the sums hold.
    const long double sxx = s.Xx - s.X * mx;
    const long double sxy = s.Xy - s.X * my;
    const long double syy = s.Yy - s.Y * my;
    const long double errXx = 2 * s.ErrXx;
    const long double errYy = 2 * s.ErrYy;
    if (!(sxx > errXx) || !std::isfinite(sxx))
        return false;
    const long double k = sxy / sxx;
    const long double meanX = x0_ + mx;
    const long double meanY = y0_ + my;
    const long double b = meanY - k * meanX;
    const float kf = static_cast<float>(k);
    const float bf = static_cast<float>(b);
    if (!std::isfinite(kf) || !std::isfinite(bf))
        return false;
    // About the stored line: the least-squares residual, the slope's rounding over the spread of
    // x, and the line's rounding at the mean (the cross terms vanish about the least-squares line).
    const long double residual = syy - k * sxy;
    const long double dk = k - kf;
    const long double atMean = meanY - (static_cast<long double>(kf) * meanX + bf);
    out.K = kf;
    out.B = bf;
    out.MeanX = meanX;
    out.ForceSize = std::sqrt(meanY * meanY + (syy > 0 ? syy : 0) / count);
    out.Ssr = (residual > 0 ? residual : 0) + dk * dk * sxx + count * atMean * atMean;
    out.SsrError = 2 * (errYy + k * k * errXx);
    return true;
}

[[gnu::flatten]] bool RunningFitSums::SolveFrom(const Sums& start, int first, int n, Fit& out) const
{
    return Solve(Before(first + n) - start, n, out);
}
