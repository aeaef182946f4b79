#include "results/curve/Particle_boards_bending_gost10635_calc2.h"

#include <gtest/gtest.h>

#include "measure/Test_data.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "support/Tension_curves.h"

namespace {

ParticleBoardsBendingGost10635CalcStrParams Settings(const char* begin, const char* end, const char* points,
                                                     bool all = false)
{
    ParticleBoardsBendingGost10635CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.BeginForcePct.Text = begin;
    p.EndForcePct.Text = end;
    p.Points.Text = points;
    p.AllPoints = all;
    p.Parse();
    return p;
}

// Straight up at 200 N/mm to 1000 N at 5 mm [0..50], down to 0 at 6 mm [60].
TensionCurveBuilder Board()
{
    TensionCurveBuilder c;
    c.To(5, 1000, 50).To(6, 0, 10);
    return c;
}

// A curve given by its forces, one point per tick, deflection = force / 200.
TestData Preloaded(std::initializer_list<float> forces)
{
    TestData d;
    uint32_t tick = 0;
    for (float f : forces)
        d.AddPoint(TestPoint_2{tick++, f, f / 100, f / 200});
    return d;
}

TEST(ParticleBoardsFit, TheDefaultIntervalTakesEightPointsEvenlySpacedInForce)
{
    const TensionCurveBuilder c = Board();
    ParticleBoardsBendingGost10635Calc2 fit;
    ASSERT_TRUE(fit.Calculate(c.Data(), Settings("10", "40", "8"), nullptr));
    EXPECT_TRUE(fit.Done);
    EXPECT_FLOAT_EQ(fit.MaxForcePoint.Point.Force, 1000);
    // Fi = i × (400 − 100) / 7 + 100: 100, 142,857, 185,714, 228,571, 271,429, 314,286, 357,143, 400.
    const float expected[] = {100, 142.857f, 185.714f, 228.571f, 271.429f, 314.286f, 357.143f, 400};
    ASSERT_EQ(fit.GetPointCount(), 8);
    EXPECT_EQ(fit.PointCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(fit.GetPoint(i)->Force, expected[i], 1e-3) << i;
        EXPECT_NEAR(fit.GetPoint(i)->Strain, expected[i] / 200, 1e-5) << i;  // interpolated on the line
    }
    EXPECT_EQ(fit.GetPoint(8), nullptr);
    EXPECT_NEAR(fit.BeginPoint.Point.Tick, 5, 1e-9);
    EXPECT_NEAR(fit.EndPoint.Point.Tick, 20, 1e-9);
    ASSERT_TRUE(fit.Line.Valid);
    EXPECT_NEAR(fit.Line.K, 200, 1e-2);
    EXPECT_NEAR(fit.Line.B, 0, 1e-2);
}

TEST(ParticleBoardsFit, TwoPointsGiveTheLineThroughTheEnds)
{
    const TensionCurveBuilder c = Board();
    ParticleBoardsBendingGost10635Calc2 fit;
    // 12 % and 33 %: 120 N at 0,6 mm and 330 N at 1,65 mm; k = 210 / 1,05 = 200.
    ASSERT_TRUE(fit.Calculate(c.Data(), Settings("12", "33", "2"), nullptr));
    ASSERT_EQ(fit.GetPointCount(), 2);
    EXPECT_FLOAT_EQ(fit.GetPoint(0)->Force, 120);
    EXPECT_FLOAT_EQ(fit.GetPoint(1)->Force, 330);
    EXPECT_NEAR(fit.Line.K, 200, 1e-2);
}

TEST(ParticleBoardsFit, EveryPointTakesTheNearestRecordedEnds)
{
    const TensionCurveBuilder c = Board();
    ParticleBoardsBendingGost10635Calc2 fit;
    // 11 % and 39,5 %: 110 N lies between 100 N [5] and 120 N [6] at equal distance, the earlier
    // wins; 395 N is nearer to 400 N [20] than to 380 N [19]. Points 5..20: 16.
    ASSERT_TRUE(fit.Calculate(c.Data(), Settings("11", "39,5", "", true), nullptr));
    EXPECT_EQ(fit.BeginPoint.Point.Tick, 5);
    EXPECT_EQ(fit.EndPoint.Point.Tick, 20);
    EXPECT_FLOAT_EQ(fit.BeginPoint.Point.Force, 100);
    ASSERT_EQ(fit.GetPointCount(), 16);
    EXPECT_EQ(fit.GetPoint(15)->Tick, 20);
    EXPECT_NEAR(fit.Line.K, 200, 1e-2);
}

TEST(ParticleBoardsFit, APreloadedStartStandsInForTheBeginBelowTheMiddle)
{
    // Fmax 1000 N, Fb 100 N, Fe 400 N, middle 250 N.
    struct Case {
        const char* name;
        TestData curve;
        bool done;
    } cases[] = {
        {"first force 150 N, below the middle", Preloaded({150, 300, 500, 700, 1000, 500}), true},
        {"first force 250 N, at the middle", Preloaded({250, 300, 500, 700, 1000, 500}), false},
    };
    for (bool all : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(all);
            ParticleBoardsBendingGost10635Calc2 fit;
            ASSERT_TRUE(fit.Calculate(c.curve, Settings("10", "40", "4", all), nullptr));
            EXPECT_EQ(fit.Done, c.done);
            EXPECT_EQ(fit.BeginPoint.Valid, c.done);
            EXPECT_TRUE(fit.EndPoint.Valid);
            EXPECT_EQ(fit.Line.Valid, c.done);
            if (c.done) {
                EXPECT_FLOAT_EQ(fit.BeginPoint.Point.Force, 150);
                EXPECT_EQ(fit.BeginPoint.Point.Tick, 0);
                EXPECT_NEAR(fit.Line.K, 200, 1e-2);
            }
        }
}

// Fmax 1003 N: Fb = f32(100,3) = 100,30000305 N and Fe = f32(401,2) = 401,20001221 N, so the
// middle is 250,75000763 N. A first force of 250,75 N lies below it, though it is what the middle
// would be rounded to a float, and so stands in for the begin.
TEST(ParticleBoardsFit, TheMiddleIsComparedUnrounded)
{
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        ParticleBoardsBendingGost10635Calc2 fit;
        ASSERT_TRUE(fit.Calculate(Preloaded({250.75f, 300, 500, 700, 1003, 500}), Settings("10", "40", "4", all),
                                  nullptr));
        EXPECT_TRUE(fit.Done);
        ASSERT_TRUE(fit.BeginPoint.Valid);
        EXPECT_EQ(fit.BeginPoint.Point.Tick, 0);
        EXPECT_EQ(fit.BeginPoint.Point.Force, 250.75f);
    }
}

