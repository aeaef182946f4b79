#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Const.h"
#include "kinds/Statistics_families.h"
#include "series/Series_grid_layout.h"
#include "support/Grid_layout_transcription.h"
#include "ui/seriesresult/Series_fixture.h"

// The layouts of the results grid: the standard filling with its report pass, the direct filling
// of the older test types, the direction variants, the plastics size steps and the specimen strings.

using namespace series_fixture;

namespace {

using CaptionLines = std::vector<std::string>;

const CaptionLines kCaptions = {"Среднее значение",  "Минимум",           "Максимум",
                         "СКО",               "Станд. отклон.",    "Коэф. вариации, %",
                         "Станд. отклон. СЗ", "Коэф. вариации СЗ, %"};

TestResult_2 Typed(int type, const std::string& file, int specimenNum, bool excluded = false)
{
    TestResult_2 e = Entry(file, specimenNum, 45000.5, 1000, excluded);
    e.StartConfig.TestTypeId = type;
    e.Result.TestType = type;
    return e;
}

// A tension test (calc kind 8) with its maximum force and the strength at it.
TestResult_2 TensionEntry(int type, const std::string& file, int specimenNum, float force, float stress,
                     bool excluded = false)
{
    TestResult_2 e = Typed(type, file, specimenNum, excluded);
    e.Result.Tension.MaxPointValid = true;
    e.Result.Tension.MaxPoint.Force = force;
    e.Result.Tension.StressAtMax.Set(stress);
    return e;
}

struct LayoutTest : SeriesWindowTest {
    LayoutTest() { RegisterStatisticsFamilies(); }
    // The series of the test type with these tests, statistics computed, the grid refilled.
    void Show(int type, const std::vector<TestResult_2>& tests)
    {
        form.WorkingParams.TestTypeId = type;
        form.WorkingList.Clear();
        for (const TestResult_2& e : tests)
            form.WorkingList.AddAsStored(e);
        form.CalculateSeries();
        form.RefreshGrid();
    }
    CaptionLines Column(int col) const
    {
        CaptionLines texts;
        for (int row = 0; row < form.sgResults.RowCount(); ++row)
            texts.push_back(form.sgResults.Cell(col, row));
        return texts;
    }
    static CaptionLines List(const StringList* list)
    {
        return list == nullptr ? CaptionLines{} : CaptionLines(list->begin(), list->end());
    }
    // List i of the grid (0) or report (1) strings; list i serves slot i + 3.
    CaptionLines SlotList(int element, int slot) const
    {
        return List(form.ResultStrings[static_cast<std::size_t>(element)].GetColumn(slot - 3));
    }
};

CaptionLines Repeat(const std::string& text, int n)
{
    return CaptionLines(static_cast<std::size_t>(n), text);
}

}  // namespace

TEST_F(LayoutTest, StandardFillingWritesTheTestsTheChosenStatisticsAndTheReportPass)
{
    form.StatConfig.Show = {true, true, true, false, false, false, false, false};
    Show(8, {TensionEntry(8, "a.dat", 7, 1200, 400), TensionEntry(8, "b.dat", 8, 900, 300, true),
             TensionEntry(8, "c.dat", 9, 800, 200)});
    ASSERT_EQ(form.sgResults.ColCount(), 27);
    ASSERT_EQ(form.sgResults.RowCount(), 1 + 3 + 3);
    // The frame: running number with the captions, specimen number, mark, file name.
    EXPECT_EQ(Column(0), (CaptionLines{" ", "1", "2", "3", "Среднее значение", "Минимум", "Максимум"}));
    EXPECT_EQ(Column(1), (CaptionLines{" ", "7", "8", "9", "", "", ""}));
    EXPECT_EQ(Column(26), (CaptionLines{" ", "a.dat", "b.dat", "c.dat", "", "", ""}));
    // Slot 3 (maximum force) in column 3: the excluded test keeps its row, not its statistics.
    EXPECT_EQ(Column(3), (CaptionLines{" ", "1200,0", "900,0", "800,0", "1000,0", "800,0", "1200,0"}));
    EXPECT_EQ(Column(4), (CaptionLines{" ", "400", "300", "200", "300", "200", "400"}));
    // A slot the tests have no value of: "-" per test, an empty statistics cell.
    EXPECT_EQ(Column(5), (CaptionLines{" ", "-", "-", "-", " ", " ", " "}));
    // The grid strings keep what the grid shows; the report strings all eight rows.
    EXPECT_EQ(SlotList(0, 3), (CaptionLines{"", "1200,0", "900,0", "800,0", "1000,0", "800,0", "1200,0"}));
    const CaptionLines report = SlotList(1, 3);
    ASSERT_EQ(report.size(), 8u);
    EXPECT_EQ(report[0], "1000,0");
    EXPECT_EQ(report[2], "1200,0");
    // The dimensions as texts are shown; the statistics rows write nothing into them (their
    // cells stay empty), and the report pass leaves them out.
    EXPECT_EQ(SlotList(0, 49).size(), 1u + 3);
    EXPECT_TRUE(SlotList(1, 49).empty());
    EXPECT_TRUE(SlotList(1, 50).empty());
    // A slot that the layout does not point stays empty in both.
    EXPECT_TRUE(SlotList(0, 4).empty());
    EXPECT_TRUE(SlotList(1, 4).empty());
}

