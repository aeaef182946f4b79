#include "kinds/metals/Springs_gost16118_calc.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "kinds/metals/Springs_gost16118_stat_data.h"
#include "kinds/metals/Springs_tension_gost16118_calc.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Tension_curves.h"

namespace {

// Deformation x mm, ticks in brackets:
//   preload  (0, 0) .. (1.0, 10)    [0..10]   the loading stages start at 10, so s0 = 1 mm
//   loading  .. (21.0, 210)         [11..210] F = 10 x: 0.1 mm and 1 N a tick
TensionCurveBuilder SpringCurve()
{
    TensionCurveBuilder b;
    b.To(1.0, 10, 10).To(21.0, 210, 200);
    return b;
}

struct Stages {
    int load;                  // 0 force, 1 deformation, 2 height
    const char* count;         // NumOfStages
    std::array<const char*, 3> values;  // stages 1..3 of the mode
    int forceUnit = 0;
};

template <class Result>
void SetStages(Result& r, const Stages& s)
{
    auto& p = r.TestParams;
    p.SpringLoad = s.load;
    p.NumOfStages.Text = s.count;
    p.ForceUnit = s.forceUnit;
    FloatParam* const force[] = {&p.Force1, &p.Force2, &p.Force3};
    FloatParam* const strain[] = {&p.Strain1, &p.Strain2, &p.Strain3};
    FloatParam* const height[] = {&p.Height1, &p.Height2, &p.Height3};
    for (std::size_t i = 0; i < 3; ++i)
        (s.load == 0 ? force : s.load == 1 ? strain : height)[i]->Text = s.values[i];
    p.Parse();
}

class SpringsCalcTest : public ::testing::Test {
protected:
    SpringsCalcTest()
    {
        config.TestTypeId = 97;
        config.DeviceCountPeriod = 100;
        SetFreeHeight("50");
        stored.LoadStartPointValid = true;
        stored.LoadStartPoint = curve.Point(10);
    }
    void SetFreeHeight(const char* text)
    {
        auto& h = specimen.SpringsGost16118Params;
        h.Height.Text = text;
        h.WireDiameter.Text = "2";
        h.Parse();
    }

