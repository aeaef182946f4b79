/*
 * Checks SpecimenParamsStrings, which turns the specimen sizes of a series into text columns, one
 * row per record. SetKind chooses the specimen kind, AddEmptyRow adds the title row, and Fill
 * appends a row for each record. A missing value shows "-" and a record of another kind gets empty
 * texts. Typed sizes are copied as typed, while areas and a few fields are formatted from values,
 * with or without units. CopyToGrid writes bound columns into a TextGrid, and GetCommonValue
 * reports the text that all included records share in a column.
 */
#include "results/statistics/Size_column_strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "results/statistics/Size_column.h"
#include "results/statistics/Test_result_list.h"

namespace {

using Cells = std::vector<std::string>;

// Sets a slot's text and parses it, the way a typed size reaches a record.
template <class T>
void Type(StrParamSlot<T>& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

// Builds a record of one test type; fill, when given, sets its specimen blocks.
TestResult_2 Record(const std::string& name, int testType, const std::function<void(AllSpecimenParams&)>& fill = {},
                    bool excluded = false)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = testType;
    t.Excluded = excluded;
    if (fill)
        fill(t.SpecimenParams);
    return t;
}

// The cells of one row, across the first `count` columns.
Cells Row(const TestResultStrings& s, int row, int count)
{
    Cells cells;
    for (int c = 0; c < count; ++c)
        cells.push_back(s.GetCell(c, row));
    return cells;
}

// The rows of the records one after another, units off and on, the way the series window fills
// its first store: the kind set with both flags, the title row, then Fill.
struct Filled {
    Cells plain;
    Cells withUnits;
};

// Reads row 1 in both passes, because row 0 is the empty title row added by AddEmptyRow.
Filled FillOne(int kind, const TestResult_2& record)
{
    TestResultList list;
    list.Add(record);
    const TestResultUnits units;
    SpecimenParamsStrings s;
    s.SetKind(kind, true, true);
    const int count = SpecimenParamsStrings::ColumnCountOfKind(kind);
    Filled out;
    s.AddEmptyRow(true, false);
    // The last argument of Fill switches units on; clearFirst is false, so the title row stays.
    s.Fill(false, list, units, false);
    out.plain = Row(s, 1, count);
    // ClearColumns empties the columns, so the second pass again has the title at row 0 and the
    // record at row 1.
    s.ClearColumns();
    s.AddEmptyRow(true, false);
    s.Fill(false, list, units, true);
    out.withUnits = Row(s, 1, count);
    return out;
}

TEST(SpecimenParamsStrings, ColumnCountsByKind)
{
    // Kinds 0 to 39 with their column counts; kind 1 has the most, twelve.
    const int counts[40] = {0, 12, 3, 4, 3, 0, 4, 0, 0, 4, 7, 0, 1, 1, 1, 0, 0, 0, 5, 0,
                            4, 1, 3, 4, 2, 2, 3, 5, 5, 7, 4, 3, 2, 2, 5, 3, 2, 4, 1, 3};
    for (int kind = 0; kind < 40; ++kind)
        EXPECT_EQ(SpecimenParamsStrings::ColumnCountOfKind(kind), counts[kind]) << kind;
    // Kinds outside 0 to 39 have no columns, and a new store has kind -1 and no columns.
    EXPECT_EQ(SpecimenParamsStrings::ColumnCountOfKind(-1), 0);
    EXPECT_EQ(SpecimenParamsStrings::ColumnCountOfKind(40), 0);
    EXPECT_EQ(SpecimenParamsStrings().GetKind(), -1);
    EXPECT_EQ(SpecimenParamsStrings().ColumnCount(), 0);
}

TEST(SpecimenParamsStrings, TheAccessorGivesTheBlockOfTheRecordsOwnKindOnly)
{
    const TestResult_2 width = Record("a.dat", 25);
    const TestResult_2 wlen = Record("b.dat", 28);
    // Test type 25 maps to kind 12, so the accessor gives its width block. Type 28 maps to kind
    // 14, so asking it for kind 12 gives null.
    EXPECT_EQ(SpecimenParamsOfKind<12>(width), &width.SpecimenParams.WidthParams);
    EXPECT_EQ(SpecimenParamsOfKind<12>(wlen), nullptr);
    EXPECT_EQ(SpecimenParamsOfKind<14>(wlen), &wlen.SpecimenParams.WLenParams);
    EXPECT_EQ(SpecimenParamsOfKind<1>(Record("c.dat", 200)), nullptr);
}

// One case: a label for failures, the kind to set, the record's test type, the fill of its sizes,
// and the expected cells with units off and on.
struct KindCase {
    const char* what;
    int kind;
    int testType;
    std::function<void(AllSpecimenParams&)> fill;
    Cells plain;
    Cells withUnits;
};

// Every kind with columns: typed texts as typed, areas in the test type's format, "-" without a
// unit for what is missing. Areas: {3, 5, 6} unless the case says otherwise.
TEST(SpecimenParamsStrings, CellsOfEveryKindWithUnitsOffAndOn)
{
    // Test type 92 shares kind 25 with type 79 yet shows its area to four significant digits,
    // 7,069 instead of 7,0686.
    const KindCase cases[] = {
        {"plastics bending", 2, 2,
         [](AllSpecimenParams& p) {
             Type(p.PlasticBendingParams.Width, "10,0");
             Type(p.PlasticBendingParams.Thickness, "4 мм");  // does not parse: "-"
             Type(p.PlasticBendingParams.Distance, "64.50");
         },
         {"10,0", "-", "64.50"},
         {"10,0 мм", "-", "64.50 мм"}},
        {"adhesive shear, the overlap length missing", 3, 3,
         [](AllSpecimenParams& p) {
             Type(p.AdhesiveShearParams.OverlapWidth, "25");
             // With the length empty the area cell shows "-" too.
             Type(p.AdhesiveShearParams.OverlapLen, "");
             Type(p.AdhesiveShearParams.Thickness, "1,6");
         },
         {"25", "-", "1,6", "-"},
         {"25 мм", "-", "1,6 мм", "-"}},
        {"adhesive shear", 3, 53,
         [](AllSpecimenParams& p) {
             Type(p.AdhesiveShearParams.OverlapWidth, "25");
             // The area 312,5 is 25 × 12,5.
             Type(p.AdhesiveShearParams.OverlapLen, "12,5");
             Type(p.AdhesiveShearParams.Thickness, "1,6");
         },
         {"25", "12,5", "1,6", "312,5"},
         {"25 мм", "12,5 мм", "1,6 мм", "312,5 мм²"}},
        {"adhesive tension, a diameter below 0,1", 4, 4,
         [](AllSpecimenParams& p) {
             // Round areas are π·d²/4: a diameter of 3 gives 7,0686 in the next case, while 0,05,
             // below 0,1, shows its diameter but no area.
             Type(p.AdhesiveTensionParams.Diameter, "0,05");
             Type(p.AdhesiveTensionParams.Thickness, "0,2");
         },
         {"0,05", "0,2", "-"},
         {"0,05 мм", "0,2 мм", "-"}},
        {"adhesive tension", 4, 54, [](AllSpecimenParams& p) { Type(p.AdhesiveTensionParams.Diameter, "3"); },
         {"3", "-", "7,0686"},
         {"3 мм", "-", "7,0686 мм²"}},
        {"plastics cut, doubled area", 6, 6,
         [](AllSpecimenParams& p) {
             // 3 × 4 = 12 is shown, and test type 6 doubles it to 24 in the last column.
             Type(p.PlasticCutParams.Width, "3");
             Type(p.PlasticCutParams.Thickness, "4");
         },
         {"3", "4", "12", "24"},
         {"3 мм", "4 мм", "12 мм²", "24 мм²"}},
        {"plastics cut, sawn timber: the single area", 6, 59,
         [](AllSpecimenParams& p) {
             // Test type 59 shares the kind but keeps the single area 12 in both columns.
             Type(p.PlasticCutParams.Width, "3");
             Type(p.PlasticCutParams.Thickness, "4");
         },
         {"3", "4", "12", "12"},
         {"3 мм", "4 мм", "12 мм²", "12 мм²"}},
        {"bending", 9, 16,
         [](AllSpecimenParams& p) {
             Type(p.BendingParams.Width, "10");
             Type(p.BendingParams.Thickness, "2,25");
             // A distance of "x" fails to parse and shows "-", while the area 10 × 2,25 = 22,5
             // still shows.
             Type(p.BendingParams.Distance, "x");
         },
         {"10", "2,25", "-", "22,5"},
         {"10 мм", "2,25 мм", "-", "22,5 мм²"}},
        {"width", 12, 25, [](AllSpecimenParams& p) { Type(p.WidthParams.Width, "15,00"); }, {"15,00"}, {"15,00 мм"}},
        {"working length", 14, 28, [](AllSpecimenParams& p) { Type(p.WLenParams.WLen, "100"); }, {"100"}, {"100 мм"}},
        {"paper: one grammage in two units", 18, 80,
         [](AllSpecimenParams& p) {
             Type(p.Iso1924Params.Width, "15");
             Type(p.Iso1924Params.Thickness, "0,1");
             Type(p.Iso1924Params.WLen, "180");
             // One grammage of 80 fills two columns that carry different units, г/м² and г.
             Type(p.Iso1924Params.MassPerArea, "80");
         },
         {"15", "0,1", "180", "80", "80"},
         {"15 мм", "0,1 мм", "180 мм", "80 г/м²", "80 г"}},
        {"plastics, load away from the support", 20, 52,
         [](AllSpecimenParams& p) {
             Type(p.PlasticMethod24prParams.Width, "10");
             Type(p.PlasticMethod24prParams.Thickness, "4");
             Type(p.PlasticMethod24prParams.Distance, "64");
             Type(p.PlasticMethod24prParams.ForceDist, "");
         },
         {"10", "4", "64", "-"},
         {"10 мм", "4 мм", "64 мм", "-"}},
        {"thickness", 21, 56, [](AllSpecimenParams& p) { Type(p.ThicknessParams.Thickness, "2"); }, {"2"}, {"2 мм"}},
        {"wood shear", 22, 60,
         [](AllSpecimenParams& p) {
             Type(p.WoodShearParams.Width, "20");
             // The area is 20 × 30 = 600.
             Type(p.WoodShearParams.Len, "30");
         },
         {"20", "30", "600"},
         {"20 мм", "30 мм", "600 мм²"}},
        {"EN 205", 23, 64,
         [](AllSpecimenParams& p) {
             Type(p.En205Params.Width, "20");
             // The third column has no value set and shows "-"; the area is 20 × 10.
             Type(p.En205Params.Len, "10");
         },
         {"20", "10", "-", "200"},
         {"20 мм", "10 мм", "-", "200 мм²"}},
        {"fibre", 24, 74,
         [](AllSpecimenParams& p) {
             Type(p.FiberTensionParams.LinDensity, "0,5");
             // Linear density carries the unit текс.
             Type(p.FiberTensionParams.L0, "10");
         },
         {"0,5", "10"},
         {"0,5 текс", "10 мм"}},
        {"diameter", 25, 79, [](AllSpecimenParams& p) { Type(p.DiameterParams.Diameter, "3"); }, {"3", "7,0686"},
         {"3 мм", "7,0686 мм²"}},
        {"diameter, an area format of four digits", 25, 92,
         [](AllSpecimenParams& p) { Type(p.DiameterParams.Diameter, "3"); }, {"3", "7,069"}, {"3 мм", "7,069 мм²"}},
        {"width and length", 26, 76,
         [](AllSpecimenParams& p) {
             Type(p.WidthLengthParams.Width, "4");
             Type(p.WidthLengthParams.Length, "2,5");
         },
         {"4", "2,5", "10"},
         {"4 мм", "2,5 мм", "10 мм²"}},
        {"nail", 27, 77,
         [](AllSpecimenParams& p) {
             // Fastener 0 names a nail, and the last column repeats the nail length 20.
             p.NailWithdrawalGost10637Params.Fastener = 0;
             Type(p.NailWithdrawalGost10637Params.NailDiameter, "2");
             Type(p.NailWithdrawalGost10637Params.NailLength, "20");
             Type(p.NailWithdrawalGost10637Params.WoodScrewLength, "15");
         },
         {"Гвоздь", "2", "20", "15", "20"},
         {"Гвоздь", "2 мм", "20 мм", "15 мм", "20 мм"}},
        {"wood screw", 27, 78,
         [](AllSpecimenParams& p) {
             // Fastener 1 names a wood screw, shows no nail diameter and takes the screw length 15
             // for the last column.
             p.NailWithdrawalGost10637Params.Fastener = 1;
             Type(p.NailWithdrawalGost10637Params.NailLength, "20");
             Type(p.NailWithdrawalGost10637Params.WoodScrewLength, "15");
         },
         {"Шуруп", "-", "20", "15", "15"},
         {"Шуруп", "-", "20 мм", "15 мм", "15 мм"}},
        {"no fastener", 27, 77,
         [](AllSpecimenParams& p) {
             // With no fastener chosen, the name and each fastener-dependent column show "-"; only
             // the nail length 20 is shown.
             p.NailWithdrawalGost10637Params.Fastener = -1;
             Type(p.NailWithdrawalGost10637Params.NailLength, "20");
         },
         {"-", "-", "20", "-", "-"},
         {"-", "-", "20 мм", "-", "-"}},
        {"fibres: a count carries no unit", 13, 27, [](AllSpecimenParams& p) { Type(p.NumOfFibersParams.NumOfFibers, "12"); },
         {"12"}, {"12"}},
        {"length, width, thickness: only the width", 28, 83, [](AllSpecimenParams& p) { Type(p.LwhParams.Width, "20"); },
         {"-", "20", "-", "-x20x-", "-"},
         {"-", "20 мм", "-", "-x20x- мм", "-"}},
        {"length, width, thickness", 28, 109,
         [](AllSpecimenParams& p) {
             // The size cell joins length, width and thickness with "x", each as typed or "-" when
             // missing. The area is length × width, 100 × 20 = 2000.
             Type(p.LwhParams.Length, "100");
             Type(p.LwhParams.Width, "20");
             Type(p.LwhParams.Thickness, "4,0");
         },
         {"100", "20", "4,0", "100x20x4,0", "2000"},
         {"100 мм", "20 мм", "4,0 мм", "100x20x4,0 мм", "2000 мм²"}},
        {"laminated wood bending: width and thickness from their values", 29, 86,
         [](AllSpecimenParams& p) {
             // Width and thickness are rebuilt from their values with two decimals ("20,00",
             // "5,50"). The layer count and K carry no unit, and the area is 20 × 5,5 = 110.
             Type(p.LaminatedWoodBendingParams.Width, "20");
             Type(p.LaminatedWoodBendingParams.Thickness, "5.5");
             Type(p.LaminatedWoodBendingParams.Distance, "240");
             Type(p.LaminatedWoodBendingParams.NumOfLayers, "7");
             Type(p.LaminatedWoodBendingParams.NomThickness, "");
             Type(p.LaminatedWoodBendingParams.K, "0,8");
         },
         {"20,00", "5,50", "240", "7", "-", "0,8", "110"},
         {"20,00 мм", "5,50 мм", "240 мм", "7", "-", "0,8", "110 мм²"}},
        {"laminated wood shear", 30, 87,
         [](AllSpecimenParams& p) {
             Type(p.LaminatedWoodShearParams.Width, "25");
             Type(p.LaminatedWoodShearParams.Length, "10");
             // A layer count of "x" shows "-", while the area 25 × 10 = 250 still shows.
             Type(p.LaminatedWoodShearParams.NumOfLayers, "x");
         },
         {"25", "10", "-", "250"},
         {"25 мм", "10 мм", "-", "250 мм²"}},
        {"width and thickness", 31, 88,
         [](AllSpecimenParams& p) {
             Type(p.WtParams.Width, "10");
             Type(p.WtParams.Thickness, "0,001");  // the limit itself: an area
         },
         {"10", "0,001", "0,01"},
         {"10 мм", "0,001 мм", "0,01 мм²"}},
        {"spring", 32, 96,
         [](AllSpecimenParams& p) {
             Type(p.SpringsGost16118Params.Height, "50");
             Type(p.SpringsGost16118Params.WireDiameter, "2,5");
         },
         {"50", "2,5"},
         {"50 мм", "2,5 мм"}},
        {"roofing joint", 33, 102,
         [](AllSpecimenParams& p) {
             Type(p.ShearResistanceGost32316_1Params.Width, "50");
             // A typed "-" does not parse and shows "-" the same as a missing value.
             Type(p.ShearResistanceGost32316_1Params.GlueWidth, "-");
         },
         {"50", "-"},
         {"50 мм", "-"}},
        {"adhesion area", 35, 105,
         [](AllSpecimenParams& p) {
             Type(p.AdhesionAreaParams.Width, "50");
             // The area is 50 × 50 = 2500.
             Type(p.AdhesionAreaParams.Length, "50");
         },
         {"50", "50", "2500"},
         {"50 мм", "50 мм", "2500 мм²"}},
        {"width and length, no area", 36, 98,
         [](AllSpecimenParams& p) {
             Type(p.WlParams.Width, "10");
             // Kind 36 has no area column, so 0,001 shows only as the length.
             Type(p.WlParams.Length, "0,001");
         },
         {"10", "0,001"},
         {"10 мм", "0,001 мм"}},
        {"width, thickness, length", 37, 103,
         [](AllSpecimenParams& p) {
             Type(p.WtlParams.Width, "10");
             Type(p.WtlParams.Thickness, "3");
             // The area is width × thickness, 10 × 3 = 30, leaving out the length 150.
             Type(p.WtlParams.Length, "150");
         },
         {"10", "3", "150", "30"},
         {"10 мм", "3 мм", "150 мм", "30 мм²"}},
        {"length", 38, 112, [](AllSpecimenParams& p) { Type(p.LenParams.Length, "12"); }, {"12"}, {"12 мм"}},
        {"pin and collar", 39, 114,
         [](AllSpecimenParams& p) {
             // The area π × 12,7 × 11,05 ≈ 440,877 shows as 440,88.
             Type(p.AdhesivesShearIso10123Params.Diameter, "12,7");
             Type(p.AdhesivesShearIso10123Params.Height, "11,05");
         },
         {"12,7", "11,05", "440,88"},
         {"12,7 мм", "11,05 мм", "440,88 мм²"}},
    };
    for (const KindCase& c : cases) {
        // The test type must map to the case's kind, or the cells would come from another block;
        // ASSERT stops the loop at the first mismatch.
        ASSERT_EQ(TestTypeToSpecimenParamsKind(c.testType), c.kind) << c.what;
        const Filled filled = FillOne(c.kind, Record("a.dat", c.testType, c.fill));
        EXPECT_EQ(filled.plain, c.plain) << c.what;
        EXPECT_EQ(filled.withUnits, c.withUnits) << c.what;
    }
}

// One row per record in list order: another kind's record gives an empty row, an excluded record is
// filled like the others, and rows follow the title row.
TEST(SpecimenParamsStrings, RowsOfAMixedSeries)
{
    // Returns a fill for adhesive shear with the given overlap width and an overlap length of 10.
    const auto shear = [](const char* width) {
        return [width](AllSpecimenParams& p) {
            Type(p.AdhesiveShearParams.OverlapWidth, width);
            Type(p.AdhesiveShearParams.OverlapLen, "10");
        };
    };
    TestResultList list;
    list.Add(Record("a.dat", 3, shear("20")));
    list.Add(Record("b.dat", 25, [](AllSpecimenParams& p) { Type(p.WidthParams.Width, "99"); }));
    list.Add(Record("c.dat", 3, shear("30"), true));
    const TestResultUnits units;

    SpecimenParamsStrings s;
    s.SetKind(3, true, true);
    s.AddEmptyRow(true, false);
    s.Fill(false, list, units, false);
    // Row 0 is the title row and row 2 is the kind-12 record, so both are empty. The areas are 20
    // × 10 = 200 and 30 × 10 = 300.
    EXPECT_EQ(s.GetColumn(0)->Items(), (Cells{"", "20", "", "30"}));
    EXPECT_EQ(s.GetColumn(3)->Items(), (Cells{"", "200", "", "300"}));
    EXPECT_EQ(Row(s, 2, 4), (Cells{"", "", "", ""}));

    // clearFirst starts again from empty columns; without it each fill appends.
    s.Fill(true, list, units, true);
    // With clearFirst the title row is gone too, leaving three rows, one per record.
    EXPECT_EQ(s.GetColumn(1)->Items(), (Cells{"10 мм", "", "10 мм"}));
    s.Fill(false, list, units, true);
    // Without clearFirst a second fill appends another three rows, six in all.
    EXPECT_EQ(s.GetColumn(1)->Count(), 6);

    // An empty list adds no rows.
    s.Fill(true, TestResultList(), units, true);
    EXPECT_TRUE(s.GetColumn(0)->IsEmpty());
}

TEST(SpecimenParamsStrings, SetKindKeepsTheColumnsOfAnEarlierKindEmptyAndUnbound)
{
    TextGrid grid(12, 4);
    TestResultList list;
    list.Add(Record("a.dat", 3, [](AllSpecimenParams& p) { Type(p.AdhesiveShearParams.OverlapWidth, "20"); }));
    const TestResultUnits units;

    SpecimenParamsStrings s;
    // Kind 1 brings twelve columns, each bound to the grid column of the same number.
    s.SetKind(1, true, true);
    for (int c = 0; c < 12; ++c)
        s.BindGridColumn(c, grid, c);
    s.AddText("old", true, false);
    // Changing to kind 3, which has four columns, keeps all twelve columns and the binding count,
    // but the old text is gone.
    s.SetKind(3, true, true);
    EXPECT_EQ(s.GetKind(), 3);
    EXPECT_EQ(s.ColumnCount(), 12);
    EXPECT_EQ(s.BindingCount(), 12);
    EXPECT_EQ(s.GetCell(11, 0), "");
    s.CopyToGrid(true);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(grid.Cell(c, 0), "") << c;  // nothing bound

    // A record of the kind writes its four columns; the rest get no row. A record of another kind
    // gives an empty text in every existing column.
    s.Fill(false, list, units, false);
    list.Add(Record("b.dat", 25));
    // clearFirst drops the rows of the first fill, leaving one row per record.
    s.Fill(true, list, units, false);
    EXPECT_EQ(s.GetColumn(0)->Items(), (Cells{"20", ""}));
    EXPECT_EQ(s.GetColumn(11)->Items(), (Cells{""}));

    // Kinds without columns write empty rows into whatever columns remain.
    for (const int kind : {-1, 0, 5, 7, 8, 11, 15, 16, 17, 19, 99}) {
        s.SetKind(kind, false, false);
        s.Fill(true, list, units, true);
        EXPECT_EQ(s.GetColumn(0)->Items(), (Cells{"", ""})) << kind;
        EXPECT_EQ(s.GetColumn(11)->Items(), (Cells{"", ""})) << kind;
    }
    // Even kind -1 with both flags set keeps the twelve columns, only emptied.
    s.SetKind(-1, true, true);
    EXPECT_EQ(s.ColumnCount(), 12);
    EXPECT_TRUE(s.GetColumn(0)->IsEmpty());
}

// Set without its columns, a kind writes into the columns there are and skips the others.
TEST(SpecimenParamsStrings, AMissingColumnIsSkipped)
{
    TestResultList list;
    list.Add(Record("a.dat", 3, [](AllSpecimenParams& p) { Type(p.AdhesiveShearParams.OverlapWidth, "20"); }));
    SpecimenParamsStrings s;
    // Two columns are made by hand, and SetKind with both flags off leaves them at two rather than
    // the kind's four.
    s.SetColumnCount(2);
    s.SetKind(3, false, false);
    s.Fill(true, list, TestResultUnits(), false);
    EXPECT_EQ(s.ColumnCount(), 2);
    EXPECT_EQ(s.GetColumn(0)->Items(), (Cells{"20"}));
    // The empty overlap length shows "-" in column 1; columns 2 and 3 do not exist, so they are
    // skipped.
    EXPECT_EQ(s.GetColumn(1)->Items(), (Cells{"-"}));
}

// The shape selector of plastics compression: only the chosen shape's columns show.
TEST(SpecimenParamsStrings, PlasticCompressionShowsTheChosenShape)
{
    // Builds a fill that picks the shape and types a height of 20 and a rectangle thickness of 4
    // in every case, then adds the shape's own sizes.
    const auto compression = [](int shape, const std::function<void(PlasticCompressionSpecimenStrParams&)>& fill) {
        return [shape, fill](AllSpecimenParams& p) {
            p.PlasticCompressionParams.SpecimenShape = shape;
            Type(p.PlasticCompressionParams.H0, "20");
            Type(p.PlasticCompressionParams.RectShape.Thickness, "4");  // left over unless the rectangle is chosen
            fill(p.PlasticCompressionParams);
        };
    };
    // Column 1 describes the chosen shape in words, column 2 holds its area, and the rest hold
    // each shape's sizes, with "-" under the other shapes. The rectangle gives 4 × 7,123 = 28,492,
    // or 28,49 for test type 46. An invalid width leaves "4x" as the size text and no area.
    const KindCase cases[] = {
        {"rectangle, width invalid", 1, 9, compression(0, [](auto& b) { Type(b.RectShape.Width, "x"); }),
         {"20", "Толщина = 4 мм, Ширина не задана", "-", "-", "4", "-", "4x", "-", "-", "-", "-", "-"},
         {"20 мм", "Толщина = 4 мм, Ширина не задана", "-", "-", "4 мм", "-", "4x мм", "-", "-", "-", "-", "-"}},
        {"rectangle", 1, 33, compression(0, [](auto& b) { Type(b.RectShape.Width, "7,123"); }),
         {"20", "Толщина = 4 мм, Ширина = 7,123 мм", "28,492", "-", "4", "7,123", "4x7,123", "-", "-", "-", "-", "-"},
         {"20 мм", "Толщина = 4 мм, Ширина = 7,123 мм", "28,492 мм²", "-", "4 мм", "7,123 мм", "4x7,123 мм", "-",
          "-", "-", "-", "-"}},
        {"rectangle, four significant digits", 1, 46, compression(0, [](auto& b) { Type(b.RectShape.Width, "7,123"); }),
         {"20", "Толщина = 4 мм, Ширина = 7,123 мм", "28,49", "-", "4", "7,123", "4x7,123", "-", "-", "-", "-", "-"},
         {"20 мм", "Толщина = 4 мм, Ширина = 7,123 мм", "28,49 мм²", "-", "4 мм", "7,123 мм", "4x7,123 мм", "-",
          "-", "-", "-", "-"}},
        {"circle with a rectangle left over", 1, 9, compression(1, [](auto& b) { Type(b.RoundShape.Diameter, "3"); }),
         {"20", "Диаметр = 3 мм", "7,0686", "3", "-", "-", "-", "-", "-", "-", "-", "-"},
         {"20 мм", "Диаметр = 3 мм", "7,0686 мм²", "3 мм", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {"pipe", 1, 9,
         compression(2,
                     [](auto& b) {
                         // The pipe area is π·(20² − 16²)/4 = 36π ≈ 113,1, with the inner diameter
                         // 20 − 2·2 = 16.
                         Type(b.PipeShape.Diameter, "20");
                         Type(b.PipeShape.Thickness, "2");
                     }),
         {"20", "Внешний диаметр = 20 мм, Толщина стенки = 2 мм", "113,1", "-", "-", "-", "-", "20", "2", "-", "-",
          "-"},
         {"20 мм", "Внешний диаметр = 20 мм, Толщина стенки = 2 мм", "113,1 мм²", "-", "-", "-", "-", "20 мм", "2 мм",
          "-", "-", "-"}},
        {"ring", 1, 9,
         compression(3,
                     [](auto& b) {
                         Type(b.RingShape.DiameterOut, "30");
                         // An empty inner diameter is named as not set in the description and
                         // gives no area.
                         Type(b.RingShape.DiameterIn, "");
                     }),
         {"20", "Внешний диаметр = 30 мм, Внутренний диаметр не задан", "-", "-", "-", "-", "-", "-", "-", "30", "-",
          "-"},
         {"20 мм", "Внешний диаметр = 30 мм, Внутренний диаметр не задан", "-", "-", "-", "-", "-", "-", "-", "30 мм",
          "-", "-"}},
        {"section", 1, 9, compression(4, [](auto& b) { Type(b.SectionShape.Area, "12,50"); }),
         {"20", "-", "12,5", "-", "-", "-", "-", "-", "-", "-", "-", "12,5"},
         {"20 мм", "-", "12,5 мм²", "-", "-", "-", "-", "-", "-", "-", "-", "12,5 мм²"}},
        {"section below its limit: the value, but no area", 1, 9, compression(4, [](auto& b) { Type(b.SectionShape.Area, "0,001"); }),
         {"20", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "0,001"},
         {"20 мм", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "0,001 мм²"}},
        {"no shape", 1, 9, compression(-1, [](auto& b) { Type(b.RoundShape.Diameter, "3"); }),
         {"20", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"},
         {"20 мм", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    // A section area typed as "12,50" shows as 12,5 in both the area column and its own column.
    // 0,001 is below the limit and appears only in its own column. With no shape only the height
    // shows, though a diameter is typed.
    for (const KindCase& c : cases) {
        const Filled filled = FillOne(c.kind, Record("a.dat", c.testType, c.fill));
        EXPECT_EQ(filled.plain, c.plain) << c.what;
        EXPECT_EQ(filled.withUnits, c.withUnits) << c.what;
    }
}

// The density type of nonwovens decides which density shows; its name is never "-".
TEST(SpecimenParamsStrings, NonwovensShowTheDensityOfTheirType)
{
    // Builds a fill with every size typed, so only DensityType decides what shows.
    const auto nonwoven = [](int type) {
        return [type](AllSpecimenParams& p) {
            auto& b = p.TensionGostR53226Params;
            b.DensityType = type;
            Type(b.WLen, "100");
            Type(b.Width, "50");
            Type(b.K, "0,95");
            Type(b.SurfDensity, "150");
            Type(b.NumOfFibers, "10");
            Type(b.LinDensity, "5");
        };
    };
    // Type 1 shows the surface density; type 2 shows the fibre count and the linear density. K
    // carries no unit, and an unknown type gets an empty name.
    const KindCase cases[] = {
        {"none", 10, 23, nonwoven(0), {"100", "50", "0,95", "Не задана", "-", "-", "-"},
         {"100 мм", "50 мм", "0,95", "Не задана", "-", "-", "-"}},
        {"surface", 10, 23, nonwoven(1), {"100", "50", "0,95", "Поверхностная", "150", "-", "-"},
         {"100 мм", "50 мм", "0,95", "Поверхностная", "150 г/м²", "-", "-"}},
        {"linear", 10, 23, nonwoven(2), {"100", "50", "0,95", "Линейная", "-", "10", "5"},
         {"100 мм", "50 мм", "0,95", "Линейная", "-", "10", "5 текс"}},
        {"unknown", 10, 23, nonwoven(-1), {"100", "50", "0,95", "", "-", "-", "-"},
         {"100 мм", "50 мм", "0,95", "", "-", "-", "-"}},
    };
    for (const KindCase& c : cases) {
        const Filled filled = FillOne(c.kind, Record("a.dat", c.testType, c.fill));
        EXPECT_EQ(filled.plain, c.plain) << c.what;
        EXPECT_EQ(filled.withUnits, c.withUnits) << c.what;
    }
}

// The method of adhesion to the base decides between the diameter and width and length.
TEST(SpecimenParamsStrings, AdhesionToTheBaseShowsTheSizesOfItsMethod)
{
    const auto adhesion = [](int method) {
        return [method](AllSpecimenParams& p) {
            auto& b = p.AdhesionToBaseGost26589Params;
            // Diameter, width and length are all typed, so only the method decides which of them
            // show.
            b.Method = method;
            Type(b.Diameter, "10");
            Type(b.Width, "5");
            Type(b.Length, "8");
        };
    };
    // Method A's area is π·10²/4 ≈ 78,54 and method B's is 5 × 8 = 40; with no method every cell
    // shows "-".
    const KindCase cases[] = {
        {"A", 34, 104, adhesion(0), {"Метод А", "10", "-", "-", "78,54"}, {"Метод А", "10 мм", "-", "-", "78,54 мм²"}},
        {"B", 34, 104, adhesion(1), {"Метод Б", "-", "5", "8", "40"}, {"Метод Б", "-", "5 мм", "8 мм", "40 мм²"}},
        {"none", 34, 104, adhesion(-1), {"-", "-", "-", "-", "-"}, {"-", "-", "-", "-", "-"}},
    };
    for (const KindCase& c : cases) {
        const Filled filled = FillOne(c.kind, Record("a.dat", c.testType, c.fill));
        EXPECT_EQ(filled.plain, c.plain) << c.what;
        EXPECT_EQ(filled.withUnits, c.withUnits) << c.what;
    }
}

TEST(SpecimenParamsStrings, CommonValueOfTheIncludedRecords)
{
    const auto width = [](const char* text) {
        return [text](AllSpecimenParams& p) { Type(p.WidthParams.Width, text); };
    };
    const TestResultUnits units;
    // Builds the kind-12 columns with units, then asks for the common text of a column; the store
    // is rebuilt on each call.
    const auto common = [&](const TestResultList& list, int col) {
        SpecimenParamsStrings s;
        s.SetKind(12, true, true);
        s.AddEmptyRow(true, false);
        s.Fill(false, list, units, true);
        return s.GetCommonValue(list, col);
    };

    TestResultList list;
    // An empty list has no common value.
    EXPECT_EQ(common(list, 0), "");
    list.Add(Record("a.dat", 25, width("10")));
    list.Add(Record("b.dat", 25, width("10")));
    // The excluded "10,0" is left out, so the two included "10" give "10 мм", the text with its
    // unit.
    list.Add(Record("c.dat", 25, width("10,0"), true));
    EXPECT_EQ(common(list, 0), "10 мм");
    EXPECT_EQ(common(list, 1), "");  // no such column
    list.SetExcluded(2, false);
    EXPECT_EQ(common(list, 0), "");  // compared exactly: "10,0" is not "10"
    list.SetAllExcluded(true);
    EXPECT_EQ(common(list, 0), "");  // nothing included

    TestResultList missing;
    missing.Add(Record("a.dat", 25, width("")));
    missing.Add(Record("b.dat", 25, width("x")));
    // Two records that both show "-" share that text as their common value.
    EXPECT_EQ(common(missing, 0), "-");
}

// The report asks for common values while it walks the list with the list's own position.
TEST(SpecimenParamsStrings, CommonValueLeavesTheListsWalkAlone)
{
    TestResultList list;
    list.Add(Record("a.dat", 25, [](AllSpecimenParams& p) { Type(p.WidthParams.Width, "10"); }));
    list.Add(Record("b.dat", 25, [](AllSpecimenParams& p) { Type(p.WidthParams.Width, "10"); }));
    SpecimenParamsStrings s;
    s.SetKind(12, true, true);
    s.AddEmptyRow(true, false);
    s.Fill(false, list, TestResultUnits(), false);
    // First sets the list's own position to the first record.
    ASSERT_NE(list.First(), nullptr);
    EXPECT_EQ(s.GetCommonValue(list, 0), "10");
    // Next still gives the second record, so GetCommonValue did not move the list's position.
    const TestResult_2* second = list.Next();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FileName, "b.dat");
}

// The series window's order for one grid build: the sizes reach the grid below its title row.
TEST(SpecimenParamsStrings, OneGridBuild)
{
    TestResultList list;
    list.Add(Record("a.dat", 3, [](AllSpecimenParams& p) {
        Type(p.AdhesiveShearParams.OverlapWidth, "25");
        Type(p.AdhesiveShearParams.OverlapLen, "12,5");
        Type(p.AdhesiveShearParams.Thickness, "1,6");
    }));
    list.Add(Record("b.dat", 25));
    TextGrid grid(6, 4);
    grid.SetCell(2, 0, "Ширина");
    grid.SetCell(5, 0, "Площадь");
    SpecimenParamsStrings s;
    s.SetKind(3, true, true);
    // Store column 0 goes to grid column 2, and store column 3, the area, goes to grid column 5.
    s.BindGridColumn(0, grid, 2);
    s.BindGridColumn(3, grid, 5);
    // ClearColumns empties the store columns before the title row is added.
    s.ClearColumns();
    s.AddEmptyRow(true, false);
    s.Fill(false, list, TestResultUnits(), true);
    s.CopyToGrid(true);
    // Clearing empties the title cells too; the grid's rule stores the empty title text as a blank.
    EXPECT_EQ(grid.Cell(2, 0), " ");
    EXPECT_EQ(grid.Cell(2, 1), "25 мм");
    // The second record is of kind 12, so its empty cell reaches the grid as a blank too.
    EXPECT_EQ(grid.Cell(2, 2), " ");
    EXPECT_EQ(grid.Cell(5, 1), "312,5 мм²");
    EXPECT_EQ(grid.Cell(3, 1), "");  // column 1 is not shown
    // The unbound column still holds its text in the store.
    EXPECT_EQ(s.GetCell(1, 1), "12,5 мм");
}

}  // namespace