TEST_F(LayoutTest, UnitsFollowTheValuesInTheGridWhenSwitchedOn)
{
    form.ResultsGridWithUnits = true;
    Show(8, {TensionEntry(8, "a.dat", 1, 1200, 400), TensionEntry(8, "b.dat", 2, 800, 200)});
    EXPECT_EQ(Column(3)[1], "1200,0 Н");
    EXPECT_EQ(Column(3)[3], "1000,0 Н");
    EXPECT_EQ(Column(4)[2], "200 МПа");
    EXPECT_EQ(Column(5)[1], "-");
}

TEST_F(LayoutTest, SwitchedOffStatisticsLeaveTheGridButNotTheReport)
{
    form.StatConfig.Show.fill(false);
    Show(8, {TensionEntry(8, "a.dat", 1, 1200, 400), TensionEntry(8, "b.dat", 2, 800, 200)});
    EXPECT_EQ(form.sgResults.RowCount(), 3);
    EXPECT_EQ(Column(0), (CaptionLines{" ", "1", "2"}));
    EXPECT_EQ(SlotList(1, 3).size(), 8u);
    EXPECT_EQ(SlotList(1, 40).size(), 8u);
}

TEST_F(LayoutTest, AnEmptySeriesLeavesOnlyTheRowUnderTheTitles)
{
    Show(8, {});
    EXPECT_EQ(form.sgResults.RowCount(), 2);
    for (int col = 0; col < form.sgResults.ColCount(); ++col)
        EXPECT_EQ(Column(col), (CaptionLines{" ", ""})) << col;
    EXPECT_TRUE(SlotList(1, 3).empty());
}

TEST_F(LayoutTest, APointedSlotWithoutAColumnIsStillFilled)
{
    // 45 points slot 50 without showing it; 50 reports slots it does not show, and not 37.
    Show(45, {TensionEntry(45, "a.dat", 1, 1200, 400)});
    EXPECT_EQ(SlotList(0, 50).size(), 1u + 1);
    EXPECT_TRUE(SlotList(1, 50).empty());
    Show(50, {Typed(50, "a.dat", 1)});
    EXPECT_TRUE(SlotList(0, 17).empty());
    EXPECT_EQ(SlotList(1, 17).size(), 8u);
    EXPECT_EQ(SlotList(0, 37).size(), 1u + 1 + 8);
    EXPECT_TRUE(SlotList(1, 37).empty());
}

