/*
 * Checks the statistics sources of three plastics kinds: compression under GOST 4651 (type 46),
 * bending under GOST 4648 (type 51) and method 24pr (type 52). Each test builds result records by
 * hand and asks the kind's stat data for numbered values with GetValue and for the sizes text with
 * GetText. It then calls RegisterStatisticsFamilies, passes a TestResultList to StatisticsRows and
 * checks the formatted cells. In those tables slot 3 holds value index 0, so value index i sits in
 * slot 3 + i, and rows 0 to 3 are the mean, the maximum with its unit, the coefficient of
 * variation and the relative standard error.
 */
#include <gtest/gtest.h>

#include "kinds/Statistics_families.h"
#include "kinds/plastics/Plastic_bending_gost4648_stat_data.h"
#include "kinds/plastics/Plastic_compr_gost4651_stat_data.h"
#include "kinds/plastics/Plastic_method24pr_stat_data.h"
#include "results/records/Test_result_2.h"
#include "support/Statistics_rows.h"

namespace {

// GOST 4651 test A: Fmax 6000 N at 6 mm (position 12), 60 MPa, offset 0,1234 %, εд 25 %, E 2000,
// break 5000 N at 8 mm. Test B: Fmax 5000 N after its strain stop, 50 MPa, no break.
TestResult_2 ComprA()
{
    TestResult_2 t;
    t.FileName = "a.dat";
    t.StartConfig.TestTypeId = 46;
    t.StartConfig.StrainMeasMode = 1;
    PlasticComprGost4651Result& r = t.Result.PlasticComprGost4651;
    // The point holds force 6000, position 12 and deformation 6, which value indices 0, 2 and 1
    // return.
    r.MaxForcePoint.Set({235, 6000, 12, 6});
    r.StrengthAtMax.Set(60);
    r.Modulus.Set(2000);
    r.CalcStrParams.YieldPlasticOffset.Text = "0,1234";
    r.CalcStrParams.Ed.Text = "25";
    // Parse must follow the Text assignments, or indices 20 and 29 would not yield 0.1234 and 25.
    r.CalcStrParams.Parse();
    const TestPoint_2 brk{275, 5000, 16, 8};
    t.Result.SetBreakPoint(&brk);
    PlasticCompressionSpecimenStrParams& s = t.SpecimenParams.PlasticCompressionParams;
    s.SpecimenShape = 0;
    s.RectShape.Thickness.Text = "10";
    s.RectShape.Width.Text = "4";
    s.H0.Text = "20";
    // The sizes text at index 34 is built from these parsed fields, with shape 0 giving thickness,
    // width and height.
    s.Parse();
    return t;
}

TestResult_2 ComprB()
{
    TestResult_2 t;
    t.FileName = "b.dat";
    t.StartConfig.TestTypeId = 46;
    t.StartConfig.StrainMeasMode = 1;
    PlasticComprGost4651Result& r = t.Result.PlasticComprGost4651;
    r.MaxForcePoint.Set({200, 5000, 10, 5});
    r.StrengthAtMax.Set(50);
    // The stop at deformation 2 comes before the maximum at 5, so B's deformation at maximum
    // (index 1) is refused while its position (index 2) still counts.
    const TestPoint_2 stop{100, 3000, 4, 2};
    t.Result.SetStrainStopPoint(&stop);
    return t;
}

TEST(PlasticComprGost4651StatData, ValuesAndSizes)
{
    const PlasticComprGost4651StatData source(nullptr, 0);
    struct Case {
        int index;
        bool a;
        float aValue;
        bool b;
    };
    // Index 14 fails for both records because neither has a yield point; 34 is the sizes text, not
    // a number; -1 is out of range.
    const Case cases[] = {
        {0, true, 6000, true}, {1, true, 6, false},   {2, true, 12, true},   {3, true, 60, true},
        {7, true, 5000, false}, {8, true, 8, false},  {9, true, 16, false},  {14, false, 0, false},
        {20, true, 0.1234f, false}, {29, true, 25, false}, {33, true, 2000, false}, {34, false, 0, false},
        {-1, false, 0, false},
    };
    const TestResult_2 a = ComprA();
    const TestResult_2 b = ComprB();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        float v = -1;
        EXPECT_EQ(source.GetValue(a, v, c.index), c.a);
        if (c.a) {
            EXPECT_FLOAT_EQ(v, c.aValue);
        }
        EXPECT_EQ(source.GetValue(b, v, c.index), c.b);
    }
    std::string text = "x";
    // A numeric index makes GetText fail and leaves the string untouched.
    EXPECT_FALSE(PlasticComprGost4651StatData::GetText(a, text, 33));
    EXPECT_EQ(text, "x");
    ASSERT_TRUE(PlasticComprGost4651StatData::GetText(a, text, 34));
    EXPECT_EQ(text, "Толщина = 10 мм; Ширина = 4 мм; Высота = 20 мм");
    TestResult_2 section = a;
    PlasticCompressionSpecimenStrParams& s = section.SpecimenParams.PlasticCompressionParams;
    // Shape 4 describes the section by its area alone, so the cleared height drops out of the
    // text.
    s.SpecimenShape = 4;
    s.SectionShape.Area.Text = "50";
    s.H0.Text = "";
    s.Parse();
    ASSERT_TRUE(PlasticComprGost4651StatData::GetText(section, text, 34));
    EXPECT_EQ(text, "Сечение = 50 мм²");
    // B parsed no sizes, so GetText succeeds with an empty string.
    ASSERT_TRUE(PlasticComprGost4651StatData::GetText(ComprB(), text, 34));
    EXPECT_EQ(text, "");
}

