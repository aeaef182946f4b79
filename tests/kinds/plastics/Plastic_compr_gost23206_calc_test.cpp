/*
 * Tests the GOST 23206 plastic compression calculation on a curve that rises at a fixed force per
 * millimetre, fed point by point to the calculator before one Calculate and GetResult. The first
 * checks trace the 10 % point, the modulus points and the maximum. Further cases check which
 * values survive without a shape, a deformation channel or a height. A run through KindMainRoad
 * compares the record read back from a data file with the live one. The series tests build results
 * by hand and check which tests the statistics count and how the mean and variation rows are
 * written.
 */
#include "kinds/plastics/Plastic_compr_gost23206_calc.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/statistics/Test_result_filter.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"

namespace {

// A 10 × 10 mm rectangle (A0 = 100 mm²) of height h0.
void Block(AllSpecimenParams& s, const char* h0, int shape = 0)
{
    PlasticCompressionSpecimenStrParams& p = s.PlasticCompressionParams;
    p.Reset();
    p.SpecimenShape = shape;
    p.H0.Text = h0;
    p.RectShape.Thickness.Text = "10";
    p.RectShape.Width.Text = "10";
    p.Parse();
}

// Deformation rising by step mm per point at 1000 N per mm.
TestData Rising(int count, float step)
{
    TestData d;
    for (int i = 0; i < count; ++i) {
        // Starting at i + 1 keeps the first point off zero: with step 0,5 and 6 points, x runs 0,5
        // … 3,0 mm at ticks 0..5 and the force is 1000 × x.
        const float x = step * static_cast<float>(i + 1);
        d.AddPoint(TestPoint_2{static_cast<uint32_t>(i), 1000 * x, 2 * x, x});
    }
    return d;
}

// The points go in tick order through AddPoint, and Calculate runs once after the last; a
// strainMode of 0 leaves the deformation channel out.
PlasticComprGost23206Result Compr23206Live(const AllSpecimenParams& specimen, const TestData& curve, int strainMode = 1)
{
    StartTestConfig config;
    config.TestTypeId = 12;
    config.StrainMeasMode = strainMode;
    PlasticComprGost23206Calc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    PlasticComprGost23206Result r;
    calc.GetResult(r);
    return r;
}

// h0 = 20 mm, steps of 0,5 mm (2,5 % each) up to 3 mm [5]: Point10 is the first point at 2 mm
// [3] with σ10 = 2000 / 100 = 20 МПа; the first two points are the modulus points:
// E = (1000 − 500) × 20 / 100 / 0,5 = 200 МПа. σmax = 3000 / 100 = 30 МПа, εм = 3 / 20 = 15 %.
TEST(PlasticComprGost23206Calc, TenPercentPointModulusAndMaximum)
{
    AllSpecimenParams specimen;
    Block(specimen, "20");
    const PlasticComprGost23206Result r = Compr23206Live(specimen, Rising(6, 0.5f));
    // Tick 3 carries x = 2 mm, which is 2 / 20 = 10 % of h0 for the first time.
    EXPECT_EQ(r.Point10.Point.Tick, 3u);
    EXPECT_FLOAT_EQ(r.StressAt10.Value, 20);
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 0u);
    // Ticks 0 and 1 hold 500 N and 1000 N, 0,5 mm apart, which gives the 200 МПа of the modulus.
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 1u);
    EXPECT_NEAR(r.Modulus.Value, 200, 1e-3);
    EXPECT_FLOAT_EQ(r.StrengthAtMax.Value, 30);
    EXPECT_FLOAT_EQ(r.RelDeformAtMax.Value, 15);
}