TEST_F(LayoutTest, DirectLayoutsCarryTheCaptionsInTheirFirstColumn)
{
    form.StatConfig.Show = {true, false, true, false, false, false, false, false};
    for (int type : {10, 12, 14, 16, 17, 21, 22, 28, 30, 31, 33, 35, 36, 37, 38, 41}) {
        SCOPED_TRACE(type);
        Show(type, {Typed(type, "a.dat", 4), Typed(type, "b.dat", 6)});
        const int last = form.sgResults.ColCount() - 1;
        EXPECT_EQ(Column(0), (CaptionLines{" ", "1", "2", "Среднее значение", "Максимум"}));
        EXPECT_EQ(Column(1), (CaptionLines{" ", "4", "6", " ", " "}));
        const SeriesGridLayout* layout = FindSeriesGridLayout(type, false);
        ASSERT_NE(layout, nullptr);
        if (layout->Frame == GridFrame::Mixed) {
            // The common columns of the mixed frame: the mark and the file name, blank below.
            EXPECT_EQ(Column(last), (CaptionLines{" ", "a.dat", "b.dat", "", ""}));
        } else {
            EXPECT_EQ(Column(last), (CaptionLines{" ", "a.dat", "b.dat", " ", " "}));
        }
        // Nothing for the report.
        for (const TestResultStrings& strings : form.ResultStrings)
            for (int i = 0; i < strings.ColumnCount(); ++i)
                EXPECT_EQ(strings.GetColumn(i)->Count(), 0);
    }
}

TEST_F(LayoutTest, DirectFillingWritesTheSlotsStraightIntoTheGrid)
{
    form.StatConfig.Show = {true, true, false, false, false, false, false, false};
    // 17: slots 3, 6 and 8 of the tension set.
    Show(17, {TensionEntry(17, "a.dat", 1, 1200, 400), TensionEntry(17, "b.dat", 2, 800, 200)});
    ASSERT_EQ(form.sgResults.ColCount(), 6);
    EXPECT_EQ(Column(2), (CaptionLines{" ", "1200,0", "800,0", "1000,0", "800,0"}));
    EXPECT_EQ(Column(3), (CaptionLines{" ", "400", "200", "300", "200"}));
    EXPECT_EQ(Column(4), (CaptionLines{" ", "-", "-", " ", " "}));
    // 41, mixed frame: its common columns are filled too (the speed in column 7).
    TestResult_2 cut = Typed(41, "c.dat", 3);
    cut.SpecimenParams.Common.SpecimenMark = "М-1";
    Show(41, {cut});
    EXPECT_EQ(Column(2)[1], "М-1");
    EXPECT_EQ(Column(7)[1], "5");
    EXPECT_EQ(Column(0)[2], "Среднее значение");
}

TEST_F(LayoutTest, BothDirectionVariantsGiveTheSameReportStrings)
{
    for (int type : {0, 23}) {
        SCOPED_TRACE(type);
        std::vector<TestResult_2> tests = {Typed(type, "a.dat", 1), Typed(type, "b.dat", 2), Typed(type, "c.dat", 3)};
        tests[0].SpecimenParams.Common.SpecimenDir = 1;
        tests[1].SpecimenParams.Common.SpecimenDir = 2;
        for (std::size_t i = 0; i < tests.size(); ++i) {
            TestPoint_2 point;
            point.Force = 100.0f * static_cast<float>(i + 1);
            tests[i].Result.PlasticTension.MaxForcePoint.Set(point);
            tests[i].Result.PlasticTension.StrengthAtMax.Set(10.0f * static_cast<float>(i + 1));
        }
        std::vector<CaptionLines> reports[2];
        for (bool separate : {false, true}) {
            form.SeparateSpDir = separate;
            Show(type, tests);
            EXPECT_EQ(form.sgResults.ColCount(), type == 0 ? (separate ? 18 : 11) : (separate ? 18 : 12));
            EXPECT_EQ(form.ColumnTitles->Count(), form.sgResults.ColCount());
            for (int i = 0; i < form.ResultStrings[1].ColumnCount(); ++i)
                reports[separate].push_back(List(form.ResultStrings[1].GetColumn(i)));
        }
        EXPECT_EQ(reports[0], reports[1]);
        EXPECT_EQ(SlotList(1, 3).size(), 8u);
        EXPECT_EQ(SlotList(1, 20).size(), 8u);
    }
    form.SeparateSpDir = true;
    Show(8, {TensionEntry(8, "a.dat", 1, 1200, 400)});
    EXPECT_EQ(form.sgResults.ColCount(), 27);
}

