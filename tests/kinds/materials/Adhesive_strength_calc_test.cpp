/*
 * Checks the adhesive joint calculations. The shear kind divides the maximum force by the overlap
 * area, width × length; the tension kind divides it by the circle area, π d² / 4. Either leaves
 * the strength invalid when the area is zero, negative, missing or below a limit. Both kinds are
 * also run through a data file and a recalculation, recomputed from a stored maximum with new
 * sizes, and written as series statistics rows.
 */
#include "kinds/materials/Adhesive_shear_calc.h"
#include "kinds/materials/Adhesive_tension_calc.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Reset clears what an earlier call set, so one specimen can be reused with new sizes. The
// thickness stays at "2" and does not enter the area: 5000 / (25 × 12,5) already gives 16.
void Overlap(AllSpecimenParams& s, const char* width, const char* length)
{
    AdhesiveShearSpecimenStrParams& p = s.AdhesiveShearParams;
    p.Reset();
    p.OverlapWidth.Text = width;
    p.OverlapLen.Text = length;
    p.Thickness.Text = "2";
    p.Parse();
}

// Only the diameter is given; the area follows from it as π d² / 4.
void Butt(AllSpecimenParams& s, const char* diameter)
{
    AdhesiveTensionSpecimenStrParams& p = s.AdhesiveTensionParams;
    p.Reset();
    p.Diameter.Text = diameter;
    p.Parse();
}

// Up to the failure load at [10], down to 0 at [20].
TensionCurveBuilder Joint(double load)
{
    // The curve rises to the failure load and falls back to 0, so the maximum force is the load
    // itself.
    TensionCurveBuilder c;
    c.To(1, load, 10).To(1.5, 0, 10);
    return c;
}

// Runs a calculation as it would run during a test: Init with a default config, every point in
// order, then Calculate and GetResult.
template <class Calc, class Result>
Result AdhesiveLive(const AllSpecimenParams& specimen, const TestData& curve)
{
    StartTestConfig config;
    Calc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    Result r;
    calc.GetResult(r);
    return r;
}

TEST(AdhesiveShearCalc, StrengthOverTheOverlapArea)
{
    struct Case {
        const char* width;
        const char* length;
        bool valid;
        float strength;
    } cases[] = {
        {"25", "12,5", true, 16},  // 5000 / (25 × 12,5)
        {"0", "12,5", false, 0},   // an area of 0 leaves the strength invalid
        {"", "12,5", false, 0},
        {"-25", "12,5", false, 0},
    };
    // The maximum force is found in every case, even when no area can be computed.
    const TensionCurveBuilder curve = Joint(5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        AllSpecimenParams specimen;
        Overlap(specimen, c.width, c.length);
        const AdhesiveShearResult r = AdhesiveLive<AdhesiveShearCalc, AdhesiveShearResult>(specimen, curve.Data());
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_EQ(r.Strength.Valid, c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(r.Strength.Value, c.strength);
        }
    }
}

TEST(AdhesiveTensionCalc, StrengthOverTheCircularArea)
{
    const TensionCurveBuilder curve = Joint(1000);
    AllSpecimenParams specimen;
    Butt(specimen, "10");  // 1000 / (π × 10² / 4) = 12,732395
    AdhesiveTensionResult r = AdhesiveLive<AdhesiveTensionCalc, AdhesiveTensionResult>(specimen, curve.Data());
    ASSERT_TRUE(r.Strength.Valid);
    EXPECT_FLOAT_EQ(r.Strength.Value, 12.732395f);
    Butt(specimen, "0,05");  // below the limit: no area
    r = AdhesiveLive<AdhesiveTensionCalc, AdhesiveTensionResult>(specimen, curve.Data());
    EXPECT_TRUE(r.MaxForcePoint.Valid);
    EXPECT_FALSE(r.Strength.Valid);
    // An empty curve gives neither a maximum nor a strength.
    r = AdhesiveLive<AdhesiveTensionCalc, AdhesiveTensionResult>(specimen, TestData());
    EXPECT_FALSE(r.MaxForcePoint.Valid);
    EXPECT_FALSE(r.Strength.Valid);
}

