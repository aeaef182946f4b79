#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/Stiffness_fit.h"

namespace {

std::vector<TestPoint_2> Points(const std::vector<std::pair<float, float>>& xy)
{
    std::vector<TestPoint_2> points;
    for (const auto& [force, position] : xy)
        points.push_back(TestPoint_2{0, force, position, 0});
    return points;
}

}  // namespace

TEST(StiffnessFit, ALineThroughThePointsIsExact)
{
    // y = 0.01 + 0.001 x over forces 0..1000: a = 0, b = 1000, t = (2x - 1000) / 1000, so
    // y = 0.01 + 0.001 * 500 (t + 1) = 0.51 + 0.5 t: c1 = 0.51, c2 = 0.5.
    const auto points = Points({{0, 0.01f}, {250, 0.26f}, {500, 0.51f}, {750, 0.76f}, {1000, 1.01f}});
    StiffnessFit fit;
    ASSERT_TRUE(fit.Fit(points, 0, 4, 1));
    EXPECT_EQ(fit.Polynom.a, 0);
    EXPECT_EQ(fit.Polynom.b, 1000);
    EXPECT_NEAR(fit.Polynom.Coefficients.Get(1, 1), 0.51, 1e-6);
    EXPECT_NEAR(fit.Polynom.Coefficients.Get(2, 1), 0.5, 1e-6);
    EXPECT_NEAR(fit.Rms, 0, 1e-6);
    EXPECT_NEAR(fit.MaxError, 0, 1e-6);
    // Saved: c1 - P(0) = 0.51 - 0.01 = 0.5, so the stored curve passes through 0 at 0 N.
    const CPolynom saved = fit.CurveForSaving();
    EXPECT_NEAR(saved.Coefficients.Get(1, 1), 0.5, 1e-6);
    EXPECT_NEAR(saved.Coefficients.Get(2, 1), 0.5, 1e-6);
    EXPECT_NEAR(saved.Value(0), 0, 1e-6);
}

TEST(StiffnessFit, DeviationsOfALineOverFourPoints)
{
    // Points (0,0) (1,1) (2,1) (3,2): the least-squares line is y = 0.1 + 0.6 x, residuals
    // -0.1, 0.3, -0.3, 0.1: RMS = sqrt(0.2 / 4) = 0.2236, largest 0.3.
    const auto points = Points({{0, 0}, {1, 1}, {2, 1}, {3, 2}});
    StiffnessFit fit;
    ASSERT_TRUE(fit.Fit(points, 3, 0, 1));  // reversed bounds: the same points
    EXPECT_NEAR(fit.Polynom.Value(0), 0.1, 1e-6);
    EXPECT_NEAR(fit.Polynom.Value(3), 1.9, 1e-6);
    EXPECT_NEAR(fit.Rms, std::sqrt(0.05), 1e-6);
    EXPECT_NEAR(fit.MaxError, 0.3, 1e-6);
}

TEST(StiffnessFit, IllPosedChoicesGiveNoFit)
{
    const auto points = Points({{0, 0}, {100, 0.1f}, {100, 0.12f}, {200, 0.2f}, {300, 0.3f}});
    struct Case {
        int left, right, degree;
        bool valid;
    };
    for (const Case& c : {
             Case{2, 2, 1, false},   // one point
             Case{1, 2, 1, false},   // one force
             Case{0, 2, 2, false},   // two distinct forces for three coefficients
             Case{0, 3, 2, true},    // three distinct forces: a parabola
             Case{0, 4, 4, false},   // four distinct forces for five coefficients
             Case{0, 4, 12, false},  // an impossible degree is taken as 4
             Case{0, 4, 3, true},
         }) {
        StiffnessFit fit;
        EXPECT_EQ(fit.Fit(points, c.left, c.right, c.degree), c.valid)
            << c.left << ".." << c.right << " degree " << c.degree;
        EXPECT_EQ(fit.IsValid(), c.valid);
        if (!c.valid) {
            EXPECT_TRUE(fit.CurveForSaving().Coefficients.IsEmpty());
        }
    }
}

TEST(StiffnessFit, ChartCurvesAreClampedTo0AndB)
{
    // P(x) = 1 + t over a = 100, b = 200: P(100) = 0, P(200) = 2; below 0 it stays at P(0) = -2,
    // beyond b flat at P(b) = 2.
    CPolynom curve;
    curve.a = 100;
    curve.b = 200;
    curve.Coefficients.SetSize(2, 1);
    curve.Coefficients.Set(1, 1, 1);
    curve.Coefficients.Set(2, 1, 1);
    const auto points = StiffnessCurvePoints(curve, -100, 400);
    ASSERT_EQ(points.size(), 1001u);
    EXPECT_EQ(points.front().first, -100);
    EXPECT_NEAR(points.front().second, -2, 1e-9);
    EXPECT_NEAR(points[400].second, 0, 1e-9);  // step 0.5: x = -100 + 200 = 100 = a, t = -1
    EXPECT_NEAR(points.back().first, 400, 1e-9);
    EXPECT_NEAR(points.back().second, 2, 1e-9);
}
