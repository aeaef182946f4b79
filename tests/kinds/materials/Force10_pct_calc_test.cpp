/*
 * Tests type 31, which derives a target force from the belt block and then finds the first curve
 * point at that target and the elongation there. It also tests the values the statistics data
 * source reads from a result and the statistics rows written as text. Fill resets and parses the
 * belt block for each case. Live feeds the Pulled curve, sets the strain stop and calculates.
 */
#include "kinds/materials/Force10_pct_calc.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "kinds/materials/Force10_pct_stat_data.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// strengthType chooses the fields that define the target. Type 0 takes the force itself (75). Type
// 1 takes 10 % of the belt strength (800 gives 80). Type 2 takes 10 % of plies x carcass strength
// x width (2 x 3 x 50 = 300 gives 30). Type 7 defines no target.
struct Belt {
    int strengthType;
    const char* force;
    const char* beltStrength;
    const char* plies;
    const char* carcass;
    const char* width;
    const char* wlen;
};

void Fill(AllSpecimenParams& s, const Belt& belt)
{
    BeltTension10Gost20_85SpecimenStrParams& p = s.BeltTension10Gost20_85Params;
    // Several tests call Fill again on the same specimen, so Reset keeps values from an earlier
    // call from lingering.
    p.Reset();
    p.StrengthType = belt.strengthType;
    p.Force.Text = belt.force;
    p.BeltStrength.Text = belt.beltStrength;
    p.NumOfCarcasses.Text = belt.plies;
    p.CarcassStrength.Text = belt.carcass;
    p.Width.Text = belt.width;
    p.WLen.Text = belt.wlen;
    p.Parse();
}

TEST(Force10PctCalc, TheTargetIsDefinedOnlyByValidFieldsAndAboveZero)
{
    struct Case {
        const char* name;
        Belt belt;
        bool defined;
        float target;
    } cases[] = {
        {"the force given", {0, "75", "", "", "", "50", "100"}, true, 75},
        {"10 % of the belt's strength 800 N", {1, "", "800", "", "", "50", "100"}, true, 80},
        {"2 plies of 3 N/mm on 50 mm", {2, "", "", "2", "3", "50", "100"}, true, 30},
        {"a reset block: no force", {0, "", "", "", "", "", ""}, false, 0},
        {"a strength of 0", {1, "", "0", "", "", "50", "100"}, false, 0},
        {"no plies", {2, "", "", "", "3", "50", "100"}, false, 0},
        {"an unknown strength type", {7, "75", "800", "2", "3", "50", "100"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        Fill(specimen, c.belt);
        StartTestConfig config;
        config.TestTypeId = 31;
        Force10PctCalc calc;
        calc.Init(&specimen, &config);
        // The target is known after Init alone, before any point is added.
        EXPECT_EQ(calc.TargetForceDefined, c.defined);
        EXPECT_FLOAT_EQ(calc.TargetForce, c.target);
    }
}

// 10 N per tick, 0,1 mm per tick: 80 N exactly at [8], 0,8 mm; on WLen 100 mm that is 0,8 %.
TensionCurveBuilder Pulled()
{
    // The curve rises 10 points to (1 mm, 100 N), then falls 5 points to (1.5, 50), 15 ticks in
    // all.
    TensionCurveBuilder c;
    c.To(1, 100, 10).To(1.5, 50, 5);
    return c;
}

// The strain stop is set after the points and before Calculate.
Force10PctResult Live(const AllSpecimenParams& specimen, int strainMode, const TestPoint_2* stop = nullptr)
{
    StartTestConfig config;
    config.TestTypeId = 31;
    config.StrainMeasMode = strainMode;
    const TensionCurveBuilder curve = Pulled();
    Force10PctCalc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.Data().GetPoints())
        calc.AddPoint(p);
    calc.SetStrainStopPoint(stop);
    calc.Calculate();
    Force10PctResult r;
    calc.GetResult(r);
    return r;
}

TEST(Force10PctCalc, TheFirstPointAtTheTargetAndTheElongationThere)
{
    AllSpecimenParams specimen;
    Fill(specimen, {1, "", "800", "", "", "50", "100"});
    Force10PctResult r = Live(specimen, 1);
    EXPECT_EQ(r.ForcePoint.Point.Tick, 8u);
    ASSERT_TRUE(r.ElongAtForce.Valid);
    EXPECT_FLOAT_EQ(r.ElongAtForce.Value, 0.8f);
    // Without deformation, after the strain stop or without a gauge length: the point only.
    const TestPoint_2 stop{5, 50, 1, 0.5f};
    for (const Force10PctResult& pointOnly : {Live(specimen, 0), Live(specimen, 1, &stop)}) {
        EXPECT_TRUE(pointOnly.ForcePoint.Valid);
        EXPECT_FALSE(pointOnly.ElongAtForce.Valid);
    }
    // A gauge length of 0 keeps the point but gives no elongation.
    Fill(specimen, {1, "", "800", "", "", "50", "0"});
    r = Live(specimen, 1);
    EXPECT_TRUE(r.ForcePoint.Valid);
    EXPECT_FALSE(r.ElongAtForce.Valid);
    // No target: no point at all, although the force passes 0 N.
    Fill(specimen, {1, "", "", "", "", "50", "100"});
    EXPECT_FALSE(Live(specimen, 1).ForcePoint.Valid);
}

TEST(Force10PctMainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    Fill(specimen, {1, "", "800", "", "", "50", "100"});
    StartTestConfig config;
    config.TestTypeId = 31;
    config.StrainMeasMode = 1;
    config.Version = 21;
    KindMainRoad road;
    // Break tick 15 is the last point of Pulled, so the whole curve is recorded. The check
    // compares the stored record with the live result.
    road.Run(dir.File("belt.dat"), specimen, config, Pulled().Data(), 15, nullptr);
    ASSERT_TRUE(road.live.Force10Pct.ElongAtForce.Valid);
    EXPECT_EQ(road.stored.Force10Pct.ElongAtForce, road.live.Force10Pct.ElongAtForce);
    EXPECT_EQ(road.stored.Force10Pct.ForcePoint.Point.Tick, 8u);
}

// Builds a result as if read from a file, with the point at tick 8 and the elongation set directly
// rather than calculated.
TestResult_2 Belted(const char* name, float force, float elong, float strain)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 31;
    t.StartConfig.StrainMeasMode = 1;
    t.Result.Force10Pct.ForcePoint.Set({8, force, 1.6f, strain});
    t.Result.Force10Pct.ElongAtForce.Set(elong);
    return t;
}

