#include "kinds/materials/Laminated_wood_bending_gost9625_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Pmax at 5 mm [50], P1 at 0,5 mm [5], P2 at 2 mm [20], k1 0,1 and k2 0,4.
TestResult_2 Wood(const char* name, float pmax, float strength, float modulus)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 86;
    t.StartConfig.StrainMeasMode = 1;
    LaminatedWoodBendingGost9625Result& r = t.Result.LaminatedWoodBendingGost9625;
    r.MaxForcePoint.Set({50, pmax, 10, 5});
    r.BendingStrength.Set(strength);
    r.ModulusPoint1.Set({5, pmax * 0.1f, 1, 0.5f});
    r.ModulusPoint2.Set({20, pmax * 0.4f, 4, 2});
    r.Modulus.Set(modulus);
    r.CalcStrParams.k1.Valid = true;
    r.CalcStrParams.k1.Value = 0.1f;
    r.CalcStrParams.k2.Valid = true;
    r.CalcStrParams.k2.Value = 0.4f;
    return t;
}

TEST(LaminatedWoodBendingStatData, DeformationsCountOnlyWhenMeasuredAndBeforeTheStrainStop)
{
    const LaminatedWoodBendingGost9625StatData source(nullptr, 0);
    TestResult_2 t = Wood("a.dat", 1000, 150, 20000);
    const float expected[] = {1000, 150, 5, 100, 400, 0.5f, 2, 0.1f, 0.4f, 20000};
    for (int i = 0; i < 10; ++i) {
        float v = 0;
        EXPECT_TRUE(source.GetValue(t, v, i)) << i;
        EXPECT_FLOAT_EQ(v, expected[i]) << i;
    }
    float v = 0;
    EXPECT_FALSE(source.GetValue(t, v, 10));
    // A strain stop at [10]: amax [50] and a2 [20] are after it, a1 [5] is not.
    const TestPoint_2 stop{10, 200, 2, 1};
    t.Result.SetStrainStopPoint(&stop);
    EXPECT_FALSE(source.GetValue(t, v, 2));
    EXPECT_TRUE(source.GetValue(t, v, 5));
    EXPECT_FALSE(source.GetValue(t, v, 6));
    EXPECT_TRUE(source.GetValue(t, v, 0));
    // Without a deformation channel no deformation counts.
    TestResult_2 none = Wood("b.dat", 1000, 150, 20000);
    none.StartConfig.StrainMeasMode = 0;
    for (int i : {2, 5, 6})
        EXPECT_FALSE(source.GetValue(none, v, i)) << i;
}

// a (1000 N, 150 МПа, 20000 МПа) and b (1200 N, 180 МПа, 22000 МПа); the excluded c counts in no
// block: means 1100 N, 165 МПа, P1 110 N, P2 440 N, 21000 МПа; the coefficient columns 10 and 11
// stay empty in every row while the modulus column 12 shows its statistics.
TEST(LaminatedWoodBendingSeries, RowsAsTexts)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Wood("a.dat", 1000, 150, 20000));
    list.Add(Wood("b.dat", 1200, 180, 22000));
    TestResult_2 c = Wood("c.dat", 100, 15, 1000);
    c.Excluded = true;
    list.Add(c);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 86);
    EXPECT_EQ(statistics.Block(36, 7)->Count(), 2);
    TestResultStringsPtr columns;
    columns.TestTypeId = 86;
    std::array<StringList, 13> lists;
    for (int i = 0; i < 13; ++i)
        columns.ForCalcKind(36)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 86, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 86, 5, false);
    statistics.WriteCvSzRow(&columns, 86, 7, false);
    for (int i = 0; i < 13; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[0][0], "Среднее значение");
    EXPECT_EQ(lists[3][0], "1100");
    EXPECT_EQ(lists[4][0], "165");
    EXPECT_EQ(lists[6][0], "110");
    EXPECT_EQ(lists[7][0], "440");
    EXPECT_EQ(lists[8][0], "0,500");
    EXPECT_FALSE(lists[12][0].empty());
    EXPECT_EQ(lists[0][1], "Коэф. вариации, %");
    EXPECT_EQ(lists[8][1], "0");
    EXPECT_FALSE(lists[12][1].empty());
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(lists[10][row], "") << row;
        EXPECT_EQ(lists[11][row], "") << row;
    }
}

}  // namespace
