/*
 * Exercises CMatrix and its free operations through 1-based Get/Set: sizing, bounds checks,
 * copying, product, difference, scaling, determinant, minors, cofactors, adjugate and inverse.
 * Each failure case runs through MessageOf, which catches MatrixException and returns its text, so
 * every check compares the exact message raised. Make and ExpectMatrix convert between nested row
 * vectors and a matrix. Most expected values are exact, so a tolerance appears only where decimal
 * fractions such as 0.6 cannot be held exactly.
 */
#include "foundation/Matrix.h"
#include "foundation/Matrix_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using MatrixRows = std::vector<std::vector<long double>>;

// Sizes the matrix by the number of rows and the length of the first row. rows.at(0) throws
// std::out_of_range on an empty list. Every later row must be at least as long as the first,
// because rows[r - 1][c - 1] is unchecked.
CMatrix Make(const MatrixRows& rows)
{
    CMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows.at(0).size()));
    for (int r = 1; r <= m.GetRowCount(); ++r)
        for (int c = 1; c <= m.GetColCount(); ++c)
            m.Set(r, c, rows[r - 1][c - 1]);
    return m;
}

// Size is checked with ASSERT_EQ, so a mismatch returns from this helper before any element is
// read. With the default tolerance of 0, EXPECT_NEAR demands equality after both values are
// narrowed to double, and each failure names its (row, column).
void ExpectMatrix(const CMatrix& m, const MatrixRows& rows, long double tolerance = 0)
{
    ASSERT_EQ(m.GetRowCount(), static_cast<int>(rows.size()));
    ASSERT_EQ(m.GetColCount(), static_cast<int>(rows.at(0).size()));
    for (int r = 1; r <= m.GetRowCount(); ++r)
        for (int c = 1; c <= m.GetColCount(); ++c)
            EXPECT_NEAR(static_cast<double>(m.Get(r, c)), static_cast<double>(rows[r - 1][c - 1]),
                        static_cast<double>(tolerance))
                << "(" << r << ", " << c << ")";
}

// Checks that what() carries the same text as Message(). Any other exception type escapes and
// fails the test, and the "no exception" text makes a missing throw show up as a readable
// mismatch.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const MatrixException& e) {
        EXPECT_STREQ(e.what(), e.Message().c_str());
        return e.Message();
    }
    return "no exception";
}

const char* const BadIndex = "Неверно заданы строка или столбец при обращении к элементу матрицы";
const char* const Minor = "Невозможно вычислить дополнительный минор для заданного элемента матрицы";
const char* const ZeroDeterminant = "Не удалось вычислить обратную матрицу.\r\nОпределитель исходной матрицы равен 0.";

} // namespace

TEST(Matrix, SetSizeEmptiesOnZeroAndRejectsNegativeSizes)
{
    struct Case {
        int Rows;
        int Cols;
        bool Empty;
    };
    // A zero in either dimension empties the matrix even when the other dimension is negative, as
    // {-1, 0} and {0, -7} show; an emptied matrix reports 0 x 0.
    const Case cases[] = {{0, 5, true},  {5, 0, true},   {0, 0, true},  {-1, 0, true},
                          {0, -7, true}, {3, 2, false}, {1, 1, false}};
    for (const Case& c : cases) {
        CMatrix m(2, 2);
        m.SetSize(c.Rows, c.Cols);
        EXPECT_EQ(m.IsEmpty(), c.Empty) << c.Rows << " x " << c.Cols;
        EXPECT_EQ(m.GetRowCount(), c.Empty ? 0 : c.Rows);
        EXPECT_EQ(m.GetColCount(), c.Empty ? 0 : c.Cols);
    }
    // When both dimensions are nonzero, any negative one throws the dimension message instead.
    for (auto [rows, cols] : {std::pair{-1, 5}, {5, -1}, {-2, -3}}) {
        CMatrix m;
        EXPECT_EQ(MessageOf([&] { m.SetSize(rows, cols); }), "Неверно задана размерность матрицы")
            << rows << " x " << cols;
    }
}

