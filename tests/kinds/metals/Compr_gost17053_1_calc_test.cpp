#include "kinds/metals/Compr_gost17053_1_calc.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "kinds/metals/Compr_gost17053_1_stat_data.h"
#include "kinds/metals/Creep_compr_gost17053_1_calc.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Tension_curves.h"

namespace {

// Deformation x mm (position 2x), ticks in brackets:
//   preload      (0, 0) .. (1.0, 1000)   [0..10]
//   unload       .. (0.2, 0)             [11..20]
//   unloaded     .. (0.2, 0)             [21..25]  the last loading starts at 25
//   last loading .. (2.2, 2000)          [26..45]  F = 1000 (x - 0.2): +0.1 mm and +100 N a tick;
//                                                  the maximum working load 2000 N first at 45
//   overshoot    .. (2.3, 2050)          [46]
class ComprGost17053_1CalcTest : public ::testing::Test {
protected:
    ComprGost17053_1CalcTest()
    {
        config.TestTypeId = 47;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        curve.To(1.0, 1000, 10).To(0.2, 0, 10).To(0.2, 0, 5).To(2.2, 2000, 20).To(2.3, 2050, 1);
        stored.LoadStartValid = true;
        stored.LoadStart = curve.Point(25);
        stored.LoadEndValid = true;
        stored.LoadEnd = curve.Point(45);
        SetLoad("2000");
    }
    void SetLoad(const char* text)
    {
        stored.TestParams.MaxForce.Text = text;
        stored.TestParams.Parse();
    }

