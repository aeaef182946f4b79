// The one-walk and index-addressed forms of the curve analyses against straightforward reference
// forms (one walk per lookup, every window summed afresh) on random and edge-case curves.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/Test_data.h"
#include "measure/Test_data_point_range_iterator.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Peel_resistance_calc.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/curve/Separation_gost6768_calc.h"
#include "results/curve/Walked_points.h"
#include "support/Reference_modulus_search.h"
#include "support/Tension_curves.h"
#include "support/Test_curves.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Within one float step at the size of scale.
bool WithinStep(float a, float b, float scale)
{
    return std::fabs(static_cast<double>(a) - b) <= std::ldexp(1.0, std::ilogb(std::max(std::fabs(scale), 1e-30f)) - 23);
}

// The same window, its line within one float step of slope and of intercept (at the larger of it
// and the slope's share at the window's first deformation x).
bool SameWindow(const TangentLine& a, const TangentLine& b, float x)
{
    return a.Valid == b.Valid && a.FirstIndex == b.FirstIndex && a.LastIndex == b.LastIndex &&
           a.Automatic == b.Automatic && WithinStep(a.K, b.K, b.K) &&
           WithinStep(a.B, b.B, std::max(std::fabs(b.B), std::fabs(b.K * x)));
}

bool SameLine(const TangentLine& a, const TangentLine& b)
{
    return a.Valid == b.Valid && SameBits(a.K, b.K) && SameBits(a.B, b.B) && a.FirstIndex == b.FirstIndex &&
           a.LastIndex == b.LastIndex && a.Automatic == b.Automatic;
}

// A rising curve with a knee and noise; the ticks advance by 1 or, sparse, by 1..4 under a view of
// 300 ms (some points skipped by the walk).
TestData NoisyKnee(std::mt19937& rng, int count, bool sparse, float noise)
{
    TestData d;
    std::uniform_real_distribution<float> jitter(-1, 1);
    uint32_t tick = 0;
    for (int i = 0; i < count; ++i) {
        const float x = i * 0.01f + jitter(rng) * 0.001f;
        const float clean = x <= 1 ? 1000 * x : 1000 + 300 * (1 - std::exp(-(x - 1)));
        d.AddPoint(TestPoint_2{tick, clean + jitter(rng) * noise, x * 2, x});
        tick += sparse ? 1 + rng() % 4 : 1;
    }
    if (sparse)
        d.RecordPeriod = d.MeasurePeriod = 300;
    return d;
}

// The search against the reference: the same outcome, the same line bit for bit, the same windows
// rated with slopes and intercepts within a float step; the scatter, summed here from running sums in extended precision and
// there point by point in single precision, within a ten-thousandth (the single-precision sum of
// up to 10000 squares drifts by that much) plus what single-precision residuals add (a few float
// steps of the maximum force), and the fit ratio with it.
int ExpectSameSearch(const TestData& curve, const ModulusCalcParams& params, bool useStrain, const std::string& what,
                     const TestPoint_2* end = nullptr)
{
    const ReferenceSearchOutcome expected =
        ReferenceModulusSearch(curve, params, useStrain, end != nullptr ? &end->Tick : nullptr);
    const WalkedPoints points(curve, end != nullptr ? &end->Tick : nullptr);
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = params;
    EXPECT_EQ(calc.Calculate(&curve, useStrain, end), expected.Found) << what;
    EXPECT_TRUE(SameLine(calc.Result, expected.Result)) << what;
    const auto& got = calc.GetCandidates();
    EXPECT_EQ(got.size(), expected.Candidates.size()) << what;
    if (got.size() != expected.Candidates.size())
        return expected.Found;
    for (size_t i = 0; i < got.size(); ++i) {
        const auto& e = expected.Candidates[i];
        EXPECT_EQ(std::memcmp(&got[i].Point, &e.Point, sizeof e.Point), 0) << what;
        const float x = WalkedPoints::X(points[e.Line.FirstIndex], useStrain);
        EXPECT_TRUE(SameWindow(got[i].Line, e.Line, x)) << what << " candidate " << i;
        const double residualSteps = 100 * std::ldexp(1.0, -21);  // % of the maximum force
        EXPECT_NEAR(got[i].Sko, e.Sko, e.Sko * 1e-4 + residualSteps) << what << " candidate " << i;
        if (e.Sko > 1000 * residualSteps) {
            EXPECT_NEAR(got[i].DisplayFit, e.DisplayFit, e.DisplayFit * 2e-3) << what << " candidate " << i;
        }
    }
    return expected.Found;
}

}  // namespace

