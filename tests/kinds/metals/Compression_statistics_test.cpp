/*
 * Tests how stored compression results for kinds 9 and 14 feed statistics: the stat-data classes
 * return single values by index, and TestResultStatistics averages a filtered series and writes it
 * as text rows. The helpers fill TestResult_2 entries directly, with ready values and no curve, so
 * only the statistics code is exercised. In the series fixture, statistics families are registered
 * before anything else, Calculate runs before any Block or Write call, and each Write call appends
 * one row to every bound column list. Excluded tests and tests the filter rejects never enter a
 * mean or a count.
 */
#include "kinds/metals/Compression_stat_data.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "kinds/metals/Compression10_stat_data.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_filter.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Kind 9: Fmax 4000 N at 2 mm (position 4 mm), 80 МПа, 10 %.
TestResult_2 Compression(const char* name, float fmax, float strength, float rel)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 9;
    t.StartConfig.StrainMeasMode = 1;
    CompressionResult& r = t.Result.Compression;
    r.MaxPointValid = true;
    // Per the helper's comment the fields read as tick 100, force, position 4 mm and strain 2 mm;
    // index 2 of the stat data returns that strain.
    r.MaxPoint = {100, fmax, 4, 2};
    r.Strength.Set(strength);
    r.RelDeformation.Set(rel);
    return t;
}

// Kind 14: F10 at tick 50; a section of 50 mm² and H0 20 mm as typed.
TestResult_2 Compression10(const char* name, float f10, bool found)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 14;
    t.StartConfig.StrainMeasMode = 1;
    auto& s = t.SpecimenParams.PlasticCompressionParams;
    s.SpecimenShape = 4;
    s.SectionShape.Area.Text = "50";
    s.H0.Text = "20";
    s.Parse();
    Compression10Result& r = t.Result.Compression10;
    r.PointFound = found;
    if (found) {
        r.Point10 = {50, f10, 4, 2};
        // The strength is F10 over the 50 mm² typed section, so a gives 80 МПа and b gives 120
        // МПа, with a mean of 100 МПа in the kind 14 series.
        r.Strength10.Set(f10 / 50);
    }
    return t;
}

