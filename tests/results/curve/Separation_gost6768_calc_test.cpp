#include "results/curve/Separation_gost6768_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "support/Test_curves.h"

namespace {

RubberSeparationGost6768CalcStrParams SeparationParams(float firstFall, float betweenFall, int minPeaks, float fragment)
{
    RubberSeparationGost6768CalcStrParams p;
    p.BrDiscPntsNum.Valid = p.FirstPeakFall.Valid = p.BetweenPeakFall.Valid = true;
    p.FragmentMinPeakCount.Valid = p.Fragment.Valid = true;
    p.FirstPeakFall.Value = firstFall;
    p.BetweenPeakFall.Value = betweenFall;
    p.FragmentMinPeakCount.Value = minPeaks;
    p.Fragment.Value = fragment;
    return p;
}

// Ticks 0..13. With falls of 20 % and 5 % of 100 N: peak 100 (t2), valley 75 (t4), peak 80 (t5),
// valley 70 (t6), peak 85 (t8), valley 76 (t10), peak 88 (t11); the last valley candidate (t13)
// is dropped.
TestData Sawtooth()
{
    const float forces[] = {0, 50, 100, 90, 75, 80, 70, 78, 85, 82, 76, 88, 86, 80};
    std::vector<CurvePoint> points;
    for (float f : forces)
        points.push_back({0, f});
    return MakeCurve(points);
}

}  // namespace

TEST(SeparationGost6768Calc, PeaksAndValleysWithHysteresis)
{
    const TestData curve = Sawtooth();
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 100), nullptr));
    EXPECT_TRUE(calc.MaxPointValid);
    EXPECT_EQ(calc.MaxPoint.Tick, 2u);
    const uint32_t peakTicks[] = {2, 5, 8, 11};
    const uint32_t valleyTicks[] = {4, 6, 10};
    ASSERT_EQ(calc.GetPeakCount(), 4);
    ASSERT_EQ(calc.GetValleyCount(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(calc.GetPeak(i)->Tick, peakTicks[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(calc.GetValley(i)->Tick, valleyTicks[i]);
    EXPECT_EQ(calc.GetPeak(4), nullptr);
    EXPECT_EQ(calc.GetValley(3), nullptr);
    EXPECT_EQ(calc.GetPeak(-1), nullptr);
    EXPECT_TRUE(calc.PeakCountValid);
    EXPECT_EQ(calc.PeakCount, 4);
}

TEST(SeparationGost6768Calc, ZoneStatisticsAndMedianOfItsPeaks)
{
    const TestData curve = Sawtooth();
    const TestPoint_2 end{8, 85, 0, 0};
    struct Case {
        const char* what;
        int minPeaks;
        float fragment;
        const TestPoint_2* end;
        uint32_t zoneStart, zoneEnd;
        float min, mean, max;
        int zonePeaks;
        float median;
    } cases[] = {
        // Forces of ticks 2..13 sum to 990 over 12 points; peaks 100, 80, 85, 88.
        {"whole span", 2, 100, nullptr, 2, 13, 70, 82.5f, 100, 4, 86.5f},
        // Span 11 ticks, trunc(50 x 11 x 0.005) = 2 ticks off each side: ticks 4..11, sum 634.
        {"half of the span kept", 2, 50, nullptr, 4, 11, 70, 79.25f, 88, 3, 85},
        {"too few peaks to trim", 5, 50, nullptr, 2, 13, 70, 82.5f, 100, 4, 86.5f},
        {"trim below one tick", 2, 95, nullptr, 2, 13, 70, 82.5f, 100, 4, 86.5f},
        // Up to tick 8 the walk ends seeking a peak: 85 is the last one. Ticks 2..8 sum to 578.
        {"up to the end point", 2, 100, &end, 2, 8, 70, 578.0f / 7, 100, 3, 85},
    };
    for (const Case& c : cases) {
        SeparationGost6768Calc calc;
        ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, c.minPeaks, c.fragment), c.end)) << c.what;
        EXPECT_TRUE(calc.ZoneStartValid && calc.ZoneEndValid) << c.what;
        EXPECT_EQ(calc.ZoneStart.Tick, c.zoneStart) << c.what;
        EXPECT_EQ(calc.ZoneEnd.Tick, c.zoneEnd) << c.what;
        EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, c.min})) << c.what;
        EXPECT_TRUE(calc.ZoneMean.Valid) << c.what;
        EXPECT_FLOAT_EQ(calc.ZoneMean.Value, c.mean) << c.what;
        EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, c.max})) << c.what;
        EXPECT_TRUE(calc.ZonePeakCountValid) << c.what;
        EXPECT_EQ(calc.ZonePeakCount, c.zonePeaks) << c.what;
        EXPECT_EQ(calc.Median, (OptionalValue{true, c.median})) << c.what;
    }
}

