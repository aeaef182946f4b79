#pragma once
#include <cstddef>
#include <vector>

// Dense matrix of extended floats with 1-based (row, col) access, stored row by row.
// An empty matrix has no storage and the size 0 x 0. Failures throw MatrixException.
class CMatrix {
public:
    CMatrix() = default;
    CMatrix(int rows, int cols);

    // A zero size empties the matrix; the storage is replaced only when the element count changes.
    void SetSize(int rows, int cols);

    long double Get(int row, int col) const;
    void Set(int row, int col, long double value);
    // Without checks: the caller guarantees 1 <= row <= rows and 1 <= col <= cols.
    long double GetUnchecked(int row, int col) const { return elements_[Index(row, col)]; }
    void SetUnchecked(int row, int col, long double value) { elements_[Index(row, col)] = value; }

    bool IsEmpty() const { return elements_.empty(); }
    int GetRowCount() const { return rows_; }
    int GetColCount() const { return cols_; }

    long double Determinant() const;
    // The complementary minor of a square matrix larger than 1 x 1.
    long double Minor(int row, int col) const;
    long double Cofactor(int row, int col) const;
    // Transposed matrix of cofactors.
    CMatrix Adjugate() const;
    CMatrix Inverse() const;

private:
    std::size_t Index(int row, int col) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col - 1);
    }
    bool IsSquare() const { return !IsEmpty() && rows_ == cols_; }

    std::vector<long double> elements_;
    int rows_ = 0;
    int cols_ = 0;
};

// Element-wise m1 - m2; two empty matrices give an empty one.
CMatrix MatrixDifference(const CMatrix& m1, const CMatrix& m2);
// m1 x m2; two empty matrices give an empty one.
CMatrix MatrixProduct(const CMatrix& m1, const CMatrix& m2);
// Every element times x.
CMatrix MatrixScale(const CMatrix& m, long double x);
