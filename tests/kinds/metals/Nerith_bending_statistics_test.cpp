/*
 * Checks how Nerith bending results (test type 38) feed the statistics: first the per-column
 * values and text that NerithBendingStatData reads from one built result, then
 * TestResultStatistics over a filtered list, written into bound column string lists. Beam builds
 * every result the same way except for its file name, fracture moment and environment. InAir
 * decides which results enter the series. RegisterStatisticsFamilies runs before Calculate, and
 * the columns are bound to lists before any row is written.
 */
#include "kinds/metals/Nerith_bending_stat_data.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_filter.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Only the three arguments vary; the fixed sizes 10, 5 and 2, the end crack 5, the maximum force
// 1200, the break force 200 and KQ 22 are what the value indices below read back.
TestResult_2 Beam(const char* name, float mf, int environment)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 38;
    t.SpecimenParams.Common.Environment = environment;
    auto& s = t.SpecimenParams.NerithBendingParams;
    s.Height.Text = "10";
    s.Width.Text = "5";
    s.CrackLen.Text = "2";
    s.Parse();
    auto& r = t.Result.NerithBending;
    r.MaxPointValid = true;
    r.MaxPoint = {160, 1200, 3.2f, 1.6f};
    r.FractureMoment.Set(mf);
    r.StressIntensityFactor.Set(22);
    r.EndSpecimenParams.EndCrackLen.Text = "5";
    r.EndSpecimenParams.Parse();
    const TestPoint_2 brk{210, 200, 4.2f, 2.1f};
    t.Result.SetBreakPoint(&brk);
    return t;
}

class InAir : public ITestResultFilter {
public:
    // Only environment 0 passes, so in the series test d (environment 1) is dropped along with the
    // excluded c.
    bool Accept(const TestResult_2* test) const override { return test->SpecimenParams.Common.Environment == 0; }
};

TEST(NerithBendingStatData, ValuesAndTheEnvironmentText)
{
    const NerithBendingStatData source(nullptr, 0);
    const TestResult_2 t = Beam("a.dat", 10000, 1);
    struct Case {
        int index;
        bool valid;
        float value;
    };
    // Indices 0..3 give the maximum force, the break force, Mf and KQ; 7..10 give the height,
    // width, crack length and end crack length; 4, 5, 6 and 11 have no numeric value.
    const Case cases[] = {{0, true, 1200}, {1, true, 200}, {2, true, 10000}, {3, true, 22}, {4, false, 0},
                          {5, false, 0},   {6, false, 0},  {7, true, 10},    {8, true, 5},  {9, true, 2},
                          {10, true, 5},   {11, false, 0}};
    for (const Case& c : cases) {
        float v = -1;
        EXPECT_EQ(source.GetValue(t, v, c.index), c.valid) << c.index;
        if (c.valid) {
            EXPECT_FLOAT_EQ(v, c.value) << c.index;
        }
    }
    std::string text;
    // Index 6 yields the environment as text: environment 1 maps to the corrosive medium, while
    // environment -1 below gives no text.
    ASSERT_TRUE(source.GetText(t, text, 6));
    EXPECT_EQ(text, "Коррозионная среда");
    EXPECT_FALSE(source.GetText(t, text, 5));
    EXPECT_FALSE(source.GetText(Beam("b.dat", 1, -1), text, 6));
}

// Mf of a and b in air (10000 and 12000: mean 11000); c is excluded, d is in the corrosive medium.
TEST(NerithBendingSeries, RowsWithTheTextAndSizeColumnsEmpty)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Beam("a.dat", 10000, 0));
    list.Add(Beam("b.dat", 12000, 0));
    TestResult_2 c = Beam("c.dat", 1, 0);
    c.Excluded = true;
    list.Add(c);
    list.Add(Beam("d.dat", 50000, 1));
    const InAir filter;
    list.Filter = &filter;
    TestResultStatistics statistics;
    statistics.Calculate(&list, 38);
    float v = 0;
    // Block(20, 2) is read as the Mf column of calculation kind 20, so its value is the mean over
    // a and b only.
    ASSERT_TRUE(statistics.Block(20, 2)->GetValue(v, 0));
    EXPECT_FLOAT_EQ(v, 11000);
    // Two entries in this column confirm that the filter and the exclusion leave only a and b.
    EXPECT_EQ(statistics.Block(20, 7)->Count(), 2);
    TestResultStringsPtr columns;
    columns.TestTypeId = 38;
    std::array<StringList, 14> lists;
    for (int i = 0; i < 14; ++i)
        columns.ForCalcKind(20)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    // The rows are written at positions 0, 5 and 7, yet each list ends with three entries, so row
    // positions are not list indices.
    statistics.WriteStatisticRow(&columns, 38, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 38, 5, false);
    statistics.WriteCvSzRow(&columns, 38, 7, false);
    // Every one of the 14 bound lists gets one entry per written row, blank entries included.
    for (int i = 0; i < 14; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[3][0], "1200");
    EXPECT_FALSE(lists[5][0].empty());  // the moment in its unit
    EXPECT_FALSE(lists[6][0].empty());  // KQ
    // Columns 9..13 stay blank in both the statistic row and the CvSz row.
    for (int slot = 9; slot < 14; ++slot) {
        EXPECT_EQ(lists[static_cast<std::size_t>(slot)][0], "") << slot;
        EXPECT_EQ(lists[static_cast<std::size_t>(slot)][2], "") << slot;
    }
    EXPECT_EQ(lists[0][1], "");  // no coefficient-of-variation row of its own
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
    EXPECT_FALSE(lists[5][2].empty());
}

}  // namespace
