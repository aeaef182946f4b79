// The index-addressed walks and the one-walk lookups against the plain walk from the head, on
// random and edge-case curves.
#include "measure/Test_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Chart_area.h"
#include "link/Test_point_calc_val.h"
#include "measure/Test_data_point_range_iterator.h"

namespace {

// Quiet NaN and infinity are planted into curves and targets so that every lookup must agree with
// its reference even when comparisons fail or values overflow.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The tick patterns a curve can follow: steps of one, gaps of 1 to 15, steps of 0 to 2 that repeat
// ticks, and steps of +2 with an occasional fall of 3.
enum class Ticks { Regular, Sparse, Repeating, Falling };

// A curve of random values; the ticks advance by the step given or, for the edge cases, repeat,
// vary below the walk's step or fall back.
TestData RandomCurve(std::mt19937& rng, int count, Ticks ticks, bool oddValues)
{
    // The start tick is random in 0..999, so walks do not always begin on a round multiple of the
    // walk's step.
    TestData d;
    std::uniform_real_distribution<float> value(-5, 5);
    std::uniform_int_distribution<int> pick(0, 39);
    uint32_t tick = rng() % 1000;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        // With value in [-5, 5) each step of x lies in [-1.5, 2), so positions mostly rise but can
        // fall, which gives the position lookups crossings in both directions.
        x += value(rng) * 0.3f + 0.5f;
        // The second member spans [-500, 500), and the fourth stays near half of x, jittered by at
        // most 0.05.
        TestPoint_2 p{tick, value(rng) * 100, x, x * 0.5f + value(rng) * 0.01f};
        // pick covers 0..39 and four of its values change the point, so about one point in ten
        // carries a NaN, an infinity or a zero.
        if (oddValues) {
            const int r = pick(rng);
            if (r == 0)
                p.Position = p.Strain = kNaN;
            else if (r == 1)
                p.Force = kNaN;
            else if (r == 2)
                p.Strain = kInf;
            else if (r == 3)
                p.Position = p.Strain = 0;
        }
        d.AddPoint(p);
        switch (ticks) {
        case Ticks::Regular: tick += 1; break;
        case Ticks::Sparse: tick += 1 + rng() % 15; break;
        case Ticks::Repeating: tick += rng() % 3; break;
        // Casting -3 to uint32_t gives 4294967293, and the addition wraps modulo 2^32, so about
        // one step in seven takes the tick back by 3 (20 becomes 17); the other steps add 2.
        case Ticks::Falling: tick += rng() % 7 == 0 ? static_cast<uint32_t>(-3) : 2; break;
        }
    }
    return d;
}

// The plain walk from the head over the raw list, as every lookup walked before.
std::vector<const TestPoint_2*> PlainWalk(const TestData& d, uint32_t view, const TestPoint_2* start = nullptr,
                                          const uint32_t* endTick = nullptr)
{
    // Pointers into d's own storage are collected rather than copies, so later comparisons check
    // that each walk yields the very same elements in the same order.
    std::vector<const TestPoint_2*> out;
    // The iterator is built from the raw list and the curve's two periods, and not from d itself,
    // so it serves as the reference for the walks that d derives by index.
    TestDataPointRangeIterator walk(d.GetPoints(), d.RecordPeriod, view, d.MeasurePeriod, start, endTick);
    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
        out.push_back(p);
    return out;
}

