/*
 * Keeps a matrix of long double values with 1-based row and column indices; Get and Set check
 * bounds and throw MatrixException. Determinant uses closed forms up to 3×3 and otherwise cofactor
 * expansion along the first row, where each Minor builds a smaller matrix and calls Determinant
 * again, so the cost grows factorially with size. Inverse combines Determinant, Adjugate and
 * MatrixScale, and every failure is reported as a MatrixException carrying one of the message
 * texts below.
 */
#include "foundation/Matrix.h"

#include "foundation/Matrix_exception.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace {

const char* const BadSizeText = "Неверно задана размерность матрицы";
const char* const NoMemoryText = "Не удалось выделить память для хранения элементов матрицы";
const char* const BadIndexText = "Неверно заданы строка или столбец при обращении к элементу матрицы";
const char* const DifferenceText = "Невозможно вычислить разность матриц";
const char* const ProductText = "Невозможно вычислить произведение матриц";
const char* const DeterminantText = "Невозможно вычислить определитель матрицы";
const char* const MinorText = "Невозможно вычислить дополнительный минор для заданного элемента матрицы";
const char* const AdjugateText = "Невозможно вычислить союзную матрицу";
const char* const InverseText = "Невозможно вычислить обратную матрицу";
const char* const ZeroDeterminantText =
    "Не удалось вычислить обратную матрицу.\r\nОпределитель исходной матрицы равен 0.";

} // namespace

CMatrix::CMatrix(int rows, int cols) { SetSize(rows, cols); }

void CMatrix::SetSize(int rows, int cols)
{
    // A zero in either dimension gives the empty 0×0 matrix, so (0, 5) and (0, -1) both empty it;
    // a negative size with a nonzero other dimension, such as (-1, 3), throws.
    if (rows <= 0 || cols <= 0) {
        if (rows != 0 && cols != 0)
            throw MatrixException(BadSizeText);
        elements_ = std::vector<long double>();
        rows_ = 0;
        cols_ = 0;
        return;
    }
    // Computed in 64 bits so rows × cols cannot overflow int, and checked against max_size so a
    // request too large becomes the same MatrixException as a failed allocation.
    const std::uint64_t count = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols);
    // Storage is replaced only when the element count changes; resizing 2×3 to 3×2 keeps the old
    // values instead of zeroing them.
    if (count != elements_.size()) {
        try {
            if (count > elements_.max_size())
                throw std::bad_alloc();
            // New elements start at zero rather than with whatever the memory held.
            elements_ = std::vector<long double>(static_cast<std::size_t>(count));
        } catch (const std::bad_alloc&) {
            throw MatrixException(NoMemoryText);
        }
    }
    rows_ = rows;
    cols_ = cols;
}

long double CMatrix::Get(int row, int col) const
{
    if (IsEmpty() || row < 1 || row > rows_ || col < 1 || col > cols_)
        throw MatrixException(BadIndexText);
    return GetUnchecked(row, col);
}

void CMatrix::Set(int row, int col, long double value)
{
    if (IsEmpty() || row < 1 || row > rows_ || col < 1 || col > cols_)
        throw MatrixException(BadIndexText);
    SetUnchecked(row, col, value);
}

long double CMatrix::Determinant() const
{
    if (!IsSquare())
        throw MatrixException(DeterminantText);
    auto a = [this](int r, int c) { return GetUnchecked(r, c); };
    switch (rows_) {
    case 1:
        return a(1, 1);
    case 2:
        return a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    case 3:
        return a(1, 1) * (a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2)) - a(1, 2) * (a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1))
            + a(1, 3) * (a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1));
    default: {
        long double sum = 0;
        for (int j = 1; j <= cols_; ++j)
            sum += Cofactor(1, j) * a(1, j);
        return sum;
    }
    }
}

