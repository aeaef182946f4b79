/*
 * Checks creep tension (kind 10) on the statistics side. CreepTensionStatData returns numbers and
 * the dimension text by index, and the series code averages accepted tests into bound columns.
 * Each Creep entry shares one maximum (tick 65, 1100 N, 55 МПа) and one break (tick 70, 0 N). The
 * entries differ only in hold mean force and duration, and the filter in the series test keys on
 * that duration.
 */
#include "kinds/metals/Creep_tension_stat_data.h"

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
#include "support/Tension_curves.h"

namespace {

TestResult_2 Creep(const char* name, float meanForce, float duration)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 10;
    t.StartConfig.StrainMeasMode = 1;
    CreepTensionResult& r = t.Result.CreepTension;
    r.MaxPointValid = true;
    r.MaxPoint = {65, 1100, 3.2f, 1.6f};
    r.MaxStress.Set(55);
    r.HoldMeanForce.Set(meanForce);
    r.HoldDuration.Set(duration);
    const TestPoint_2 brk{70, 0, 3.4f, 1.7f};
    // The break point is set through the result, and indices 5 to 7 read their values from it.
    t.Result.SetBreakPoint(&brk);
    return t;
}

class OnlyLong : public ITestResultFilter {
public:
    // Keeps tests whose stored hold duration is above 1 s, so d with 0.5 s falls out.
    bool Accept(const TestResult_2* test) const override { return test->Result.CreepTension.HoldDuration.Value > 1; }
};

TEST(CreepTensionStatData, ValuesByIndex)
{
    const CreepTensionStatData source(nullptr, 0);
    const TestResult_2 t = Creep("a.dat", 1000, 5);
    struct Case {
        int index;
        bool valid;
        float value;
    };
    // Indices 0 to 3 come from the maximum and its stress, 5 to 7 from the break, 10 is the hold
    // mean force and 14 is the duration. Indices 4, 8, 11, 15 and −1 give false for this test.
    const Case cases[] = {
        {0, true, 1100}, {1, true, 1.6f}, {2, true, 3.2f}, {3, true, 55},  {4, false, 0},
        {5, true, 0},    {6, true, 1.7f}, {7, true, 3.4f}, {8, false, 0},  {10, true, 1000},
        {11, false, 0},  {14, true, 5},   {15, false, 0},  {-1, false, 0},
    };
    for (const Case& c : cases) {
        float v = -1;
        EXPECT_EQ(source.GetValue(t, v, c.index), c.valid) << c.index;
        if (c.valid) {
            EXPECT_FLOAT_EQ(v, c.value) << c.index;
        }
    }
}

TEST(CreepTensionStatData, TheDimensionTextOfTheTensionBlock)
{
    const CreepTensionStatData source(nullptr, 0);
    TestResult_2 t = Creep("a.dat", 1000, 5);
    // The width is left blank, so it is the one dimension missing from the text checked below.
    FillRect(t.SpecimenParams.PlasticTensionParams, "2", "", "50", "60");
    std::string text;
    ASSERT_TRUE(source.GetText(t, text, 15));
    EXPECT_EQ(text, "Толщина = 2 мм; Расч. длина = 50 мм; Раб. длина = 60 мм");
    EXPECT_FALSE(source.GetText(t, text, 14));
    t.SpecimenParams.PlasticTensionParams.Reset();
    // After Reset no dimension is valid, yet index 15 still reports a text, and that text is
    // empty.
    EXPECT_TRUE(source.GetText(t, text, 15));  // nothing valid: an empty text that is present
    EXPECT_EQ(text, "");
    t.StartConfig.TestTypeId = 84;
    // Type 84 takes its dimensions from another block, so the tension block gives no text.
    EXPECT_FALSE(source.GetText(t, text, 15));
}

// a (1000 N over 5 s) and b (1200 N over 7 s) count; c is excluded, d falls to the filter: the
// mean hold force is 1100 N. The duration's column and the text column after it stay empty.
TEST(CreepTensionSeries, RowsLeaveTheDurationColumnEmpty)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Creep("a.dat", 1000, 5));
    list.Add(Creep("b.dat", 1200, 7));
    TestResult_2 c = Creep("c.dat", 5000, 9);
    c.Excluded = true;
    list.Add(c);
    list.Add(Creep("d.dat", 100, 0.5f));
    const OnlyLong filter;
    list.Filter = &filter;
    TestResultStatistics statistics;
    // Block 14 (hold mean force) sees only a and b, with a mean of (1000 + 1200) / 2 = 1100.
    statistics.Calculate(&list, 10);
    EXPECT_EQ(statistics.Block(10, 14)->Count(), 2);
    TestResultStringsPtr columns;
    columns.TestTypeId = 10;
    std::array<StringList, 19> lists;
    for (int i = 0; i < 19; ++i)
        columns.ForCalcKind(10)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 10, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 10, 5, false);
    statistics.WriteCvSzRow(&columns, 10, 7, false);
    // Three rows (statistic, CV, CV СЗ) reach each of columns 0..17, and column 18 gets no row at
    // all.
    for (int i = 0; i < 18; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[18].Count(), 0);
    EXPECT_EQ(lists[13][0], "1100");
    // Rows 1 and 2 are CV rows, and they have text because a and b differ.
    EXPECT_FALSE(lists[13][1].empty());
    EXPECT_FALSE(lists[13][2].empty());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(lists[17][row], "") << row;
}

}  // namespace