// The lookup by derived value as it was: the whole derived record per walked point.
int ReferenceIndexByDerivedValue(const TestData& d, double target, const TestPointCalcValParams& params,
                                 uint32_t view)
{
    // Without a gauge length, or when no elongation is asked for, the reference gives -1 before
    // walking at all.
    if (!params.L0Valid || !params.ElongationWanted)
        return -1;
    const std::vector<const TestPoint_2*> walk = PlainWalk(d, view);
    bool havePrev = false;
    double y0 = 0;
    int prevIndex = -1;
    for (int index = 0; index < static_cast<int>(walk.size()); ++index) {
        TestPointCalcVal val;
        val.Calc(*walk[index], params);
        // Points without a valid value are skipped and do not replace the previous value, so a
        // crossing can bridge a run of invalid points.
        if (!val.SqrtCorrRelElongValid)
            continue;
        const double y1 = val.SqrtCorrRelElong;
        // An exact match wins at once; a NaN target matches nothing and fails every comparison
        // below, so it always ends in -1.
        if (y1 == target)
            return index;
        // Only a strict crossing between the last valid value and this one counts, in either
        // direction; a target equal to y0 was already returned one step earlier.
        if (havePrev && ((y0 < target && target < y1) || (y1 < target && target < y0)))
            return std::fabs(target - y0) > std::fabs(target - y1) ? index : prevIndex;
        havePrev = true;
        y0 = y1;
        prevIndex = index;
    }
    return -1;
}

// Every tick pattern, so the tests that loop over all of them also meet repeated and falling
// ticks.
const Ticks kAllTicks[] = {Ticks::Regular, Ticks::Sparse, Ticks::Repeating, Ticks::Falling};

}  // namespace