TEST(CurveAnalysesEquivalence, AutomaticSearchMatchesWindowsSummedAfresh)
{
    std::mt19937 rng(17);
    struct Case { int count; bool sparse; float noise; float skoToMax; float tangentDec; int32_t intervals; };
    const Case cases[] = {
        {40, false, 0.5f, 0.5f, 2, 10},   {300, false, 2, 0.5f, 2, 100}, {300, true, 2, 1, 5, 7},
        {1500, false, 5, 0.3f, 2, 100},   {1500, true, 1, 2, 10, 1000},  {25000, false, 3, 0.5f, 2, 40},
        {200, false, 0, 0.5f, 2, 50},     // a straight line: windows without scatter are skipped
        {700, false, 1, 0.01f, 1, 3},     // scatter accepted nowhere
    };
    int withLine = 0;  // the cases must reach the taking of a line, not only empty trials
    for (const Case& c : cases)
        for (bool useStrain : {false, true}) {
            const TestData curve = NoisyKnee(rng, c.count, c.sparse, c.noise);
            ModulusCalcParams params;
            params.SkoToMaxValid = params.TangentDecValid = params.IntervalWidthValid = params.IntervalNumValid = true;
            params.SkoToMax = c.skoToMax;
            params.TangentDec = c.tangentDec;
            params.IntervalNum = c.intervals;
            withLine += ExpectSameSearch(curve, params, useStrain, std::to_string(c.count));
        }
    EXPECT_GE(withLine, 8);
}

namespace {

ModulusCalcParams SearchParams(float skoToMax, float tangentDec, int32_t intervals)
{
    ModulusCalcParams p;
    p.SkoToMaxValid = p.TangentDecValid = p.IntervalWidthValid = p.IntervalNumValid = true;
    p.SkoToMax = skoToMax;
    p.TangentDec = tangentDec;
    p.IntervalNum = intervals;
    return p;
}

}  // namespace

// The tension and plastics kinds search on the strain up to their maximum point with their
// settings; on the curves their tests use, and on long curves with a straight stretch, a knee and
// noise, the search takes the same window and line as the reference.
TEST(CurveAnalysesEquivalence, AutomaticSearchKeepsItsChoiceOnTheKindsCurves)
{
    std::vector<std::pair<std::string, TestData>> curves;
    curves.emplace_back("metals", MetalsCurve().Data());
    curves.emplace_back("noisy metals", NoisyMetalsCurve().Data());
    curves.emplace_back("plastics", PlasticsCurve().Data());
    TensionCurveBuilder offset;
    offset.To(0, 500, 1).To(0.4, 4500, 40);
    curves.emplace_back("line below zero deformation", offset.Data());
    TensionCurveBuilder frozen;
    frozen.To(0.1, 0, 10).To(0.45, 3500, 35).HoldStrainTo(0, 20);
    curves.emplace_back("frozen strain", frozen.Data());
    TensionCurveBuilder cut;
    cut.To(1.0, 10000, 10).To(1.1, 10000, 1).To(1.5, 8000, 4).To(1.6, 12000, 1);
    curves.emplace_back("cut", cut.Data());
    TensionCurveBuilder hardening;
    hardening.Noisy(5, 11).To(0.3, 3000, 3000).To(3, 5000, 20000).To(3.5, 4000, 2000);
    curves.emplace_back("long noisy hardening", hardening.Data());
    curves.emplace_back("10^5, noise 20", StraightKneeCurve(20, false, 0, 0, 1));
    curves.emplace_back("10^5, noise 2 far from zero", StraightKneeCurve(2, false, 40, 25000, 2));
    curves.emplace_back("10^5, exactly straight stretch", StraightKneeCurve(5, true, 0, 0, 3));
    curves.emplace_back("10^5, exactly straight stretch far from zero", StraightKneeCurve(5, true, 12, 3000, 4));
    const ModulusCalcParams settings[] = {SearchParams(0.5f, 50, 100), SearchParams(0.5f, 2, 100),
                                          SearchParams(1, 10, 1000), SearchParams(0.2f, 5, 37)};
    int withLine = 0;
    for (const auto& [name, curve] : curves)
        for (const ModulusCalcParams& params : settings) {
            const std::string what = name + " " + std::to_string(params.SkoToMax) + "/" +
                                     std::to_string(params.TangentDec) + "/" + std::to_string(params.IntervalNum);
            const TestPoint_2 end = curve.FindMaxForcePoint();  // where the kinds end their search
            withLine += ExpectSameSearch(curve, params, true, what + " up to the maximum", &end);
            withLine += ExpectSameSearch(curve, params, false, what + " on the crosshead");
        }
    EXPECT_GE(withLine, 40);
}

