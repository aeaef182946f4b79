#include "results/curve/Peel_resistance_calc.h"

#include <gtest/gtest.h>

#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "support/Test_curves.h"

namespace {

PeelResistanceGost32315_1CalcStrParams Params(float begin, float end, int points, bool all)
{
    PeelResistanceGost32315_1CalcStrParams p;
    p.BrDiscPntsNum.Valid = p.BeginDiscard.Valid = p.EndDiscard.Valid = p.Points.Valid = true;
    p.BeginDiscard.Value = begin;
    p.EndDiscard.Value = end;
    p.Points.Value = points;
    p.AllPoints = all;
    return p;
}

// Ticks 0..100, travel 0.5 mm per tick up to 50 mm, a sawtooth of 10, 11, 12, 13 N repeating;
// one spike of 40 N at tick 5.
TestData PeelCurve()
{
    std::vector<CurvePoint> points;
    for (int t = 0; t <= 100; ++t)
        points.push_back({t * 0.5f, t == 5 ? 40.0f : static_cast<float>(10 + t % 4)});
    return MakeCurve(points);
}

}  // namespace

TEST(PeelResistanceCalc, ZoneByTravelOverAllPoints)
{
    // Begin 20 %, end 30 % of 50 mm: from 10 mm (tick 20) to 35 mm (tick 70). Ticks 20..67 are
    // twelve whole saw teeth (552 N), 68..70 add 10 + 11 + 12: 585 N over 51 points.
    const TestData curve = PeelCurve();
    PeelResistanceCalc calc;
    ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, 10, true), nullptr));
    EXPECT_TRUE(calc.MaxPointValid);
    EXPECT_EQ(calc.MaxPoint.Tick, 5u);
    EXPECT_TRUE(calc.ZoneStartValid && calc.ZoneEndValid);
    EXPECT_EQ(calc.ZoneStart.Tick, 20u);
    EXPECT_EQ(calc.ZoneEnd.Tick, 70u);
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 10}));
    EXPECT_FLOAT_EQ(calc.ZoneMean.Value, 585.0f / 51);
    EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, 13}));
    EXPECT_FALSE(calc.ZonePointCountValid);
    EXPECT_EQ(calc.GetZonePointCount(), 0);
}

TEST(PeelResistanceCalc, EvenlySpacedPoints)
{
    const TestData curve = PeelCurve();
    struct Case {
        const char* what;
        int points;
        std::vector<uint32_t> ticks;
        float min, mean, max;
    } cases[] = {
        // 10 + 5 i mm for i = 1..4: ticks 30, 40, 50, 60 between the zone's ends.
        {"six points", 6, {20, 30, 40, 50, 60, 70}, 10, 11, 12},
        {"the zone's ends only", 2, {20, 70}, 10, 11, 12},
    };
    for (const Case& c : cases) {
        PeelResistanceCalc calc;
        ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, c.points, false), nullptr)) << c.what;
        ASSERT_TRUE(calc.ZonePointCountValid) << c.what;
        ASSERT_EQ(calc.ZonePointCount, static_cast<int>(c.ticks.size())) << c.what;
        for (size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_EQ(calc.GetZonePoint(static_cast<int>(i))->Tick, c.ticks[i]) << c.what;
        EXPECT_EQ(calc.GetZonePoint(calc.ZonePointCount), nullptr) << c.what;
        EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, c.min})) << c.what;
        EXPECT_EQ(calc.ZoneMean, (OptionalValue{true, c.mean})) << c.what;
        EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, c.max})) << c.what;
    }
}

TEST(PeelResistanceCalc, TargetsOnTheSamePointListItOnce)
{
    // 98 targets 25 / 99 mm apart over points 0.5 mm apart: every point of ticks 20..70 is
    // listed exactly once, in order.
    const TestData curve = PeelCurve();
    PeelResistanceCalc calc;
    ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, 100, false), nullptr));
    ASSERT_EQ(calc.ZonePointCount, 51);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(calc.GetZonePoint(i)->Tick, static_cast<uint32_t>(20 + i));
}

TEST(PeelResistanceCalc, MissingZoneLeavesOnlyWhatWasFound)
{
    const TestData curve = PeelCurve();
    const TestData empty;
    const TestPoint_2 farEnd{100, 0, 100, 0};  // travel 100 mm: the zone starts at 60 mm, never reached
    PeelResistanceCalc calc;
    ASSERT_TRUE(calc.Calculate(&curve, Params(60, 30, 5, false), &farEnd));
    EXPECT_TRUE(calc.MaxPointValid);
    EXPECT_FALSE(calc.ZoneStartValid);
    EXPECT_FALSE(calc.ZoneMean.Valid || calc.ZonePointCountValid);

    ASSERT_TRUE(calc.Calculate(&empty, Params(20, 30, 5, false), nullptr));
    EXPECT_FALSE(calc.MaxPointValid || calc.ZoneStartValid || calc.ZoneMean.Valid);
    ASSERT_TRUE(calc.Calculate(nullptr, Params(20, 30, 5, false), nullptr));
    EXPECT_FALSE(calc.MaxPointValid || calc.ZoneStartValid || calc.ZoneMean.Valid);
}

TEST(PeelResistanceCalc, SettingsThatDoNotValidateResetEverything)
{
    const TestData curve = PeelCurve();
    PeelResistanceCalc calc;
    ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, 6, false), nullptr));
    EXPECT_FALSE(calc.Calculate(&curve, Params(60, 40, 6, false), nullptr));
    EXPECT_FALSE(calc.MaxPointValid || calc.ZoneStartValid || calc.ZonePointCountValid || calc.ZoneMean.Valid);
    EXPECT_EQ(calc.GetZonePointCount(), 0);
}

TEST(PeelResistanceCalc, MillionPointCurve)
{
    // Travel tick / 1024 mm (exact in single precision), the 10..13 N sawtooth: over the zone the
    // mean of all points is 11.5 N; a hundred evenly spaced points land on distinct points.
    TestData curve;
    for (uint32_t t = 0; t < 1'000'000; ++t)
        curve.AddPoint({t, 10.0f + t % 4, t / 1024.0f, 0});
    PeelResistanceCalc calc;
    ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, 100, true), nullptr));
    EXPECT_NEAR(calc.ZoneMean.Value, 11.5f, 1e-4);
    EXPECT_EQ(calc.ZoneMin, (OptionalValue{true, 10}));
    EXPECT_EQ(calc.ZoneMax, (OptionalValue{true, 13}));

    ASSERT_TRUE(calc.Calculate(&curve, Params(20, 30, 100, false), nullptr));
    ASSERT_EQ(calc.ZonePointCount, 100);
    for (int i = 1; i < 100; ++i)
        EXPECT_GT(calc.GetZonePoint(i)->Tick, calc.GetZonePoint(i - 1)->Tick);
    EXPECT_NEAR(calc.GetZonePoint(0)->Position, 0.2f * 999999 / 1024, 1.0 / 1024);
    EXPECT_NEAR(calc.GetZonePoint(99)->Position, 0.7f * 999999 / 1024, 1.0 / 1024);
}