TEST(TestDataWalkEquivalence, IndexAddressedWalksMatchThePlainWalk)
{
    // A fixed seed makes each failing case reproducible.
    std::mt19937 rng(7);
    for (Ticks ticks : kAllTicks)
        for (uint32_t view : {100u, 300u, 1000u})
            for (int count : {0, 1, 2, 57}) {
                TestData d = RandomCurve(rng, count, ticks, false);
                const std::vector<const TestPoint_2*> plain = PlainWalk(d, view);
                // The derived count has to equal the length of the plain walk before any
                // index-based comparison means anything.
                ASSERT_EQ(d.GetDecimatedCount(view), static_cast<int>(plain.size()));
                std::vector<const TestPoint_2*> visited;
                // The address of each visited point is recorded so the visit can be compared by
                // identity with the plain walk.
                d.VisitRange(view, nullptr, nullptr, [&](const TestPoint_2& p) {
                    visited.push_back(&p);
                    return true;
                });
                EXPECT_EQ(visited, plain);
                TestDataPointIterator walk(d, view);
                // The probe runs from -1 to one past the end, so both out-of-range indices are
                // checked: the point lookup must then give a default TestPoint_2 and Seek must
                // give nullptr.
                for (int i = -1; i <= static_cast<int>(plain.size()); ++i) {
                    const bool inside = i >= 0 && i < static_cast<int>(plain.size());
                    EXPECT_EQ(d.GetDecimatedPoint(i, view), inside ? *plain[i] : TestPoint_2());
                    EXPECT_EQ(walk.Seek(i), inside ? plain[i] : nullptr);
                    if (inside && i + 1 < static_cast<int>(plain.size())) {
                        // After a Seek, Next must continue with the following walked point, so the
                        // iterator keeps its position between calls.
                        EXPECT_EQ(walk.Next(), plain[i + 1]);
                    }
                }
                // The ticks one below and one above each walked tick are probed too; at tick 0,
                // q->Tick - 1 wraps to the largest uint32_t.
                for (const TestPoint_2* q : plain)
                    for (uint32_t tick : {q->Tick - 1, q->Tick, q->Tick + 1}) {
                        int expected = 0;
                        // Expected is the first walked point, in walk order, whose tick is not
                        // below the probe, clamped to the last index: with walked ticks 10, 13,
                        // 16, probes 9, 14 and 17 expect 0, 2 and 2.
                        while (expected + 1 < static_cast<int>(plain.size()) && plain[expected]->Tick < tick)
                            ++expected;
                        EXPECT_EQ(d.IndexByTick(tick, view), expected) << tick;
                    }
                // Range walks from every walked point and from ticks between them, with and
                // without an end.
                for (int s = 0; s < static_cast<int>(plain.size()); s += 3) {
                    // The start is a copy whose tick is moved by 0, +1 or -1, so the range walks
                    // must work from a tick that no stored point carries and not rely on the
                    // start's address.
                    TestPoint_2 start = *plain[s];
                    for (int shift : {0, 1, -1}) {
                        start.Tick = plain[s]->Tick + shift;
                        // Each range is walked open-ended and again ending at the last walked
                        // tick.
                        for (const uint32_t* end : {static_cast<const uint32_t*>(nullptr), &plain.back()->Tick}) {
                            const std::vector<const TestPoint_2*> expected = PlainWalk(d, view, &start, end);
                            std::vector<const TestPoint_2*> got;
                            // Here the iterator is built from d itself, against the reference
                            // built from the raw list inside PlainWalk.
                            TestDataPointRangeIterator range(d, view, &start, end);
                            for (const TestPoint_2* p = range.First(); p != nullptr; p = range.Next())
                                got.push_back(p);
                            EXPECT_EQ(got, expected);
                            std::vector<const TestPoint_2*> visited;
                            d.VisitRange(view, &start, end, [&](const TestPoint_2& p) {
                                visited.push_back(&p);
                                return true;
                            });
                            EXPECT_EQ(visited, expected);
                            TestPoint_2 max;
                            // Finding a maximum force has to succeed exactly when the range holds
                            // at least one walked point.
                            ASSERT_EQ(d.FindMaxForceInRange(max, view, &start, end), !expected.empty());
                            for (const TestPoint_2* q : expected)
                                for (uint32_t tick : {q->Tick - 1, q->Tick, q->Tick + 1})
                                    for (int flags = 0; flags < 4; ++flags) {
                                        // Bit 0 of flags asks for the preceding point and bit 1
                                        // for the following one, so all four combinations are
                                        // tried.
                                        const bool preceding = flags & 1, following = flags & 2;
                                        // The rule over the walked points, one by one.
                                        const TestPoint_2* want = nullptr;
                                        const TestPoint_2* before = nullptr;
                                        for (const TestPoint_2* r : expected) {
                                            if (r->Tick == tick) {
                                                want = r;
                                                break;
                                            }
                                            if (r->Tick < tick) {
                                                // before keeps the latest point below the probe in
                                                // walk order, which with falling ticks need not be
                                                // the closest tick.
                                                before = r;
                                                continue;
                                            }
                                            want = preceding && before != nullptr ? before : following ? r : nullptr;
                                            break;
                                        }
                                        TestPoint_2 got1;
                                        // The boolean result is checked against the reference
                                        // before the point is compared, so a miss and a wrong
                                        // point are told apart.
                                        ASSERT_EQ(d.FindPointByTick(tick, preceding, following, got1, view, &start, end),
                                                  want != nullptr);
                                        if (want != nullptr) {
                                            EXPECT_EQ(got1, *want);
                                        }
                                    }
                        }
                    }
                }
            }
}

TEST(TestDataWalkEquivalence, ChangesToTheListKeepTheWalkTrue)
{
    // Each change is followed by the index-addressed walk against the plain one.
    std::mt19937 rng(11);
    // Forty points with regular ticks form the starting list that each edit below changes in
    // place.
    TestData d = RandomCurve(rng, 40, Ticks::Regular, false);
    // The closure re-checks the derived count and every derived point against a fresh plain walk
    // at two view steps, so any derived state kept across edits must follow each change.
    const auto check = [&](const char* what) {
        for (uint32_t view : {100u, 200u}) {
            const std::vector<const TestPoint_2*> plain = PlainWalk(d, view);
            ASSERT_EQ(d.GetDecimatedCount(view), static_cast<int>(plain.size())) << what;
            for (int i = 0; i < static_cast<int>(plain.size()); ++i)
                EXPECT_EQ(d.GetDecimatedPoint(i, view), *plain[i]) << what << " " << i;
        }
    };
    check("regular");
    // A second point on the last tick.
    d.AddPoint(TestPoint_2{d.GetLastPoint()->Tick, 1, 2, 3});  // a repeated tick
    check("repeated tick");
    // Keeps only the points up to five ticks before the last.
    d.RemovePointsAfterTick(d.GetLastPoint()->Tick - 5);
    check("cut");
    d.AddPoint(TestPoint_2{0, 4, 5, 6});  // the ticks fall back
    check("fallen tick");
    // Appending the list to itself doubles it, and the ticks fall back at the seam.
    d.AppendPoints(d);
    check("appended to itself");
    // A copy of the last point is appended, so the removal has at least one duplicate to act on.
    d.AddPoint(*d.GetLastPoint());
    d.RemoveDuplicatePoints();
    check("duplicates removed");
    d.ClearPoints();
    // Ten points on the even ticks 0 to 18, after the list was emptied.
    for (uint32_t t = 0; t < 20; t += 2)
        d.AddPoint(TestPoint_2{t, 1, 1, 1});
    check("refilled");
}