// Where windows are equally straight their scatters are equal, and only rounding could tell them
// apart; the first of equal scatters stays (a later window replaces the one taken only when its
// scatter is smaller), so rounding of the running sums must not pick a later one. Far from the
// origin of the sums, windows of one period of a repeating ripple all have the same scatter.
TEST(CurveAnalysesEquivalence, EquallyStraightWindowsKeepTheFirst)
{
    for (float x0 : {0.0f, 100.0f, 4000.0f})
        for (int ripple : {4, 6}) {
            std::vector<CurvePoint> points;
            for (int i = 0; i < 30000; ++i) {
                // x in steps of 1/128, forces 1000 x and a ripple of +-1 N: every value exact.
                const float x = x0 + i / 128.0f;
                const float r = (i % ripple) < ripple / 2 ? 1.0f : -1.0f;
                points.push_back({x, static_cast<float>(1000 * (i / 128.0)) + r + 20000});
            }
            const TestData curve = MakeCurve(points);
            // Windows of 12 points (a whole number of ripples) every 300 points: all have the same
            // slope and scatter.
            MaxAngleMinSkoTangentCalc calc;
            calc.Params = SearchParams(5, 1, 100);
            ASSERT_TRUE(calc.Calculate(&curve, false, nullptr)) << x0 << " " << ripple;
            const auto& c = calc.GetCandidates();
            ASSERT_GT(c.size(), 50u) << x0 << " " << ripple;
            EXPECT_EQ(calc.Result.FirstIndex, c.front().Line.FirstIndex) << x0 << " " << ripple;
        }
}

TEST(CurveAnalysesEquivalence, WindowOverTheTestMatchesTheWalkedPoints)
{
    std::mt19937 rng(23);
    for (bool sparse : {false, true}) {
        const TestData curve = NoisyKnee(rng, 200, sparse, 2);
        const WalkedPoints points(curve, nullptr);
        const MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{7});
        for (int first = -1; first <= points.Count(); ++first) {
            TangentLine a, b;
            ASSERT_EQ(calc.FitWindow(&curve, true, first, a), calc.FitWindow(points, true, first, b)) << first;
            EXPECT_TRUE(SameLine(a, b)) << first;
        }
    }
}

