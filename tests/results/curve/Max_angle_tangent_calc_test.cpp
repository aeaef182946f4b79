#include "results/curve/Max_angle_tangent_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "results/curve/Walked_points.h"
#include "support/Tension_curves.h"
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

namespace {

// A least-squares line fitted directly in extended precision about the window's means.
struct TangentDirectFit {
    long double K = 0, B = 0, Scale = 0;
};

TangentDirectFit TangentFitDirectly(const WalkedPoints& points, int first, int n)
{
    long double mx = 0, my = 0;
    float xLow = points[first].Strain, xHigh = xLow, yLow = points[first].Force, yHigh = yLow;
    for (int i = first; i < first + n; ++i) {
        mx += points[i].Strain;
        my += points[i].Force;
        xLow = std::min(xLow, points[i].Strain);
        xHigh = std::max(xHigh, points[i].Strain);
        yLow = std::min(yLow, points[i].Force);
        yHigh = std::max(yHigh, points[i].Force);
    }
    mx /= n;
    my /= n;
    long double sxx = 0, sxy = 0;
    for (int i = first; i < first + n; ++i) {
        sxx += (points[i].Strain - mx) * (points[i].Strain - mx);
        sxy += (points[i].Strain - mx) * (points[i].Force - my);
    }
    TangentDirectFit fit;
    fit.K = sxy / sxx;
    fit.B = my - fit.K * mx;
    fit.Scale = (static_cast<long double>(yHigh) - yLow) / (static_cast<long double>(xHigh) - xLow);
    return fit;
}

// The bound: a slope within two float steps of the direct fit's (results are kept as floats), or
// a billionth of the window's force-to-deformation scale for a slope near zero; an intercept
// within two float steps of the larger of it and the slope's share at the window's deformation.
void ExpectAgrees(const TangentLine& line, const TangentDirectFit& fit, float x, const std::string& what)
{
    const long double kStep = std::ldexp(1.0L, std::ilogb(static_cast<float>(fit.K)) - 23);
    EXPECT_LE(std::fabs(line.K - fit.K), std::max(2 * kStep, fit.Scale * 1e-9L)) << what;
    const long double bSize = std::max(std::fabs(fit.B), std::fabs(fit.K * x));
    const long double bStep = std::ldexp(1.0L, std::ilogb(static_cast<float>(bSize)) - 23);
    EXPECT_LE(std::fabs(line.B - fit.B), 2 * bStep + fit.Scale * 1e-9L * std::fabs(x)) << what;
}

struct WindowCase {
    const char* What;
    int Count;
    int Window;
    float X0, XStep, Force0, Slope, Noise;
};

// The test log names a case by its description.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.What; }

class MaxAngleTangentWindowsTest : public testing::TestWithParam<WindowCase> {};

}  // namespace

