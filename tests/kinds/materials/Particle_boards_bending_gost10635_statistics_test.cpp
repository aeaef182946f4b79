/*
 * Checks how particle-board bending results reach the statistics: the stat-data source's GetValue
 * by column index, and the statistics rows written out as texts. Board builds a TestResult_2
 * directly, with every value a calculation would set scaled by pmax, so no calculation runs here.
 * The series tests register the statistics families, fill a list, calculate for type 113, bind
 * twelve string lists to the columns of calc kind 39, and write statistic rows without and with
 * units, followed by two coefficient-of-variation rows. The checks then read the resulting texts,
 * column by column.
 */
#include "kinds/materials/Particle_boards_bending_gost10635_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Pmax at 4 mm [40], the interval from 0,4 mm [4] to 1,6 mm [16].
TestResult_2 Board(const char* name, float pmax, float slope, float modulus, int strainMode = 1)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 113;
    t.StartConfig.StrainMeasMode = strainMode;
    ParticleBoardsBendingGost10635Result& r = t.Result.ParticleBoardsBendingGost10635;
    // The last member is the deflection that GetValue reports: 4 here, 0.4 and 1.6 for the
    // interval points.
    r.MaxForcePoint.Set({40, pmax, 8, 4});
    // Strength scales with the force: 800 N gives 30 МПа, 1000 N gives 37.5.
    r.BendingStrength.Set(pmax / 800 * 30);
    r.ModulusPoint1.Set({4, pmax * 0.1f, 0.8f, 0.4f});
    r.ModulusPoint2.Set({16, pmax * 0.4f, 3.2f, 1.6f});
    r.ModulusLine.Set(slope, 0);
    r.Modulus.Set(modulus);
    return t;
}

TEST(ParticleBoardsBendingStatData, ValuesByIndex)
{
    // Only GetValue is used, so the source is built without a list.
    const ParticleBoardsBendingGost10635StatData source(nullptr, 0);
    TestResult_2 t = Board("a.dat", 800, 200, 8000);
    // Index order: maximum force, strength, deflection at the maximum, the two interval forces,
    // the two interval deflections, slope, modulus.
    const float expected[] = {800, 30, 4, 80, 320, 0.4f, 1.6f, 200, 8000};
    float v = 0;
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(source.GetValue(t, v, i)) << i;
        EXPECT_FLOAT_EQ(v, expected[i]) << i;
    }
    // Index 9 lies past the nine values and yields false.
    EXPECT_FALSE(source.GetValue(t, v, 9));
    // A failed fit: the interval counts, slope and modulus do not.
    t.Result.ParticleBoardsBendingGost10635.ModulusLine.Reset();
    t.Result.ParticleBoardsBendingGost10635.Modulus = OptionalValue();
    EXPECT_TRUE(source.GetValue(t, v, 3));
    EXPECT_TRUE(source.GetValue(t, v, 6));
    EXPECT_FALSE(source.GetValue(t, v, 7));
    EXPECT_FALSE(source.GetValue(t, v, 8));
}

// Without a deformation channel no deformation counts; a strain stop at [10] leaves amax [40] and
// the interval's end [16] after it, its start [4] not. Forces, slope and modulus count all the same.
TEST(ParticleBoardsBendingStatData, DeformationsCountOnlyWhenMeasuredAndBeforeTheStrainStop)
{
    const ParticleBoardsBendingGost10635StatData source(nullptr, 0);
    float v = 0;
    const TestResult_2 none = Board("a.dat", 800, 200, 8000, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(source.GetValue(none, v, i), i != 2 && i != 5 && i != 6) << i;
    TestResult_2 stopped = Board("b.dat", 800, 200, 8000);
    const TestPoint_2 stop{10, 200, 2, 1};
    // The stop is kept by pointer and must outlive the checks below.
    stopped.Result.SetStrainStopPoint(&stop);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(source.GetValue(stopped, v, i), i != 2 && i != 6) << i;
}

// Slopes 200 and 400 N/mm give a mean of 300 in column 10, with " Н/мм" when asked; moduli 8000
// and 16000 give 12000 МПа. An excluded test counts nowhere.
TEST(ParticleBoardsBendingSeries, RowsAsTexts)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Board("a.dat", 800, 200, 8000));
    list.Add(Board("b.dat", 1000, 400, 16000));
    // The tiny values of c would pull every mean down, so a force mean of (800 + 1000) / 2 = 900
    // shows that c was left out.
    TestResult_2 c = Board("c.dat", 10, 1, 1);
    c.Excluded = true;
    list.Add(c);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 113);
    TestResultStringsPtr columns;
    columns.TestTypeId = 113;
    std::array<StringList, 12> lists;
    for (int i = 0; i < 12; ++i)
        columns.ForCalcKind(39)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    // Written first without and then with units, which gives row 0 "300" and row 1 "300 Н/мм" in
    // the slope column.
    statistics.WriteStatisticRow(&columns, 113, 0, &units, &force, false);
    statistics.WriteStatisticRow(&columns, 113, 0, &units, &force, true);
    statistics.WriteCvRow(&columns, 113, 5, false);
    statistics.WriteCvSzRow(&columns, 113, 7, false);
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 4) << i;
    EXPECT_EQ(lists[3][0], "900");
    EXPECT_EQ(lists[10][0], "300");
    EXPECT_EQ(lists[10][1], "300 Н/мм");
    EXPECT_FALSE(lists[11][0].empty());
    EXPECT_EQ(lists[0][2], "Коэф. вариации, %");
    EXPECT_FALSE(lists[10][2].empty());
    EXPECT_EQ(lists[0][3], "Коэф. вариации СЗ, %");
}

TEST(ParticleBoardsBendingSeries, WithoutDeflectionOnlyForceAndStrengthColumns)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    for (const char* name : {"a.dat", "b.dat"}) {
        TestResult_2 t = Board(name, 800, 200, 8000, 0);
        ParticleBoardsBendingGost10635Result& r = t.Result.ParticleBoardsBendingGost10635;
        // Clears the interval points, the line and the modulus, as a run without measured
        // deflection leaves them.
        r.ModulusPoint1 = OptionalPoint4();
        r.ModulusPoint2 = OptionalPoint4();
        r.ModulusLine.Reset();
        r.Modulus = OptionalValue();
        list.Add(t);
    }
    TestResultStatistics statistics;
    statistics.Calculate(&list, 113);
    TestResultStringsPtr columns;
    columns.TestTypeId = 113;
    std::array<StringList, 12> lists;
    for (int i = 0; i < 12; ++i)
        columns.ForCalcKind(39)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 113, 0, &units, &force, false);
    // Two equal forces of 800 N give a mean of 800 and a strength of 30; each column from 5 on has
    // no valid value and gets an empty text.
    EXPECT_EQ(lists[3][0], "800");
    EXPECT_EQ(lists[4][0], "30");
    for (int i = 5; i < 12; ++i)
        EXPECT_EQ(lists[static_cast<std::size_t>(i)][0], "") << i;
}

}  // namespace