TEST(PlasticComprGost4651Statistics, RowsAsTexts)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(ComprA());
    list.Add(ComprB());
    TestResult_2 excluded = ComprA();
    excluded.FileName = "c.dat";
    excluded.Excluded = true;
    list.Add(excluded);
    // The third argument is the first key passed to Block, and the excluded c.dat must not reach
    // any block.
    const StatisticsRows rows(list, 46, 25);
    // 38 slots are the 3 leading columns plus value indices 0 to 34.
    ASSERT_EQ(rows.Slots(), 38);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    EXPECT_EQ(rows.statistics.Block(25, 1)->Count(), 1);  // B's deformation lies after its stop
    EXPECT_EQ(rows.Cell(0, 0), "Среднее значение");
    // (6000 + 5000) / 2 = 5500; the excluded copy of A is left out of the mean.
    EXPECT_EQ(rows.Cell(3, 0), "5500");
    EXPECT_EQ(rows.Cell(3, 1), "6000 Н");
    // Slot 6 is index 3, the strength: (60 + 50) / 2 = 55.
    EXPECT_EQ(rows.Cell(6, 0), "55");
    EXPECT_EQ(rows.Cell(3 + 20, 0), "0,1234");  // the offset: 4 significant digits, not 3 decimals
    EXPECT_EQ(rows.Cell(3 + 29, 1), "25 %");
    EXPECT_EQ(rows.Cell(3 + 14, 0), "");     // no yield point
    EXPECT_EQ(rows.Cell(3, 2), "");          // no row of the coefficient of variation: an empty row
    EXPECT_EQ(rows.Cell(0, 3), "Коэф. вариации СЗ, %");
    EXPECT_FALSE(rows.Cell(3, 3).empty());   // the relative standard error of Fmax
    EXPECT_EQ(rows.Cell(37, 0), "");         // the sizes column
}

