#pragma once
#include <string>

#include "results/statistics/Size_columns_base.h"

class TestResultList;
class TestResultUnits;

// The specimen-size columns of a series table: which columns exist follows the specimen-parameter
// kind of the series' test type; one row per test of the series, an empty row for a test of another
// kind, excluded tests filled like the others. The series report reads the cells back and the
// dimension that the whole series shares.
class SpecimenParamsStrings : public SpecimenParamsStringsBase {
public:
    // Kind -1: no kind, no columns.
    SpecimenParamsStrings() = default;

    // The number of columns of a kind; 0 for a kind without size columns and any other value.
    static int ColumnCountOfKind(int kind);

    int GetKind() const { return kind_; }
    // Stores the kind; with setColumns every column is emptied and columns are added up to the
    // kind's count, with resetBindings every binding is cleared and entries added up to it. Columns
    // of an earlier, larger kind stay (empty; unbound after a reset).
    void SetKind(int kind, bool setColumns, bool resetBindings);
    // One row per record of the list, into the columns of the stored kind (the columns emptied first
    // when asked); withUnits appends the units, the display formats of derived values come from the
    // record's own test type. A column that does not exist is skipped; the walk stops at a null record.
    void Fill(bool clearFirst, const TestResultList& list, const TestResultUnits& units, bool withUnits);
    // The text of the column that every included record shows in its row (record i in row i + 1);
    // "" when two of them differ or no record is included.
    std::string GetCommonValue(const TestResultList& list, int col) const;

private:
    // An empty row per record, for kinds without size columns.
    void FillEmptyRows(bool clearFirst, const TestResultList& list);

    int kind_ = -1;
};