TEST_F(LayoutTest, SplitDirectionsShowEachValueAlongAndAcross)
{
    std::vector<TestResult_2> tests = {Typed(0, "a.dat", 1), Typed(0, "b.dat", 2)};
    for (std::size_t i = 0; i < tests.size(); ++i) {
        TestPoint_2 point;
        point.Force = 100.0f * static_cast<float>(i + 1);
        tests[i].Result.PlasticTension.MaxForcePoint.Set(point);
        tests[i].SpecimenParams.Common.SpecimenDir = static_cast<int>(i + 1);
    }
    form.StatConfig.Show = {true, false, false, false, false, false, false, false};
    form.SeparateSpDir = true;
    Show(0, tests);
    // Column 3 the maximum force along (slot 12), column 4 across (slot 21).
    EXPECT_EQ(Column(2), (CaptionLines{" ", "Вдоль", "Поперек", ""}));
    EXPECT_EQ(Column(3), (CaptionLines{" ", "100,0", "-", "100,0"}));
    EXPECT_EQ(Column(4), (CaptionLines{" ", "-", "200,0", "200,0"}));
    form.SeparateSpDir = false;
    Show(0, tests);
    EXPECT_EQ(Column(3), (CaptionLines{" ", "100,0", "200,0", "150,0"}));
}

namespace {

// A tension specimen: a rectangle 2 x 10 or a circle of diameter 5, gauge length 50.
TestResult_2 Sized(int type, const std::string& file, int specimenNum, bool rectangle)
{
    TestResult_2 e = Typed(type, file, specimenNum);
    PlasticTensionSpecimenStrParams& p = e.SpecimenParams.PlasticTensionParams;
    p.L0 = {true, "50", 50};
    if (rectangle) {
        p.SpecimenShape = 0;
        p.RectShape.Thickness = {true, "2", 2};
        p.RectShape.Width = {true, "10", 10};
    } else {
        p.SpecimenShape = 1;
        p.RoundShape.Diameter = {true, "5", 5};
    }
    return e;
}

}  // namespace

TEST_F(LayoutTest, PlasticsSizesShowADashForAnotherShape)
{
    form.StatConfig.Show = {true, false, false, false, false, false, false, false};
    // Thickness, width, gauge length and area: columns 7-10 of 71, 8-11 of 81, 18-21 of 82.
    const std::pair<int, int> firstSizeColumn[] = {{71, 7}, {81, 8}, {82, 18}};
    for (const auto& [type, first] : firstSizeColumn) {
        SCOPED_TRACE(type);
        Show(type, {Sized(type, "a.dat", 1, true), Sized(type, "b.dat", 2, false)});
        EXPECT_EQ(Column(first), (CaptionLines{" ", "2", "-", ""}));
        EXPECT_EQ(Column(first + 1), (CaptionLines{" ", "10", "-", ""}));
        EXPECT_EQ(Column(first + 2), (CaptionLines{" ", "50", "50", ""}));
        EXPECT_EQ(Column(first + 3)[1], "20");
        EXPECT_NE(Column(first + 3)[2], "-");
        // The sizes after the test are filled as well, though no column shows them.
        EXPECT_EQ(form.PlasticTensionStrings[1].GetColumn(0)->Count(), 3);
    }
}

TEST_F(LayoutTest, SpecimenColumnsWithoutStatisticsLeaveTheirStatisticsCellsEmpty)
{
    for (int type : {58, 59, 60, 61}) {
        SCOPED_TRACE(type);
        Show(type, {Typed(type, "a.dat", 1), Typed(type, "b.dat", 2)});
        const SeriesGridLayout* layout = FindSeriesGridLayout(type, false);
        const std::vector<GridColumn> columns = GridColumnsOf(*layout);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].Source != GridColumnSource::Specimen)
                continue;
            const CaptionLines cells = Column(static_cast<int>(c));
            EXPECT_EQ(cells[0], " ");
            EXPECT_EQ(CaptionLines(cells.begin() + 3, cells.end()), Repeat("", 8)) << c;
        }
    }
}

