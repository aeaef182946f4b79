#include "foundation/Polynom.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

CPolynom Make(long double a, long double b, std::initializer_list<long double> coefficients)
{
    CPolynom p;
    p.a = a;
    p.b = b;
    p.Coefficients.SetSize(static_cast<int>(coefficients.size()), 1);
    int row = 1;
    for (long double c : coefficients)
        p.Coefficients.Set(row++, 1, c);
    return p;
}

} // namespace

TEST(Polynom, ValueOverTheNormalisedArgument)
{
    struct Case {
        long double A, B;
        std::initializer_list<long double> Coefficients;
        long double X;
        long double Value;
    };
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
        EXPECT_EQ(Make(c.A, c.B, c.Coefficients).Value(c.X), c.Value) << c.X;
}

TEST(Polynom, WithoutCoefficientsOrRangeTheValueIsZero)
{
    CPolynom empty;
    EXPECT_EQ(empty.Value(3), 0);
    EXPECT_EQ(empty.ValueClamped(3), 0);
    CPolynom noRange = Make(5, 5, {1, 2});
    EXPECT_EQ(noRange.Value(5), 0);
    EXPECT_EQ(noRange.Value(7), 0);
    EXPECT_EQ(Make(0, 10, {1, 2}).Value(std::numeric_limits<long double>::infinity()), 0);
}

TEST(Polynom, ValueClampedHoldsTheArgumentToZeroThroughB)
{
    const CPolynom p = Make(0, 10, {1, 2});
    EXPECT_EQ(p.ValueClamped(-3), p.Value(0));
    EXPECT_EQ(p.ValueClamped(12), p.Value(10));
    EXPECT_EQ(p.ValueClamped(5), p.Value(5));
    const CPolynom q = Make(2, 10, {1, 2});
    EXPECT_EQ(q.ValueClamped(1), q.Value(1));
}

TEST(Polynom, PowInt)
{
    struct Case {
        long double X;
        int N;
        long double Value;
    };
    const Case cases[] = {
        {2, -1, 0}, {0, 0, 1}, {5, 0, 1}, {-3, 1, -3}, {-2, 3, -8}, {0.5L, 2, 0.25L}, {0, 5, 0}, {10, 8, 1e8L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowInt(c.X, c.N), c.Value) << c.X << "^" << c.N;
}
