// The one-walk and index-addressed forms of the curve analyses against straightforward reference
// forms (one walk per lookup, every window summed afresh) on random and edge-case curves.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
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

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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

struct SearchOutcome {
    bool Found = false;
    TangentLine Result;
    std::vector<MaxAngleMinSkoTangentCalcPoint> Candidates;
};

// The automatic search with every window fitted and rated afresh, one after the other.
SearchOutcome ReferenceSearch(const TestData& curve, ModulusCalcParams params, bool useStrain)
{
    SearchOutcome out;
    const WalkedPoints points(curve, nullptr);
    int maxIndex = -1;
    for (int i = 0; i < points.Count(); ++i)
        if (maxIndex < 0 || points[i].Force > points[maxIndex].Force)
            maxIndex = i;
    if (maxIndex < 0 || !(points[maxIndex].Force > 0) || maxIndex + 1 < 5)
        return out;
    const float maxForce = points[maxIndex].Force;
    const int n = maxIndex + 1;
    bool lastSet = false;
    int lastSize = 0;
    float pct = 50, step = 25;
    for (int trial = 0; trial < 10; ++trial, step = step * 0.5f) {
        const double raw = (n - 1) * static_cast<double>(pct) * 0.01 + 1;
        const int size = !(raw >= 5) ? 5 : raw > 10000 ? 10000 : static_cast<int>(raw);
        bool ok = false;
        if (!(lastSet && lastSize == size)) {
            lastSet = true;
            lastSize = size;
            out.Candidates.clear();
            const int half = size / 2;
            const int stride = n / params.IntervalNum > 0 ? n / params.IntervalNum : 1;
            const MaxAngleTangentCalc fit(MaxAngleTangentCalcParams{size});
            float kMax = 0, fitMax = 0;
            for (int centre = half; centre <= n + half - size; centre += stride) {
                const int first = centre - half;
                const float rise = WalkedPoints::X(points[first + size - 1], useStrain) -
                                   WalkedPoints::X(points[first], useStrain);
                if (!(rise >= 0.02))
                    continue;
                MaxAngleMinSkoTangentCalcPoint c;
                if (!fit.FitWindow(points, useStrain, first, c.Line))
                    continue;
                float sum = 0;
                for (int i = first; i < first + size; ++i) {
                    float y = 0;
                    c.Line.GetY(WalkedPoints::X(points[i], useStrain), y);
                    const float d = y - points[i].Force;
                    sum = sum + d * d;
                }
                const float rms = sum >= 0 ? std::sqrt(sum / size) : 0;
                const float sko = static_cast<float>(static_cast<double>(rms) / maxForce * 100);
                float fitRatio = 0;
                if (!(sko > params.SkoToMax)) {
                    if (!(sko > 0))
                        continue;
                    fitRatio = static_cast<float>(static_cast<double>(params.SkoToMax) / sko);
                }
                c.Point = points[centre];
                c.K = c.DisplayK = c.Line.K;
                c.Sko = sko;
                c.DisplayFit = fitRatio;
                if (out.Candidates.empty() || c.K > kMax)
                    kMax = c.K;
                if (fitRatio > fitMax)
                    fitMax = fitRatio;
                out.Candidates.push_back(c);
            }
            if (!out.Candidates.empty() && kMax > 0) {
                const float threshold = static_cast<float>(kMax * (100 - static_cast<double>(params.TangentDec)) * 0.01);
                const MaxAngleMinSkoTangentCalcPoint* taken = nullptr;
                for (MaxAngleMinSkoTangentCalcPoint& c : out.Candidates) {
                    if (c.Sko <= params.SkoToMax && c.K >= threshold && (taken == nullptr || c.Sko < taken->Sko))
                        taken = &c;
                    c.DisplayK = static_cast<float>(static_cast<double>(c.K) * maxForce / kMax);
                    if (fitMax > 0)
                        c.DisplayFit = static_cast<float>(static_cast<double>(c.DisplayFit) * maxForce / fitMax);
                }
                if (taken != nullptr) {
                    out.Result = taken->Line;
                    ok = true;
                }
            }
        }
        if (ok) {
            out.Found = true;
            pct = pct + step;
        } else {
            pct = pct - step;
        }
    }
    return out;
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
            MaxAngleMinSkoTangentCalc calc;
            calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
            calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
            calc.Params.SkoToMax = c.skoToMax;
            calc.Params.TangentDec = c.tangentDec;
            calc.Params.IntervalNum = c.intervals;
            const SearchOutcome expected = ReferenceSearch(curve, calc.Params, useStrain);
            withLine += expected.Found;
            EXPECT_EQ(calc.Calculate(&curve, useStrain, nullptr), expected.Found) << c.count;
            EXPECT_TRUE(SameLine(calc.Result, expected.Result)) << c.count;
            const auto& got = calc.GetCandidates();
            ASSERT_EQ(got.size(), expected.Candidates.size()) << c.count;
            for (size_t i = 0; i < got.size(); ++i) {
                const auto& e = expected.Candidates[i];
                EXPECT_EQ(got[i].Point, e.Point);
                EXPECT_TRUE(SameLine(got[i].Line, e.Line));
                EXPECT_TRUE(SameBits(got[i].K, e.K) && SameBits(got[i].Sko, e.Sko) &&
                            SameBits(got[i].DisplayK, e.DisplayK) && SameBits(got[i].DisplayFit, e.DisplayFit))
                    << c.count << " candidate " << i;
            }
        }
    EXPECT_GE(withLine, 8);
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
            MaxAngleMinSkoTangentCalc calc;
            calc.Params.SkoToMaxValid = calc.Params.TangentDecValid = true;
            calc.Params.IntervalWidthValid = calc.Params.IntervalNumValid = true;
            calc.Params.SkoToMax = 1;
            calc.Params.TangentDec = 3;
            calc.Params.IntervalNum = 60;
            const SearchOutcome expected = ReferenceSearch(curve, calc.Params, useStrain);
            withLine += expected.Found;
            EXPECT_EQ(calc.Calculate(&curve, useStrain, nullptr), expected.Found) << round;
            EXPECT_TRUE(SameLine(calc.Result, expected.Result)) << round;
            const auto& got = calc.GetCandidates();
            ASSERT_EQ(got.size(), expected.Candidates.size()) << round;
            for (size_t i = 0; i < got.size(); ++i) {
                const auto& e = expected.Candidates[i];
                EXPECT_EQ(std::memcmp(&got[i].Point, &e.Point, sizeof e.Point), 0);
                EXPECT_TRUE(SameLine(got[i].Line, e.Line));
                EXPECT_TRUE(SameBits(got[i].K, e.K) && SameBits(got[i].Sko, e.Sko) &&
                            SameBits(got[i].DisplayK, e.DisplayK) && SameBits(got[i].DisplayFit, e.DisplayFit))
                    << round << " candidate " << i;
            }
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