TEST(CurveAnalysesEquivalence, EvenlySpacedPeelPointsMatchOneLookupEach)
{
    std::mt19937 rng(29);
    std::uniform_real_distribution<float> jitter(-1, 1);
    for (int shape = 0; shape < 4; ++shape)
        for (int points : {2, 3, 10, 100}) {
            // Rising travel, travel that stalls and steps back, a flat stretch, a curve that ends early.
            TestData curve;
            float x = 0;
            for (uint32_t t = 0; t < 400; ++t) {
                const float dx = shape == 0 ? 0.1f : shape == 1 ? 0.1f + jitter(rng) * 0.2f
                                                   : shape == 2 ? (t > 150 && t < 250 ? 0 : 0.1f)
                                                                : 0.1f + jitter(rng) * 0.05f;
                x += dx;
                curve.AddPoint(TestPoint_2{t, 10 + jitter(rng), x, x});
            }
            PeelResistanceGost32315_1CalcStrParams params;
            params.BrDiscPntsNum.Valid = params.BeginDiscard.Valid = params.EndDiscard.Valid = true;
            params.Points.Valid = true;
            params.BeginDiscard.Value = 10 + shape * 5;
            params.EndDiscard.Value = 5;
            params.Points.Value = points;
            params.AllPoints = false;
            PeelResistanceCalc calc;
            ASSERT_TRUE(calc.Calculate(&curve, params, nullptr));
            ASSERT_TRUE(calc.ZoneStartValid && calc.ZoneEndValid);

            // The points as found one walk each.
            std::vector<TestPoint_2> expected{calc.ZoneStart};
            const float x0 = calc.ZoneStart.Position;
            const auto dx = static_cast<float>(static_cast<double>(calc.ZoneEnd.Position) - x0);
            uint32_t lastTick = calc.ZoneStart.Tick;
            for (int i = 1; i <= points - 2; ++i) {
                const auto target = static_cast<float>(static_cast<double>(i) * dx / (points - 1) + x0);
                TestPoint_2 p;
                if (curve.FindPointByPosition(target, p, 100) && p.Tick > lastTick && p.Tick < calc.ZoneEnd.Tick) {
                    expected.push_back(p);
                    lastTick = p.Tick;
                }
            }
            if (calc.ZoneStart.Tick < calc.ZoneEnd.Tick)
                expected.push_back(calc.ZoneEnd);
            ASSERT_EQ(calc.GetZonePointCount(), static_cast<int>(expected.size())) << shape << "/" << points;
            for (int i = 0; i < calc.GetZonePointCount(); ++i)
                EXPECT_EQ(*calc.GetZonePoint(i), expected[i]) << shape << "/" << points << " " << i;
        }
}

namespace {

bool SameValue(const OptionalValue& a, const OptionalValue& b)
{
    return a.Valid == b.Valid && SameBits(a.Value, b.Value);
}

}  // namespace

