#pragma once
#include <string>

#include "foundation/Test_result_strings.h"

class StatisticsConfig;
class TestPointRound;
class TestResultList;
class TestResultUnits;
class TextGrid;
struct TestResult_2;

// The 32 columns that every series table shows whatever its test type: numbers, marks, times,
// speed, file name and the free texts of the specimen description. Columns 2 (running number)
// and 31 (empty for a test) are the caption columns: they alone take statistics and group
// captions. The texts live in the column store, which binds columns to grid columns and copies
// them by the grid's append rule; the report reads them back by column and row.
class CommonTestResultStrings {
public:
    static constexpr int ColumnCount = 32;
    static constexpr int RunningNumColumn = 2;
    static constexpr int CaptionColumn = 31;

    CommonTestResultStrings();

    // Unbinds all 32; the texts stay.
    void UnbindGridColumns();
    // Binds common column k to column gridCol of the grid; nothing for k outside 0..31.
    void BindGridColumn(int k, TextGrid& grid, int gridCol);
    void ClearColumns() { strings_.ClearColumns(); }
    void ClearGridColumns() { strings_.ClearGridColumns(); }
    void AddRow(const std::string& text, bool toLists, bool toGrid) { strings_.AddText(text, toLists, toGrid); }
    void AddEmptyRow(bool toLists, bool toGrid) { strings_.AddEmptyRow(toLists, toGrid); }
    // n empty texts into every column but the caption columns; nothing for n < 1.
    void PadValueColumns(int n);
    // One row per record of the list, stopping at a null record. The rounding and the units are
    // taken for the same call as the result fillers and are not needed here.
    void FillRows(bool clearFirst, const TestResultList& list, const TestPointRound& rounding,
                  const TestResultUnits& units, bool withUnits);
    // The caption of every statistics row switched on, in the switches' order, into the caption
    // columns only.
    void AddStatisticsCaptions(const StatisticsConfig& config);
    void AddCaptionRow(const std::string& runningNumText, const std::string& captionText);
    // The texts of every bound column into its grid column, text i into row i after a clear.
    void CopyToGrid(bool clearGridFirst) { strings_.CopyToGrid(clearGridFirst); }
    // "" for k outside 0..31 or a row outside the column.
    std::string GetText(int k, int row) const;
    int RowCount(int k) const;

    // The text of common column k for one test; k outside 0..31 gives "".
    static std::string CellText(const TestResult_2& test, int k, int runningNum, bool withUnits);

private:
    TestResultStrings strings_;
};