TEST(TestDataWalkEquivalence, PositionsFoundInOneWalkMatchOneWalkEach)
{
    std::mt19937 rng(3);
    // Targets from -5 to 30 fall mostly inside the range the positions reach, with some before the
    // start.
    std::uniform_real_distribution<float> anywhere(-5, 30);
    for (Ticks ticks : kAllTicks)
        for (bool odd : {false, true})
            for (int count : {0, 1, 2, 80}) {
                TestData d = RandomCurve(rng, count, ticks, odd);
                std::vector<float> targets;
                for (int i = 0; i < 30; ++i)
                    targets.push_back(anywhere(rng));
                // Starting at i = 0 puts the first stored point among the exact hits.
                for (int i = 0; i < count; i += 7)
                    targets.push_back(d.GetPoints()[i].Position);  // exact hits, the first point among them
                targets.push_back(kNaN);
                // Negative zero compares equal to zero but has a different bit pattern.
                targets.push_back(-0.0f);
                targets.push_back(targets.front());  // a repeated target
                for (uint32_t view : {100u, 400u}) {
                    std::vector<const TestPoint_2*> found;
                    // One batch call answers every target, and each answer is checked against a
                    // separate single lookup.
                    d.FindPointsByPosition(targets, found, view);
                    // The batch gives one entry per target, repeated and NaN targets included.
                    ASSERT_EQ(found.size(), targets.size());
                    for (size_t i = 0; i < targets.size(); ++i) {
                        TestPoint_2 one;
                        const bool reached = d.FindPointByPosition(targets[i], one, view);
                        ASSERT_EQ(found[i] != nullptr, reached) << targets[i];
                        if (reached) {
                            // Bytes are compared because a point holding a NaN never equals itself
                            // under ==.
                            EXPECT_EQ(std::memcmp(found[i], &one, sizeof one), 0) << targets[i];  // NaN forces too
                        }
                    }
                }
            }
}