TEST(SeparationGost6768Calc, TrimmedZoneSnapsOutwardToRecordedPoints)
{
    // Points 7 ticks apart up to tick 1001: 100 N first, then 60 and 70 N alternately. Fragment
    // 80 trims trunc(20 x 1001 x 0.005) = 100 ticks from each side: tick 100 lies between 98 and
    // 105 (the zone starts at 98), tick 901 between 896 and 903 (it ends at 903).
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 143; ++i)
        points.push_back({0, i == 0 ? 100.0f : (i % 2 == 1 ? 60.0f : 70.0f)});
    const TestData curve = MakeCurve(points, 7);
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 80), nullptr));
    EXPECT_EQ(calc.PeakCount, 72);  // 100 N, then every 70 N point up to tick 994
    EXPECT_EQ(calc.ZoneStart.Tick, 98u);
    EXPECT_EQ(calc.ZoneEnd.Tick, 903u);
    // Points 14..129: 58 of 70 N and 58 of 60 N; the 58 peaks in the zone are all 70 N.
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 60}));
    EXPECT_EQ(calc.ZoneMean, (OptionalValue{true, 65}));
    EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, 70}));
    EXPECT_EQ(calc.ZonePeakCount, 58);
    EXPECT_EQ(calc.Median, (OptionalValue{true, 70}));
}

TEST(SeparationGost6768Calc, CurveWithoutTheFirstFallHasOnePeak)
{
    // The force never falls by 20 % after its maximum: one peak, appended at the end of the walk.
    const TestData curve = MakeCurve({{0, 0}, {0, 50}, {0, 100}, {0, 95}, {0, 85}, {0, 90}});
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 50), nullptr));
    EXPECT_EQ(calc.PeakCount, 1);
    EXPECT_EQ(calc.GetValleyCount(), 0);
    EXPECT_EQ(calc.ZoneStart.Tick, 2u);
    EXPECT_EQ(calc.ZoneEnd.Tick, 5u);
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 85}));
    EXPECT_EQ(calc.Median, (OptionalValue{true, 100}));
}

TEST(SeparationGost6768Calc, NoResultWithoutPointsOrWithBadSettings)
{
    const TestData curve = Sawtooth();
    const TestData empty;
    const TestPoint_2 beforeAll{0, 0, 0, 0};
    TestData late;
    late.AddPoint({5, 10, 0, 0});
    RubberSeparationGost6768CalcStrParams bad = SeparationParams(20, 5, 1, 100);
    struct Case {
        const char* what;
        const TestData* curve;
        RubberSeparationGost6768CalcStrParams params;
        const TestPoint_2* end;
    } cases[] = {
        {"settings that do not validate", &curve, bad, nullptr},
        {"empty curve", &empty, SeparationParams(20, 5, 2, 100), nullptr},
        {"no curve", nullptr, SeparationParams(20, 5, 2, 100), nullptr},
        {"no point up to the end", &late, SeparationParams(20, 5, 2, 100), &beforeAll},
    };
    for (const Case& c : cases) {
        SeparationGost6768Calc calc;
        ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 100), nullptr));
        EXPECT_FALSE(calc.Calculate(c.curve, c.params, c.end)) << c.what;
        EXPECT_FALSE(calc.MaxPointValid || calc.PeakCountValid || calc.ZoneStartValid || calc.Median.Valid) << c.what;
        EXPECT_EQ(calc.GetPeakCount(), 0) << c.what;
    }
}

TEST(SeparationGost6768Calc, AllEqualForcesGiveOnePeakAndAFlatZone)
{
    const TestData curve = MakeCurve({{0, 5}, {0, 5}, {0, 5}, {0, 5}});
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 50), nullptr));
    EXPECT_EQ(calc.PeakCount, 1);
    EXPECT_EQ(calc.GetPeak(0)->Tick, 0u);  // the first of equal forces
    EXPECT_EQ(calc.ZoneMean, (OptionalValue{true, 5}));
    EXPECT_EQ(calc.Median, (OptionalValue{true, 5}));
}

TEST(SeparationGost6768Calc, ForceThatIsNoNumberSpoilsOnlyTheMean)
{
    const TestData curve = MakeCurve({{0, 100}, {0, std::nanf("")}, {0, 50}, {0, 60}});
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 100), nullptr));
    EXPECT_FALSE(calc.ZoneMean.Valid);
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 50}));
    EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, 100}));
    EXPECT_EQ(calc.Median, (OptionalValue{true, 80}));  // peaks 100 and 60
}

TEST(SeparationGost6768Calc, TwoMillionPointSawtooth)
{
    // 100 N at tick 0, then 50 + tick mod 10: peaks 59 N at ticks 9, 19, ..., 1999999 and valleys
    // at 1, 10, 20, ...; 200001 peaks. Fragment 50 trims trunc(50 x 1999999 x 0.005) = 499999
    // ticks from each side: the zone runs from tick 499999 (59 N) over 100000 whole teeth
    // (545 N each) to tick 1500000 (50 N): 54500109 N over 1000002 points, 54.5 N.
    TestData curve;
    for (uint32_t t = 0; t < 2'000'000; ++t)
        curve.AddPoint({t, t == 0 ? 100.0f : 50.0f + t % 10, 0, 0});
    SeparationGost6768Calc calc;
    ASSERT_TRUE(calc.Calculate(&curve, SeparationParams(20, 5, 2, 50), nullptr));
    EXPECT_EQ(calc.PeakCount, 200001);
    EXPECT_EQ(calc.GetValleyCount(), 200000);
    EXPECT_EQ(calc.ZoneStart.Tick, 499999u);
    EXPECT_EQ(calc.ZoneEnd.Tick, 1500000u);
    EXPECT_EQ(calc.ZoneMean, (OptionalValue{true, 54.5f}));
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 50}));
    EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, 59}));
    EXPECT_EQ(calc.ZonePeakCount, 100001);
    EXPECT_EQ(calc.Median, (OptionalValue{true, 59}));
}
