/*
 * Tests the fabric tension calculation. Helpers fill the specimen from texts and build a fixed
 * curve with a maximum, a break and a later spike. R53226Live drives the calculation live: Init,
 * AddPoint up to the break, SetBreakPoint, SetStrainStopPoint, Calculate, GetResult. The tests
 * check the load per width, the specific load for each density type, which elongations the strain
 * stop allows, break work by signed trapezoids, and recalculation. Recalculation uses SetData and
 * SetBreakPoint before LoadResult, either from the curve or from the stored record, and
 * KindMainRoad also runs it through a written data file.
 */
#include "kinds/materials/Tension_gost_r53226_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// (0, 0) .. (10, 200) [0..10] the maximum at 10, .. (12, 150) [11, 12] the break at 12, then a
// spike of 300 N [13]. Work up to the break: 200 x 10 / 2 + (200 + 150) / 2 x 2 = 1350 N·mm.
TensionCurveBuilder FabricCurve()
{
    // Each To adds ticks that run linearly to the given deformation and force: ticks 1–10 reach
    // 200 N at 10 mm, 11–12 fall to 150 N at 12 mm, and tick 13 jumps to 300 N at 12.5 mm.
    TensionCurveBuilder b;
    b.To(10, 200, 10).To(12, 150, 2).To(12.5, 300, 1);
    return b;
}
// The same break tick bounds the live feed, the break point taken from the curve and the main-road
// run.
constexpr uint32_t kR53226BreakTick = 12;

// WLen 100 mm, width 50 mm, K as given; density type 1 with 100 g/m², or 2 with 5 threads of 20 tex.
void R53226Fabric(AllSpecimenParams& s, int densityType, const char* k = "1", const char* width = "50",
            const char* fibers = "5")
{
    // All three density inputs are filled whatever the type, so DensityType alone picks which one
    // the specific load uses.
    TensionGostR53226SpecimenStrParams& p = s.TensionGostR53226Params;
    p.WLen.Text = "100";
    p.Width.Text = width;
    p.K.Text = k;
    p.DensityType = densityType;
    p.SurfDensity.Text = "100";
    p.NumOfFibers.Text = fibers;
    p.LinDensity.Text = "20";
    // Values come from the texts only here, so any later edit of a text needs another Parse.
    p.Parse();
}

// Strain mode 1 means deformation is measured and 0 means it is not, which switches the
// elongations and the work off.
StartTestConfig R53226Config(int strainMode = 1)
{
    StartTestConfig c;
    c.TestTypeId = 23;
    c.StrainMeasMode = strainMode;
    c.Version = 21;
    return c;
}

// A null stop means no strain stop, so the deformation counts up to the break.
TensionGostR53226Result R53226Live(const AllSpecimenParams& s, const StartTestConfig& c, const TestPoint_2* stop = nullptr)
{
    const TensionCurveBuilder curve = FabricCurve();
    TensionGostR53226Calc calc;
    calc.Init(&s, &c);
    // Only ticks up to 12 are fed, so the 300 N spike at tick 13 never reaches the calculation.
    for (const TestPoint_2& p : curve.Data().GetPoints())
        if (p.Tick <= kR53226BreakTick)
            calc.AddPoint(p);
    const TestPoint_2 brk = curve.Point(kR53226BreakTick);
    calc.SetBreakPoint(&brk);
    // The strain stop must be set before Calculate, because Calculate reads it.
    calc.SetStrainStopPoint(stop);
    calc.Calculate();
    TensionGostR53226Result r;
    calc.GetResult(r);
    return r;
}

TEST(TensionGostR53226Calc, ValuesOfAFabricWithEachDensity)
{
    struct Case {
        const char* name;
        int densityType;
        const char* k;
        float perWidth;  // 200 / 50 x K
        bool specific;
        float specificLoad;
    };
    // With density type 0 there is no divisor for the specific load, so only K changes the result,
    // doubling the per-width load to 8.
    const Case cases[] = {
        {"surface density", 1, "1", 4, true, 40},   // 200 / 100 / 50 x 1000
        {"linear density", 2, "1", 4, true, 2000},  // 200 / 20 / 5 x 1000
        {"no density, K 2", 0, "2", 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        R53226Fabric(s, c.densityType, c.k);
        const TensionGostR53226Result r = R53226Live(s, R53226Config());
        // The maximum is tick 10 and not the spike, because the spike was never fed.
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 10u);
        EXPECT_EQ(r.BreakLoadPerWidth.Value, c.perWidth);
        EXPECT_EQ(r.ElongAtMax.Value, 10.0f);    // 10 mm of 100
        EXPECT_EQ(r.ElongAtBreak.Value, 12.0f);  // 12 mm of 100
        EXPECT_EQ(r.BreakWork.Value, 1350.0f);
        // Exact float equality holds here, because each expected number is exact in binary.
        EXPECT_EQ(r.SpecificBreakLoad.Valid, c.specific);
        if (c.specific) {
            EXPECT_EQ(r.SpecificBreakLoad.Value, c.specificLoad);
        }
    }
}