TEST(CurveAnalysesEquivalence, SeparationMatchesThePlainWalk)
{
    // The same points twice: once in rising ticks, where the walks bisect and run through the
    // list, and once followed (past the end point) by ticks that fall back, which keeps every
    // lookup on the plain walk from the head.
    std::mt19937 rng(31);
    std::uniform_real_distribution<float> jitter(-1, 1);
    int trimmed = 0;  // the zone's trimming by tick must be reached
    for (int shape = 0; shape < 3; ++shape)
        for (float fragment : {100.0f, 60.0f, 5.0f, 0.0f}) {
            TestData fast;
            for (uint32_t t = 0; t < 600; ++t) {
                const float saw = 60 + 25 * std::sin(t * 0.11f) + jitter(rng) * (shape == 1 ? 20 : 3);
                const float force = t < 40 ? t * 3.0f : shape == 2 ? static_cast<float>((t / 7) % 2 * 40 + 30) : saw;
                fast.AddPoint(TestPoint_2{t * 2 + 5, force, t * 0.1f, t * 0.05f});
            }
            TestData plain = fast;
            const TestPoint_2 end = *fast.GetLastPoint();
            plain.AddPoint(TestPoint_2{end.Tick + 10, 500, 0, 0});
            plain.AddPoint(TestPoint_2{end.Tick + 5, 600, 0, 0});
            ASSERT_TRUE(fast.TicksRise());
            ASSERT_FALSE(plain.TicksRise());
            RubberSeparationGost6768CalcStrParams params;
            params.BrDiscPntsNum.Valid = params.FirstPeakFall.Valid = params.BetweenPeakFall.Valid = true;
            params.FragmentMinPeakCount.Valid = params.Fragment.Valid = true;
            params.FirstPeakFall.Value = 10;
            params.BetweenPeakFall.Value = shape == 2 ? 30 : 8;
            params.FragmentMinPeakCount.Value = 2;
            params.Fragment.Value = fragment;
            SeparationGost6768Calc a, b;
            ASSERT_TRUE(a.Calculate(&fast, params, &end));
            ASSERT_TRUE(b.Calculate(&plain, params, &end));
            ASSERT_GE(b.PeakCount, 2) << shape;
            trimmed += fragment < 100 && !(b.ZoneStart == *b.GetPeak(0));
            EXPECT_EQ(a.MaxPoint, b.MaxPoint);
            EXPECT_EQ(a.ZoneStart, b.ZoneStart) << shape << "/" << fragment;
            EXPECT_EQ(a.ZoneEnd, b.ZoneEnd) << shape << "/" << fragment;
            EXPECT_EQ(a.PeakCount, b.PeakCount);
            EXPECT_EQ(a.ZonePeakCount, b.ZonePeakCount);
            ASSERT_EQ(a.GetValleyCount(), b.GetValleyCount());
            for (int i = 0; i < a.PeakCount; ++i)
                EXPECT_EQ(*a.GetPeak(i), *b.GetPeak(i));
            for (int i = 0; i < a.GetValleyCount(); ++i)
                EXPECT_EQ(*a.GetValley(i), *b.GetValley(i));
            EXPECT_TRUE(SameValue(a.Median, b.Median) && SameValue(a.ZoneMin, b.ZoneMin) &&
                        SameValue(a.ZoneMean, b.ZoneMean) && SameValue(a.ZoneMax, b.ZoneMax))
                << shape << "/" << fragment;
        }
    EXPECT_GE(trimmed, 6);
}

TEST(CurveAnalysesEquivalence, WalkedPointsMatchThePlainWalk)
{
    // Rising, repeating and falling ticks, under views that keep or skip points, up to end ticks
    // inside, before and after the curve.
    std::mt19937 rng(37);
    for (int kind = 0; kind < 3; ++kind)
        for (int32_t measure : {100, 300}) {
            TestData d;
            uint32_t tick = 7;
            for (int i = 0; i < 120; ++i) {
                d.AddPoint(TestPoint_2{tick, static_cast<float>(i), i * 0.1f, i * 0.2f});
                tick += kind == 0 ? 1 + rng() % 5 : kind == 1 ? rng() % 3 : (rng() % 9 == 0 ? static_cast<uint32_t>(-4) : 3);
            }
            d.MeasurePeriod = measure;
            const uint32_t view = WalkedPoints::ViewPeriod(d);
            for (uint32_t endTick : {0u, 6u, 7u, 100u, 201u, tick, 0xFFFFFFFFu}) {
                for (const uint32_t* end : {static_cast<const uint32_t*>(nullptr), static_cast<const uint32_t*>(&endTick)}) {
                    std::vector<const TestPoint_2*> plain;
                    TestDataPointRangeIterator walk(d.GetPoints(), d.RecordPeriod, view, d.MeasurePeriod, nullptr, end);
                    for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
                        plain.push_back(p);
                    const WalkedPoints points(d, end);
                    ASSERT_EQ(points.Count(), static_cast<int>(plain.size())) << kind << "/" << measure << "/" << endTick;
                    for (int i = 0; i < points.Count(); ++i)
                        EXPECT_EQ(&points[i], plain[i]);
                }
            }
        }
}

