#include "results/curve/Max_angle_min_sko_tangent_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Test_curves.h"

namespace {

ModulusCalcParams ModulusParams(float skoToMax, float tangentDec, int32_t intervalNum)
{
    ModulusCalcParams p;
    p.SkoToMaxValid = p.TangentDecValid = p.IntervalWidthValid = p.IntervalNumValid = true;
    p.SkoToMax = skoToMax;
    p.TangentDec = tangentDec;
    p.IntervalNum = intervalNum;
    return p;
}

// Seven points x = 0..6, force 10 x + r: whatever the percentage, the window size is 5 (six
// points up to the maximum would give at most 5.99), so only the first trial is evaluated, over
// the windows starting at 0, 1 and 2.
TestData SevenPoints(const std::vector<float>& r, float xStep = 1)
{
    std::vector<CurvePoint> points;
    for (int i = 0; i < 7; ++i)
        points.push_back({i * xStep, 10.0f * i + r[i]});
    return MakeCurve(points);
}

}  // namespace

TEST(ModulusCalcParams, CompleteOnlyWithAllFourSettings)
{
    ModulusCalcParams p = ModulusParams(1, 1, 10);
    EXPECT_TRUE(p.IsComplete());
    for (bool ModulusCalcParams::*flag : {&ModulusCalcParams::SkoToMaxValid, &ModulusCalcParams::TangentDecValid,
                                          &ModulusCalcParams::IntervalWidthValid, &ModulusCalcParams::IntervalNumValid}) {
        ModulusCalcParams q = p;
        q.*flag = false;
        EXPECT_FALSE(q.IsComplete());
    }
    EXPECT_FALSE(ModulusCalcParams().IsComplete());
}

TEST(MaxAngleMinSkoTangentCalc, MaximumAtIndexFourGivesOneWindowOfFive)
{
    // Forces 0, 10, 20, 30, 41 at x 0..4, then falling. Sx 10, Sxx 30, Sy 101, Sxy 304, D 50:
    // k = 510 / 50 = 10.2, b = -10 / 50 = -0.2; deviations -0.2, 0, 0.2, 0.4, -0.4, rms sqrt(0.08),
    // scatter 0.28284 / 41 x 100 = 0.68986 %.
    const TestData curve = MakeCurve({{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 41}, {5, 20}, {6, 5}});
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = ModulusParams(1, 10, 10);
    ASSERT_TRUE(calc.Calculate(&curve, false, nullptr));
    EXPECT_FLOAT_EQ(calc.Result.K, 10.2f);
    EXPECT_FLOAT_EQ(calc.Result.B, -0.2f);
    EXPECT_EQ(calc.Result.FirstIndex, 0);
    EXPECT_EQ(calc.Result.LastIndex, 4);
    EXPECT_TRUE(calc.Result.Automatic);
    EXPECT_TRUE(calc.Params.IntervalWidthValid);

    // The later trials all repeat the size 5: the candidates stay those of the first one.
    ASSERT_EQ(calc.GetCandidates().size(), 1u);
    const MaxAngleMinSkoTangentCalcPoint& c = calc.GetCandidates()[0];
    EXPECT_EQ(c.Point.Tick, 2u);
    EXPECT_NEAR(c.Sko, 0.68986f, 1e-4);
    EXPECT_FLOAT_EQ(c.DisplayK, 41);   // the largest slope scaled to the maximum force
    EXPECT_FLOAT_EQ(c.DisplayFit, 41); // and so is the largest fit ratio

    // The same window beyond the accepted scatter: rated, with fit ratio 0, but never taken.
    calc.Params = ModulusParams(0.5f, 10, 10);
    EXPECT_FALSE(calc.Calculate(&curve, false, nullptr));
    EXPECT_FALSE(calc.Result.Valid);
    ASSERT_EQ(calc.GetCandidates().size(), 1u);
    EXPECT_FLOAT_EQ(calc.GetCandidates()[0].DisplayK, 41);
    EXPECT_EQ(calc.GetCandidates()[0].DisplayFit, 0);
}

