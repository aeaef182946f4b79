#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Text_grid.h"
#include "kinds/Statistics_families.h"
#include "platform/Cp1251.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

using WireForm = TSeriesResultForm;

constexpr int kWireType = 92;

// A wire of a steel rope: its specimen mark, diameter text, maximum force (none when 0) and the
// strength at it.
TestResult_2 Wire(const std::string& name, const std::string& mark, const std::string& diameter, float fmax,
                  float strength = 0, bool excluded = false)
{
    TestResult_2 t;
    t.Version = 21;
    t.FileName = name;
    t.Excluded = excluded;
    t.StartConfig.TestTypeId = kWireType;
    t.StartConfig.ForceSensorNominal = 5000;
    t.Result.TestType = kWireType;
    if (fmax > 0)
        t.Result.PlasticTension.MaxForcePoint.Set({10, fmax, 1, 1});
    if (strength > 0)
        t.Result.PlasticTension.StrengthAtMax.Set(strength);
    t.SpecimenParams.Common.SpecimenMark = mark;
    t.SpecimenParams.DiameterParams.Diameter.Text = diameter;
    t.SpecimenParams.DiameterParams.Parse();
    return t;
}

struct WireBundlesTest : SeriesWindowTest {
    WireBundlesTest() { RegisterStatisticsFamilies(); }
    // The series with only the mean and the maximum rows switched on.
    void Fill(const std::vector<TestResult_2>& wires)
    {
        form.StatConfig.Show.fill(false);
        form.StatConfig.Show[0] = form.StatConfig.Show[2] = true;
        form.WorkingParams.TestTypeId = kWireType;
        form.WorkingList.Clear();
        for (const TestResult_2& w : wires)
            form.WorkingList.AddAsStored(w);
        form.CalculateSeries();
        form.FillResultsGrid();
    }
    // A cell as the operator reads it: the blank of an empty append is no text.
    std::string Cell(int col, int row) const
    {
        const std::string text = form.sgResults.Cell(col, row);
        return text == " " ? std::string() : text;
    }
    std::vector<std::string> Row(int row) const
    {
        std::vector<std::string> cells;
        for (int col = 0; col < form.sgResults.ColCount(); ++col)
            cells.push_back(Cell(col, row));
        return cells;
    }
    std::vector<int> RowRecords() const
    {
        std::vector<int> records;
        for (int i = 0; i < form.RowRecordMap.GetCount(); ++i)
            records.push_back(form.RowRecordMap.Get(i));
        return records;
    }
};

// Two bundles: mark "A" of 1.6 mm (one wire typed " A " and "1.6", the same bundle) with an
// excluded wire, and mark "B" of 1.6 mm between them in the list. Forces in N, range 5000 N: one
// decimal. Bundle A: 1000, 1100, 1200 counted (mean 1100, max 1200), 5000 excluded; bundle B: 900.
// All wires: ΣF = 4200 N; ΣS = 4 · π · 1.6² / 4 = 8.0424772 mm²; ΣF/ΣS = 522.2 N/mm².
TEST_F(WireBundlesTest, BundlesInOrderOfTheirFirstWireEachNumberedFromOneWithItsStatistics)
{
    Fill({Wire("a1.dat", "A", "1,6", 1000, 500), Wire("b1.dat", "B", "1,6", 900, 450),
          Wire("a2.dat", "A", "1,6", 1100, 550), Wire("a3.dat", "A", "1,6", 5000, 2500, true),
          Wire("a4.dat", " A ", "1.6", 1200, 600)});
    // (S + 2) · G + n + 2 rows.
    ASSERT_EQ(form.sgResults.RowCount(), (2 + 2) * 2 + 5 + 2);
    ASSERT_EQ(form.sgResults.ColCount(), 8);
    using Cells = std::vector<std::string>;
    const std::vector<Cells> expected = {
        {"", "", "", "", "", "", "", ""},
        {"Пучок 1 из 2", "", "", "", "", "", "", ""},
        {"1", "-", "A", "1000,0", "500", "1,6", "2,011", "a1.dat"},
        {"2", "-", "A", "1100,0", "550", "1,6", "2,011", "a2.dat"},
        {"3", "-", "A", "5000,0", "2500", "1,6", "2,011", "a3.dat"},
        {"4", "-", " A ", "1200,0", "600", "1.6", "2,011", "a4.dat"},
        {"Среднее значение", "", "", "1100,0", "550", "", "", ""},
        {"Максимум", "", "", "1200,0", "600", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"Пучок 2 из 2", "", "", "", "", "", "", ""},
        {"1", "-", "B", "900,0", "450", "1,6", "2,011", "b1.dat"},
        {"Среднее значение", "", "", "900,0", "450", "", "", ""},
        {"Максимум", "", "", "900,0", "450", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"Все проволоки", "", "", "4200,0", "522", "", "8,0425", ""},
    };
    for (int row = 0; row < static_cast<int>(expected.size()); ++row)
        EXPECT_EQ(Row(row), expected[static_cast<std::size_t>(row)]) << "row " << row;

    // Only the rows of tests map to their entries.
    EXPECT_EQ(RowRecords(), (std::vector<int>{-1, -1, 0, 2, 3, 4, -1, -1, -1, -1, 1, -1, -1, -1, -1}));
    EXPECT_EQ(form.RowToRecordIndex(10), 1);
    EXPECT_EQ(form.RowToRecordIndex(6), -1);
    EXPECT_EQ(form.RowToRecordIndex(15), -1);
    // The shown test's row is selected inside its bundle.
    form.SelectRowOfRecord(1);
    EXPECT_EQ(form.sgResultsSelection.Top, 10);
    form.SelectRowOfRecord(4);
    EXPECT_EQ(form.sgResultsSelection.Top, 5);
    // The excluded wire's row is drawn grey.
    EXPECT_EQ(form.CellColorsAt(3, 4).Background, WireForm::clGrey);
    EXPECT_EQ(form.CellColorsAt(3, 3).Background, WireForm::clWindow);

    // The report gets all eight rows of the whole series (forces 1000, 900, 1100, 1200: mean 1050).
    ASSERT_EQ(form.ResultStrings[1].ColumnCount(), 28);
    EXPECT_EQ(form.ResultStrings[1].GetColumn(0)->Count(), 8);
    EXPECT_EQ(form.ResultStrings[1].GetColumn(1)->Count(), 8);
    EXPECT_EQ(form.ResultStrings[1].GetColumn(2)->Count(), 0);
    EXPECT_EQ(form.ResultStrings[1].GetCell(0, 0), "1050,0");
    EXPECT_EQ(form.ResultStrings[1].GetCell(0, 1), "900,0");
    EXPECT_EQ(form.ResultStrings[1].GetCell(0, 2), "1200,0");
}