TEST(CurveAnalysesEquivalence, AutomaticSearchOverDamagedPoints)
{
    // NaN forces and deformations, repeated ticks, a force that stalls: the windows' sums carried
    // from one size to the next must still equal the sums taken afresh.
    std::mt19937 rng(43);
    std::uniform_int_distribution<int> pick(0, 399);  // a few damaged points: most windows stay whole
    int withLine = 0;
    for (int round = 0; round < 6; ++round)
        for (bool useStrain : {false, true}) {
            const TestData knee = NoisyKnee(rng, 900, false, 2);
            TestData curve;
            uint32_t tick = 0;
            for (const TestPoint_2& q : knee.GetPoints()) {
                TestPoint_2 p = q;
                p.Tick = tick;
                const int r = pick(rng);
                if (r == 0)
                    p.Force = std::numeric_limits<float>::quiet_NaN();
                else if (r == 1)
                    p.Position = p.Strain = std::numeric_limits<float>::quiet_NaN();
                else if (r == 2 && round % 2 == 1)
                    p.Position = p.Strain = 0;
                curve.AddPoint(p);
                tick += round >= 4 ? rng() % 2 : 1;  // the last rounds repeat ticks
            }
            ModulusCalcParams params;
            params.SkoToMaxValid = params.TangentDecValid = params.IntervalWidthValid = params.IntervalNumValid = true;
            params.SkoToMax = 1;
            params.TangentDec = 3;
            params.IntervalNum = 60;
            withLine += ExpectSameSearch(curve, params, useStrain, "round " + std::to_string(round));
        }
    EXPECT_GE(withLine, 6);
}

TEST(CurveAnalysesEquivalence, PeelMatchesThePlainWalk)
{
    // As for separation: the same points in rising ticks and followed, past the end point, by
    // ticks that fall back (and no travel, which no target meets).
    std::mt19937 rng(47);
    std::uniform_real_distribution<float> jitter(-1, 1);
    for (bool allPoints : {true, false})
        for (int shape = 0; shape < 3; ++shape) {
            TestData fast;
            float x = 0;
            for (uint32_t t = 0; t < 500; ++t) {
                x += shape == 0 ? 0.1f : shape == 1 ? 0.1f + jitter(rng) * 0.3f : (t % 50 < 10 ? 0 : 0.1f);
                fast.AddPoint(TestPoint_2{t * 3 + 1, 10 + jitter(rng) * 4, x, x});
            }
            TestData plain = fast;
            const TestPoint_2 end = *fast.GetLastPoint();
            const float noTravel = std::numeric_limits<float>::quiet_NaN();
            plain.AddPoint(TestPoint_2{end.Tick + 10, 500, noTravel, 0});
            plain.AddPoint(TestPoint_2{end.Tick + 5, 600, noTravel, 0});
            ASSERT_FALSE(plain.TicksRise());
            PeelResistanceGost32315_1CalcStrParams params;
            params.BrDiscPntsNum.Valid = params.BeginDiscard.Valid = params.EndDiscard.Valid = true;
            params.Points.Valid = true;
            params.BeginDiscard.Value = 15;
            params.EndDiscard.Value = 10;
            params.Points.Value = 40;
            params.AllPoints = allPoints;
            PeelResistanceCalc a, b;
            ASSERT_TRUE(a.Calculate(&fast, params, &end));
            ASSERT_TRUE(b.Calculate(&plain, params, &end));
            ASSERT_TRUE(b.ZoneStartValid && b.ZoneEndValid);
            EXPECT_EQ(a.MaxPoint, b.MaxPoint);
            EXPECT_EQ(a.ZoneStart, b.ZoneStart);
            EXPECT_EQ(a.ZoneEnd, b.ZoneEnd);
            EXPECT_EQ(a.ZonePointCountValid, b.ZonePointCountValid);
            ASSERT_EQ(a.GetZonePointCount(), b.GetZonePointCount());
            for (int i = 0; i < a.GetZonePointCount(); ++i)
                EXPECT_EQ(*a.GetZonePoint(i), *b.GetZonePoint(i));
            EXPECT_TRUE(SameValue(a.ZoneMin, b.ZoneMin) && SameValue(a.ZoneMean, b.ZoneMean) &&
                        SameValue(a.ZoneMax, b.ZoneMax))
                << allPoints << "/" << shape;
        }
}