TEST_F(LayoutTest, EveryRefillSetsTheGridSpecimenStringsToTheSeriesKind)
{
    // 53 shows its specimen columns; 25, 27 and 32 show none, and a direct layout never touches
    // the specimen strings: each still leaves its own kind and rows for the report, unbound.
    for (int type : {25, 27, 32, 12, 5}) {
        SCOPED_TRACE(type);
        Show(53, {Typed(53, "a.dat", 1), Typed(53, "b.dat", 2), Typed(53, "c.dat", 3)});
        ASSERT_EQ(form.SpecimenStrings[0].GetKind(), 3);
        Show(type, {Typed(type, "d.dat", 4)});
        EXPECT_EQ(form.SpecimenStrings[0].GetKind(), TestTypeToSpecimenParamsKind(type));
        for (int i = 0; i < form.SpecimenStrings[0].ColumnCount(); ++i)
            EXPECT_LE(form.SpecimenStrings[0].GetColumn(i)->Count(), 2) << i;
        for (int col = 0; col < form.sgResults.ColCount(); ++col)
            for (int row = 0; row < form.sgResults.RowCount(); ++row)
                EXPECT_EQ(form.sgResults.Cell(col, row).find("a.dat"), std::string::npos);
    }
}

TEST_F(LayoutTest, EveryLayoutFillsEachColumnOnEveryTestRow)
{
    for (const grid_layout::Layout& t : grid_layout::TranscribedLayouts()) {
        if (t.wireBundles)
            continue;
        const int type = t.testTypeId;
        SCOPED_TRACE(type);
        form.SeparateSpDir = t.variant == grid_layout::DirectionVariant::On;
        Show(type, {Typed(type, "a.dat", 1), Typed(type, "b.dat", 2, true)});
        ASSERT_EQ(form.sgResults.ColCount(), t.columnCount);
        ASSERT_EQ(form.ColumnTitles->Count(), t.columnCount);
        ASSERT_EQ(form.sgResults.RowCount(), 1 + 2 + 8);
        for (int col = 0; col < t.columnCount; ++col) {
            EXPECT_EQ(form.sgResults.Cell(col, 0), " ") << col;
            EXPECT_FALSE(form.sgResults.Cell(col, 1).empty()) << col;
            EXPECT_FALSE(form.sgResults.Cell(col, 2).empty()) << col;
        }
        EXPECT_EQ(Column(0).back(), kCaptions.back());
        EXPECT_EQ(form.sgResults.Cell(t.columnCount - 1, 2), "b.dat");
        if (t.filling == grid_layout::Filling::Standard) {
            for (int slot : t.reportSlots)
                EXPECT_EQ(SlotList(1, slot).size(), 8u) << "slot " << slot;
            for (int slot : t.pointedSlots)
                EXPECT_GE(SlotList(0, slot).size(), 3u) << "slot " << slot;
        }
    }
}

TEST_F(LayoutTest, ADirectLayoutLeavesNoRowsOfTheSeriesBeforeForTheReport)
{
    Show(8, {TensionEntry(8, "a.dat", 1, 1200, 400)});
    ASSERT_FALSE(SlotList(0, 3).empty());
    Show(17, {TensionEntry(17, "b.dat", 2, 800, 200)});
    EXPECT_TRUE(SlotList(0, 3).empty());
    EXPECT_TRUE(SlotList(1, 3).empty());
    EXPECT_EQ(Column(2)[1], "800,0");
}

TEST_F(LayoutTest, DirectionAndPositionShowADashWhenATestHasNone)
{
    std::vector<TestResult_2> tests = {Typed(113, "a.dat", 1), Typed(113, "b.dat", 2)};
    tests[0].SpecimenParams.Common.SpecimenDir = 2;
    tests[0].SpecimenParams.Common.SpecimenPos = 1;
    Show(113, tests);
    EXPECT_EQ(Column(3)[1], "Поперек");
    EXPECT_EQ(Column(4)[1], "Пласть вверх");
    EXPECT_EQ(Column(3)[2], "-");
    EXPECT_EQ(Column(4)[2], "-");
}