    // The end of a test: the procedure's values merged into the stored record, then recalculated.
    template <class Calc, class Result>
    Result Recalc(const Result& merged)
    {
        Calc calc;
        calc.Init(&specimen, &config);
        calc.SetData(nullptr, &curve.Data());
        calc.LoadResult(merged);
        Result r;
        calc.GetResult(r);
        return r;
    }
    SpringsGost16118Result Compression(const Stages& s)
    {
        SetStages(stored, s);
        return Recalc<SpringsGost16118Calc>(stored);
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    TensionCurveBuilder curve = SpringCurve();
    SpringsGost16118Result stored;
};

void ExpectStage(const SpringsGost16118ResultBase& r, int k, float force, float deflection, float height)
{
    SCOPED_TRACE(k);
    const auto i = static_cast<std::size_t>(k - 1);
    EXPECT_TRUE(r.StagePoints[i].Valid);
    EXPECT_NEAR(r.StageForces[i].Value, force, 1e-3);
    EXPECT_NEAR(r.StageDeflections[i].Value, deflection, 1e-4);
    EXPECT_NEAR(r.StageHeights[i].Value, height, 1e-4);
    EXPECT_TRUE(r.StageHeights[i].Valid);
}

void ExpectNoStage(const SpringsGost16118ResultBase& r, int k)
{
    const auto i = static_cast<std::size_t>(k - 1);
    EXPECT_FALSE(r.StagePoints[i].Valid) << k;
    EXPECT_FALSE(r.StageForces[i].Valid) << k;
    EXPECT_FALSE(r.StageDeflections[i].Valid) << k;
    EXPECT_FALSE(r.StageHeights[i].Valid) << k;
}

// By force, H0 = 50, s0 = 1, two stages of three typed: 50 N at 5 mm: ΔH = 5 − 1 = 4, H = 50 − 5 = 45;
// 100 N at 10 mm: ΔH = 9, H = 40. The height is the free height less the absolute deformation.
TEST_F(SpringsCalcTest, ByForceTheStagesThatAreCounted)
{
    const SpringsGost16118Result r = Compression({0, "2", {"50", "100", "150"}});
    ExpectStage(r, 1, 50, 4, 45);
    ExpectStage(r, 2, 100, 9, 40);
    ExpectNoStage(r, 3);
    EXPECT_EQ(r.MaxPoint.Tick, 210u);
}

// 2 кгс × 9.8 = 19.6 N at 1.96 mm: ΔH = 0.96, H = 48.04.
TEST_F(SpringsCalcTest, KilogramForceIsConvertedWithTheSystemsG)
{
    const SpringsGost16118Result r = Compression({0, "1", {"2", "", ""}, 4});
    ExpectStage(r, 1, 19.6f, 0.96f, 48.04f);
}

// By deformation, Strain1 = 5 with s0 = 1: the stage at 6 mm, 60 N; ΔH = 5, H = 50 − 6 = 44.
// By height, Height1 = 40: d = 10, the strain 10 mm itself (no s0), 100 N; H = 40. 55 gives d < 0.
TEST_F(SpringsCalcTest, ByDeformationAndByHeight)
{
    SpringsGost16118Result r = Compression({1, "1", {"5", "", ""}});
    ExpectStage(r, 1, 60, 5, 44);
    r = Compression({2, "2", {"40", "55", ""}});
    ExpectStage(r, 1, 100, 10, 40);
    ExpectNoStage(r, 2);
}

// By height, Height1 = H0 = 50: d = 0 still counts. With the loading started at tick 0 the strain 0
// is that first point itself: 0 N, ΔH = 0, H = 50.
TEST_F(SpringsCalcTest, AStageAtTheFreeHeightIsEvaluated)
{
    stored.LoadStartPoint = curve.Point(0);
    const SpringsGost16118Result r = Compression({2, "1", {"50", "", ""}});
    ExpectStage(r, 1, 0, 0, 50);
}

TEST_F(SpringsCalcTest, AStageWithoutAValidSettingOrReachIsNotEvaluated)
{
    struct Case {
        const char* name;
        Stages stages;
        bool first, second;
    };
    const Case cases[] = {
        {"blank second force", {0, "2", {"50", "", ""}}, true, false},
        {"force unit unknown", {0, "2", {"50", "100", ""}, -1}, false, false},
        {"a force never reached", {0, "2", {"50", "500", ""}}, true, false},
        {"blank first deformation", {1, "2", {"", "5", ""}}, false, true},
        {"blank second height", {2, "2", {"40", "", ""}}, true, false},
        {"an unknown loading mode", {3, "2", {"40", "45", ""}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringsGost16118Result r = Compression(c.stages);
        EXPECT_EQ(r.StagePoints[0].Valid, c.first);
        EXPECT_EQ(r.StageForces[0].Valid, c.first);
        EXPECT_EQ(r.StagePoints[1].Valid, c.second);
        EXPECT_EQ(r.StageForces[1].Valid, c.second);
    }
}

TEST_F(SpringsCalcTest, TheFreeHeightAndTheStartOfTheLoading)
{
    // Measured 60 mm with SpringHeightMeas 0: H = 60 − 5 = 55 although the specimen says 50.
    stored.TestParams.SpringHeightMeas = 0;
    stored.MeasuredHeight.Set(60);
    SpringsGost16118Result r = Compression({0, "1", {"50", "", ""}});
    ExpectStage(r, 1, 50, 4, 55);
    // Entered with the specimen: 50 whatever was measured.
    stored.TestParams.SpringHeightMeas = 1;
    r = Compression({0, "1", {"50", "", ""}});
    EXPECT_FLOAT_EQ(r.StageHeights[0].Value, 45);
    // No free height at all: the stage without its height; by height no stage.
    SetFreeHeight("");
    r = Compression({0, "1", {"50", "", ""}});
    EXPECT_TRUE(r.StageForces[0].Valid);
    EXPECT_FALSE(r.StageHeights[0].Valid);
    ExpectNoStage(Compression({2, "1", {"40", "", ""}}), 1);
    // Without the start of the loading no stage; Pmax still.
    SetFreeHeight("50");
    stored.LoadStartPointValid = false;
    r = Compression({0, "1", {"50", "", ""}});
    ExpectNoStage(r, 1);
    EXPECT_TRUE(r.MaxPointValid);
}

// Tension springs, free length 40: by length, Height1 = 50 is 10 mm of extension itself (100 N),
// length 50; 35 is shorter than free and gives no stage. By extension with s0 = 1, Strain2 = 8:
// the point at 9 mm, length 40 + 9 = 49.
TEST_F(SpringsCalcTest, TensionSpringsGrow)
{
    config.TestTypeId = 96;
    SetFreeHeight("40");
    SpringsTensionGost16118Result t;
    t.LoadStartPointValid = true;
    t.LoadStartPoint = curve.Point(10);
    SetStages(t, {2, "2", {"50", "35", ""}});
    SpringsTensionGost16118Result r = Recalc<SpringsTensionGost16118Calc>(t);
    ExpectStage(r, 1, 100, 10, 50);
    ExpectNoStage(r, 2);
    SetStages(t, {1, "2", {"5", "8", ""}});
    r = Recalc<SpringsTensionGost16118Calc>(t);
    ExpectStage(r, 2, 90, 8, 49);
    SetStages(t, {0, "1", {"50", "", ""}});
    r = Recalc<SpringsTensionGost16118Calc>(t);
    ExpectStage(r, 1, 50, 4, 45);  // 40 + 5
}

TestResult_2 Spring(const char* name, float p1, bool measured)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 97;
    auto& s = t.SpecimenParams.SpringsGost16118Params;
    s.Height.Text = "50";
    s.Parse();
    auto& r = t.Result.SpringsGost16118;
    r.MaxPointValid = true;
    r.MaxPoint = {100, 200, 20, 20};
    r.TestParams.SpringHeightMeas = measured ? 0 : 1;
    r.MeasuredHeight.Set(52);
    r.StageForces[0].Set(p1);
    r.StageHeights[0].Set(45);
    return t;
}

TEST(SpringsGost16118Series, ValuesAndRows)
{
    const SpringsGost16118StatData source(nullptr, 0);
    float v = 0;
    ASSERT_TRUE(source.GetValue(Spring("a.dat", 50, true), v, 1));
    EXPECT_FLOAT_EQ(v, 52);  // measured
    ASSERT_TRUE(source.GetValue(Spring("a.dat", 50, false), v, 1));
    EXPECT_FLOAT_EQ(v, 50);  // the specimen's
    ASSERT_TRUE(source.GetValue(Spring("a.dat", 50, false), v, 2));
    EXPECT_FLOAT_EQ(v, 50);
    ASSERT_TRUE(source.GetValue(Spring("a.dat", 50, false), v, 12));
    EXPECT_FLOAT_EQ(v, 45);
    EXPECT_FALSE(source.GetValue(Spring("a.dat", 50, false), v, 3));
    EXPECT_FALSE(source.GetValue(Spring("a.dat", 50, false), v, 7));  // ΔH1 never set, unlike P1
    EXPECT_FALSE(source.GetValue(Spring("a.dat", 50, false), v, 17));

    // P1 of a and b (50 and 70: mean 60); the excluded c not.
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Spring("a.dat", 50, false));
    list.Add(Spring("b.dat", 70, false));
    TestResult_2 c = Spring("c.dat", 500, false);
    c.Excluded = true;
    list.Add(c);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 97);
    TestResultStringsPtr columns;
    columns.TestTypeId = 97;
    std::array<StringList, 20> lists;
    for (int i = 0; i < 20; ++i)
        columns.ForCalcKind(37)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(1000);
    statistics.WriteStatisticRow(&columns, 97, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 97, 5, false);
    statistics.WriteCvSzRow(&columns, 97, 7, false);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[4][0], "50,000");  // H0 as a length
    EXPECT_EQ(lists[5][0].substr(0, 2), "60");
    EXPECT_EQ(lists[6][0], "");        // P2 never set
    EXPECT_EQ(lists[15][0], "45,000");  // H1
    EXPECT_EQ(lists[0][1], "Коэф. вариации, %");
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
}

}  // namespace