// The point [8] at 80 N with 0,8 mm: its elongation in mm counts only with a deformation channel
// and when the point is not after the strain stop.
TEST(Force10PctStatData, TheElongationInMmNeedsMeasuredStrainBeforeTheStop)
{
    // Index 0 reads the force, index 1 the elongation in % and index 2 the strain in mm, so
    // expected is {80, 0.8, 0.8}. Index 3 yields nothing.
    const Force10PctStatData source(nullptr, 0);
    TestResult_2 t = Belted("a.dat", 80, 0.8f, 0.8f);
    const float expected[] = {80, 0.8f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        float v = 0;
        EXPECT_TRUE(source.GetValue(t, v, i)) << i;
        EXPECT_FLOAT_EQ(v, expected[i]) << i;
    }
    float v = 0;
    EXPECT_FALSE(source.GetValue(t, v, 3));
    TestResult_2 none = t;
    none.StartConfig.StrainMeasMode = 0;
    EXPECT_FALSE(source.GetValue(none, v, 2));
    EXPECT_TRUE(source.GetValue(none, v, 0));
    // A stop at tick 7 precedes the point at tick 8, which removes only the value in mm.
    const TestPoint_2 stop{7, 70, 1.4f, 0.7f};
    t.Result.SetStrainStopPoint(&stop);
    EXPECT_FALSE(source.GetValue(t, v, 2));
    EXPECT_TRUE(source.GetValue(t, v, 1));
}

// (80 N, 0,8 %, 0,8 mm) and (100 N, 1 %, 1 mm): means 90 N, 0,9 %, 0,9 mm; the length always with
// its unit; no row of the coefficient of variation of its own.
TEST(Force10PctSeries, RowsAsTexts)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Belted("a.dat", 80, 0.8f, 0.8f));
    list.Add(Belted("b.dat", 100, 1, 1));
    TestResultStatistics statistics;
    statistics.Calculate(&list, 31);
    TestResultStringsPtr columns;
    columns.TestTypeId = 31;
    std::array<StringList, 6> lists;
    // Each of the six columns of calc kind 19 is bound to its own list. Each of the three Write
    // calls adds one row to every list.
    for (int i = 0; i < 6; ++i)
        columns.ForCalcKind(19)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 31, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 31, 5, false);
    statistics.WriteCvSzRow(&columns, 31, 7, false);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    // Column 3 of the mean row holds the mean force, 90, and column 5 holds the length together
    // with its unit text.
    EXPECT_EQ(lists[3][0], "90");
    EXPECT_NE(lists[5][0].find(" мм"), std::string::npos) << lists[5][0];
    // The coefficient of variation row stays blank in every column; the third row's first column
    // carries its label.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lists[static_cast<std::size_t>(i)][1], "") << i;
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
}

}  // namespace