TEST(TestDataWalkEquivalence, ForcesInterpolatedInOneWalkMatchOneWalkEach)
{
    std::mt19937 rng(4);
    // Targets span [-600, 600), wider than the [-500, 500) range of the second member, so some lie
    // beyond every point.
    std::uniform_real_distribution<float> anywhere(-600, 600);
    for (Ticks ticks : kAllTicks)
        for (bool odd : {false, true})
            for (int count : {0, 1, 2, 80}) {
                TestData d = RandomCurve(rng, count, ticks, odd);
                std::vector<float> targets;
                for (int i = 0; i < 100; ++i)
                    targets.push_back(anywhere(rng));
                for (int i = 0; i < count; i += 7)
                    targets.push_back(d.GetPoints()[i].Force);  // exact hits, the first point among them
                targets.push_back(kNaN);
                targets.push_back(targets.front());  // a repeated target
                // The end is the tick of the middle stored point; with no points it stays 0 and is
                // never used.
                const uint32_t endTick = count > 0 ? d.GetPoints()[count / 2].Tick : 0;
                // The range starts at the fourth stored point, or at the head when there are three
                // points or fewer.
                const TestPoint_2* start = count > 3 ? &d.GetPoints()[3] : nullptr;
                for (uint32_t view : {100u, 400u})
                    for (bool ranged : {false, true}) {
                        // A ranged call has an end only when the curve has points, and from may
                        // still be null when the curve is short.
                        const uint32_t* end = ranged && count > 0 ? &endTick : nullptr;
                        const TestPoint_2* from = ranged ? start : nullptr;
                        std::vector<TestPoint_4> points;
                        std::vector<bool> found;
                        // The batch call fills points and found, one entry per target, over the
                        // same range as the single calls.
                        d.InterpolateAtForcesInRange(targets, points, found, view, from, end);
                        ASSERT_EQ(found.size(), targets.size());
                        for (size_t i = 0; i < targets.size(); ++i) {
                            TestPoint_4 one;
                            const bool reached = d.InterpolateAtForceInRange(targets[i], one, view, from, end);
                            ASSERT_EQ(found[i], reached) << targets[i];
                            if (reached) {
                                // Field by field (the record has padding), bitwise for NaN values.
                                const TestPoint_4& p = points[i];
                                EXPECT_EQ(std::memcmp(&p.Tick, &one.Tick, sizeof one.Tick), 0) << targets[i];
                                EXPECT_EQ(std::memcmp(&p.Force, &one.Force, sizeof one.Force), 0) << targets[i];
                                EXPECT_EQ(std::memcmp(&p.Position, &one.Position, sizeof one.Position), 0) << targets[i];
                                EXPECT_EQ(std::memcmp(&p.Strain, &one.Strain, sizeof one.Strain), 0) << targets[i];
                            }
                        }
                    }
            }
}

TEST(TestDataWalkEquivalence, DerivedValueLookupMatchesTheWholeDerivedRecord)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0, 1);
    // l0 and a feed the gauge length and cross-section, mode the elongation mode, kind the
    // calculation kind, and tangent says whether a tangent line is set.
    struct Setting { long double l0; bool aValid; long double a; int mode; int kind; bool tangent; };
    const Setting settings[] = {
        {50, false, 0, 0, -1, false},
        {80.3L, true, 12.57L, 0, -1, false},
        {1e-37L, false, 0, 0, -1, false},        // the relative elongation leaves the float range
        {3e-36L, true, 1e-38L, 0, -1, false},    // so does the stress of most points
        {120, false, 0, 1, -1, true},
        {25, true, 3, 2, -1, true},
        {25, false, 0, 2, -1, false},            // no tangent: never a value
        {25, false, 0, 0, 28, false},            // the plastic bending kind has no root
        {-4, false, 0, 0, -1, false},            // no gauge length
        {25, false, 0, 3, -1, false},            // an unknown mode
    };
    for (const Setting& s : settings)
        for (Ticks ticks : {Ticks::Regular, Ticks::Sparse})
            for (bool odd : {false, true}) {
                TestData d = RandomCurve(rng, 60, ticks, odd);
                TestPointCalcValParams params;
                // Kind -1 is used by every setting except the one marked for plastic bending.
                params.CalcKind = s.kind;
                params.L0Valid = true;
                params.L0 = s.l0;
                params.AValid = s.aValid;
                params.A = s.a;
                params.ElongationWanted = true;
                params.ElongationMode = s.mode;
                if (s.tangent)
                    params.Tangent = TangentLine(2000.0f, -30.0f);
                // Both zeros, magnitudes beyond any float, infinity and NaN are fixed targets that
                // probe exact matches and crossings at the extremes.
                std::vector<double> targets = {0, -0.0, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                                               std::numeric_limits<double>::quiet_NaN()};
                for (int i = 0; i < 30; ++i)
                    targets.push_back((unit(rng) - 0.3) * 3);
                // Every fifth stored point supplies an exact value; the coarser view may skip that
                // point, which then tests hits on unwalked values.
                for (int i = 0; i < 60; i += 5) {
                    TestPointCalcVal val;
                    val.Calc(d.GetPoints()[i], params);
                    if (val.SqrtCorrRelElongValid)
                        targets.push_back(val.SqrtCorrRelElong);  // exact hits
                }
                // The lookup under test must give the same index as the reference built from the
                // whole derived record, at both view steps.
                for (double target : targets)
                    for (uint32_t view : {100u, 500u})
                        EXPECT_EQ(d.IndexByDerivedValue(target, params, view),
                                  ReferenceIndexByDerivedValue(d, target, params, view))
                            << target << " L0 " << static_cast<double>(s.l0) << " mode " << s.mode;
            }
}

