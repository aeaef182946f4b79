#include <gtest/gtest.h>

#include "foundation/Text_grid.h"
#include "results/statistics/Plastic_bending_specimen_params_strings.h"
#include "results/statistics/Plastic_compression_specimen_params_strings.h"
#include "results/statistics/Plastic_tension_specimen_params_strings.h"
#include "results/statistics/Test_result_list.h"

namespace {

void Typed(ExtendedParam& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

TestResult_2 OfType(const char* name, int type, bool excluded = false)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    t.Excluded = excluded;
    return t;
}

std::vector<std::string> GridColumn(const TextGrid& grid, int col)
{
    std::vector<std::string> cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        cells.push_back(grid.Cell(col, row));
    return cells;
}

// The rows of a column, in order.
std::vector<std::string> Rows(const SpecimenParamsStringsBase& s, int column, int count)
{
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(s.GetCell(column, row));
    return rows;
}

TEST(PlasticTensionSpecimenParamsStrings, BeforeAndAfterTheTest)
{
    TestResultList list;
    // 1: a plastics tension rectangle 2 x 10, L0 40, WLen 60.
    TestResult_2 rect = OfType("a.dat", 21);
    auto& r = rect.SpecimenParams.PlasticTensionParams;
    r.SpecimenShape = 0;
    Typed(r.RectShape.Thickness, "2");
    Typed(r.RectShape.Width, "10");
    Typed(r.L0, "40");
    Typed(r.WLen, "60");
    list.Add(rect);
    // 2: excluded, another specimen kind: an empty row.
    list.Add(OfType("b.dat", 99, true));
    // 3: a metals tension test (calculation kind 8) of a round specimen, measured after the test:
    // diameter 4,5 and L0 55; before the test a rectangle without a width.
    TestResult_2 metal = OfType("c.dat", 8);
    auto& m = metal.SpecimenParams.PlasticTensionParams;
    m.SpecimenShape = 0;
    Typed(m.RectShape.Thickness, "3");
    Typed(m.L0, "50");
    auto& e = metal.Result.Tension.EndSpecimenParams;
    e.SpecimenShape = 1;
    Typed(e.RoundShape.Diameter, "4,5");
    Typed(e.L0, "55");
    Typed(e.WLen, "70");  // a working length is no size after the test
    list.Add(metal);

    PlasticTensionSpecimenParamsStrings before;
    before.AddEmptyRow(true, false);  // beside the grid's title row
    before.Fill(false, &list, nullptr, true, true);
    struct Column {
        int column;
        std::vector<std::string> rows;
    };
    const Column beforeColumns[] = {
        {0, {"", "40 мм", "", "50 мм"}},
        {1, {"", "60 мм", "", "-"}},
        {2, {"", "20 мм²", "", "-"}},  // 2 x 10; no area without the width
        {3, {"", "-", "", "-"}},
        {4, {"", "2 мм", "", "3 мм"}},
        {5, {"", "10 мм", "", "-"}},
        {6, {"", "-", "", "-"}},
        {10, {"", "-", "", "-"}},
    };
    for (const Column& c : beforeColumns)
        EXPECT_EQ(Rows(before, c.column, 4), c.rows) << c.column;
    EXPECT_EQ(before.GetCell(0, 4), "");
    EXPECT_EQ(before.GetCell(11, 1), "");

    // After the test: only the kind 8 test has sizes; no working length after the test.
    PlasticTensionSpecimenParamsStrings after;
    after.Fill(true, &list, nullptr, false, false);
    EXPECT_EQ(Rows(after, 0, 3), (std::vector<std::string>{"", "", "55"}));
    EXPECT_EQ(Rows(after, 1, 3), (std::vector<std::string>{"", "", "-"}));
    EXPECT_EQ(Rows(after, 3, 3), (std::vector<std::string>{"", "", "4,5"}));
    EXPECT_EQ(Rows(after, 2, 3)[2], "15,904");  // π 4,5² / 4 = 15.9043, 5 significant digits
    EXPECT_EQ(Rows(after, 4, 3)[2], "-");
}

// A pipe 20 x 2 and a ring 30 / 26: each shape's sizes in its own two columns, "-" in the others.
TEST(PlasticTensionSpecimenParamsStrings, PipeAndRingColumns)
{
    TestResultList list;
    TestResult_2 pipe = OfType("a.dat", 21);
    auto& p = pipe.SpecimenParams.PlasticTensionParams;
    p.SpecimenShape = 2;
    Typed(p.PipeShape.Diameter, "20");
    Typed(p.PipeShape.Thickness, "2");
    list.Add(pipe);
    TestResult_2 ring = OfType("b.dat", 21);
    auto& r = ring.SpecimenParams.PlasticTensionParams;
    r.SpecimenShape = 3;
    Typed(r.RingShape.DiameterOut, "30");
    Typed(r.RingShape.DiameterIn, "26");
    list.Add(ring);
    PlasticTensionSpecimenParamsStrings s;
    s.Fill(true, &list, nullptr, false, true);
    EXPECT_EQ(Rows(s, 6, 2), (std::vector<std::string>{"20", "-"}));  // pipe: outer diameter
    EXPECT_EQ(Rows(s, 7, 2), (std::vector<std::string>{"2", "-"}));   // pipe: wall
    EXPECT_EQ(Rows(s, 8, 2), (std::vector<std::string>{"-", "30"}));  // ring: outer diameter
    EXPECT_EQ(Rows(s, 9, 2), (std::vector<std::string>{"-", "26"}));  // ring: inner diameter
    EXPECT_EQ(Rows(s, 4, 2), (std::vector<std::string>{"-", "-"}));
}

TEST(PlasticCompressionSpecimenParamsStrings, OneRowPerTestAlignedAfterEmptyRows)
{
    TestResultList list;
    TestResult_2 a = OfType("a.dat", 33);
    auto& s = a.SpecimenParams.PlasticCompressionParams;
    s.SpecimenShape = 4;
    Typed(s.SectionShape.Area, "12,5");
    Typed(s.H0, "20");
    list.Add(a);
    list.Add(OfType("b.dat", 21));
    TestResult_2 c = a;
    c.FileName = "c.dat";
    c.SpecimenParams.PlasticCompressionParams.SpecimenShape = -1;  // no shape: only H0
    list.Add(c);

    PlasticCompressionSpecimenParamsStrings strings;
    strings.Fill(true, &list, nullptr, false, true);
    EXPECT_EQ(Rows(strings, 0, 3), (std::vector<std::string>{"20", "", "20"}));
    EXPECT_EQ(Rows(strings, 1, 3), (std::vector<std::string>{"12,5", "", "-"}));
    EXPECT_EQ(Rows(strings, 9, 3), (std::vector<std::string>{"12,5", "", "-"}));
    for (int column = 2; column < 9; ++column)
        EXPECT_EQ(Rows(strings, column, 3), (std::vector<std::string>{"-", "", "-"})) << column;
    EXPECT_EQ(strings.GetCell(10, 0), "");
    EXPECT_EQ(strings.GetCell(0, 3), "");
    // Not included: every row empty.
    strings.Fill(true, &list, nullptr, false, false);
    EXPECT_EQ(Rows(strings, 0, 3), (std::vector<std::string>{"", "", ""}));
}

TEST(PlasticBendingSpecimenParamsStrings, ColumnsCopyIntoTheBoundGridColumns)
{
    TestResultList list;
    TestResult_2 a = OfType("a.dat", 62);
    auto& s = a.SpecimenParams.PlasticBendingParams;
    Typed(s.Width, "10");
    Typed(s.Thickness, "x");  // invalid
    Typed(s.Distance, "64");
    list.Add(a);
    list.Add(OfType("b.dat", 21));

    PlasticBendingSpecimenParamsStrings strings;
    strings.ClearColumns();
    strings.AddEmptyRow(true, false);
    strings.Fill(false, &list, true);
    EXPECT_EQ(Rows(strings, 0, 3), (std::vector<std::string>{"", "10 мм", ""}));
    EXPECT_EQ(Rows(strings, 1, 3), (std::vector<std::string>{"", "-", ""}));
    EXPECT_EQ(Rows(strings, 2, 3), (std::vector<std::string>{"", "64 мм", ""}));
    EXPECT_EQ(strings.GetCell(3, 1), "");

    // The grid's own rule: the first empty cell from row 0, an empty text kept as a blank.
    TextGrid grid(2, 5);
    grid.SetCell(0, 0, "old");
    strings.BindGridColumn(0, grid, 0);
    strings.BindGridColumn(2, grid, 1);
    strings.BindGridColumn(3, grid, 1);  // out of range: ignored
    strings.CopyToGrid(false);
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{"old", " ", "10 мм", " ", ""}));
    strings.CopyToGrid(true);
    EXPECT_EQ(GridColumn(grid, 0), (std::vector<std::string>{" ", "10 мм", " ", "", ""}));
    EXPECT_EQ(GridColumn(grid, 1), (std::vector<std::string>{" ", "64 мм", " ", "", ""}));
    strings.AddEmptyRow(false, true);
    EXPECT_EQ(grid.Cell(1, 3), " ");
    strings.ResetGridBindings(PlasticBendingSpecimenParamsStrings::kColumnCount);
    strings.CopyToGrid(true);
    EXPECT_EQ(grid.Cell(1, 3), " ");  // nothing bound any more
}

}  // namespace