TEST(MaxAngleMinSkoTangentCalc, RatesWindowsBySlopeThresholdThenSmallestScatter)
{
    // Windows (hand-fitted: k = 10 + slope of r, scatter = rms / Fmax x 100):
    //   A: r = 0, 2, -2, 0.5, -0.5, 0.5, 0     Fmax 60: k 9.75, 9.85, 10.4; scatter 2.0917, 2.1699, 1.2247 %
    //   B: r = 0, 0.2, -0.2, 0, 0, 6, 3        Fmax 63: k 9.98, 11.18, 11.24; scatter 0.1957, 2.7453, 2.6727 %
    //   tie: r = 2, -3, 2, -3, 2, -3, 2         residuals 2, -3, 2, -3, 2 (or their mirror) in every window
    const std::vector<float> a{0, 2, -2, 0.5f, -0.5f, 0.5f, 0};
    const std::vector<float> b{0, 0.2f, -0.2f, 0, 0, 6, 3};
    const std::vector<float> tie{2, -3, 2, -3, 2, -3, 2};
    const std::vector<float> straight{0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<float> r;
        float xStep;
        float skoToMax;
        float tangentDec;
        int first;  // -1: no line
    } cases[] = {
        {"a later window with smaller scatter replaces the first", a, 1, 3, 10, 2},
        {"only the steepest passes a tight threshold", a, 1, 3, 1, 2},
        {"a window over the scatter limit is passed over", a, 1, 2.1f, 10, 2},
        {"every window over the scatter limit", a, 1, 1.2f, 50, -1},
        {"noisy steep windows raise the threshold above the quiet one", b, 1, 1, 5, -1},
        {"a looser threshold admits the quiet window", b, 1, 1, 20, 0},
        {"equal scatter: the earliest window", tie, 1, 5, 10, 0},
        {"perfectly straight windows are skipped", straight, 1, 5, 10, -1},
        {"deformation rising by less than 0.02 per window", a, 0.004f, 5, 10, -1},
        {"deformation rising by 0.024 per window", a, 0.006f, 5, 10, 2},
    };
    for (const Case& c : cases) {
        const TestData curve = SevenPoints(c.r, c.xStep);
        MaxAngleMinSkoTangentCalc calc;
        calc.Params = ModulusParams(c.skoToMax, c.tangentDec, 100);
        EXPECT_EQ(calc.Calculate(&curve, false, nullptr), c.first >= 0) << c.what;
        EXPECT_EQ(calc.Result.Valid, c.first >= 0) << c.what;
        if (c.first >= 0) {
            EXPECT_EQ(calc.Result.FirstIndex, c.first) << c.what;
            EXPECT_EQ(calc.Result.LastIndex, c.first + 4) << c.what;
        }
    }
}

TEST(MaxAngleMinSkoTangentCalc, CandidatesCarryTheirRatingsAndDisplayScale)
{
    const TestData curve = SevenPoints({0, 2, -2, 0.5f, -0.5f, 0.5f, 0});
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = ModulusParams(2.1f, 10, 100);
    ASSERT_TRUE(calc.Calculate(&curve, false, nullptr));
    EXPECT_FLOAT_EQ(calc.Result.K, 10.4f);
    EXPECT_NEAR(calc.Result.B, -1.9f, 1e-5);
    const auto& c = calc.GetCandidates();
    ASSERT_EQ(c.size(), 3u);
    const float k[] = {9.75f, 9.85f, 10.4f};
    const float sko[] = {2.0917f, 2.1699f, 1.2247f};
    const float fit[] = {2.1f / 2.0917f, 0, 2.1f / 1.2247f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c[i].Point.Tick, static_cast<uint32_t>(i + 2));
        EXPECT_EQ(c[i].Line.FirstIndex, i);
        EXPECT_FLOAT_EQ(c[i].K, k[i]);
        EXPECT_NEAR(c[i].Sko, sko[i], 1e-4);
        EXPECT_NEAR(c[i].DisplayK, k[i] * 60 / 10.4f, 1e-3);
        EXPECT_NEAR(c[i].DisplayFit, fit[i] * 60 / fit[2], 1e-2);
    }
}