namespace {

// A curve whose forces and strains run over the edges of the float range: zeros of both signs,
// subnormals, the largest finite values, infinities and NaN among ordinary values.
TestData ExtremeCurve(std::mt19937& rng, int count)
{
    // Fifteen edge values: both zeros, the smallest subnormals, values near the smallest normal,
    // 1e20, the largest finite floats, both infinities, NaN and a small ordinary value.
    const float edges[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 1e-38f, -1e-38f, 1e20f, -1e20f,
                           std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                           kInf, -kInf, kNaN, 3e-3f, -3e-3f};
    // pick spans twice the edge count, so half of the draws take an edge value and half an
    // ordinary one.
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(edges)) - 1);
    std::uniform_real_distribution<float> ordinary(-2, 2);
    TestData d;
    for (int i = 0; i < count; ++i) {
        const int f = pick(rng), s = pick(rng);
        // Ordinary forces fall in [-1000, 1000).
        const float force = f < static_cast<int>(std::size(edges)) ? edges[f] : ordinary(rng) * 500;
        const float strain = s < static_cast<int>(std::size(edges)) ? edges[s] : ordinary(rng);
        // Ticks are 0, 1, 2 and so on, and one strain value fills both the third and the fourth
        // member.
        d.AddPoint(TestPoint_2{static_cast<uint32_t>(i), force, strain, strain});
    }
    return d;
}

}  // namespace

TEST(TestDataWalkEquivalence, DerivedValueLookupHoldsAtTheEdgesOfTheFloatRange)
{
    // Tangents whose elastic correction changes sign with the force, overflows, or cannot be
    // formed; gauge lengths and cross-sections that are infinite, NaN or so small that most
    // values leave the float range.
    std::mt19937 rng(41);
    // k and b are handed to TangentLine; the other fields play the same roles as in the previous
    // test.
    struct Setting { long double l0; bool aValid; long double a; int mode; float k; float b; };
    // Infinite and NaN gauge lengths and cross-sections, so the derived values themselves can
    // become infinite or NaN.
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const Setting settings[] = {
        {25, false, 0, 2, -3.0f, 0.5f},      // negative slope: the correction follows the force's sign reversed
        {25, true, 2, 2, 1e-3f, -0.2f},      // steep correction, both signs
        {25, false, 0, 2, 1e-36f, 0},        // the correction overflows for most forces
        {25, false, 0, 1, 0.0f, 1},          // a flat line has no zero: never a value
        {25, false, 0, 1, 1e-30f, 1e10f},    // a zero far out: the shifted elongation is huge
        {inf, true, inf, 0, 0, 0},
        {nan, true, nan, 0, 0, 0},
        {1e-30L, true, 1e-30L, 2, 5.0f, 0},
        {1e30L, true, 1e-40L, 2, -1e20f, 3},
        {3.3e-38L, false, 0, 0, 0, 0},
    };
    for (const Setting& s : settings)
        for (int round = 0; round < 3; ++round) {
            // Three fresh curves per setting, each with its own random mix of edge values.
            const TestData d = ExtremeCurve(rng, 90);
            TestPointCalcValParams params;
            params.L0Valid = true;
            params.L0 = s.l0;
            params.AValid = s.aValid;
            params.A = s.a;
            params.ElongationWanted = true;
            params.ElongationMode = s.mode;
            params.Tangent = TangentLine(s.k, s.b);
            // Beside the zeros the fixed targets hold ±1e-300, ±1e19 and the largest double,
            // beyond the float range both ways.
            std::vector<double> targets = {0, -0.0, 1e-300, -1e-300, 1e19, -1e19, std::numeric_limits<double>::max()};
            for (int i = 0; i < 90; ++i) {
                TestPointCalcVal val;
                val.Calc(d.GetPoints()[i], params);
                if (!val.SqrtCorrRelElongValid)
                    continue;
                const double v = val.SqrtCorrRelElong;
                // The value itself and doubles just beside it, which no float equals.
                targets.insert(targets.end(), {v, std::nextafter(v, 1e300), std::nextafter(v, -1e300)});
            }
            for (double target : targets)
                EXPECT_EQ(d.IndexByDerivedValue(target, params, 100), ReferenceIndexByDerivedValue(d, target, params, 100))
                    << target << " L0 " << static_cast<double>(s.l0) << " mode " << s.mode << " k " << s.k;
        }
}

