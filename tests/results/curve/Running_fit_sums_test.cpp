#include "results/curve/Running_fit_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "results/curve/Walked_points.h"
#include "support/Test_curves.h"

namespace {

// One float step at the size of v.
long double FloatStep(long double v)
{
    const float f = static_cast<float>(std::fabs(v));
    return f == 0 ? std::numeric_limits<float>::denorm_min() : std::ldexp(1.0L, std::ilogb(f) - 23);
}

// The window fitted directly: means first, then the centred sums, in long double; the residual sum
// of squares about the line as stored (its slope and intercept rounded to float).
struct DirectFit {
    long double K = 0, B = 0, MeanX = 0, Rms = 0;
};

DirectFit FitDirectly(const WalkedPoints& points, int first, int n)
{
    long double mx = 0, my = 0;
    for (int i = first; i < first + n; ++i) {
        mx += points[i].Strain;
        my += points[i].Force;
    }
    mx /= n;
    my /= n;
    long double sxx = 0, sxy = 0;
    for (int i = first; i < first + n; ++i) {
        sxx += (points[i].Strain - mx) * (points[i].Strain - mx);
        sxy += (points[i].Strain - mx) * (points[i].Force - my);
    }
    DirectFit fit;
    fit.K = sxy / sxx;
    fit.B = my - fit.K * mx;
    fit.MeanX = mx;
    const float k = static_cast<float>(fit.K), b = static_cast<float>(fit.B);
    long double ssr = 0;
    for (int i = first; i < first + n; ++i) {
        const long double r = static_cast<long double>(k) * points[i].Strain + b - points[i].Force;
        ssr += r * r;
    }
    fit.Rms = std::sqrt(ssr / n);
    return fit;
}

struct CurveCase {
    const char* What;
    int Count;
    float X0, XStep, Force0, Noise;
};

// A straight stretch to 40 % of the points, then a knee that flattens; noise on the force.
TestData StraightKneeNoise(const CurveCase& c)
{
    std::vector<CurvePoint> points;
    FixedNoise noise(4711);
    const float knee = c.X0 + 0.4f * c.Count * c.XStep;
    for (int i = 0; i < c.Count; ++i) {
        const float x = c.X0 + i * c.XStep;
        const float rise = x <= knee ? 10000 * (x - c.X0) : 10000 * (knee - c.X0) + 2000 * (1 - std::exp(-(x - knee)));
        points.push_back({x, c.Force0 + rise + noise.Next(c.Noise)});
    }
    return MakeCurve(points);
}

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.What << ", " << c.Count << " points"; }

class RunningFitSumsTest : public testing::TestWithParam<CurveCase> {};

}  // namespace

