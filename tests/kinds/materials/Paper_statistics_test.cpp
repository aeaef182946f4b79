/*
 * Tests the paper statistics of the ISO 1924 kinds and of kind 21. It checks what GetValue reads
 * by index and which tests enter each block once excluded records and a name filter apply. It also
 * checks the text of each series cell in its unit and number format. One list is passed through
 * StatisticsRows under two test types to show that the breaking length changes its unit by type.
 * Kinds 23 and 24 are checked to have no coefficient-of-variation row. Paper1 and Paper23 build
 * records with only the fields these checks need.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/Statistics_families.h"
#include "kinds/materials/Iso1924_1_stat_data.h"
#include "results/statistics/Test_result_filter.h"
#include "support/Statistics_rows.h"

namespace {

// Passes every test but the named one.
class AllBut final : public ITestResultFilter {
public:
    explicit AllBut(std::string name) : name_(std::move(name)) {}
    bool Accept(const TestResult_2* test) const override { return test->FileName != name_; }

private:
    std::string name_;
};

// A paper test of ISO 1924-1 with the maximum F at tick 10 (deformation 1,5 mm) and the values of
// the record as given.
TestResult_2 Paper1(const char* name, int type, float force, int strainMode, float breakingLength)
{
    // Strength is stored as force / 15 and the index as force / 1.2; stretch is stored only when
    // strainMode is 1.
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    t.StartConfig.StrainMeasMode = strainMode;
    Iso1924_1Result& r = t.Result.Iso1924_1;
    r.MaxForcePoint.Set({10, force, 3, 1.5f});
    r.TensileStrength.Set(force / 15);
    r.BreakingLength.Set(breakingLength);
    r.TensileIndex.Set(force / 1.2f);
    if (strainMode == 1)
        r.Stretch.Set(1.5f);
    return t;
}

TEST(Iso1924_1Statistics, DeformationOnlyWithStrainBeforeTheStopAndBreakingLengthByTestType)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    // A, b and c enter the series. D is excluded and e is filtered out, so their forces of 1000
    // and 2000 N never reach a mean.
    list.Add(Paper1("a.dat", 80, 100, 1, 8.503401f));
    list.Add(Paper1("b.dat", 80, 110, 0, 8.503401f));  // no strain: every column but the deformation
    TestResult_2 stopped = Paper1("c.dat", 80, 120, 1, 8.503401f);
    const TestPoint_2 stop{5, 50, 1, 0.5f};
    stopped.Result.SetStrainStopPoint(&stop);  // the maximum lies after it
    list.Add(stopped);
    TestResult_2 excluded = Paper1("d.dat", 80, 1000, 1, 1);
    excluded.Excluded = true;
    list.Add(excluded);
    list.Add(Paper1("e.dat", 80, 2000, 1, 1));
    const AllBut filter("e.dat");
    list.Filter = &filter;

    // The same list serves both test types; only the breaking-length cell differs between them.
    for (int type : {80, 35}) {
        SCOPED_TRACE(type);
        const StatisticsRows rows(list, type, 22);
        ASSERT_EQ(rows.Slots(), 10);
        const TestResultStatistics& statistics = rows.statistics;
        EXPECT_EQ(statistics.Block(22, 0)->Count(), 3);
        // Block 1 counts a alone: b has no strain, and the maximum of c lies after its stop at
        // tick 5.
        EXPECT_EQ(statistics.Block(22, 1)->Count(), 1);  // a alone
        EXPECT_EQ(statistics.Block(22, 2)->Count(), 2);  // a and c: the stretch follows its own flag
        EXPECT_EQ(statistics.Block(22, 4)->Count(), 0);  // no stress stored
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(rows.Rows(slot), 4) << slot;
        EXPECT_EQ(rows.Cell(0, 0), "Среднее значение");
        EXPECT_EQ(rows.Cell(1, 0), "");
        EXPECT_EQ(rows.Cell(3, 0), "110");  // (100 + 110 + 120) / 3
        EXPECT_EQ(rows.Cell(3, 1), "120 Н");
        EXPECT_EQ(rows.Cell(4, 1), "1,5 мм");
        EXPECT_EQ(rows.Cell(5, 1), "1,5 %");
        EXPECT_EQ(rows.Cell(7, 1), "");  // no stress in the whole series
        // 8.503401 km: type 80 in metres to tens (8503.4 -> 8500), type 35 in km to 3 digits.
        EXPECT_EQ(rows.Cell(8, 1), type == 80 ? "8500 м" : "8,5 км");
        EXPECT_EQ(rows.Cell(0, 2), "Коэф. вариации, %");
        // Forces 100, 110, 120: s = 10, Cv = 10 / 110 = 9,09 %.
        EXPECT_EQ(rows.Cell(3, 2), "9,09");
        EXPECT_EQ(rows.Cell(4, 2), "");  // one value
        EXPECT_EQ(rows.Cell(0, 3), "Коэф. вариации СЗ, %");
        // Relative standard error 9.09 / √3 = 5,25 %.
        EXPECT_EQ(rows.Cell(3, 3), "5,25");
    }
}

TEST(Iso1924_1StatData, ValuesByIndex)
{
    // Indexes 0 to 6 give the force, the deformation of 1.5 at the maximum, the stretch, the
    // strength 100 / 15, the stress 66, the breaking length and the index 100 / 1.2; 7 and -1 are
    // outside the range.
    const Iso1924_1StatData source(nullptr, 0);
    TestResult_2 t = Paper1("a.dat", 35, 100, 1, 8.5f);
    t.Result.Iso1924_1.TensileStress.Set(66);
    const float expected[] = {100, 1.5f, 1.5f, 100.0f / 15, 66, 8.5f, 100 / 1.2f};
    for (int i = 0; i < 7; ++i) {
        float v = -1;
        ASSERT_TRUE(source.GetValue(t, v, i)) << i;
        EXPECT_EQ(v, expected[i]) << i;
    }
    float v = 0;
    EXPECT_FALSE(source.GetValue(t, v, 7));
    EXPECT_FALSE(source.GetValue(t, v, -1));
}

TestResult_2 Paper23(const char* name, int type, float force, float work)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    // Type 36 fills the ISO 1924-2 result, and any other type fills the ISO 1924-3 result, which
    // also gets a tensile stiffness.
    if (type == 36) {
        t.Result.Iso1924_2.MaxForcePoint.Set({10, force, 0, 1});
        t.Result.Iso1924_2.Work.Set(work);
    } else {
        t.Result.Iso1924_3.MaxForcePoint.Set({10, force, 0, 1});
        t.Result.Iso1924_3.Work.Set(work);
        t.Result.Iso1924_3.TensileStiffness.Set(1333.3333f);
    }
    return t;
}

TEST(Iso1924_2And3Statistics, RowsAndNoCoefficientOfVariationRowOfTheirOwn)
{
    RegisterStatisticsFamilies();
    struct Case {
        int type;
        int kind;
        int columns;
    };
    // Kind 23 has 13 slots and kind 24 has 15.
    const Case cases[] = {{36, 23, 13}, {37, 24, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestResultList list;
        list.Add(Paper23("a.dat", c.type, 100, 100));
        list.Add(Paper23("b.dat", c.type, 120, 200));
        TestResult_2 excluded = Paper23("c.dat", c.type, 1, 1);
        excluded.Excluded = true;
        list.Add(excluded);
        // C is excluded, so blocks 0 and 5 count a and b. Block 1 counts none because no
        // deformation is stored.
        const StatisticsRows rows(list, c.type, c.kind);
        ASSERT_EQ(rows.Slots(), c.columns);
        EXPECT_EQ(rows.statistics.Block(c.kind, 0)->Count(), 2);
        EXPECT_EQ(rows.statistics.Block(c.kind, 5)->Count(), 2);
        EXPECT_EQ(rows.statistics.Block(c.kind, 1)->Count(), 0);
        EXPECT_EQ(rows.Cell(0, 1), "Максимум");
        EXPECT_EQ(rows.Cell(3, 1), "120 Н");
        EXPECT_EQ(rows.Cell(8, 1), "200 мДж");  // 200 N·mm
        if (c.type == 37) {
            EXPECT_EQ(rows.Cell(12, 1), "1330 кН/м");  // 1333.3 N/mm to 3 digits
        }
        for (int column = 0; column < c.columns; ++column)
            EXPECT_EQ(rows.Cell(column, 2), "") << column;  // no row of the coefficient of variation
    }
}

TEST(Iso1924Statistics, EachColumnInItsUnitAndFormat)
{
    // One test per kind; the maximum row carries the units. (3, p, d): p significant digits, at
    // most d decimals. Work in N·mm is shown in mJ (1 N·mm = 1 mJ).
    RegisterStatisticsFamilies();
    struct Case {
        int type;
        int kind;
        std::vector<float> values;  // by value index
        std::vector<std::string> cells;  // columns 3 on
    };
    // The same stretch of 1.4567 shows as 1,5 % for kinds 22 and 23 but as 1,46 % for kind 24;
    // 13333.333 MPa has 3 significant digits, giving 13300 МПа.
    const Case cases[] = {
        {35, 22, {100, 1.4567f, 1.4567f, 6.6666665f, 66.666667f, 8.503401f, 83.333336f},
         {"100 Н", "1,457 мм", "1,5 %", "6,67 кН/м", "67 МПа", "8,5 км", "83,3 Н·м/г"}},
        {36, 23, {100, 1.4567f, 1.4567f, 6.6666665f, 83.333336f, 110.6275f, 73.7417f, 921.77f, 200, 13333.333f},
         {"100 Н", "1,457 мм", "1,5 %", "6,67 кН/м", "83,3 Н·м/г", "111 мДж", "73,7 Дж/м²", "922 мДж/г",
          "200 Н/мм", "13300 МПа"}},
        {37, 24,
         {100, 1.4567f, 1.4567f, 6.6666665f, 83.33333f, 110.6275f, 73.7417f, 921.77f, 200, 1333.3333f, 16.666666f,
          13333.333f},
         {"100 Н", "1,457 мм", "1,46 %", "6,67 кН/м", "83,3 кН·м/кг", "111 мДж", "73,7 Дж/м²", "922 Дж/кг",
          "200 Н/мм", "1330 кН/м", "16,7 МН·м/кг", "13300 МПа"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestResult_2 t;
        t.FileName = "a.dat";
        t.StartConfig.TestTypeId = c.type;
        t.StartConfig.StrainMeasMode = 1;
        const std::vector<float>& v = c.values;
        // The maximum point takes the force v[0] at tick 10 with the deformation v[1].
        const TestPoint_2 max{10, v[0], 3, v[1]};
        if (c.kind == 22) {
            Iso1924_1Result& r = t.Result.Iso1924_1;
            r.MaxForcePoint.Set(max);
            // Kind 22 starts its fields at v[2], because v[1] is already the deformation of the
            // maximum. Kinds 23 and 24 start at v[1], so their elongation receives the same
            // 1.4567.
            OptionalValue* values[] = {&r.Stretch, &r.TensileStrength, &r.TensileStress, &r.BreakingLength,
                                       &r.TensileIndex};
            for (int i = 0; i < 5; ++i)
                values[i]->Set(v[static_cast<std::size_t>(i) + 2]);
        } else if (c.kind == 23) {
            Iso1924_2Result& r = t.Result.Iso1924_2;
            r.MaxForcePoint.Set(max);
            OptionalValue* values[] = {&r.Elongation, &r.Stretch, &r.TensileStrength, &r.TensileIndex, &r.Work,
                                       &r.TensileEnergyAbsorption, &r.TensileEnergyAbsorptionIndex, &r.MaxSlope,
                                       &r.Modulus};
            for (int i = 0; i < 9; ++i)
                values[i]->Set(v[static_cast<std::size_t>(i) + 1]);
        } else {
            Iso1924_3Result& r = t.Result.Iso1924_3;
            r.MaxForcePoint.Set(max);
            OptionalValue* values[] = {&r.Elongation, &r.Stretch, &r.TensileStrength, &r.TensileIndex, &r.Work,
                                       &r.TensileEnergyAbsorption, &r.TensileEnergyAbsorptionIndex, &r.MaxSlope,
                                       &r.TensileStiffness, &r.TensileStiffnessIndex, &r.Modulus};
            for (int i = 0; i < 11; ++i)
                values[i]->Set(v[static_cast<std::size_t>(i) + 1]);
        }
        TestResultList list;
        list.Add(t);
        const StatisticsRows rows(list, c.type, c.kind);
        // The slot count is the 3 leading slots plus one for each expected cell.
        ASSERT_EQ(rows.Slots(), 3 + static_cast<int>(c.cells.size()));
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(rows.Cell(3 + static_cast<int>(i), 1), c.cells[i]) << "column " << 3 + i;
    }
}

TEST(Finat10Statistics, ReleaseForceInNewtonsPerMetre)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
        TestResult_2 t;
        t.FileName = name;
        t.StartConfig.TestTypeId = 34;
        t.Result.Finat10.MaxForcePoint.Set({3, 25, 0, 0});
        if (name[0] == 'c')
            t.Result.Finat10.ReleaseForcePerWidth.Set(0.5f);  // 25 N over 50 mm; blank widths elsewhere
        list.Add(t);
    }
    // Three tests of 25 N each; only c stores a release force per width. Block 0 therefore counts
    // 3 and block 1 counts 1, and 0.5 N/mm is shown as 500 Н/м.
    const StatisticsRows rows(list, 34, 21);
    ASSERT_EQ(rows.Slots(), 5);
    EXPECT_EQ(rows.statistics.Block(21, 0)->Count(), 3);
    EXPECT_EQ(rows.statistics.Block(21, 1)->Count(), 1);
    EXPECT_EQ(rows.Cell(3, 1), "25 Н");
    EXPECT_EQ(rows.Cell(4, 1), "500 Н/м");
}

}  // namespace
