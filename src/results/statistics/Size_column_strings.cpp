/*
 * Fills the specimen-size text columns from a result list using the column table of the stored
 * kind. Each record's cells come from one table call and are added column by column. A record
 * whose test type has another kind gets an empty row, so row positions keep following record
 * positions. Kinds without a table get one empty row per record. GetCommonValue reads the filled
 * cells back, so it relies on Fill having run over the same list.
 */
#include "results/statistics/Size_column_strings.h"

#include <vector>

#include "foundation/Test_result_units.h"
#include "results/statistics/Size_column_tables.h"
#include "results/statistics/Test_result_list.h"

int SpecimenParamsStrings::ColumnCountOfKind(int kind)
{
    return SpecimenColumnsOfKind(kind).Count;
}

void SpecimenParamsStrings::SetKind(int kind, bool setColumns, bool resetBindings)
{
    kind_ = kind;
    const int count = ColumnCountOfKind(kind);
    // The two flags act independently, so a caller can resize the columns without touching the
    // bindings, or the other way round.
    if (setColumns)
        SetColumnCount(count);
    if (resetBindings)
        ResetGridBindings(count);
}

void SpecimenParamsStrings::Fill(bool clearFirst, const TestResultList& list, const TestResultUnits& units,
                                 bool withUnits)
{
    const SpecimenKindColumns columns = SpecimenColumnsOfKind(kind_);
    if (columns.Cells == nullptr) {
        FillEmptyRows(clearFirst, list);
        return;
    }
    const int count = list.GetCount();
    const CNumConverter converter;
    if (clearFirst)
        ClearColumns();
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i) {
        const TestResult_2* record = list.Get(i);
        if (record == nullptr)
            break;
        cells.clear();
        // False means the record's test type has another kind, and its row stays empty so later
        // rows still line up with their records.
        if (!columns.Cells(*record, units, converter, withUnits, cells)) {
            AddEmptyRow(true, false);
            continue;
        }
        // After a true return, cells holds exactly columns.Count entries, because it was cleared
        // and the table pushes one string per column; so indexing by c stays in range.
        for (int c = 0; c < columns.Count; ++c)
            if (StringList* column = GetColumn(c))
                column->Add(cells[static_cast<std::size_t>(c)]);
    }
}

void SpecimenParamsStrings::FillEmptyRows(bool clearFirst, const TestResultList& list)
{
    if (clearFirst)
        ClearColumns();
    const int count = list.GetCount();
    for (int i = 0; i < count && list.Get(i) != nullptr; ++i)
        AddEmptyRow(true, false);
}

std::string SpecimenParamsStrings::GetCommonValue(const TestResultList& list, int col) const
{
    // By index: the list's own enumeration position may be in use by the caller.
    bool taken = false;
    std::string common;
    const int count = list.GetCount();
    for (int i = 0; i < count; ++i) {
        const TestResult_2* record = list.Get(i);
        if (record == nullptr)
            break;
        // Excluded records are skipped, but the row index still follows i, so a skipped record
        // does not shift the rows read for later ones.
        if (record->Excluded)
            continue;
        const std::string text = GetCell(col, i + 1);
        if (!taken) {
            common = text;
            taken = true;
        } else if (text != common) {
            // The first mismatch ends the search, e.g. included rows "10", "10", "12" give "".
            return std::string();
        }
    }
    return common;
}