// Every window of several sizes that the search would fit (its deformation rises by at least
// 0.02), from the running sums and fitted directly. The bound: the slope
// within one float step of the direct one; the intercept within one float step at the larger of
// it and the slope's share at the window's mean deformation (the line's value there is what the
// fit determines); the scatter within one float step of the direct one plus the rounding bound
// the sums report, which itself stays below 1e-5 of the squared scatter of a window whose noise
// is not below a ten-thousandth of the force.
TEST_P(RunningFitSumsTest, EveryWindowAgreesWithADirectFit)
{
    const CurveCase& c = GetParam();
    const TestData curve = StraightKneeNoise(c);
    const WalkedPoints points(curve, nullptr);
    RunningFitSums sums;
    int highest = 0;
    for (int i = 1; i < points.Count(); ++i)
        if (points[i].Force > points[highest].Force)
            highest = i;
    EXPECT_EQ(sums.Take(points, true, points.Count()), highest);
    int windows = 0;
    for (int size : {5, 37, 1000, 10000}) {
        const int step = size < 100 ? 13 : 211;
        for (int first = 0; first + size <= c.Count; first += step) {
            // The search fits only windows whose deformation rises by 0.02 or more.
            if (!(points[first + size - 1].Strain - points[first].Strain >= 0.02f))
                continue;
            RunningFitSums::Fit fit;
            ASSERT_TRUE(sums.Solve(sums.Before(first + size) - sums.Before(first), size, fit)) << first;
            const DirectFit direct = FitDirectly(points, first, size);
            const std::string what = std::string(c.What) + " size " + std::to_string(size) + " at " + std::to_string(first);
            EXPECT_LE(std::fabs(fit.K - direct.K), FloatStep(direct.K)) << what;
            const long double bSize = std::max(std::fabs(direct.B), std::fabs(direct.K * direct.MeanX));
            EXPECT_LE(std::fabs(fit.B - direct.B), FloatStep(bSize)) << what;
            const long double rms = std::sqrt(fit.Ssr / size);
            const long double rmsError = std::sqrt(fit.SsrError / size);
            EXPECT_LE(std::fabs(rms - direct.Rms), FloatStep(direct.Rms) + rmsError) << what;
            if (c.Noise >= 1) {
                EXPECT_LT(fit.SsrError, fit.Ssr * 1e-5L) << what;
            }
            ++windows;
        }
    }
    EXPECT_GT(windows, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, RunningFitSumsTest,
    testing::Values(CurveCase{"10^5 points from zero", 100000, 0, 1e-5f, 0, 20},
                    CurveCase{"10^5 points far from zero", 100000, 50, 1e-5f, 20000, 5},
                    CurveCase{"short curve, little noise", 12000, 0, 1e-4f, 0, 0.01f},
                    CurveCase{"coarse curve, small windows rise too", 3000, 2, 0.01f, 100, 20},
                    CurveCase{"exactly straight stretch without noise", 20000, 0, 1.0f / 4096, 0, 0}));

TEST(RunningFitSums, PointsThatAreNoNumberSpoilOnlyTheirWindows)
{
    std::vector<CurvePoint> points;
    for (int i = 0; i < 300; ++i)
        points.push_back({i * 0.01f, i * 10.0f + (i % 3)});
    points[100].Force = std::numeric_limits<float>::quiet_NaN();
    points[200].X = std::numeric_limits<float>::infinity();
    const TestData curve = MakeCurve(points);
    const WalkedPoints walked(curve, nullptr);
    RunningFitSums sums;
    sums.Take(walked, true, walked.Count());
    RunningFitSums::Fit fit;
    for (int first = 0; first + 20 <= 300; ++first) {
        const bool spoilt = (first <= 100 && 100 < first + 20) || (first <= 200 && 200 < first + 20);
        EXPECT_EQ(sums.Solve(sums.Before(first + 20) - sums.Before(first), 20, fit), !spoilt) << first;
        if (!spoilt) {
            const DirectFit direct = FitDirectly(walked, first, 20);
            EXPECT_LE(std::fabs(fit.K - direct.K), FloatStep(direct.K)) << first;
        }
    }
}

TEST(RunningFitSums, WindowOfEqualDeformationsHasNoLine)
{
    // 40 000 points far from the origin of the sums, a stretch where the deformation stands:
    // rounding of the running sums must not give those windows a spread of x.
    std::vector<CurvePoint> points;
    for (int i = 0; i < 40000; ++i)
        points.push_back({i < 30000 ? 5 + i * 1e-4f : 8.0f, 1000.0f + (i % 7)});
    const TestData curve = MakeCurve(points);
    const WalkedPoints walked(curve, nullptr);
    RunningFitSums sums;
    sums.Take(walked, true, walked.Count());
    RunningFitSums::Fit fit;
    for (int first = 30000; first + 500 <= 40000; first += 250)
        EXPECT_FALSE(sums.Solve(sums.Before(first + 500) - sums.Before(first), 500, fit)) << first;
    EXPECT_TRUE(sums.Solve(sums.Before(29500) - sums.Before(29000), 500, fit));
}

// The point of highest force comes from the curve's blocks where the walk takes every point and
// from the pass over the sums where it skips some: either way the first of equal maxima, point 0
// when its force is no number, forces that are no number passed over, and only the points up to
// the count asked for.
TEST(RunningFitSums, HighestPointIsTheFirstOfEqualMaxima)
{
    struct Case {
        const char* What;
        int Highest1, Highest2;  // two points of the same highest force
        int NoNumber;            // a point whose force is no number, -1 for none
        int Count;               // points summed, -1 for all
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every point named is a multiple of three, so that the walk of every third point takes it too.
    for (const Case& c : {Case{"maxima in two blocks", 5001, 90000, 7002, -1},
                          Case{"maxima in one lane", 12, 24, -1, -1},
                          Case{"first point no number", 40002, 60000, 0, -1},
                          Case{"the second maximum past the count", 70002, 80001, -1, 75000},
                          Case{"both maxima past the count", 70002, 80001, 3, 50000}}) {
        std::vector<CurvePoint> points;
        for (int i = 0; i < 100000; ++i)
            points.push_back({i * 1e-4f, 100.0f + (i % 1000) * 0.5f});
        points[static_cast<std::size_t>(c.Highest1)].Force = 9000;
        points[static_cast<std::size_t>(c.Highest2)].Force = 9000;
        if (c.NoNumber >= 0)
            points[static_cast<std::size_t>(c.NoNumber)].Force = nan;
        for (const bool everyPoint : {true, false}) {
            TestData curve = MakeCurve(points);
            curve.MeasurePeriod = 100;
            curve.RecordPeriod = everyPoint ? 100 : 300;  // the walk takes every third point
            const WalkedPoints walked(curve, nullptr);
            ASSERT_EQ(walked.HighestForceIndex(walked.Count()).has_value(), everyPoint);
            const int count = c.Count < 0 ? walked.Count() : c.Count / (everyPoint ? 1 : 3);
            int expected = 0;
            for (int i = 1; i < count; ++i)
                if (walked[i].Force > walked[expected].Force)
                    expected = i;
            RunningFitSums sums;
            EXPECT_EQ(sums.Take(walked, true, count), expected) << c.What << (everyPoint ? "" : ", every third point");
        }
    }
}