TEST(TensionGostR53226Calc, TheSpecificLoadTakesTheDensityAsTheFileKeepsIt)
{
    // Width 15 mm, surface density 0,3 g/m²: as a 32-bit float 0.3 is 0.300000011920929, so
    // 200 / 0.300000011920929 / 15 x 1000 = 44444.44268, the float 44444.4414; the density taken
    // as typed would give 44444.44444, the float 44444.4453. The recalculation from the file reads
    // the float, so the live value agrees with it.
    AllSpecimenParams s;
    R53226Fabric(s, 1, "1", "15");
    // The text uses a decimal comma, and Parse accepts it.
    s.TensionGostR53226Params.SurfDensity.Text = "0,3";
    s.TensionGostR53226Params.Parse();
    const TensionGostR53226Result r = R53226Live(s, R53226Config());
    EXPECT_EQ(r.SpecificBreakLoad.Value, 44444.4414f);
}

TEST(TensionGostR53226Calc, ElongationsNeedStrainUpToTheStrainStop)
{
    const TensionCurveBuilder curve = FabricCurve();
    AllSpecimenParams s;
    R53226Fabric(s, 1);
    // Tick 11 lies between the maximum at 10 and the break at 12, and tick 9 lies before the
    // maximum.
    const TestPoint_2 stopBetween = curve.Point(11);
    const TestPoint_2 stopBefore = curve.Point(9);
    struct Case {
        const char* name;
        int strainMode;
        const TestPoint_2* stop;
        bool atMax, atBreak, work;
    };
    // An elongation stays valid only if its point lies at or before the stop. The work stays valid
    // whenever strain is measured, and the loads never depend on the strain.
    const Case cases[] = {
        {"strain stop between maximum and break", 1, &stopBetween, true, false, true},
        {"strain stop before the maximum", 1, &stopBefore, false, false, true},
        {"no strain measured", 0, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TensionGostR53226Result r = R53226Live(s, R53226Config(c.strainMode), c.stop);
        EXPECT_EQ(r.ElongAtMax.Valid, c.atMax);
        EXPECT_EQ(r.ElongAtBreak.Valid, c.atBreak);
        EXPECT_EQ(r.BreakWork.Valid, c.work);
        EXPECT_TRUE(r.BreakLoadPerWidth.Valid);
        EXPECT_TRUE(r.SpecificBreakLoad.Valid);
    }
}

TEST(TensionGostR53226Calc, UnusableDivisorsLeaveTheirValuesInvalid)
{
    struct Case {
        const char* name;
        int densityType;
        const char* k;
        const char* width;
        const char* fibers;
        bool perWidth, specific;
    };
    // Width 0 spoils both values under surface density. Under linear density the specific load is
    // 200 / 20 / 5 × 1000 and needs no width, so a blank width leaves it valid. A thread count of
    // 0 or an unparsed one spoils only the specific load. A blank K spoils only the per-width
    // load.
    const Case cases[] = {
        {"width 0", 1, "1", "0", "5", false, false},
        {"width blank, linear density", 2, "1", "", "5", false, true},
        {"no threads", 2, "1", "50", "0", true, false},
        {"threads unparsed", 2, "1", "50", "12,5", true, false},
        {"K blank", 1, "", "50", "5", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        R53226Fabric(s, c.densityType, c.k, c.width, c.fibers);
        const TensionGostR53226Result r = R53226Live(s, R53226Config());
        EXPECT_EQ(r.BreakLoadPerWidth.Valid, c.perWidth);
        EXPECT_EQ(r.SpecificBreakLoad.Valid, c.specific);
        // None of these inputs is a divisor of the elongations.
        EXPECT_TRUE(r.ElongAtMax.Valid);
    }
    AllSpecimenParams s;
    R53226Fabric(s, 1);
    // The value is set after Parse, bypassing the text, so WLen = 0 reaches the divisor of both
    // elongations.
    s.TensionGostR53226Params.WLen.Value = 0;  // as a damaged file may hold it
    const TensionGostR53226Result r = R53226Live(s, R53226Config());
    EXPECT_FALSE(r.ElongAtMax.Valid);
    EXPECT_FALSE(r.ElongAtBreak.Valid);
    // Nothing recorded: nothing computed.
    TensionGostR53226Calc calc;
    const StartTestConfig config = R53226Config();
    calc.Init(&s, &config);
    // Calculate with no points added must leave the values invalid rather than divide or integrate
    // over nothing.
    calc.Calculate();
    EXPECT_FALSE(calc.GetWorkingResult().SpecificBreakLoad.Valid);
    EXPECT_FALSE(calc.GetWorkingResult().BreakWork.Valid);
}

TEST(TensionGostR53226Calc, AStepBackOfTheDeformationTakesWorkOff)
{
    // (0, 0) -> (10, 200): 1000; back to (9, 200): -200; on to (12, 150): (200 + 150) / 2 x 3 = 525.
    // 1325 N·mm, where every trapezoid taken as positive would give 1725.
    AllSpecimenParams s;
    R53226Fabric(s, 1);
    const StartTestConfig config = R53226Config();
    TensionGostR53226Calc calc;
    calc.Init(&s, &config);
    // The fields are tick, force, position and deformation. The third point moves the deformation
    // back from 10 to 9 mm.
    const TestPoint_2 points[] = {{0, 0, 0, 0}, {1, 200, 20, 10}, {2, 200, 18, 9}, {3, 150, 24, 12}};
    for (const TestPoint_2& p : points)
        calc.AddPoint(p);
    calc.SetBreakPoint(&points[3]);
    calc.Calculate();
    EXPECT_EQ(calc.GetWorkingResult().BreakWork.Value, 1325.0f);
}

TEST(TensionGostR53226Calc, RecalculationWithTheCurveStopsAtTheBreak)
{
    // The fabric curve with its spike of 300 N at tick 13 after the break at 12. Up to the break:
    // the maximum 200 N at tick 10 and R = 1350 N·mm. Without a break point the spike counts:
    // 300 N at tick 13 and R = 1350 + (150 + 300) / 2 x 0.5 = 1462.5.
    const TensionCurveBuilder curve = FabricCurve();
    AllSpecimenParams s;
    R53226Fabric(s, 1);
    const StartTestConfig config = R53226Config();
    // The stored maximum (tick 5, 500 N) and work 9 are fakes. Because they are replaced, the
    // expected values can only come from the curve.
    TensionGostR53226Result stored;
    stored.MaxForcePoint.Set({5, 500, 0, 0});
    stored.BreakWork.Set(9);
    const TestPoint_2 brk = curve.Point(kR53226BreakTick);
    struct Case {
        const TestPoint_2* brk;
        uint32_t tick;
        float work;
    };
    // With a break point the recalculation ignores tick 13. Without one, the spike becomes the
    // maximum and adds its trapezoid to the work.
    const Case cases[] = {{&brk, 10, 1350}, {nullptr, 13, 1462.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        TensionGostR53226Calc calc;
        calc.Init(&s, &config);
        // The data must be set before LoadResult, because LoadResult recalculates from it at once.
        calc.SetData(nullptr, &curve.Data());
        calc.SetBreakPoint(c.brk);
        calc.LoadResult(stored);
        EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, c.tick);
        EXPECT_EQ(calc.GetWorkingResult().BreakWork.Value, c.work);
    }
}

TEST(TensionGostR53226MainRoad, RecalculatedFromItsFileOrFromTheStoredRecord)
{
    TempDir dir;
    AllSpecimenParams s;
    R53226Fabric(s, 2);
    const TensionCurveBuilder curve = FabricCurve();
    KindMainRoad road;
    // Run gives the live result, the result recalculated from the written file and the stored
    // record.
    road.Run(dir.File("fabric.dat"), s, R53226Config(), curve.Data(), kR53226BreakTick, nullptr);
    const TensionGostR53226Result& live = road.live.TensionGostR53226;
    const TensionGostR53226Result& again = road.recalc.TensionGostR53226;
    EXPECT_EQ(live.BreakWork.Value, 1350.0f);
    EXPECT_EQ(again.MaxForcePoint.Point, live.MaxForcePoint.Point);
    for (auto member : {&TensionGostR53226Result::BreakLoadPerWidth, &TensionGostR53226Result::ElongAtMax,
                        &TensionGostR53226Result::ElongAtBreak, &TensionGostR53226Result::BreakWork,
                        &TensionGostR53226Result::SpecificBreakLoad}) {
        EXPECT_TRUE((live.*member).Valid);
        // The whole optional value must survive the file round trip, not just its validity.
        EXPECT_EQ(again.*member, live.*member);
    }

    // Without the curve, the width edited to 25 mm: 200 / 25 per width; the stored work stays.
    R53226Fabric(s, 1, "1", "25");
    const StartTestConfig config = R53226Config();
    TensionGostR53226Calc calc;
    calc.Init(&s, &config);
    calc.SetBreakPoint(&road.stored.BreakPoint);
    calc.LoadResult(road.stored.TensionGostR53226);
    const TensionGostR53226Result& r = calc.GetWorkingResult();
    // The loads follow the edited width: 200 / 25 × 1 = 8. The work and the elongation at break
    // keep their stored values.
    EXPECT_EQ(r.BreakLoadPerWidth.Value, 8.0f);
    EXPECT_EQ(r.SpecificBreakLoad.Value, 80.0f);  // 200 / 100 / 25 x 1000
    EXPECT_EQ(r.BreakWork.Value, 1350.0f);
    EXPECT_EQ(r.ElongAtBreak.Value, 12.0f);
}

}  // namespace