TEST_P(MaxAngleTangentWindowsTest, EveryWindowAgreesWithADirectFit)
{
    const WindowCase& c = GetParam();
    std::vector<CurvePoint> points;
    FixedNoise noise(777);
    for (int i = 0; i < c.Count; ++i) {
        const float x = c.X0 + i * c.XStep;
        // A knee two thirds along, so the steepest window is not at either end.
        const float bend = i < c.Count * 2 / 3 ? 1.0f : 0.2f;
        points.push_back({x, c.Force0 + c.Slope * bend * (x - c.X0) + noise.Next(c.Noise)});
    }
    const TestData curve = MakeCurve(points);
    const WalkedPoints walked(curve, nullptr);
    MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{c.Window});
    int expectedFirst = 0;
    std::vector<long double> slopes;
    const float everyWindow = -INFINITY;
    calc.FitWindows(walked, true, walked.Count(), everyWindow, [&](const TangentLine& line) {
        ASSERT_EQ(line.FirstIndex, expectedFirst);
        ASSERT_EQ(line.LastIndex, expectedFirst + c.Window - 1);
        const TangentDirectFit fit = TangentFitDirectly(walked, line.FirstIndex, c.Window);
        ExpectAgrees(line, fit, walked[line.FirstIndex].Strain,
                     std::string(c.What) + " window " + std::to_string(line.FirstIndex));
        // A single window's fit, as the operator's fixed window takes it, agrees too.
        if (line.FirstIndex % 97 == 0) {
            TangentLine single;
            ASSERT_TRUE(calc.FitWindow(walked, true, line.FirstIndex, single));
            ExpectAgrees(single, fit, walked[line.FirstIndex].Strain, c.What);
        }
        slopes.push_back(fit.K);
        ++expectedFirst;
    });
    ASSERT_EQ(expectedFirst, c.Count - c.Window + 1);

    // The search takes a steepest window: none is steeper by more than the bound.
    ASSERT_TRUE(calc.Calculate(&curve, true, nullptr));
    const long double best = *std::max_element(slopes.begin(), slopes.end());
    const long double step = std::ldexp(1.0L, std::ilogb(static_cast<float>(best)) - 23);
    EXPECT_GE(slopes[static_cast<std::size_t>(calc.Result.FirstIndex)], best - 4 * step) << c.What;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, MaxAngleTangentWindowsTest,
    testing::Values(
        WindowCase{"short windows over restarts", 3000, 10, 0, 0.001f, 0, 40000, 20},
        WindowCase{"window 50 far from zero", 2500, 50, 100, 0.0001f, 5000, 20000, 5},
        // Ten thousand points of noisy force far above zero: single-precision sums lose a per cent.
        WindowCase{"long window, force far above zero", 14000, 10000, 1, 1e-5f, 20000, 1000, 20},
        WindowCase{"window 1000 of a slow rise", 6000, 1000, 3, 2e-6f, 30000, 800, 20}));

namespace {

// The first window of the steepest slope when every window is fitted on its own, as the
// operator's fixed window is.
int SteepestByOwnFits(const MaxAngleTangentCalc& calc, const TestData& curve)
{
    const WalkedPoints walked(curve, nullptr);
    int steepest = -1;
    float k = 0;
    for (int first = 0; first + calc.Params.NumOfPoints <= walked.Count(); ++first) {
        TangentLine line;
        if (calc.FitWindow(walked, true, first, line) && (steepest < 0 || line.K > k)) {
            steepest = first;
            k = line.K;
        }
    }
    return steepest;
}

TestData KneeCurve(int n, float noise)
{
    std::vector<CurvePoint> points;
    FixedNoise next(12345);
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(10.0 * i / n);
        const float clean = x <= 3 ? 10000 * x : 30000 + 5000 * (1 - std::exp(-(x - 3)));
        points.push_back({x, clean + next.Next(noise)});
    }
    return MakeCurve(points);
}

}  // namespace

TEST(MaxAngleTangentCalc, TheSearchChoosesTheWindowThatOwnFitsOfEveryWindowChoose)
{
    TensionCurveBuilder noisy;
    noisy.To(0.1, 0, 10).Noisy(20, 7).To(0.5, 4000, 100).To(1.0, 4000, 25).To(6.0, 6000, 100).To(8.0, 5000, 40);
    const std::vector<std::pair<const char*, TestData>> curves = {
        {"metals", MetalsCurve().Data()},
        {"noisy metals", noisy.Data()},
        {"straight", StraightCurve()},
        {"knee", KneeCurve(20000, 0)},
        {"noisy knee", KneeCurve(100000, 20)},
    };
    for (const auto& [what, curve] : curves) {
        for (int window : {2, 5, 10, 50}) {
            MaxAngleTangentCalc calc(MaxAngleTangentCalcParams{window});
            const int expected = SteepestByOwnFits(calc, curve);
            ASSERT_EQ(calc.Calculate(&curve, true, nullptr), expected >= 0) << what << " " << window;
            if (expected >= 0) {
                EXPECT_EQ(calc.Result.FirstIndex, expected) << what << " " << window;
            }
        }
    }
}