// The report repeats the grid's rows, the excluded wire's left out, with the values the grid shows,
// and gives each bundle a line whose wires are those the grid put under its heading, in the list's
// order: bundle B's wire stands between two wires of A in the list.
TEST_F(WireBundlesTest, ReportRowsAreTheGridRowsAndEachBundleLineHoldsTheWiresOfItsHeading)
{
    Fill({Wire("a1.dat", "A", "1,6", 1000, 500), Wire("b1.dat", "B", "1,6", 900, 450),
          Wire("a2.dat", "A", "1,6", 1100, 550), Wire("a3.dat", "A", "1,6", 5000, 2500, true),
          Wire("a4.dat", " A ", "1.6", 1200, 600)});
    std::string text;
    form.WriteReportResultTables(kWireType, text);
    text = Cp1251ToUtf8(text);

    std::vector<std::string> reported;
    for (std::size_t at = text.find("|1:n:"); at != std::string::npos; at = text.find("\r\n|1:n:", at + 1)) {
        const std::size_t start = text[at] == '|' ? at : at + 2;
        const std::size_t common = text.find("|1:TestType:", start);
        reported.push_back(text.substr(start, common - start));
    }
    std::vector<std::string> shown;
    for (int row = 1; row < form.sgResults.RowCount(); ++row)
        if (row != 4)  // the excluded wire
            shown.push_back("|1:n:" + form.sgResults.Cell(0, row) + "|1:SpNum:" + form.sgResults.Cell(1, row) +
                            "|1:Fmax:" + Cell(3, row) + "|1:smax:" + Cell(4, row));
    EXPECT_EQ(reported, shown);

    EXPECT_NE(text.find("\r\n|0:NumOfGr:2\r\n|3:GrNum:1|3:Grd:1,6 мм|3:GrSpMark:A|3:GrNumOfTests:3"
                        "|3:GrNumOfTestsAll:4|3:GrNumOfTestsExcl:1"
                        "|3:FmaxList:1. 1000,0 Н  2. 1100,0 Н  3. искл  4. 1200,0 Н  |EOL:"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n|3:GrNum:2|3:Grd:1,6 мм|3:GrSpMark:B|3:GrNumOfTests:1|3:GrNumOfTestsAll:1"
                        "|3:GrNumOfTestsExcl:0|3:FmaxList:1. 900,0 Н  |EOL:"),
              std::string::npos);
    // Bundle A's statistics over its three counted wires, bundle B's over its one.
    EXPECT_NE(text.find("|3:FmaxMean:1100,0 Н|3:FmaxMin:1000,0 Н|3:FmaxMax:1200,0 Н|"), std::string::npos);
    EXPECT_NE(text.find("|3:FmaxMean:900,0 Н|3:FmaxMin:900,0 Н|3:FmaxMax:900,0 Н|"), std::string::npos);
    EXPECT_NE(text.find("\r\n|0:AllWireFmax:4200,0 Н\r\n"), std::string::npos);
}