TEST(Matrix, SetSizeWithTheSameElementCountKeepsTheValuesInStorageOrder)
{
    CMatrix m = Make({{1, 2, 3}, {4, 5, 6}});
    // Going from 2 x 3 to 3 x 2 keeps all six values in row-major order, so 1 2 3 / 4 5 6 reads
    // back as 1 2 / 3 4 / 5 6.
    m.SetSize(3, 2);
    ExpectMatrix(m, {{1, 2}, {3, 4}, {5, 6}});
    // Going from six elements to four does not keep the old values; the new storage reads as
    // zeros.
    m.SetSize(2, 2);
    ExpectMatrix(m, {{0, 0}, {0, 0}});
}

TEST(Matrix, SetSizeTooLargeReportsMissingMemory)
{
    CMatrix m;
    // INT_MAX x INT_MAX elements cannot be allocated. The memory message must arrive as a
    // MatrixException, since MessageOf would let a std::bad_alloc escape.
    EXPECT_EQ(MessageOf([&] { m.SetSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()); }),
              "Не удалось выделить память для хранения элементов матрицы");
}

TEST(Matrix, ElementAccessOutsideTheMatrixThrows)
{
    CMatrix m(2, 3);
    // Indices run from 1 to the count, so 0, one past the end and negatives are all rejected by
    // both Get and Set.
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {3, 1}, {1, 4}, {-1, -1}};
    for (auto [r, c] : outside) {
        EXPECT_EQ(MessageOf([&] { m.Get(r, c); }), BadIndex) << r << ", " << c;
        EXPECT_EQ(MessageOf([&] { m.Set(r, c, 1); }), BadIndex) << r << ", " << c;
    }
    // An empty matrix has no valid index, not even (1, 1).
    CMatrix empty;
    EXPECT_EQ(MessageOf([&] { empty.Get(1, 1); }), BadIndex);
    EXPECT_EQ(MessageOf([&] { empty.Set(1, 1, 0); }), BadIndex);
    // The last cell (2, 3) still accepts a value, which pins the upper bound as inclusive.
    m.Set(2, 3, 7.25L);
    EXPECT_EQ(m.Get(2, 3), 7.25L);
}

TEST(Matrix, CopyIsIndependentOfTheOriginal)
{
    CMatrix a = Make({{1, 2}, {3, 4}});
    CMatrix b(a);
    CMatrix c(5, 5);
    // Assigning into a 5 x 5 matrix resizes it to 2 x 2. Changing a afterwards must reach neither
    // b nor c, so copies own their elements.
    c = a;
    a.Set(1, 1, 100);
    ExpectMatrix(b, {{1, 2}, {3, 4}});
    ExpectMatrix(c, {{1, 2}, {3, 4}});
    c = CMatrix();
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(c.GetRowCount(), 0);
}

TEST(Matrix, ProductDifferenceAndScale)
{
    // 2 x 3 times 3 x 2 gives 2 x 2; for example, entry (1, 1) is 1*7 + 2*9 + 3*11 = 58.
    CMatrix p = MatrixProduct(Make({{1, 2, 3}, {4, 5, 6}}), Make({{7, 8}, {9, 10}, {11, 12}}));
    ExpectMatrix(p, {{58, 64}, {139, 154}});
    ExpectMatrix(MatrixDifference(Make({{5, 1}, {0, -2}}), Make({{1, 1}, {3, 4}})), {{4, 0}, {-3, -6}});
    ExpectMatrix(MatrixScale(Make({{1, -2}, {0.5L, 4}}), -2), {{-2, 4}, {-1, -8}});
    // Two empty operands give an empty result without throwing, whereas one empty and one
    // non-empty operand throws in the next test.
    EXPECT_TRUE(MatrixProduct(CMatrix(), CMatrix()).IsEmpty());
    EXPECT_TRUE(MatrixDifference(CMatrix(), CMatrix()).IsEmpty());
    EXPECT_TRUE(MatrixScale(CMatrix(), 3).IsEmpty());
}