TEST(PlasticComprGost23206Calc, WhatTheValuesNeed)
{
    struct Case {
        const char* name;
        const char* h0;
        int shape;
        int strainMode;
        bool point10, stress10, modulus, strength;
    } cases[] = {
        // 2,5 mm is already 12,5 % of 20: Point10 and ModulusPoint1 at once.
        {"a first point beyond 10 %", "20", 0, 1, true, true, true, true},
        {"no deformation channel", "20", 0, 0, false, false, false, true},
        {"no shape: the 10 % stress is never retried", "20", -1, 1, true, false, false, false},
        {"a height of 0 read from a file", "0", 0, 1, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        Block(specimen, c.h0, c.shape);
        // Three points of 2,5 mm steps give x = 2,5, 5 and 7,5 mm, so tick 0 is already 12,5 % of
        // a 20 mm height and is the 10 % point.
        const PlasticComprGost23206Result r = Compr23206Live(specimen, Rising(3, 2.5f), c.strainMode);
        EXPECT_EQ(r.Point10.Valid, c.point10);
        if (c.point10) {
            EXPECT_EQ(r.Point10.Point.Tick, 0u);
        }
        EXPECT_EQ(r.StressAt10.Valid, c.stress10);
        EXPECT_EQ(r.Modulus.Valid, c.modulus);
        EXPECT_EQ(r.StrengthAtMax.Valid, c.strength);
    }
}

TEST(PlasticComprGost23206MainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    Block(specimen, "20");
    StartTestConfig config;
    config.TestTypeId = 12;
    config.StrainMeasMode = 1;
    config.Version = 21;
    KindMainRoad road;
    road.Run(dir.File("compression.dat"), specimen, config, Rising(6, 0.5f), 5, nullptr);
    const PlasticComprGost23206Result& live = road.live.PlasticComprGost23206;
    const PlasticComprGost23206Result& stored = road.stored.PlasticComprGost23206;
    ASSERT_TRUE(live.StressAt10.Valid);
    // The whole optional value is compared, its validity as well as its number.
    EXPECT_EQ(stored.StressAt10, live.StressAt10);
    EXPECT_EQ(stored.Modulus, live.Modulus);
    EXPECT_EQ(stored.StrengthAtMax, live.StrengthAtMax);
    EXPECT_EQ(stored.Point10.Point.Tick, live.Point10.Point.Tick);
}

class NotNamed23206 : public ITestResultFilter {
public:
    // The filter only looks at the file name, so every test other than "filtered.dat" is accepted.
    bool Accept(const TestResult_2* test) const override { return test->FileName != "filtered.dat"; }
};

TestResult_2 Compressed(const char* name, float pmax, const char* h0)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 12;
    Block(t.SpecimenParams, h0);
    PlasticComprGost23206Result& r = t.Result.PlasticComprGost23206;
    // The maximum sits at tick 5 with force pmax, and its strength is pmax / 100 because Block
    // gives A0 = 100 mm².
    r.MaxForcePoint.Set({5, pmax, 6, 3});
    r.StrengthAtMax.Set(pmax / 100);
    r.RelDeformAtMax.Set(15);
    r.Point10.Set({3, 2000, 4, 2});
    r.StressAt10.Set(20);
    return t;
}

// a (3000 N, h0 20) and b (5000 N, h0 30) count; the excluded and the filtered tests do not:
// means 4000 N, 40 МПа, 15 %, 2000 N, 20 МПа, 100 мм², 25 мм. No row of the coefficient of
// variation of its own: that row stays empty.
TEST(PlasticComprGost23206Series, RowsOfTheAcceptedTests)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Compressed("a.dat", 3000, "20"));
    list.Add(Compressed("b.dat", 5000, "30"));
    TestResult_2 excluded = Compressed("c.dat", 100, "1");
    excluded.Excluded = true;
    list.Add(excluded);
    list.Add(Compressed("filtered.dat", 9000, "90"));
    const NotNamed23206 filter;
    list.Filter = &filter;
    TestResultStatistics statistics;
    statistics.Calculate(&list, 12);
    // Only a and b count: c is marked excluded and "filtered.dat" is rejected by the filter.
    EXPECT_EQ(statistics.Block(11, 0)->Count(), 2);
    EXPECT_EQ(statistics.Block(11, 6)->Count(), 2);
    TestResultStringsPtr columns;
    columns.TestTypeId = 12;
    std::array<StringList, 10> lists;
    for (int i = 0; i < 10; ++i)
        columns.ForCalcKind(11)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 12, 0, &units, &force, true);
    statistics.WriteCvRow(&columns, 12, 5, true);
    statistics.WriteCvSzRow(&columns, 12, 7, true);
    // Each of the ten bound columns gets three rows, in the order of the writes above: the mean
    // row, the empty row of the coefficient of variation and the row of the coefficient of
    // variation СЗ.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[0][0], "Среднее значение");
    // 40 МПа is the mean of 30 and 50 МПа, the strengths of a and b.
    EXPECT_EQ(lists[4][0], "40 МПа");
    EXPECT_EQ(lists[5][0], "15 %");
    EXPECT_EQ(lists[7][0], "20 МПа");
    EXPECT_EQ(lists[8][0], "100 мм²");
    // 25 мм is the mean of the heights 20 and 30 мм.
    EXPECT_EQ(lists[9][0], "25 мм");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lists[static_cast<std::size_t>(i)][1], "") << i;
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
}

// The relative deformation keeps 3 significant digits whatever the test type's percent format
// (which has 4): 15,4567 % is shown as 15,5 %.
TEST(PlasticComprGost23206Series, TheDeformationWithThreeSignificantDigits)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    TestResult_2 t = Compressed("a.dat", 3000, "20");
    // The value 15 set by Compressed is replaced by one with more digits than three significant
    // ones, so the rounding shows.
    t.Result.PlasticComprGost23206.RelDeformAtMax.Set(15.4567f);
    list.Add(t);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 12);
    TestResultStringsPtr columns;
    columns.TestTypeId = 12;
    StringList deformation;
    // Only column 5, the relative deformation, is bound here, so it is the one list that is
    // checked.
    columns.ForCalcKind(11)->Bind(5, &deformation);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 12, 0, &units, &force, true);
    ASSERT_EQ(deformation.Count(), 1);
    EXPECT_EQ(deformation[0], "15,5 %");
}

}  // namespace
