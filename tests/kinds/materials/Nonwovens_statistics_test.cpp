/*
 * Tests the nonwoven statistics of the GOST R 53226 kinds and of fibre tension. One part reads
 * values directly by index through GetValue, GetText and the family's GetCount. The other part
 * builds the series table through StatisticsRows for each kind. The series lists mix excluded
 * records with a filter that rejects one file by name, so the counts show that both are left out.
 * The tests also check how tests split into along and across groups by specimen direction, and the
 * unit each column is shown in.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kinds/Statistics_families.h"
#include "kinds/materials/Fiber_tension_stat_data.h"
#include "kinds/materials/Tension_gost_r53226_stat_data.h"
#include "results/statistics/Statistics_family.h"
#include "results/statistics/Test_result_filter.h"
#include "support/Statistics_rows.h"

namespace {

// Accept rejects only the test whose FileName equals the stored name, so a series can drop one
// record without marking it Excluded.
class NonwovensAllBut final : public ITestResultFilter {
public:
    explicit NonwovensAllBut(std::string name) : name_(std::move(name)) {}
    bool Accept(const TestResult_2* test) const override { return test->FileName != name_; }

private:
    std::string name_;
};

// A nonwovens test: Pр at tick 10, the break at tick 12 (deformation 12 mm), l1 12 %, R 1350 N·mm.
TestResult_2 Fabric(const char* name, int direction, float force, int strainMode = 1)
{
    // The direction goes into SpecimenDir, which splits the series: 1 into the along group and 2
    // into the across group.
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 23;
    t.StartConfig.StrainMeasMode = strainMode;
    t.SpecimenParams.Common.SpecimenDir = direction;
    TensionGostR53226Result& r = t.Result.TensionGostR53226;
    r.MaxForcePoint.Set({10, force, 20, 10});
    // The per-width load is force / 50, so 240 N gives 4.8 N/mm.
    r.BreakLoadPerWidth.Set(force / 50);
    const TestPoint_2 brk{12, 150, 24, 12};
    t.Result.SetBreakPoint(&brk);
    // Elongation and work are stored only with strainMode 1, so a record built with 0 has no l1
    // and no R.
    if (strainMode == 1) {
        r.ElongAtBreak.Set(12);
        r.BreakWork.Set(1350);
    }
    r.SpecificBreakLoad.Set(40);
    return t;
}

TEST(TensionGostR53226StatData, ValuesByIndexGroupAndDensity)
{
    const TensionGostR53226StatData source(nullptr, 0);
    TestResult_2 along = Fabric("a.dat", 1, 200);
    // DensityType 2 is set with fibre count 40, linear density 20 and surface density 100; indexes
    // 19 and 20 return 40 and 20, while 18 stays absent.
    TensionGostR53226SpecimenStrParams& p = along.SpecimenParams.TensionGostR53226Params;
    p.DensityType = 2;
    p.NumOfFibers.Valid = true;
    p.NumOfFibers.Value = 40;
    p.LinDensity.Valid = true;
    p.LinDensity.Value = 20;
    p.SurfDensity.Valid = true;
    p.SurfDensity.Value = 100;
    struct Case {
        int index;
        bool present;
        float value;
    };
    const Case cases[] = {
        {0, true, 200}, {1, true, 4},   {2, true, 12},   {3, true, 12},  {4, true, 1350}, {5, true, 40},
        {6, true, 200}, {8, true, 12},  {11, true, 40},  {12, false, 0}, {17, false, 0},
        {18, false, 0},  // the surface density counts only with density type 1
        {19, true, 40}, {20, true, 20}, {21, false, 0},  {-1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        float v = -1;
        EXPECT_EQ(source.GetValue(along, v, c.index), c.present);
        if (c.present) {
            EXPECT_EQ(v, c.value);
        }
    }
    // GetText gives the fibre count at index 19 as the text 40. It fails for index 20, although
    // GetValue returns 20 there.
    std::string text;
    ASSERT_TRUE(TensionGostR53226StatData::GetText(along, text, 19));
    EXPECT_EQ(text, "40");
    // The series table reaches the same whole number through the kind's family.
    RegisterStatisticsFamilies();
    int count = 0;
    ASSERT_TRUE(GetStatisticsFamily(15)->GetCount(along, count, 19));
    EXPECT_EQ(count, 40);
    EXPECT_FALSE(GetStatisticsFamily(15)->GetCount(along, count, 20));
    EXPECT_FALSE(TensionGostR53226StatData::GetText(along, text, 20));
    // With DensityType 1 the text of index 19 disappears and the surface density at index 18
    // becomes present.
    p.DensityType = 1;
    EXPECT_FALSE(TensionGostR53226StatData::GetText(along, text, 19));
    float v = 0;
    EXPECT_TRUE(source.GetValue(along, v, 18));
    // The deformation at break after the strain stop is frozen: no value.
    const TestPoint_2 stop{11, 180, 22, 11};
    // The stop at tick 11 lies before the break at tick 12, so indexes 2 and 8 are absent.
    along.Result.SetStrainStopPoint(&stop);
    EXPECT_FALSE(source.GetValue(along, v, 2));
    EXPECT_FALSE(source.GetValue(along, v, 8));
}

TEST(TensionGostR53226Statistics, GroupsAlongAndAcrossAndTheEmptyDensityColumns)
{
    RegisterStatisticsFamilies();
    // Of the five records, d is excluded and e is rejected by the filter; this leaves a in the
    // along group and b and c in the across group.
    TestResultList list;
    list.Add(Fabric("a.dat", 1, 200));
    list.Add(Fabric("b.dat", 2, 220));
    list.Add(Fabric("c.dat", 2, 240, 0));  // no strain: no l, l1 or R
    TestResult_2 excluded = Fabric("d.dat", 1, 1000);
    excluded.Excluded = true;
    list.Add(excluded);
    list.Add(Fabric("e.dat", 1, 2000));
    const NonwovensAllBut filter("e.dat");
    list.Filter = &filter;
    const StatisticsRows rows(list, 23, 15);
    ASSERT_EQ(rows.Slots(), 24);
    const TestResultStatistics& statistics = rows.statistics;
    // Indexes 0, 1 and 5 count all three tests, while 2 to 4 count 2 because c stores no
    // deformation values; indexes 18 and 19 count none.
    const int counts[18] = {3, 3, 2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(statistics.Block(15, i)->Count(), counts[i]) << i;
    EXPECT_EQ(statistics.Block(15, 18)->Count(), 0);
    EXPECT_EQ(statistics.Block(15, 19)->Count(), 0);
    float sd = 0;
    EXPECT_FALSE(statistics.Block(15, 6)->GetValue(sd, 4));  // one test along: no standard deviation

    for (int slot = 0; slot < 24; ++slot)
        EXPECT_EQ(rows.Rows(slot), 4) << slot;
    EXPECT_EQ(rows.Cell(3, 0), "220");          // (200 + 220 + 240) / 3
    EXPECT_EQ(rows.Cell(3, 1), "240 Н");        // the maximum, with units
    EXPECT_EQ(rows.Cell(4, 1), "4,8 кН/м");     // 240 / 50 N/mm
    EXPECT_EQ(rows.Cell(6, 1), "12 %");
    EXPECT_EQ(rows.Cell(7, 1), "135 Н·см");     // 1350 N·mm
    EXPECT_EQ(rows.Cell(8, 1), "40 Н·м/г");
    EXPECT_EQ(rows.Cell(9, 1), "200 Н");        // along: a alone
    EXPECT_EQ(rows.Cell(15, 1), "240 Н");       // across: b and c
    // Columns 21 to 23 stay blank in every row.
    for (int column : {21, 22, 23}) {
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(rows.Cell(column, row), "") << column << " " << row;
    }
    EXPECT_EQ(rows.Cell(15, 2), "6,15");  // across: s = 14.142, 14.142 / 230 = 6,15 %
    EXPECT_EQ(rows.Cell(9, 3), "");       // one test along
}

TEST(TensionGostR53226Statistics, LoadPerWidthInKilonewtonsPerMetreAndWorkInWholeNewtonCentimetres)
{
    // One test: αр 1.23456 N/mm = 1.23456 kN/m, shown with 4 significant digits and at most 1
    // decimal: "1,2"; R 1234.5 N·mm = 123.45 N·cm, at most 0 decimals: "123"; Pуд 12.3456 with 4
    // significant digits and at most 3 decimals: "12,35".
    RegisterStatisticsFamilies();
    // Only the three values under test replace those of a Fabric record. The single test is along,
    // so the along slot 10 repeats the per-width load.
    TestResult_2 t = Fabric("a.dat", 1, 200);
    t.Result.TensionGostR53226.BreakLoadPerWidth.Set(1.23456f);
    t.Result.TensionGostR53226.BreakWork.Set(1234.5f);
    t.Result.TensionGostR53226.SpecificBreakLoad.Set(12.3456f);
    TestResultList list;
    list.Add(t);
    const StatisticsRows rows(list, 23, 15);
    EXPECT_EQ(rows.Cell(4, 0), "1,2");
    EXPECT_EQ(rows.Cell(4, 1), "1,2 кН/м");
    EXPECT_EQ(rows.Cell(7, 1), "123 Н·см");
    EXPECT_EQ(rows.Cell(8, 1), "12,35 Н·м/г");
    EXPECT_EQ(rows.Cell(10, 1), "1,2 кН/м");  // along
}

TestResult_2 Delaminated(const char* name, int type, float mean, float perWidth)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    t.Result.DelaminationGostR53226.MeanForce.Set(mean);
    t.Result.DelaminationGostR53226.MeanForcePerWidth.Set(perWidth);
    return t;
}

TEST(DelaminationGostR53226Statistics, TheFilterCountsAndTheUnitsByTestType)
{
    RegisterStatisticsFamilies();
    struct Case {
        int type;
        const char* perWidth;
    };
    // Type 25 shows the per-width mean in сН/см and type 32 in Н/мм: 0.4 N/mm = 40 N/cm = 400
    // сН/см.
    const Case cases[] = {{25, "400 сН/см"}, {32, "0,4 Н/мм"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestResultList list;
        list.Add(Delaminated("a.dat", c.type, 20, 0.4f));
        TestResult_2 excluded = Delaminated("b.dat", c.type, 90, 9);
        excluded.Excluded = true;
        list.Add(excluded);
        list.Add(Delaminated("c.dat", c.type, 80, 8));
        // B is excluded and c is filtered out, so only a remains and the maximum row shows its 20
        // N.
        const NonwovensAllBut filter("c.dat");
        list.Filter = &filter;
        const StatisticsRows rows(list, c.type, 16);
        ASSERT_EQ(rows.Slots(), 5);
        EXPECT_EQ(rows.statistics.Block(16, 0)->Count(), 1);
        EXPECT_EQ(rows.Cell(3, 1), "20 Н");
        EXPECT_EQ(rows.Cell(4, 1), c.perWidth);
    }
}

TEST(FiberFixingGostR53226Statistics, BundleAndFibreInCentinewtons)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    for (const char* name : {"a.dat", "b.dat"}) {
        TestResult_2 t;
        t.FileName = name;
        t.StartConfig.TestTypeId = 27;
        FiberFixingGostR53226Result& r = t.Result.FiberFixingGostR53226;
        r.MaxForcePoint.Set({4, 12, 0, 0});
        r.BundleFixingStrength.Set(12);
        r.FiberFixingStrength.Set(0.3f);
        list.Add(t);
    }
    // Both records are equal, and the filter leaves a alone, so each block counts 1.
    const NonwovensAllBut filter("b.dat");
    list.Filter = &filter;
    const StatisticsRows rows(list, 27, 17);
    ASSERT_EQ(rows.Slots(), 6);
    EXPECT_EQ(rows.statistics.Block(17, 2)->Count(), 1);
    EXPECT_EQ(rows.Cell(3, 1), "12 Н");
    // The bundle strength of 12 N is 1200 сН, and the fibre strength of 0.3 N is 30 сН.
    EXPECT_EQ(rows.Cell(4, 1), "1200 сН");
    EXPECT_EQ(rows.Cell(5, 1), "30 сН");
}

TEST(FiberTensionStatistics, GroupsOfTheMaximumAndTheBreak)
{
    RegisterStatisticsFamilies();
    const FiberTensionStatData source(nullptr, 0);
    TestResult_2 t;
    t.FileName = "a.dat";
    t.StartConfig.TestTypeId = 75;
    FiberTensionResult& r = t.Result.FiberTension;
    r.MaxForcePoint.Set({5, 0.05f, 24, 12});
    r.SpecificLoadAtMax.Set(0.2f);
    r.LengthChangeAtMax.Set(12);
    r.ElongAtMax.Set(60);
    // Index 4 reads the force of the break point, so it fails until SetBreakPoint provides one and
    // then returns 0.04. Index 8 stays absent because no specific load at break is stored.
    float v = 0;
    EXPECT_FALSE(source.GetValue(t, v, 4));  // no break point
    const TestPoint_2 brk{8, 0.04f, 28, 14};
    t.Result.SetBreakPoint(&brk);
    ASSERT_TRUE(source.GetValue(t, v, 4));
    EXPECT_EQ(v, 0.04f);
    EXPECT_FALSE(source.GetValue(t, v, 8));

    TestResultList list;
    list.Add(t);
    const StatisticsRows rows(list, 75, 34);
    ASSERT_EQ(rows.Slots(), 11);
    EXPECT_EQ(rows.Cell(4, 1), "200 мН/текс");  // 0.2 N/tex
    EXPECT_EQ(rows.Cell(5, 1), "12,000 мм");
    EXPECT_EQ(rows.Cell(6, 1), "60 %");
    EXPECT_EQ(rows.statistics.Block(34, 4)->Count(), 1);  // the break point's force
    EXPECT_EQ(rows.Cell(8, 1), "");                         // no specific load at break
}

}  // namespace