TEST_F(WireBundlesTest, DiametersAreComparedAsNumbersAndMarksWithoutBlanks)
{
    struct Case {
        const char* what;
        std::vector<TestResult_2> wires;
        int bundles;
    };
    const std::vector<Case> cases = {
        {"one mark, one diameter", {Wire("1.dat", "A", "5", 1), Wire("2.dat", "A", "5,0", 1), Wire("3.dat", "A", "5.0", 1)}, 1},
        {"another diameter", {Wire("1.dat", "A", "5", 1), Wire("2.dat", "A", "5,1", 1)}, 2},
        {"another mark", {Wire("1.dat", "A", "5", 1), Wire("2.dat", "a", "5", 1)}, 2},
        {"no diameters", {Wire("1.dat", "A", "", 1), Wire("2.dat", "A", "x", 1)}, 1},
        {"with and without a diameter", {Wire("1.dat", "A", "", 1), Wire("2.dat", "A", "5", 1)}, 2},
    };
    for (const Case& c : cases) {
        Fill(c.wires);
        EXPECT_EQ(form.GroupFilters.GetCount(), c.bundles) << c.what;
        const int n = static_cast<int>(c.wires.size());
        EXPECT_EQ(form.sgResults.RowCount(), 4 * c.bundles + n + 2) << c.what;
        EXPECT_EQ(form.RowRecordMap.GetCount(), form.sgResults.RowCount()) << c.what;
        std::vector<std::string> headings;
        for (int row = 0; row < form.sgResults.RowCount(); ++row)
            if (Cell(0, row).starts_with("Пучок"))
                headings.push_back(Cell(0, row));
        ASSERT_EQ(static_cast<int>(headings.size()), c.bundles) << c.what;
        EXPECT_EQ(headings.back(), "Пучок " + std::to_string(c.bundles) + " из " + std::to_string(c.bundles));
    }
}

TEST_F(WireBundlesTest, WithoutAValidDiameterTheFinalRowShowsTheForceSumOnly)
{
    Fill({Wire("1.dat", "A", "", 1000, 500), Wire("2.dat", "A", "", 1100, 550)});
    const int last = form.sgResults.RowCount() - 1;
    ASSERT_EQ(last, 4 + 2 + 1);
    EXPECT_EQ(Row(last), (std::vector<std::string>{"Все проволоки", "", "", "2100,0", "", "", "", ""}));
    // The wires themselves show "-" for the missing diameter and area.
    EXPECT_EQ(Cell(5, 2), "-");
    EXPECT_EQ(Cell(6, 2), "-");
}

TEST_F(WireBundlesTest, TotalsCarryTheirUnitsWhenTheGridDoes)
{
    form.ResultsGridWithUnits = true;
    Fill({Wire("1.dat", "A", "1,6", 1000, 500)});
    const int last = form.sgResults.RowCount() - 1;
    EXPECT_EQ(Cell(3, last), "1000,0 Н");
    EXPECT_EQ(Cell(4, last), "497 Н/мм²");
    EXPECT_EQ(Cell(6, last), "2,0106 мм²");
}

TEST_F(WireBundlesTest, AnEmptySeriesShowsTheTitleAndTheFinalRowWithoutValues)
{
    // An earlier series' bundles leave nothing behind.
    Fill({Wire("1.dat", "A", "1,6", 1000, 500)});
    Fill({});
    ASSERT_EQ(form.sgResults.RowCount(), 2);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Все проволоки", "", "", "", "", "", "", ""}));
    EXPECT_EQ(RowRecords(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(form.GroupFilters.GetCount(), 0);
    EXPECT_EQ(form.ResultStrings[1].GetColumn(0)->Count(), 0);
}

TEST_F(WireBundlesTest, TheStatisticsRowsFollowTheSwitches)
{
    form.StatConfig.Show.fill(true);
    form.WorkingParams.TestTypeId = kWireType;
    form.WorkingList.AddAsStored(Wire("1.dat", "A", "1,6", 1000, 500));
    form.WorkingList.AddAsStored(Wire("2.dat", "B", "1,6", 1000, 500));
    form.CalculateSeries();
    form.FillResultsGrid();
    EXPECT_EQ(form.sgResults.RowCount(), (8 + 2) * 2 + 2 + 2);
    EXPECT_EQ(Cell(0, 3), "Среднее значение");
    EXPECT_EQ(Cell(0, 10), "Коэф. вариации СЗ, %");
    EXPECT_EQ(Cell(0, 12), "Пучок 2 из 2");
    EXPECT_EQ(form.RowToRecordIndex(13), 1);
}

}  // namespace