TEST(TestDataWalkEquivalence, PeriodsAndTicksAtTheEdgesOfTheWalkStep)
{
    // Ticks that step by exactly the walk's step, ticks that wrap past the top of the counter, and
    // periods changed after the points were taken: each against the plain walk.
    struct Case { uint32_t firstTick; uint32_t step; uint32_t record; int32_t measure; uint32_t view; };
    const Case cases[] = {
        {0, 3, 100, 100, 300},             // step equals the walk's step: every point
        {0, 2, 100, 100, 300},             // step just below it: points skipped
        {0xFFFFFFF0u, 1, 100, 100, 100},   // the counter wraps: ticks fall once
        {0xFFFFFFF0u, 5, 100, 100, 400},
        {0, 1, 300, 100, 100},             // the record period raises the step above the ticks'
        {0, 4, 100, 50, 100},              // a measure period below the floor
        {0, 2, 100, -7, 200},              // a damaged measure period
    };
    for (const Case& c : cases) {
        TestData d;
        uint32_t tick = c.firstTick;
        // The tick addition wraps in uint32_t: from 0xFFFFFFF0 in steps of 1 the seventeenth point
        // has tick 0, so the ticks fall once.
        for (int i = 0; i < 40; ++i, tick += c.step)
            d.AddPoint(TestPoint_2{tick, static_cast<float>((i * 37) % 11), i * 0.5f, i * 0.25f});
        d.RecordPeriod = c.record;  // set after the points: the walk must follow the periods of now
        d.MeasurePeriod = c.measure;
        const std::vector<const TestPoint_2*> plain = PlainWalk(d, c.view);
        ASSERT_EQ(d.GetDecimatedCount(c.view), static_cast<int>(plain.size())) << c.firstTick << "/" << c.step;
        std::vector<const TestPoint_2*> visited;
        d.VisitRange(c.view, nullptr, nullptr, [&](const TestPoint_2& p) {
            visited.push_back(&p);
            return true;
        });
        EXPECT_EQ(visited, plain) << c.firstTick << "/" << c.step;
        for (int i = 0; i < static_cast<int>(plain.size()); ++i)
            EXPECT_EQ(d.GetDecimatedPoint(i, c.view), *plain[i]);
        for (const TestPoint_2* q : plain) {
            for (uint32_t t : {q->Tick - 1, q->Tick, q->Tick + 1}) {
                int expected = 0;
                // The same rule as before: the first walked point not below t, clamped to the last
                // index.
                while (expected + 1 < static_cast<int>(plain.size()) && plain[expected]->Tick < t)
                    ++expected;
                EXPECT_EQ(d.IndexByTick(t, c.view), expected) << t;
            }
            const TestPoint_2 start = *q;
            // The range ends six tick steps after its start; near the top of the counter this end
            // wraps as well.
            const uint32_t end = q->Tick + 6 * c.step;
            std::vector<const TestPoint_2*> got;
            d.VisitRange(c.view, &start, &end, [&](const TestPoint_2& p) {
                got.push_back(&p);
                return true;
            });
            EXPECT_EQ(got, PlainWalk(d, c.view, &start, &end)) << q->Tick;
        }
    }
}