TEST(AdhesiveMainRoad, BothKindsRecalculatedFromTheirFile)
{
    TempDir dir;
    const TensionCurveBuilder curve = Joint(5000);
    // The specimen carries both the overlap and the butt sizes, so one specimen serves both test
    // types.
    AllSpecimenParams specimen;
    Overlap(specimen, "25", "12,5");
    Butt(specimen, "20");
    // Each type is run through KindMainRoad, and the strength of the recalculated record must
    // equal the live one.
    for (int type : {53, 54}) {
        SCOPED_TRACE(type);
        StartTestConfig config;
        config.TestTypeId = type;
        config.Version = 21;
        KindMainRoad road;
        road.Run(dir.File("joint.dat"), specimen, config, curve.Data(), 20, nullptr);
        // Picks the result member of the kind that belongs to the type.
        const OptionalValue live = type == 53 ? road.live.AdhesiveShear.Strength : road.live.AdhesiveTension.Strength;
        const OptionalValue again =
            type == 53 ? road.recalc.AdhesiveShear.Strength : road.recalc.AdhesiveTension.Strength;
        ASSERT_TRUE(live.Valid);
        // 5000 / 312,5 = 16; 5000 / (π × 400 / 4) = 15,915494.
        EXPECT_FLOAT_EQ(live.Value, type == 53 ? 16 : 15.915494f);
        EXPECT_EQ(again, live);
    }
}

TEST(AdhesiveMainRoad, ARecalculationTakesTheNewSizes)
{
    AllSpecimenParams specimen;
    Overlap(specimen, "25", "12,5");
    StartTestConfig config;
    AdhesiveShearResult stored;
    // The stored record matches an overlap of 25 × 12,5, but the sizes are changed to 25 × 25
    // before LoadResult. The strength is therefore taken from the stored maximum force over the
    // new area, not the stored 16.
    stored.MaxForcePoint.Set({10, 5000, 2, 1});
    stored.Strength.Set(16);
    Overlap(specimen, "25", "25");
    AdhesiveShearCalc calc;
    calc.Init(&specimen, &config);
    calc.LoadResult(stored);
    AdhesiveShearResult r;
    calc.GetResult(r);
    EXPECT_FLOAT_EQ(r.Strength.Value, 8);  // 5000 / 625
}

// Fills the same values into both adhesive kinds, so one helper builds a record for either type 53
// or type 54.
TestResult_2 ShearedAdhesive(const char* name, int type, float load, float strength)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    AdhesiveShearResult& r = t.Result.AdhesiveShear;
    r.MaxForcePoint.Set({10, load, 2, 1});
    r.Strength.Set(strength);
    t.Result.AdhesiveTension.MaxForcePoint = r.MaxForcePoint;
    t.Result.AdhesiveTension.Strength = r.Strength;
    return t;
}

// (5000 N, 16 МПа) and (6000 N, 20 МПа), the third excluded: means 5500 N and 18 МПа in the five
// columns of each kind.
TEST(AdhesiveSeries, RowsAsTexts)
{
    RegisterStatisticsFamilies();
    for (int type : {53, 54}) {
        SCOPED_TRACE(type);
        // The kind index whose column set ForCalcKind returns, so that five string lists can be
        // bound to its columns.
        const int kind = type == 53 ? 3 : 4;
        TestResultList list;
        list.Add(ShearedAdhesive("a.dat", type, 5000, 16));
        list.Add(ShearedAdhesive("b.dat", type, 6000, 20));
        TestResult_2 c = ShearedAdhesive("c.dat", type, 100, 1);
        // The excluded record is left out of the means, which stay at 5500 and 18.
        c.Excluded = true;
        list.Add(c);
        TestResultStatistics statistics;
        statistics.Calculate(&list, type);
        TestResultStringsPtr columns;
        columns.TestTypeId = type;
        std::array<StringList, 5> lists;
        for (int i = 0; i < 5; ++i)
            columns.ForCalcKind(kind)->Bind(i, &lists[static_cast<std::size_t>(i)]);
        const TestResultUnits units;
        TestPointRound force;
        force.SetForceRange(10000);
        // Three rows are written, one mean row and two variation rows, so each of the five lists
        // ends up with three texts; the first column holds the variation rows' titles.
        statistics.WriteStatisticRow(&columns, type, 0, &units, &force, false);
        statistics.WriteCvRow(&columns, type, 5, false);
        statistics.WriteCvSzRow(&columns, type, 7, false);
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
        // Column 3 holds the mean force, (5000 + 6000) / 2, and column 4 the mean strength, (16 +
        // 20) / 2.
        EXPECT_EQ(lists[3][0], "5500");
        EXPECT_EQ(lists[4][0], "18");
        EXPECT_EQ(lists[0][1], "Коэф. вариации, %");
        EXPECT_FALSE(lists[4][1].empty());
        EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
    }
}

}  // namespace
