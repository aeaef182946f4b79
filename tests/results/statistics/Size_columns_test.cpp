#include <gtest/gtest.h>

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

// The rows of a column, in order.
std::vector<std::string> Rows(const SpecimenParamsStringsBase& s, int column, int count)
{
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(s.GetText(column, row));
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
    EXPECT_EQ(before.GetText(0, 4), "");
    EXPECT_EQ(before.GetText(11, 1), "");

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
    EXPECT_EQ(strings.GetText(10, 0), "");
    EXPECT_EQ(strings.GetText(0, 3), "");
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
    EXPECT_EQ(strings.GetText(3, 1), "");

    StringList width{"old"};
    StringList span;
    strings.BindGridColumn(0, &width);
    strings.BindGridColumn(2, &span);
    strings.BindGridColumn(3, &span);  // out of range: ignored
    strings.CopyToGrid(false);
    EXPECT_EQ(width, (StringList{"old", "", "10 мм", ""}));
    strings.CopyToGrid(true);
    EXPECT_EQ(width, (StringList{"", "10 мм", ""}));
    EXPECT_EQ(span, (StringList{"", "64 мм", ""}));
    strings.AddEmptyRow(false, true);
    EXPECT_EQ(span.Count(), 4);
    strings.UnbindGridColumns();
    strings.CopyToGrid(true);
    EXPECT_EQ(span.Count(), 4);  // nothing bound any more
}

}  // namespace