TEST(TestDataWalkEquivalence, WorkAreaFromItsStartTickMatchesTheWalkFromTheFirstPoint)
{
    // Every point with a tick from a on, up to the first at or after b, taken from the head of the
    // list: the area that starts at the first point of tick a or later must be the same to the bit.
    std::mt19937 rng(53);
    int compared = 0;
    for (Ticks ticks : {Ticks::Regular, Ticks::Sparse, Ticks::Repeating, Ticks::Falling})
        for (int round = 0; round < 20; ++round) {
            // 1 to 300 points; every fourth round the curve carries odd values, so areas can turn
            // NaN or infinite.
            const TestData d = RandomCurve(rng, 1 + static_cast<int>(rng() % 300), ticks, round % 4 == 3);
            const auto& points = d.GetPoints();
            uint32_t low = points.front().Tick, high = low;
            for (const TestPoint_2& p : points) {
                low = std::min(low, p.Tick);
                high = std::max(high, p.Tick);
            }
            // The tick range is widened by 3 each way so probes fall before the first point and
            // past the last; low stops at 0 rather than wrapping.
            low = low > 3 ? low - 3 : 0;
            high += 3;
            for (int pair = 0; pair < 40; ++pair) {
                // Ticks of points, between points, before the first and past the last.
                auto pickTick = [&]() {
                    // One probe in three takes an existing tick, the rest any tick in the widened
                    // range; a may come out above b.
                    return rng() % 3 == 0 ? points[rng() % points.size()].Tick
                                          : low + static_cast<uint32_t>(rng() % (high - low + 1));
                };
                const uint32_t a = pickTick(), b = pickTick();
                for (bool strain : {false, true})
                    for (ChartArea::Rule rule : {ChartArea::Rule::Absolute, ChartArea::Rule::Signed}) {
                        ChartArea plain(rule), fromStart(rule);
                        // The reference takes the points from the head in list order, skips those
                        // below a, and stops after the first at or beyond b, which is itself
                        // included.
                        for (const TestPoint_2& p : points) {
                            if (p.Tick < a)
                                continue;
                            plain.AddPoint(strain ? p.Strain : p.Position, p.Force);
                            if (p.Tick >= b)
                                break;
                        }
                        // The same area built by the lookup that starts from the first point at
                        // tick a or later.
                        d.AddAreaPoints(a, b, strain, fromStart);
                        ASSERT_EQ(fromStart.IsEmpty(), plain.IsEmpty()) << a << " " << b;
                        const float x = fromStart.GetArea(), y = plain.GetArea();
                        // Areas are compared bit by bit, so NaN results and signed zeros must
                        // match too.
                        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << a << " " << b;
                        if (rule == ChartArea::Rule::Absolute) {
                            float area = -1;
                            const bool valid = d.AreaBetweenTicks(a, b, strain, area);
                            // The area between ticks is valid when a equals b, or when the
                            // reference area took at least one point.
                            EXPECT_EQ(valid, a == b || !plain.IsEmpty()) << a << " " << b;
                            // For a == b only the validity is checked, not the area.
                            if (valid && a != b) {
                                EXPECT_EQ(std::memcmp(&area, &y, sizeof y), 0) << a << " " << b;
                            }
                        }
                        ++compared;
                    }
            }
        }
    // The loops run 4 × 20 × 40 × 2 × 2 = 12800 comparisons; the bound shows they were not
    // skipped.
    EXPECT_GT(compared, 10000);
}