TEST(ParticleBoardsFit, WhatGivesNoInterval)
{
    const TensionCurveBuilder c = Board();
    ParticleBoardsBendingGost10635Calc2 fit;
    EXPECT_FALSE(fit.Calculate(c.Data(), Settings("40", "10", "8"), nullptr));  // begin not below end
    EXPECT_FALSE(fit.MaxForcePoint.Valid);
    EXPECT_FALSE(fit.Calculate(c.Data(), Settings("10", "40", "1"), nullptr));  // too few points
    EXPECT_FALSE(fit.Calculate(TestData(), Settings("10", "40", "8"), nullptr));  // no point
    EXPECT_EQ(fit.GetPointCount(), 0);
    // An end before the curve reaches 40 % of its own maximum there: the walk's maximum is 300 N
    // [15], so the interval runs from 30 N to 120 N.
    const TestPoint_2 end = c.Point(15);
    ASSERT_TRUE(fit.Calculate(c.Data(), Settings("10", "40", "4"), &end));
    EXPECT_FLOAT_EQ(fit.MaxForcePoint.Point.Force, 300);
    EXPECT_FLOAT_EQ(fit.EndPoint.Point.Force, 120);
}

TEST(ParticleBoardsFit, NoSpreadOfDeflectionGivesNoLine)
{
    TestData d;
    for (uint32_t t = 0; t <= 10; ++t)
        d.AddPoint(TestPoint_2{t, 100.0f * t, 0.1f * t, 0});
    ParticleBoardsBendingGost10635Calc2 fit;
    ASSERT_TRUE(fit.Calculate(d, Settings("10", "40", "5"), nullptr));
    EXPECT_TRUE(fit.Done);
    EXPECT_EQ(fit.GetPointCount(), 5);
    EXPECT_FALSE(fit.Line.Valid);
}

TEST(ParticleBoardsFit, TheLineFitOverAMillionPointsDoesNotDrift)
{
    // y = 200 x + 5 over x from 1000 to 1010 mm: single-precision sums of a million points lose
    // the slope; the fit keeps it.
    std::vector<TestPoint_4> points(1000000);
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = 1000 + 10.0 * static_cast<double>(i) / static_cast<double>(points.size());
        points[i].Tick = static_cast<double>(i);
        points[i].Strain = static_cast<float>(x);
        points[i].Force = static_cast<float>(200 * static_cast<double>(points[i].Strain) + 5);
    }
    TangentLine line;
    ASSERT_TRUE(ParticleBoardsBendingGost10635Calc2::FitLine(points, line));
    EXPECT_NEAR(line.K, 200, 1e-3);
    EXPECT_NEAR(line.B, 5, 2);
    // Two points: the line through them; one point: none.
    const std::vector<TestPoint_4> two = {{0, 5, 0, 0}, {1, 205, 0, 1}};
    ASSERT_TRUE(ParticleBoardsBendingGost10635Calc2::FitLine(two, line));
    EXPECT_FLOAT_EQ(line.K, 200);
    EXPECT_FLOAT_EQ(line.B, 5);
    EXPECT_FALSE(ParticleBoardsBendingGost10635Calc2::FitLine({two[0]}, line));
    EXPECT_FALSE(line.Valid);
}

}  // namespace