    ComprGost17053_1Result Recalc(const TestPoint_2* brk, const TestData* data)
    {
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(brk);
        calc.SetData(nullptr, data);
        calc.LoadResult(stored);
        ComprGost17053_1Result r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    ComprGost17053_1Calc calc;
    TensionCurveBuilder curve;
    ComprGost17053_1Result stored;
};

// F5 = 0.05 × 2000 = 100 N is the stored point of tick 26 (0.3 mm), 2000 N that of tick 45
// (2.2 mm): Δl = 1.9 mm; the maximum of [25, 45] is tick 45.
TEST_F(ComprGost17053_1CalcTest, ExactLevelsGiveTheStoredPoints)
{
    const ComprGost17053_1Result r = Recalc(nullptr, &curve.Data());
    EXPECT_EQ(r.MaxPoint.Tick, 45u);
    ASSERT_TRUE(r.Point5Valid);
    EXPECT_DOUBLE_EQ(r.Point5.Tick, 26);
    ASSERT_TRUE(r.PointFullValid);
    EXPECT_DOUBLE_EQ(r.PointFull.Tick, 45);
    EXPECT_TRUE(r.Deformation.Valid);
    EXPECT_NEAR(r.Deformation.Value, 1.9f, 1e-5);
    EXPECT_EQ(r.TestParams.MaxForce.Text, "2000");
}

// 1950 N: F5 = 97.5 N lies between ticks 25 (0 N, 0.2 mm) and 26 (100 N, 0.3 mm), at 0.2975 mm;
// 1950 N between ticks 44 and 45, at 2.15 mm: Δl = 1.8525 mm.
TEST_F(ComprGost17053_1CalcTest, LevelsBetweenPointsAreInterpolatedByForce)
{
    SetLoad("1950");
    const ComprGost17053_1Result r = Recalc(nullptr, &curve.Data());
    EXPECT_NEAR(r.Point5.Tick, 25.975, 1e-6);
    EXPECT_NEAR(r.Point5.Strain, 0.2975f, 1e-6);
    EXPECT_NEAR(r.PointFull.Strain, 2.15f, 1e-6);
    EXPECT_NEAR(r.Deformation.Value, 1.8525f, 1e-5);
}

TEST_F(ComprGost17053_1CalcTest, TheDeformationNeedsItsInputsTheMaximumOnlyThePoints)
{
    const TestPoint_2 early = curve.Point(35);
    const TestPoint_2 atEnd = curve.Point(45);
    struct Case {
        const char* name;
        int mode;
        const char* load;
        const TestPoint_2* brk;
        bool startValid;
        bool max;
        uint32_t maxTick;
        bool deformation;
    };
    const Case cases[] = {
        {"break before the load end: maximum up to it", 1, "2000", &early, true, true, 35, false},
        // A break at the load end itself is not before it: Δl = 2.2 − 0.3 = 1.9 mm as without one.
        {"break at the load end", 1, "2000", &atEnd, true, true, 45, true},
        {"deformation not measured", 0, "2000", nullptr, true, true, 45, false},
        {"no load set", 1, "", nullptr, true, true, 45, false},
        {"a load never reached", 1, "3000", nullptr, true, true, 45, false},
        {"no start of the last loading", 1, "2000", nullptr, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.StrainMeasMode = c.mode;
        SetLoad(c.load);
        stored.LoadStartValid = c.startValid;
        const ComprGost17053_1Result r = Recalc(c.brk, &curve.Data());
        EXPECT_EQ(r.MaxPointValid, c.max);
        EXPECT_EQ(r.MaxPoint.Tick, c.maxTick);
        EXPECT_EQ(r.Deformation.Valid, c.deformation);
    }
}

TEST_F(ComprGost17053_1CalcTest, WithoutACurveOnlyTheStoredMaximum)
{
    stored.MaxPointValid = true;
    stored.MaxPoint = curve.Point(45);
    stored.Deformation.Set(1.9f);
    const ComprGost17053_1Result r = Recalc(nullptr, nullptr);
    EXPECT_EQ(r.MaxPoint.Tick, 45u);
    EXPECT_FALSE(r.Deformation.Valid);
    EXPECT_TRUE(r.LoadStartValid);
}

// Load holding: the maximum of the curve up to the break point.
TEST_F(ComprGost17053_1CalcTest, LoadHoldingTakesTheMaximumUpToTheBreak)
{
    config.TestTypeId = 48;
    CreepComprGost17053_1Calc hold;
    CreepComprGost17053_1Result params;
    params.TestParams.MaxForce.Text = "2000";
    params.TestParams.Parse();
    const TestPoint_2 brk = curve.Point(30);
    hold.Init(&specimen, &config);
    hold.SetBreakPoint(&brk);
    hold.SetData(nullptr, &curve.Data());
    hold.LoadResult(params);
    EXPECT_EQ(hold.GetWorkingResult().MaxPoint.Tick, 10u);  // 1000 N of the preload beats 500 N at 30
    hold.SetBreakPoint(nullptr);
    hold.LoadResult(params);
    EXPECT_EQ(hold.GetWorkingResult().MaxPoint.Tick, 46u);
    EXPECT_EQ(hold.GetWorkingResult().TestParams.MaxForce.Text, "2000");
}

TestResult_2 Absorber(const char* name, const char* load, float deformation)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 47;
    auto& r = t.Result.ComprGost17053_1;
    r.TestParams.MaxForce.Text = load;
    r.TestParams.Parse();
    if (deformation > 0)
        r.Deformation.Set(deformation);
    return t;
}

// The load counts for every test that has one (2000, 2000, 3000: mean 2333.33), Δl only where it
// was computed (1.9 and 2.1: mean 2); the excluded test never.
TEST(ComprGost17053_1Series, TheLoadAndTheDeformationCountApart)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Absorber("a.dat", "2000", 1.9f));
    list.Add(Absorber("b.dat", "2000", 2.1f));
    list.Add(Absorber("c.dat", "3000", 0));
    TestResult_2 d = Absorber("d.dat", "9000", 9);
    d.Excluded = true;
    list.Add(d);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 47);
    EXPECT_EQ(statistics.Block(26, 0)->Count(), 3);
    EXPECT_EQ(statistics.Block(26, 1)->Count(), 2);
    TestResultStringsPtr columns;
    columns.TestTypeId = 47;
    std::array<StringList, 5> lists;
    for (int i = 0; i < 5; ++i)
        columns.ForCalcKind(26)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 47, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 47, 5, false);
    statistics.WriteCvSzRow(&columns, 47, 7, false);
    EXPECT_EQ(lists[3][0], "2333");
    EXPECT_EQ(lists[4][0], "2,000");
    EXPECT_EQ(lists[0][1], "");  // no coefficient-of-variation row of its own
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
    EXPECT_FALSE(lists[4][2].empty());
}

}  // namespace