TEST(MaxAngleMinSkoTangentCalc, PointsTheWalkSkipsTakeNoPartInTheRating)
{
    // The curve of the test above with a 900 N point repeating the tick of x = 1: the walk skips
    // it, so the maximum, the windows, their fits and their scatter are those of the seven walked
    // points (scatter 2.0917, 2.1699, 1.2247 %; the last window is taken).
    const std::vector<float> r{0, 2, -2, 0.5f, -0.5f, 0.5f, 0};
    TestData curve;
    for (uint32_t i = 0; i < 7; ++i) {
        curve.AddPoint({i, 10.0f * i + r[i], static_cast<float>(i), static_cast<float>(i)});
        if (i == 1)
            curve.AddPoint({1, 900, 1.5f, 1.5f});
    }
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = ModulusParams(3, 10, 100);
    ASSERT_TRUE(calc.Calculate(&curve, true, nullptr));
    EXPECT_EQ(calc.Result.FirstIndex, 2);
    EXPECT_EQ(calc.Result.LastIndex, 6);
    EXPECT_FLOAT_EQ(calc.Result.K, 10.4f);
    const auto& c = calc.GetCandidates();
    ASSERT_EQ(c.size(), 3u);
    const float sko[] = {2.0917f, 2.1699f, 1.2247f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c[i].Point.Tick, static_cast<uint32_t>(i + 2));
        EXPECT_NEAR(c[i].Sko, sko[i], 1e-4);
        EXPECT_NEAR(c[i].DisplayK, c[i].K * 60 / 10.4f, 1e-3);
    }
}

TEST(MaxAngleMinSkoTangentCalc, BisectionKeepsTheLargestWindowThatStaysStraight)
{
    // 101 points x = 0.1 i up to the maximum: force 100 x with +-0.2 N of ripple up to index 40,
    // then 0 (the specimen let go) and a last spike of 1000 N. With IntervalNum 1 each trial rates
    // one window from index 0 of size trunc(100 pct / 100 + 1); it qualifies only up to 41 points.
    // pct 50 (51 fails), 25 (26), 37.5 (38), 43.75 (44 fails), 40.625 (41), 42.1875 (43 fails),
    // 41.40625 (42 fails), 41.015625 (42 again: refused), 40.8203125 (41: the last evaluated size
    // was 42, so it is evaluated), 40.91796875 (41 again: refused). The last success has 41 points.
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 100; ++i) {
        const float x = i * 0.1f;
        const float ripple = static_cast<float>((i * 7) % 5 - 2) * 0.1f;
        points.push_back({x, i <= 40 ? 100 * x + ripple : (i < 100 ? 0.0f : 1000.0f)});
    }
    const TestData curve = MakeCurve(points);
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = ModulusParams(0.5f, 20, 1);
    ASSERT_TRUE(calc.Calculate(&curve, false, nullptr));
    EXPECT_EQ(calc.Result.FirstIndex, 0);
    EXPECT_EQ(calc.Result.LastIndex, 40);
    EXPECT_NEAR(calc.Result.K, 100, 0.1);
    ASSERT_EQ(calc.GetCandidates().size(), 1u);
    EXPECT_EQ(calc.GetCandidates()[0].Line.LastIndex, 40);
    EXPECT_FLOAT_EQ(calc.Params.IntervalWidth, 40.91796875f);
}

TEST(MaxAngleMinSkoTangentCalc, NoLineWhereTheCurveCannotHoldAWindow)
{
    const TestData maxAtThree = MakeCurve({{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 25}, {5, 20}});
    const TestData allEqual = MakeCurve({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}});
    const TestData negative = MakeCurve({{0, -50}, {1, -40}, {2, -30}, {3, -20}, {4, -10}, {5, -5}, {6, 0}});
    const TestData falling = MakeCurve({{0, 60}, {1, 50}, {2, 41}, {3, 30}, {4, 20}, {5, 11}, {6, 61}});
    const TestData one = MakeCurve({{1, 10}});
    const TestData empty;
    const TestData rising = SevenPoints({0, 2, -2, 0.5f, -0.5f, 0.5f, 0});
    const TestPoint_2 earlyEnd{3, 0, 0, 0};
    struct Case {
        const char* what;
        const TestData* curve;
        const TestPoint_2* end;
        int32_t intervalNum;
    } cases[] = {
        {"maximum among the first four points", &maxAtThree, nullptr, 10},
        {"all forces equal: the maximum is the first point", &allEqual, nullptr, 10},
        {"no positive force", &negative, nullptr, 10},
        {"only falling windows", &falling, nullptr, 10},
        {"one point", &one, nullptr, 10},
        {"empty", &empty, nullptr, 10},
        {"no curve", nullptr, nullptr, 10},
        {"the end leaves four points", &rising, &earlyEnd, 10},
        {"no window positions", &rising, nullptr, 0},
        {"negative window positions", &rising, nullptr, -3},
    };
    for (const Case& c : cases) {
        MaxAngleMinSkoTangentCalc calc;
        calc.Params = ModulusParams(5, 10, c.intervalNum);
        EXPECT_FALSE(calc.Calculate(c.curve, false, c.end)) << c.what;
        EXPECT_FALSE(calc.Result.Valid) << c.what;
    }
}

