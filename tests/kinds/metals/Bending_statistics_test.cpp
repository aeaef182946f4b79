/*
 * Tests the bending statistics. Bending builds a result with a valid maximum and strength.
 * GetValue reads four values by index: force, strength, deformation and position. A strain stop
 * before the maximum drops only the deformation, and a reset result gives none. The series test
 * registers the families, computes statistics over the tests not excluded, binds seven text
 * columns and writes the mean, coefficient-of-variation and CV-SZ rows.
 */
#include "kinds/metals/Bending_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Fmax at 1.5 mm deformation, crosshead at 3 mm.
TestResult_2 Bending(const char* name, float fmax, float strength)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 16;
    t.StartConfig.StrainMeasMode = 1;
    BendingResult& r = t.Result.Bending;
    r.MaxPointValid = true;
    // The fields are tick, force, position and deformation.
    r.MaxPoint = {100, fmax, 3, 1.5f};
    r.BendingStrength.Set(strength);
    return t;
}

TEST(BendingStatData, AStrainStopBeforeTheMaximumDropsOnlyTheDeformation)
{
    const BendingStatData source(nullptr, 0);
    TestResult_2 t = Bending("a.dat", 1000, 600);
    // The stop at tick 50 comes before the maximum at tick 100, so the deformation at the maximum
    // is no longer measured.
    const TestPoint_2 stop{50, 500, 1, 0.5f};
    t.Result.SetStrainStopPoint(&stop);
    const float expected[] = {1000, 600, 0, 3};
    for (int i = 0; i < 4; ++i) {
        float v = 0;
        // GetValue returns false for a missing value, so index 2 is skipped rather than read as 0.
        EXPECT_EQ(source.GetValue(t, v, i), i != 2) << i;
        if (i != 2) {
            EXPECT_FLOAT_EQ(v, expected[i]) << i;
        }
    }
    TestResult_2 empty = t;
    // Reset clears the maximum and the strength, so no index yields a value.
    empty.Result.Bending.Reset();
    float v = 0;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(source.GetValue(empty, v, i)) << i;
}

// a (1000 N, 600 МПа) and b (1200 N, 720 МПа), the excluded c not: mean 1100 N, 660 МПа; the
// deformation and position columns are lengths (1,500 and 3,000 mm).
TEST(BendingSeries, RowsAsTexts)
{
    // The families must be registered before Calculate can find the bending columns.
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Bending("a.dat", 1000, 600));
    list.Add(Bending("b.dat", 1200, 720));
    TestResult_2 c = Bending("c.dat", 100, 60);
    c.Excluded = true;
    list.Add(c);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 16);
    TestResultStringsPtr columns;
    columns.TestTypeId = 16;
    std::array<StringList, 7> lists;
    for (int i = 0; i < 7; ++i)
        columns.ForCalcKind(13)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 16, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 16, 5, false);
    statistics.WriteCvSzRow(&columns, 16, 7, false);
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[3][0], "1100");
    EXPECT_EQ(lists[4][0], "660");
    // Lengths are written with a decimal comma and three decimals.
    EXPECT_EQ(lists[5][0], "1,500");
    EXPECT_EQ(lists[6][0], "3,000");
    EXPECT_EQ(lists[0][1], "Коэф. вариации, %");
    // Both tests have a deformation of 1.5 mm, so its coefficient of variation is 0.
    EXPECT_EQ(lists[5][1], "0");
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
}

}  // namespace