TEST(Matrix, MismatchedOperandsThrow)
{
    const CMatrix m23(2, 3), m32(3, 2), m22(2, 2), empty;
    struct Case {
        const char* Name;
        std::function<void()> Action;
        std::string Message;
    };
    const std::string product = "Невозможно вычислить произведение матриц";
    const std::string difference = "Невозможно вычислить разность матриц";
    // A 1 x 1 matrix has no minors, so its adjugate fails with the Minor message. For 1 x 1
    // inverses the determinant is checked first: 5 gets the Minor message and 0 gets the
    // zero-determinant one. Minor on a non-square 2 x 3 matrix fails with the same message as an
    // out-of-range index.
    const Case cases[] = {
        {"empty x matrix", [&] { MatrixProduct(empty, m22); }, product},
        {"matrix x empty", [&] { MatrixProduct(m22, empty); }, product},
        {"2x3 x 2x2", [&] { MatrixProduct(m23, m22); }, product},
        {"empty - matrix", [&] { MatrixDifference(empty, m22); }, difference},
        {"matrix - empty", [&] { MatrixDifference(m22, empty); }, difference},
        {"2x3 - 3x2", [&] { MatrixDifference(m23, m32); }, difference},
        {"det empty", [&] { empty.Determinant(); }, "Невозможно вычислить определитель матрицы"},
        {"det 2x3", [&] { m23.Determinant(); }, "Невозможно вычислить определитель матрицы"},
        {"adjugate empty", [&] { empty.Adjugate(); }, "Невозможно вычислить союзную матрицу"},
        {"adjugate 3x2", [&] { m32.Adjugate(); }, "Невозможно вычислить союзную матрицу"},
        {"adjugate 1x1", [&] { CMatrix(1, 1).Adjugate(); }, Minor},
        {"inverse empty", [&] { empty.Inverse(); }, "Невозможно вычислить обратную матрицу"},
        {"inverse 2x3", [&] { m23.Inverse(); }, "Невозможно вычислить обратную матрицу"},
        {"inverse 1x1", [] { Make({{5}}).Inverse(); }, Minor},
        {"inverse of zero 1x1", [] { Make({{0}}).Inverse(); }, ZeroDeterminant},
        {"minor 1x1", [] { Make({{5}}).Minor(1, 1); }, Minor},
        {"minor row 0", [&] { m22.Minor(0, 1); }, Minor},
        {"minor col 3", [&] { m22.Minor(1, 3); }, Minor},
        {"minor empty", [&] { empty.Minor(1, 1); }, Minor},
        {"minor 2x3", [&] { m23.Minor(1, 1); }, Minor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageOf(c.Action), c.Message) << c.Name;
}

TEST(Matrix, Determinants)
{
    struct Case {
        const char* Name;
        MatrixRows Elements;
        long double Determinant;
    };
    const Case cases[] = {
        {"1x1", {{-3.5L}}, -3.5L},
        {"2x2", {{4, 7}, {2, 6}}, 10},
        {"3x3", {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}, 1},
        {"3x3 singular", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0},
        {"4x4 identity", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 1},
        {"4x4 triangular", {{2, 1, 7, 3}, {0, 3, 5, 1}, {0, 0, 4, 9}, {0, 0, 0, 5}}, 120},
        {"4x4 rows swapped", {{0, 3, 5, 1}, {2, 1, 7, 3}, {0, 0, 4, 9}, {0, 0, 0, 5}}, -120},
        {"4x4 lower triangular", {{2, 0, 0, 0}, {1, 3, 0, 0}, {7, 5, 4, 0}, {3, 1, 9, 5}}, 120},
        {"5x5", {{2, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 2}}, 3},
    };
    // Compared exactly. Swapping the first two rows of the triangular case flips 2*3*4*5 = 120 to
    // -120, and the 5x5 case reduces to its corner block, 2*2 - 1*1 = 3.
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.Elements).Determinant(), c.Determinant) << c.Name;
}