// Parse runs after the text changes, so a blank text leaves the slot invalid and not at a value of
// 0.
void Typed(ExtendedParam& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

// Rejects only the test whose file name matches exactly, which models a user filter in the series
// tests.
class ByName : public ITestResultFilter {
public:
    explicit ByName(std::string skipped) : skipped_(std::move(skipped)) {}
    bool Accept(const TestResult_2* test) const override { return test->FileName != skipped_; }

private:
    std::string skipped_;
};

TEST(CompressionStatData, ValuesByIndex)
{
    const CompressionStatData source(nullptr, 0);
    TestResult_2 t = Compression("a.dat", 4000, 80, 10);
    float v = 0;
    // Index 2 is the strain at the maximum, 2 mm.
    ASSERT_TRUE(source.GetValue(t, v, 2));
    EXPECT_FLOAT_EQ(v, 2);
    // The stop comes at tick 90, before the maximum at tick 100.
    const TestPoint_2 stop{90, 3000, 3, 1.5f};
    t.Result.SetStrainStopPoint(&stop);
    EXPECT_FALSE(source.GetValue(t, v, 2));  // the maximum lies after the strain stop
    t.StartConfig.StrainMeasMode = 0;
    t.Result.SetStrainStopPoint(nullptr);
    // With strain not measured (mode 0), index 2 has no value even without a stop point.
    EXPECT_FALSE(source.GetValue(t, v, 2));
    // The stored relative deformation is still returned with mode 0, since it is read as stored
    // and not derived here.
    ASSERT_TRUE(source.GetValue(t, v, 3));
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FALSE(source.GetValue(t, v, 4));
}

// A test that never reached 10 % still gives its S0 and H0.
TEST(Compression10StatData, ValuesByIndex)
{
    const Compression10StatData source(nullptr, 0);
    const TestResult_2 t = Compression10("a.dat", 0, false);
    float v = 0;
    // Indices 0 and 1 need the 10 % point, which this test lacks.
    EXPECT_FALSE(source.GetValue(t, v, 0));
    EXPECT_FALSE(source.GetValue(t, v, 1));
    // S0 and H0 (indices 2 and 3) come from the specimen block and so do not depend on PointFound.
    ASSERT_TRUE(source.GetValue(t, v, 2));
    EXPECT_FLOAT_EQ(v, 50);
    ASSERT_TRUE(source.GetValue(t, v, 3));
    EXPECT_FLOAT_EQ(v, 20);
    // H0 not typed: no height, while the section still gives S0.
    TestResult_2 noHeight = Compression10("b.dat", 0, false);
    Typed(noHeight.SpecimenParams.PlasticCompressionParams.H0, "");
    EXPECT_FALSE(source.GetValue(noHeight, v, 3));
    EXPECT_TRUE(source.GetValue(noHeight, v, 2));
}

class CompressionSeriesTest : public ::testing::Test {
protected:
    CompressionSeriesTest() { RegisterStatisticsFamilies(); }

    // Binds columns 0..6 of the calc kind's column set to the seven lists; TestTypeId must be set
    // first, and the row-writing calls then fill these lists.
    void Bind(int testType, int calcKind)
    {
        columns.TestTypeId = testType;
        for (int i = 0; i < 7; ++i)
            columns.ForCalcKind(calcKind)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    }
    std::string Cell(int slot, int row) const { return lists[static_cast<std::size_t>(slot)][row]; }

    TestResultList list;
    TestResultStringsPtr columns;
    std::array<StringList, 7> lists;
    const TestResultUnits units;
    TestPointRound force;
};

// Tests a (4000 N, 80 МПа, 10 %) and b (5000 N, 100 МПа, 12 %); c (excluded, 1000 N) and d (the
// filter's, 9000 N) never count: mean 4500 N, 90 МПа, 2 mm, 11 %.
TEST_F(CompressionSeriesTest, KindNineRowsLeaveOutExcludedAndFilteredTests)
{
    list.Add(Compression("a.dat", 4000, 80, 10));
    list.Add(Compression("b.dat", 5000, 100, 12));
    TestResult_2 c = Compression("c.dat", 1000, 20, 1);
    c.Excluded = true;
    list.Add(c);
    list.Add(Compression("d.dat", 9000, 180, 30));
    const ByName filter("d.dat");
    list.Filter = &filter;
    TestResultStatistics statistics;
    // Only a and b remain, so block 0 (Fmax) holds 2 values with a mean of (4000 + 5000) / 2 =
    // 4500.
    statistics.Calculate(&list, 9);
    float v = 0;
    ASSERT_TRUE(statistics.Block(9, 0)->GetValue(v, 0));
    EXPECT_FLOAT_EQ(v, 4500);
    EXPECT_EQ(statistics.Block(9, 0)->Count(), 2);

    Bind(9, 9);
    force.SetForceRange(10000);
    // The last argument adds the unit: row 0 shows "4500" and row 1 shows "5000 Н". The force
    // rounding set on the line above formats the force column.
    statistics.WriteStatisticRow(&columns, 9, 0, &units, &force, false);
    statistics.WriteStatisticRow(&columns, 9, 2, &units, &force, true);
    statistics.WriteCvRow(&columns, 9, 5, false);
    statistics.WriteCvSzRow(&columns, 9, 7, false);
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 4) << i;
    EXPECT_EQ(Cell(0, 0), "Среднее значение");
    EXPECT_EQ(Cell(0, 2), "Коэф. вариации, %");
    EXPECT_EQ(Cell(0, 3), "Коэф. вариации СЗ, %");
    EXPECT_EQ(Cell(3, 0), "4500");
    EXPECT_EQ(Cell(3, 1), "5000 Н");
    EXPECT_EQ(Cell(4, 0), "90");
    // Strain is written with three decimals and a comma as the separator.
    EXPECT_EQ(Cell(5, 0), "2,000");
    EXPECT_EQ(Cell(6, 0), "11");
    EXPECT_FALSE(Cell(3, 2).empty());
    EXPECT_EQ(Cell(5, 2), "0");  // the same deformation in both tests
    EXPECT_FALSE(Cell(3, 3).empty());
}

// F10 of a (4000 N) and b (6000 N); c never reached 10 % but gives S0 and H0. Fixed units.
TEST_F(CompressionSeriesTest, KindFourteenRowsInFixedUnitsWithoutACvRow)
{
    list.Add(Compression10("a.dat", 4000, true));
    list.Add(Compression10("b.dat", 6000, true));
    list.Add(Compression10("c.dat", 0, false));
    TestResultStatistics statistics;
    // Block 0 counts only the two tests with a point found, while block 2 (S0) counts all three.
    statistics.Calculate(&list, 14);
    EXPECT_EQ(statistics.Block(14, 0)->Count(), 2);
    EXPECT_EQ(statistics.Block(14, 2)->Count(), 3);

    Bind(14, 14);
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 14, 0, &units, &force, true);
    // The CV row writes nothing for kind 14, so the CV СЗ row lands as row 2.
    statistics.WriteCvRow(&columns, 14, 5, false);
    statistics.WriteCvSzRow(&columns, 14, 7, false);
    EXPECT_EQ(Cell(3, 0), "5000 Н");
    EXPECT_EQ(Cell(4, 0), "100 МПа");
    EXPECT_EQ(Cell(5, 0), "50 мм²");
    EXPECT_EQ(Cell(6, 0), "20 мм");
    EXPECT_EQ(Cell(0, 2), "Коэф. вариации СЗ, %");
    // All three tests have S0 = 50, so its CV is 0.
    EXPECT_EQ(Cell(5, 2), "0");
}

}  // namespace