// GOST 4648: A three-point with a set-deflection point, B without deflection measurement.
TEST(PlasticBendingStatistics, Gost4648ValuesAndRows)
{
    TestResult_2 a;
    a.StartConfig.TestTypeId = 51;
    a.StartConfig.StrainMeasMode = 1;
    PlasticBendingGost4648Result& ra = a.Result.PlasticBendingGost4648;
    ra.MaxForcePoint.Set({80, 500, 16, 8});
    ra.StressAtMax.Set(300);
    ra.SetDeflection.Set(6);
    ra.SetDeflectionPoint.Set({60, 450, 12, 6});
    ra.Modulus.Set(10240);
    TestResult_2 b = a;
    b.FileName = "b.dat";
    b.StartConfig.StrainMeasMode = 0;
    PlasticBendingGost4648Result& rb = b.Result.PlasticBendingGost4648;
    rb.MaxForcePoint.Set({80, 400, 14, 7});
    rb.StressAtMax.Set(240);
    rb.SetDeflectionPoint = OptionalPoint4();
    rb.Modulus = OptionalValue();

    const PlasticBendingGost4648StatData source(nullptr, 0);
    float v = 0;
    // Index 1 is the deformation at maximum force, 8 here.
    EXPECT_TRUE(source.GetValue(a, v, 1));
    EXPECT_FLOAT_EQ(v, 8);
    EXPECT_FALSE(source.GetValue(b, v, 1));  // no deflection measured
    EXPECT_TRUE(source.GetValue(b, v, 2));
    // Index 12 needs the set-deflection point, which B's record has cleared.
    EXPECT_FALSE(source.GetValue(b, v, 12));
    EXPECT_TRUE(source.GetValue(b, v, 13));  // the set deflection itself counts
    // 26 slots mean indices 0 to 22, so 23 is out of range.
    EXPECT_FALSE(source.GetValue(a, v, 23));

    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(a);
    list.Add(b);
    const StatisticsRows rows(list, 51, 28);
    ASSERT_EQ(rows.Slots(), 26);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    // Only A has a set-deflection point, while both records carry the set deflection (index 13).
    EXPECT_EQ(rows.statistics.Block(28, 12)->Count(), 1);
    EXPECT_EQ(rows.statistics.Block(28, 13)->Count(), 2);
    // Slot 3 is Fmax: (500 + 400) / 2 = 450; slot 6 row 1 is the larger σ, 300.
    EXPECT_EQ(rows.Cell(3, 0), "450");
    EXPECT_EQ(rows.Cell(6, 1), "300 МПа");
    EXPECT_EQ(rows.Cell(0, 2), "Коэф. вариации, %");
    EXPECT_FALSE(rows.Cell(3, 2).empty());
    EXPECT_EQ(rows.Cell(3 + 22, 2), "");  // one modulus has no variation
}

// Method 24pr: nine values; no row of the coefficient of variation of its own (an empty row).
TEST(PlasticBendingStatistics, Method24prValuesAndRows)
{
    TestResult_2 a;
    a.StartConfig.TestTypeId = 52;
    a.StartConfig.StrainMeasMode = 1;
    PlasticMethod24prResult& r = a.Result.PlasticMethod24pr;
    r.MaxForcePoint.Set({80, 500, 16, 8});
    r.StrengthAtMax.Set(375);
    r.Modulus.Set(19200);
    const TestPoint_2 brk{100, 450, 20, 10};
    a.Result.SetBreakPoint(&brk);
    const PlasticMethod24prStatData source(nullptr, 0);
    struct Case {
        int index;
        bool valid;
        float value;
    };
    // Index 7 fails though A has a break point, and index 9 lies past the nine values 0 to 8.
    for (const Case& c : {Case{0, true, 500}, Case{1, true, 8}, Case{3, true, 375}, Case{4, true, 450},
                          Case{5, true, 10}, Case{6, true, 20}, Case{7, false, 0}, Case{8, true, 19200},
                          Case{9, false, 0}}) {
        float v = -1;
        EXPECT_EQ(source.GetValue(a, v, c.index), c.valid) << c.index;
        if (c.valid) {
            EXPECT_FLOAT_EQ(v, c.value) << c.index;
        }
    }
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(a);
    const StatisticsRows rows(list, 52, 29);
    // 12 slots are 3 leading columns plus the nine values, so slot 11 is the modulus at index 8.
    ASSERT_EQ(rows.Slots(), 12);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    EXPECT_EQ(rows.Cell(11, 0), "19200");
    EXPECT_EQ(rows.Cell(0, 2), "");
}

}  // namespace
