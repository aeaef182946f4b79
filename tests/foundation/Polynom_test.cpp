/*
 * Checks CPolynom, whose coefficients sit in a column CMatrix. The argument x is mapped from [a,
 * b] onto t = (2x - a - b) / (b - a), and the value is c1 + c2 t + c3 t² + …. PolynomOf builds a
 * polynomial from a range and a coefficient list. The tests cover values inside and outside the
 * range, the cases that yield zero, clamping, PowInt, and a least squares fit that recovers known
 * coefficients through the CMatrix operations.
 */
#include "foundation/Polynom.h"

#include <gtest/gtest.h>

#include "support/Polynom_of.h"

#include <limits>

TEST(Polynom, ValueOverTheNormalisedArgument)
{
    struct Case {
        long double A, B;
        std::initializer_list<long double> Coefficients;
        long double X;
        long double Value;
    };
    // With [0, 10] and {1, 2}, x = 5 gives t = 0 and value 1, and x = 20 gives t = 3 and value 7,
    // so arguments outside the range are extrapolated.
    const Case cases[] = {
        {0, 10, {1, 2}, 5, 1},
        {0, 10, {1, 2}, 10, 3},
        {0, 10, {1, 2}, 0, -1},
        {0, 10, {1, 2}, 20, 7},
        {0, 1000, {1, 1}, 500, 1},
        {-1, 1, {0, 0, 1}, -0.5L, 0.25L},
        {-1, 1, {2, 0, 0, 1}, -2, -6},
        {0, 4, {7}, 123, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolynomOf(c.A, c.B, c.Coefficients).Value(c.X), c.Value) << c.X;
}

TEST(Polynom, WithoutCoefficientsOrRangeTheValueIsZero)
{
    CPolynom empty;
    EXPECT_EQ(empty.Value(3), 0);
    EXPECT_EQ(empty.ValueClamped(3), 0);
    // With a equal to b the value is 0 at any argument; an infinite argument also gives 0.
    CPolynom noRange = PolynomOf(5, 5, {1, 2});
    EXPECT_EQ(noRange.Value(5), 0);
    EXPECT_EQ(noRange.Value(7), 0);
    EXPECT_EQ(PolynomOf(0, 10, {1, 2}).Value(std::numeric_limits<long double>::infinity()), 0);
}

TEST(Polynom, ValueClampedHoldsTheArgumentToZeroThroughB)
{
    const CPolynom p = PolynomOf(0, 10, {1, 2});
    EXPECT_EQ(p.ValueClamped(-3), p.Value(0));
    EXPECT_EQ(p.ValueClamped(12), p.Value(10));
    EXPECT_EQ(p.ValueClamped(5), p.Value(5));
    // The lower clamp is 0, not a: with a = 2, an argument of 1 is passed through.
    const CPolynom q = PolynomOf(2, 10, {1, 2});
    EXPECT_EQ(q.ValueClamped(1), q.Value(1));
}

TEST(Polynom, PowInt)
{
    struct Case {
        long double X;
        int N;
        long double Value;
    };
    // A negative exponent gives 0, and 0 to the power 0 is 1.
    const Case cases[] = {
        {2, -1, 0}, {0, 0, 1}, {5, 0, 1}, {-3, 1, -3}, {-2, 3, -8}, {0.5L, 2, 0.25L}, {0, 5, 0}, {10, 8, 1e8L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowInt(c.X, c.N), c.Value) << c.X << "^" << c.N;
}

TEST(Polynom, LeastSquaresFitThroughTheMatrixOperationsRecoversThePolynomial)
{
    // Points of 3 + 2t - 0.5t² with t normalised over [0, 100]; normal equations solved by inverse.
    const long double a = 0, b = 100;
    const int n = 3;
    CMatrix normal(n, n), right(n, 1);
    for (int j = 1; j <= n; ++j) {
        right.Set(j, 1, 0);
        for (int k = 1; k <= n; ++k)
            normal.Set(j, k, 0);
    }
    // Eleven points x = 0, 10, …, 100 build the normal equations starting from the zeros set
    // above: entry (j, k) sums t^(j+k-2), and right row j sums y·t^(j-1).
    for (int i = 0; i <= 10; ++i) {
        const long double x = 10.0L * i;
        const long double t = (2 * x - a - b) / (b - a);
        const long double y = 3 + 2 * t - 0.5L * t * t;
        for (int j = 1; j <= n; ++j) {
            right.Set(j, 1, right.Get(j, 1) + y * PowInt(t, j - 1));
            for (int k = 1; k <= n; ++k)
                normal.Set(j, k, normal.Get(j, k) + PowInt(t, j + k - 2));
        }
    }
    CPolynom fit;
    fit.a = a;
    fit.b = b;
    // Inverse times right gives a 3 x 1 column holding the coefficients in ascending power.
    fit.Coefficients = MatrixProduct(normal.Inverse(), right);
    ASSERT_EQ(fit.Coefficients.GetRowCount(), 3);
    EXPECT_NEAR(static_cast<double>(fit.Coefficients.Get(1, 1)), 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(fit.Coefficients.Get(2, 1)), 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(fit.Coefficients.Get(3, 1)), -0.5, 1e-12);
    // x = 25 maps to t = (50 - 100) / 100 = -0.5.
    EXPECT_NEAR(static_cast<double>(fit.Value(25)), 3 + 2 * -0.5 - 0.5 * 0.25, 1e-12);
    // normal times the fitted column, minus right, must vanish within 1e-12.
    const CMatrix residual = MatrixDifference(MatrixProduct(normal, fit.Coefficients), right);
    for (int j = 1; j <= n; ++j)
        EXPECT_NEAR(static_cast<double>(residual.Get(j, 1)), 0, 1e-12);
}