long double CMatrix::Minor(int row, int col) const
{
    const int n = rows_;
    if (!IsSquare() || n <= 1 || row < 1 || row > n || col < 1 || col > n)
        throw MatrixException(MinorText);
    // For a 2×2 matrix the minor is the opposite element: (1, 2) gives the value at (2, 1).
    if (n == 2)
        return GetUnchecked(3 - row, 3 - col);
    CMatrix rest(n - 1, n - 1);
    // rr and cc advance only for kept rows and columns, packing the remaining elements into rest.
    for (int r = 1, rr = 1; r <= n; ++r) {
        if (r == row)
            continue;
        for (int c = 1, cc = 1; c <= n; ++c) {
            if (c == col)
                continue;
            rest.SetUnchecked(rr, cc++, GetUnchecked(r, c));
        }
        ++rr;
    }
    return rest.Determinant();
}

long double CMatrix::Cofactor(int row, int col) const
{
    const long double minor = Minor(row, col);
    // The sign follows (-1)^(row + col): (1, 2) negates the minor, (2, 2) keeps it.
    return (row + col) % 2 != 0 ? -minor : minor;
}

CMatrix CMatrix::Adjugate() const
{
    if (!IsSquare())
        throw MatrixException(AdjugateText);
    CMatrix result(rows_, cols_);
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= cols_; ++c)
            result.SetUnchecked(c, r, Cofactor(r, c));
    return result;
}

CMatrix CMatrix::Inverse() const
{
    if (!IsSquare())
        throw MatrixException(InverseText);
    const long double d = Determinant();
    if (d == 0)
        throw MatrixException(ZeroDeterminantText);
    // An overflow is not trapped here: a result that is not a number counts as a failure.
    const long double scale = 1 / d;
    // A zero determinant has already thrown its own message; a determinant so small that 1/d
    // overflows, or an infinite one, is turned away here before scaling.
    if (!std::isfinite(d) || !std::isfinite(scale))
        throw MatrixException(InverseText);
    CMatrix result = MatrixScale(Adjugate(), scale);
    // Each element of the scaled adjugate is checked too, since a finite scale can still overflow
    // in the product.
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= cols_; ++c)
            if (!std::isfinite(result.GetUnchecked(r, c)))
                throw MatrixException(InverseText);
    return result;
}

CMatrix MatrixDifference(const CMatrix& m1, const CMatrix& m2)
{
    // Two empty matrices give an empty result; one empty operand or differing sizes throw.
    if (m1.IsEmpty() && m2.IsEmpty())
        return CMatrix();
    if (m1.IsEmpty() || m2.IsEmpty() || m1.GetRowCount() != m2.GetRowCount()
        || m1.GetColCount() != m2.GetColCount())
        throw MatrixException(DifferenceText);
    CMatrix result(m1.GetRowCount(), m1.GetColCount());
    for (int r = 1; r <= m1.GetRowCount(); ++r)
        for (int c = 1; c <= m1.GetColCount(); ++c)
            result.SetUnchecked(r, c, m1.GetUnchecked(r, c) - m2.GetUnchecked(r, c));
    return result;
}

CMatrix MatrixProduct(const CMatrix& m1, const CMatrix& m2)
{
    if (m1.IsEmpty() && m2.IsEmpty())
        return CMatrix();
    // An m×n by n×p product gives m×p: 2×3 times 3×4 gives 2×4.
    if (m1.IsEmpty() || m2.IsEmpty() || m1.GetColCount() != m2.GetRowCount())
        throw MatrixException(ProductText);
    CMatrix result(m1.GetRowCount(), m2.GetColCount());
    for (int i = 1; i <= m1.GetRowCount(); ++i)
        for (int j = 1; j <= m2.GetColCount(); ++j) {
            long double sum = 0;
            for (int k = 1; k <= m1.GetColCount(); ++k)
                sum += m1.GetUnchecked(i, k) * m2.GetUnchecked(k, j);
            result.SetUnchecked(i, j, sum);
        }
    return result;
}

CMatrix MatrixScale(const CMatrix& m, long double x)
{
    // The copy gives the result its size before each element is overwritten, and an empty matrix
    // comes back empty.
    CMatrix result(m);
    for (int r = 1; r <= m.GetRowCount(); ++r)
        for (int c = 1; c <= m.GetColCount(); ++c)
            result.SetUnchecked(r, c, m.GetUnchecked(r, c) * x);
    return result;
}