TEST(Matrix, MinorsAndCofactors)
{
    const CMatrix m2 = Make({{1, 2}, {3, 4}});
    EXPECT_EQ(m2.Minor(1, 1), 4);
    // The minor drops row i and column j; for (1, 2) only the 3 is left.
    EXPECT_EQ(m2.Minor(1, 2), 3);
    EXPECT_EQ(m2.Minor(2, 1), 2);
    EXPECT_EQ(m2.Minor(2, 2), 1);
    // The cofactor applies the sign (-1)^(i+j): -3 for (1, 2), and 1 unchanged for (2, 2).
    EXPECT_EQ(m2.Cofactor(1, 2), -3);
    EXPECT_EQ(m2.Cofactor(2, 2), 1);

    const CMatrix m3 = Make({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    // Dropping row 2 and column 3 leaves {{1, 2}, {7, 8}}, so the minor is 8 - 14 = -6.
    EXPECT_EQ(m3.Minor(2, 3), 1 * 8 - 2 * 7);
    EXPECT_EQ(m3.Cofactor(2, 3), -(1 * 8 - 2 * 7));
    EXPECT_EQ(m3.Minor(3, 1), 2 * 6 - 3 * 5);
}

TEST(Matrix, AdjugateAndInverse)
{
    // The adjugate is the transposed cofactor matrix: cofactor (1, 2) = -3 lands at (2, 1).
    ExpectMatrix(Make({{1, 2}, {3, 4}}).Adjugate(), {{4, -2}, {-3, 1}});
    // det = 4*6 - 7*2 = 10, so the inverse is {{6, -7}, {-2, 4}} / 10. Values like 0.6 are not
    // exact in binary, hence the 1e-15 tolerance.
    ExpectMatrix(Make({{4, 7}, {2, 6}}).Inverse(), {{0.6L, -0.7L}, {-0.2L, 0.4L}}, 1e-15L);
    // This matrix has determinant 1, so its inverse equals its adjugate and can be compared
    // exactly.
    ExpectMatrix(Make({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}).Inverse(), {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}});

    const CMatrix a = Make({{4, 1, 0, 2}, {1, 3, 1, 0}, {0, 1, 5, 1}, {2, 0, 1, 6}});
    // A times its inverse must come within 1e-15 of the identity.
    ExpectMatrix(MatrixProduct(a, a.Inverse()), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 1e-15L);
}

TEST(Matrix, InverseOfASingularMatrixThrowsTheZeroDeterminantMessage)
{
    EXPECT_EQ(MessageOf([] { Make({{1, 2}, {2, 4}}).Inverse(); }), ZeroDeterminant);
    // The first two rows are equal, so the determinant is 0.
    EXPECT_EQ(MessageOf([] { Make({{1, 2, 3, 4}, {1, 2, 3, 4}, {0, 1, 0, 2}, {5, 0, 1, 1}}).Inverse(); }),
              ZeroDeterminant);
}

TEST(Matrix, InverseThatOverflowsIsRefused)
{
    const long double tiny = std::numeric_limits<long double>::denorm_min();
    // The reciprocal of denorm_min lies beyond the long double range. The inverse is refused with
    // the general inverse message, not the zero-determinant one.
    EXPECT_EQ(MessageOf([&] { Make({{tiny, 0}, {0, 1}}).Inverse(); }), "Невозможно вычислить обратную матрицу");
    const long double huge = std::numeric_limits<long double>::max();
    // Products such as huge * 2 in the determinant exceed the long double range, so the general
    // message is expected again.
    EXPECT_EQ(MessageOf([&] { Make({{huge, huge}, {1, 2}}).Inverse(); }), "Невозможно вычислить обратную матрицу");
}
