#include "results/curve/Max_angle_tangent_calc.h"

#include <gtest/gtest.h>

#include "support/Test_curves.h"

namespace {

// Force = 200 x + 10 at x = 0, 0.5, ..., 4.5: every sum is exact in single precision.
TestData StraightCurve()
{
    std::vector<CurvePoint> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({i * 0.5f, 200 * (i * 0.5f) + 10});
    return MakeCurve(points);
}

}  // namespace

TEST(MaxAngleTangentCalc, FitsTheWindowByLeastSquares)
{
    const TestData curve = StraightCurve();
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{4});
    TangentLine line;
    // x 1, 1.5, 2, 2.5: Sx 7, Sxx 13.5, Sy 1440, Sxy 2770, D 5, k 1000 / 5, b 50 / 5.
    ASSERT_TRUE(calc.FitWindow(&curve, false, 2, line));
    EXPECT_TRUE(line.Valid);
    EXPECT_EQ(line.K, 200);
    EXPECT_EQ(line.B, 10);
    EXPECT_EQ(line.FirstIndex, 2);
    EXPECT_EQ(line.LastIndex, 5);
    EXPECT_TRUE(line.Automatic);
}

TEST(MaxAngleTangentCalc, NarrowWindowFarFromZeroKeepsItsSlope)
{
    // x = 100 + i / 64, force 200 (x - 100): the raw sums would differ from each other only far
    // below single precision (Sxx x N - Sx^2 is 0.2 against 1e6); the slope must still be 200.
    std::vector<CurvePoint> points;
    for (int i = 0; i < 10; ++i)
        points.push_back({100 + i / 64.0f, 200 * (i / 64.0f)});
    const TestData curve = MakeCurve(points);
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{10});
    ASSERT_TRUE(calc.Calculate(&curve, false, nullptr));
    EXPECT_EQ(calc.Result.K, 200);
    EXPECT_EQ(calc.Result.B, -20000);
}

TEST(MaxAngleTangentCalc, WindowThatCannotBeFittedLeavesTheLineUnchanged)
{
    const TestData straight = StraightCurve();
    const TestData vertical = MakeCurve({{1, 0}, {1, 10}, {1, 20}, {1, 30}, {2, 40}});
    const TestData empty;
    struct Case {
        const char* what;
        const TestData* curve;
        int numOfPoints;
        int first;
    } cases[] = {
        {"window runs past the last point", &straight, 4, 7},
        {"negative start", &straight, 4, -1},
        {"fewer than two points", &straight, 1, 0},
        {"all x equal: zero divisor", &vertical, 4, 0},
        {"empty curve", &empty, 2, 0},
        {"no curve", nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{c.numOfPoints});
        TangentLine line(7, 3);
        EXPECT_FALSE(calc.FitWindow(c.curve, false, c.first, line)) << c.what;
        EXPECT_TRUE(line.Valid && line.K == 7 && line.B == 3 && line.FirstIndex == -1) << c.what;
    }
}

TEST(MaxAngleTangentCalc, WindowCountsWalkedPointsOnly)
{
    // The third point repeats its predecessor's tick: the walk skips it, so window indices and
    // the fitted points leave it out.
    TestData curve;
    curve.AddPoint({0, 0, 0, 0});
    curve.AddPoint({1, 10, 1, 1});
    curve.AddPoint({1, 900, 1.5f, 1.5f});
    curve.AddPoint({2, 20, 2, 2});
    curve.AddPoint({3, 30, 3, 3});
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{3});
    TangentLine line;
    ASSERT_TRUE(calc.FitWindow(&curve, true, 1, line));
    EXPECT_EQ(line.K, 10);
    EXPECT_EQ(line.B, 0);
    EXPECT_EQ(line.LastIndex, 3);
}

TEST(MaxAngleTangentCalc, TakesTheFirstSteepestWindowUpToTheEnd)
{
    // Segment slopes 1, 1, 1, 1, 2, 2 between points two ticks apart.
    const TestData curve = MakeCurve({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 8}}, 2);
    const TestPoint_2 endAtPoint{8, 0, 0, 0};       // the tick of the point with index 4
    const TestPoint_2 endBetweenPoints{9, 0, 0, 0}; // the first point at or after it has index 5
    const TestPoint_2 endAfterCurve{100, 0, 0, 0};
    struct Case {
        const char* what;
        const TestPoint_2* end;
        int first;
        float k;
        float b;
    } cases[] = {
        {"whole curve: the first window of slope 2", nullptr, 4, 2, -4},
        {"end on a point: windows up to index 4", &endAtPoint, 0, 1, 0},
        {"end between points: up to the next point", &endBetweenPoints, 4, 2, -4},
        {"end after the curve: the whole curve", &endAfterCurve, 4, 2, -4},
    };
    for (const Case& c : cases) {
        MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{2});
        ASSERT_TRUE(calc.Calculate(&curve, false, c.end)) << c.what;
        EXPECT_EQ(calc.Result.FirstIndex, c.first) << c.what;
        EXPECT_EQ(calc.Result.LastIndex, c.first + 1) << c.what;
        EXPECT_EQ(calc.Result.K, c.k) << c.what;
        EXPECT_EQ(calc.Result.B, c.b) << c.what;
    }
}

TEST(MaxAngleTangentCalc, TooFewPointsGiveNoLine)
{
    const TestData three = MakeCurve({{0, 0}, {1, 5}, {2, 10}});
    const TestData one = MakeCurve({{0, 0}});
    const TestData flatX = MakeCurve({{2, 0}, {2, 5}, {2, 10}});
    const TestData empty;
    const TestPoint_2 firstTick{0, 0, 0, 0};
    struct Case {
        const char* what;
        const TestData* curve;
        int numOfPoints;
        const TestPoint_2* end;
    } cases[] = {
        {"fewer points than the window", &three, 4, nullptr},
        {"end leaves one point", &three, 2, &firstTick},
        {"one point", &one, 2, nullptr},
        {"every window vertical", &flatX, 2, nullptr},
        {"empty", &empty, 2, nullptr},
        {"no curve", nullptr, 2, nullptr},
    };
    for (const Case& c : cases) {
        MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{c.numOfPoints});
        calc.Result.Set(1, 1);
        EXPECT_FALSE(calc.Calculate(c.curve, false, c.end)) << c.what;
        EXPECT_FALSE(calc.Result.Valid) << c.what;
    }
}

TEST(MaxAngleTangentCalc, UsesStrainOrPosition)
{
    TestData curve;
    for (uint32_t i = 0; i < 6; ++i)
        curve.AddPoint({i, 12.0f * i, 2.0f * i, 0.5f * i});  // position slope 6, strain slope 24
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{3});
    ASSERT_TRUE(calc.Calculate(&curve, false, nullptr));
    EXPECT_EQ(calc.Result.K, 6);
    ASSERT_TRUE(calc.Calculate(&curve, true, nullptr));
    EXPECT_EQ(calc.Result.K, 24);
}