TEST(MaxAngleMinSkoTangentCalc, FindsTheModulusOfANoisyCurveWithAYieldKnee)
{
    // One million points 0.00001 mm apart: 10 kN/mm up to 3 mm (30 kN), then a knee that
    // flattens towards 35 kN; +-20 N of noise with a fixed seed. Windows are capped at 10000
    // points; the ones in the knee are less than 98 % as steep as the elastic ones.
    std::vector<CurvePoint> points;
    FixedNoise noise(20240611u);
    for (int i = 0; i < 1'000'000; ++i) {
        const float x = i * 0.00001f;
        const float clean = x <= 3 ? 10000 * x : 30000 + 5000 * (1 - std::exp(-(x - 3) / 1.0f));
        points.push_back({x, clean + noise.Next(20)});
    }
    const TestData curve = MakeCurve(points);
    MaxAngleMinSkoTangentCalc calc;
    calc.Params = ModulusParams(0.5f, 2, 100);
    ASSERT_TRUE(calc.Calculate(&curve, true, nullptr));
    EXPECT_NEAR(calc.Result.K, 10000, 50);
    EXPECT_EQ(calc.Result.LastIndex - calc.Result.FirstIndex + 1, 10000);
    EXPECT_LE(calc.Result.LastIndex, 300000);  // within the elastic part
}

TEST(MaxAngleMinSkoTangentCalc, ALongCurveMeetsTheWindowCapAndTheRiseRule)
{
    // One curve shape over a deformation range: 10 kN/mm up to 30 % of the range, then a knee;
    // +-2 N of noise. Windows are capped at 10000 points, and a window whose deformation rises
    // less than 0.02 is skipped: a capped window spans 10000 / count of the range, so the same
    // shape stored more densely loses every window once that span drops below 0.02.
    struct Case {
        int count;
        float range;  // mm
        bool found;
    };
    const Case cases[] = {
        {100'000, 1, true},     // windows as wide as the bisection makes them
        {1'000'000, 10, true},  // capped windows rise 0.1
        {1'000'000, 1, false},  // capped windows rise 0.01: none is a candidate
    };
    for (const Case& c : cases) {
        std::vector<CurvePoint> points;
        FixedNoise noise(77u);
        const float elastic = 0.3f * c.range;
        for (int i = 0; i < c.count; ++i) {
            const float x = c.range * static_cast<float>(i) / static_cast<float>(c.count);
            const float knee = 1000 * c.range * (1 - std::exp(-(x - elastic) / (0.2f * c.range)));
            const float clean = x <= elastic ? 10000 * x : 10000 * elastic + knee;
            points.push_back({x, clean + noise.Next(2)});
        }
        const TestData curve = MakeCurve(points);
        MaxAngleMinSkoTangentCalc calc;
        calc.Params = ModulusParams(0.5f, 2, 100);
        EXPECT_EQ(calc.Calculate(&curve, true, nullptr), c.found) << c.count << " " << c.range;
        if (c.found) {
            EXPECT_NEAR(calc.Result.K, 10000, 100) << c.count << " " << c.range;
            EXPECT_LE(calc.Result.LastIndex, static_cast<int>(0.3 * c.count)) << c.count << " " << c.range;
        }
    }
}
