/*
 * Removes tests from the working list, or changes their excluded flag, after asking the user. It
 * then recalculates the series and refreshes the view through one of two finishing routines. Grid
 * rows map to list entries either directly, offset by the fixed rows, or through the row-to-record
 * map when rows are grouped, so each command turns rows into list indexes before it touches the
 * list.
 */
#include "foundation/Msg_box.h"
#include "ui/seriesresult/Series_result_form.h"

// Deleting tests from the series, and excluding them from its evaluation or including them again.
// The test data files stay where they are.

namespace {

std::string AskDeleteOneText(const std::string& number)
{
    return "Вы действительно хотите удалить из серии испытание №" + number + "?";
}

std::string DeleteFailedText(const std::string& number)
{
    return "Не удалось удалить из серии испытание №" + number + ".";
}

}  // namespace

// Statistics are recalculated before the refreshes, so the grid, the chart and the count box show
// the tests that remain.
void TSeriesResultForm::FinishDeletion()
{
    Changed = true;
    CalculateSeries();
    RefreshGrid();
    RefreshChart(false);
    Controls.SetText("edNumOfTests", GetTestCountText());
}

// Excluded tests stay in the list, so the test curves are rebuilt rather than the chart being
// refreshed.
void TSeriesResultForm::FinishExclusion()
{
    Changed = true;
    CalculateSeries();
    RefreshGrid();
    RebuildTestCurves();
    Controls.SetText("edNumOfTests", GetTestCountText());
}

void TSeriesResultForm::miDeleteResultsClick()
{
    if (WorkingList.GetCount() == 0)
        return;
    // With grouped rows, a grid row and a list index differ, so that path resolves rows through
    // the map.
    if (HasGroupedRows()) {
        DeleteSelectedGrouped();
        return;
    }
    // Without grouping, row r holds entry r - f. Example: with 2 fixed rows and 5 tests, a
    // selection of rows 3 to 9 gives t - f = 1, below 5, and b is cut to 6, the last test row.
    const int f = sgResults.FixedRows;
    const int n = WorkingList.GetCount();
    const int t = sgResultsSelection.Top;
    int b = sgResultsSelection.Bottom;
    if (t - f >= n)
        return;
    if (b - f >= n)
        b = n + f - 1;
    if (t == b) {
        const int i = t - f;
        if (i < 0 || i >= n)
            return;
        // The test number shown in the questions and errors is read from column 0 of the grid.
        const std::string number = sgResults.Cell(0, t);
        if (!AskWarningYesNo(msgOwner, AskDeleteOneText(number)))
            return;
        if (WorkingList.Delete(i))
            FinishDeletion();
        else
            ShowErrorBox(msgOwner, DeleteFailedText(number));
        return;
    }
    if (!AskWarningYesNo(msgOwner, "Вы действительно хотите удалить из серии испытания №" + sgResults.Cell(0, t) + "-"
                                       + sgResults.Cell(0, b) + "?"))
        return;
    // From the last row up: the rows still to come keep their entries' indexes.
    for (int r = b; r >= t; --r)
        if (!WorkingList.Delete(r - f)) {
            ShowErrorBox(msgOwner, DeleteFailedText(sgResults.Cell(0, r)));
            break;
        }
    // This also runs after a failure, because the rows deleted before it are already gone.
    FinishDeletion();
}

void TSeriesResultForm::DeleteSelectedGrouped()
{
    if (WorkingList.GetCount() == 0 || !HasGroupedRows())
        return;
    const int t = sgResultsSelection.Top;
    const int b = sgResultsSelection.Bottom;
    // k counts the selected rows that map to a test (rows that give -1 are skipped), and last
    // keeps the lowest such row, which is used when k is 1.
    int k = 0;
    int last = -1;
    for (int r = t; r <= b; ++r)
        if (RowToRecordIndex(r) != -1) {
            ++k;
            last = r;
        }
    if (k == 0)
        return;
    if (k == 1) {
        const int i = RowToRecordIndex(last);
        if (!WorkingList.IsValidIndex(i))
            return;
        const std::string number = sgResults.Cell(0, last);
        if (!AskWarningYesNo(msgOwner, AskDeleteOneText(number)))
            return;
        if (WorkingList.Delete(i))
            FinishDeletion();
        else
            ShowErrorBox(msgOwner, DeleteFailedText(number));
        return;
    }
    if (!AskWarningYesNo(msgOwner, "Вы действительно хотите удалить из серии выделенные испытания?"))
        return;
    // Highest index first: the map, renewed only by the refresh below, stays right for the rest.
    for (int i = RowRecordMap.MaxInRange(t, b); i >= 0; i = RowRecordMap.MaxInRangeBelow(t, b, i))
        if (!WorkingList.Delete(i)) {
            // The map is not refreshed yet, so IndexOf still finds the row that shows entry i.
            ShowErrorBox(msgOwner, DeleteFailedText(sgResults.Cell(0, RowRecordMap.IndexOf(i))));
            break;
        }
    FinishDeletion();
}

void TSeriesResultForm::miDeleteAllResultsClick()
{
    if (WorkingList.GetCount() == 0)
        return;
    if (!AskWarningYesNo(msgOwner, "Вы действительно хотите удалить из серии все испытания?"))
        return;
    // The header stays: the next test added to the empty series sets it anew.
    WorkingList.Clear();
    FinishDeletion();
}

void TSeriesResultForm::SetExcludedFlags(bool excluded, bool all)
{
    if (WorkingList.GetCount() == 0)
        return;
    // With all set, the selection is ignored and every test's flag is set in one call.
    if (all) {
        WorkingList.SetAllExcluded(excluded);
        FinishExclusion();
        return;
    }
    const GridRect& s = sgResultsSelection;
    if (s.Top == s.Bottom) {
        // The current row: the selection's top-left corner.
        const int record = RowToRecordIndex(s.Top);
        if (record != -1 && WorkingList.SetExcluded(record, excluded))
            FinishExclusion();
        return;
    }
    bool changed = false;
    for (int r = s.Bottom; r >= s.Top; --r) {
        const int record = RowToRecordIndex(r);
        if (record != -1 && WorkingList.SetExcluded(record, excluded))
            changed = true;
    }
    // The finish runs only if at least one SetExcluded call returned true, so Changed stays as it
    // was otherwise.
    if (changed)
        FinishExclusion();
}
