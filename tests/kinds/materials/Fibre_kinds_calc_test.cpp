/*
 * Tests three fibre-material calculators and their recalculation: the delamination mean force per
 * width, the fixing strength of a bundle and of one fibre, and the fibre tension loads and
 * elongations. Each calculator is set up with Init, then optionally given SetData, SetBreakPoint
 * and SetStrainStopPoint, then either fed points with AddPoint and Calculate or given a stored
 * result with LoadResult. The checks read GetWorkingResult. Config, ThreeForces and Feed build the
 * start configuration and the four-point curve that several tests share. The last test writes each
 * kind to a file through KindMainRoad and compares the live values with those recalculated from
 * the file.
 */
#include <limits>

#include <gtest/gtest.h>

#include "kinds/materials/Delamination_gost_r53226_calc.h"
#include "kinds/materials/Fiber_fixing_gost_r53226_calc.h"
#include "kinds/materials/Fiber_tension_calc.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Every test here runs with Version 21. A strain mode of 0 makes the fibre tension lengths follow
// the crosshead column instead of the strain column.
StartTestConfig Config(int testType, int strainMode = 1)
{
    StartTestConfig c;
    c.TestTypeId = testType;
    c.StrainMeasMode = strainMode;
    c.Version = 21;
    return c;
}

// Forces 10, 30, 20 N at ticks 1..3 (strain = tick, position = 2 tick), then 50 N at tick 4.
TestData ThreeForces()
{
    TestData d;
    d.RecordPeriod = 100;
    d.MeasurePeriod = 100;
    const float forces[] = {10, 30, 20, 50};
    // The point fields are Tick, Force, Position and Strain in that order, so tick 2 is {2, 30, 4,
    // 2}.
    for (uint32_t i = 0; i < 4; ++i)
        d.AddPoint({i + 1, forces[i], 2.0f * (i + 1), static_cast<float>(i + 1)});
    return d;
}

// Passes on only the points up to lastTick, the way a live test stops at the break; with lastTick
// 3 the 50 N point at tick 4 is never added.
template <class Calc>
void Feed(Calc& calc, const TestData& d, uint32_t lastTick)
{
    for (const TestPoint_2& p : d.GetPoints())
        if (p.Tick <= lastTick)
            calc.AddPoint(p);
}

// The mean is taken over every fed point, and the per-width value is valid only for a width that
// parses above zero. The maximum per width is still computed for 50 mm but always stays invalid;
// for a width of 0 or blank its value stays 0.
TEST(DelaminationGostR53226Calc, TheMeanOverEveryPointPerWidth)
{
    const TestData d = ThreeForces();
    struct Case {
        const char* name;
        const char* width;
        bool perWidth;
    };
    // Both the blank and the zero width must leave MeanForcePerWidth invalid while MeanForce is
    // still 20.
    const Case cases[] = {{"50 mm", "50", true}, {"width 0", "0", false}, {"width blank", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        s.WidthParams.Width.Text = c.width;
        s.WidthParams.Width.Parse();
        const StartTestConfig config = Config(25);
        DelaminationGostR53226Calc calc;
        calc.Init(&s, &config);
        Feed(calc, d, 3);
        calc.Calculate();
        const DelaminationGostR53226Result& r = calc.GetWorkingResult();
        EXPECT_EQ(r.MeanForce.Value, 20.0f);  // (10 + 30 + 20) / 3
        EXPECT_EQ(r.MeanForcePerWidth.Valid, c.perWidth);
        if (c.perWidth) {
            EXPECT_EQ(r.MeanForcePerWidth.Value, 0.4f);
        }  // 20 / 50
        EXPECT_FALSE(r.MaxForcePerWidth.Valid);
        EXPECT_EQ(r.MaxForcePerWidth.Value, c.perWidth ? 0.6f : 0.0f);  // 30 / 50, never shown
    }
}

// With a curve, LoadResult discards the stored means and averages the curve up to the break.
// Without a curve, it keeps the stored means and maximum point as they are.
TEST(DelaminationGostR53226Calc, RecalculationFollowsTheBreakOrKeepsTheStoredMeans)
{
    const TestData d = ThreeForces();
    AllSpecimenParams s;
    s.WidthParams.Width.Text = "50";
    s.WidthParams.Width.Parse();
    const StartTestConfig config = Config(32);
    DelaminationGostR53226Result stored;
    stored.MaxForcePoint.Set({9, 70, 0, 0});
    stored.MeanForce.Set(33);
    stored.MeanForcePerWidth.Set(0.66f);
    DelaminationGostR53226Calc calc;
    // A break at tick 2 limits the mean to ticks 1 and 2, so the 20 N and 50 N points do not
    // count.
    const TestPoint_2 brk{2, 30, 4, 2};
    calc.Init(&s, &config);
    calc.SetData(nullptr, &d);
    calc.SetBreakPoint(&brk);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MeanForce.Value, 20.0f);  // (10 + 30) / 2
    EXPECT_EQ(calc.GetWorkingResult().MeanForcePerWidth.Value, 0.4f);
    // Without a curve the stored means survive, even with another width.
    s.WidthParams.Width.Text = "10";
    s.WidthParams.Width.Parse();
    // Init is called again so that the calculator takes up the 10 mm width, which the kept means
    // still ignore.
    calc.Init(&s, &config);
    calc.SetData(nullptr, nullptr);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MeanForce.Value, 33.0f);
    EXPECT_EQ(calc.GetWorkingResult().MeanForcePerWidth.Value, 0.66f);
    EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, 9u);
    // No point at all: nothing.
    calc.Init(&s, &config);
    calc.Calculate();
    EXPECT_FALSE(calc.GetWorkingResult().MeanForce.Valid);
}

// The bundle strength is the first of equal maxima, here 12 N at tick 1, in every case. The
// per-fibre strength needs a valid fibre count above zero: 12 / 40 = 0.3, while a count of 0, a
// count of -40 or an unparsed count leaves it invalid.
TEST(FiberFixingGostR53226Calc, TheBundleAndOneFibre)
{
    struct Case {
        const char* name;
        bool valid;
        int32_t fibers;
        bool perFibre;
    };
    const Case cases[] = {{"40 fibres", true, 40, true},
                          {"0 fibres", true, 0, false},
                          {"-40 fibres from a damaged file", true, -40, false},
                          {"unparsed", false, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        // Setting Valid and Value directly skips parsing, so the case reaches values such as -40
        // that the text would not give.
        s.NumOfFibersParams.NumOfFibers.Valid = c.valid;
        s.NumOfFibersParams.NumOfFibers.Value = c.fibers;
        const StartTestConfig config = Config(27);
        FiberFixingGostR53226Calc calc;
        calc.Init(&s, &config);
        calc.AddPoint({1, 12, 0, 0});
        calc.AddPoint({2, 12, 1, 0});
        calc.Calculate();
        const FiberFixingGostR53226Result& r = calc.GetWorkingResult();
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 1u);
        EXPECT_EQ(r.BundleFixingStrength.Value, 12.0f);
        EXPECT_EQ(r.FiberFixingStrength.Valid, c.perFibre);
        if (c.perFibre) {
            EXPECT_EQ(r.FiberFixingStrength.Value, 0.3f);
        }  // 12 / 40
    }
    // A force that is no finite number, as a damaged file may hold it: neither strength.
    AllSpecimenParams forty;
    forty.NumOfFibersParams.NumOfFibers.Valid = true;
    forty.NumOfFibersParams.NumOfFibers.Value = 40;
    const StartTestConfig fixing = Config(27);
    FiberFixingGostR53226Calc infinite;
    infinite.Init(&forty, &fixing);
    // The point still becomes the maximum, but a non-finite force yields no valid strength.
    infinite.AddPoint({1, std::numeric_limits<float>::infinity(), 0, 0});
    infinite.Calculate();
    EXPECT_TRUE(infinite.GetWorkingResult().MaxForcePoint.Valid);
    EXPECT_FALSE(infinite.GetWorkingResult().BundleFixingStrength.Valid);
    EXPECT_FALSE(infinite.GetWorkingResult().FiberFixingStrength.Valid);

    // The specimen has its default parameters and no point is added.
    FiberFixingGostR53226Calc none;
    const AllSpecimenParams s;
    const StartTestConfig config = Config(27);
    none.Init(&s, &config);
    none.Calculate();
    EXPECT_FALSE(none.GetWorkingResult().BundleFixingStrength.Valid);
}

// Both texts go through Parse; the expected values show that "0,25" is read as 0.25.
void Fibre(AllSpecimenParams& s, const char* linDensity, const char* l0)
{
    s.FiberTensionParams.LinDensity.Text = linDensity;
    s.FiberTensionParams.L0.Text = l0;
    s.FiberTensionParams.Parse();
}

// Specific load is force / T, giving 0.05 / 0.25 = 0.2 and 0.04 / 0.25 = 0.16 N/tex. Elongation is
// length change / L0 x 100, giving 12 / 20 = 60 %. In strain mode a value at a point past the
// strain stop is invalid: a stop at tick 6 drops the break at tick 8, and a stop at tick 4 drops
// both. In crosshead mode the stop does not matter. A blank density removes only the loads, and an
// L0 of 0 removes only the elongations.
TEST(FiberTensionCalc, ValuesAtTheMaximumAndAtBreak)
{
    // P = 0.05 N at 12 mm, the break at 0.04 N and 14 mm (crosshead 24 and 28 mm); T = 0.25 tex, L0 = 20 mm.
    const TestPoint_2 max{5, 0.05f, 24, 12};
    const TestPoint_2 brk{8, 0.04f, 28, 14};
    const TestPoint_2 stopBetween{6, 0.045f, 25, 13};
    const TestPoint_2 stopBefore{4, 0.03f, 20, 10};
    struct Case {
        const char* name;
        int strainMode;
        const char* linDensity;
        const char* l0;
        const TestPoint_2* stop;
        bool atMax;      // 12 mm (24 without strain), 60 % (120 %)
        bool atBreak;    // 14 mm (28), 70 % (140 %)
        bool elongations;
        bool loads;      // 0.2 and 0.16 N/tex
    };
    const Case cases[] = {
        {"strain", 1, "0,25", "20", nullptr, true, true, true, true},
        {"crosshead", 0, "0,25", "20", nullptr, true, true, true, true},
        {"crosshead after a strain stop", 0, "0,25", "20", &stopBefore, true, true, true, true},
        {"strain stop between", 1, "0,25", "20", &stopBetween, true, false, true, true},
        {"strain stop before the maximum", 1, "0,25", "20", &stopBefore, false, false, true, true},
        {"linear density blank", 1, "", "20", nullptr, true, true, true, false},
        {"L0 0", 1, "0,25", "0", nullptr, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams s;
        Fibre(s, c.linDensity, c.l0);
        const StartTestConfig config = Config(74, c.strainMode);
        FiberTensionCalc calc;
        calc.Init(&s, &config);
        calc.AddPoint(max);
        calc.AddPoint(brk);
        calc.SetBreakPoint(&brk);
        calc.SetStrainStopPoint(c.stop);
        calc.PrepareParams();
        calc.Calculate();
        const FiberTensionResult& r = calc.GetWorkingResult();
        // The crosshead column holds twice the strain, so in mode 0 the expected values double to
        // 24 mm and 120 % at the maximum and to 28 mm and 140 % at the break.
        const float k = c.strainMode == 0 ? 2.0f : 1.0f;
        EXPECT_EQ(r.SpecificLoadAtMax.Valid, c.loads);
        EXPECT_EQ(r.SpecificLoadAtBreak.Valid, c.loads);
        if (c.loads) {
            EXPECT_FLOAT_EQ(r.SpecificLoadAtMax.Value, 0.2f);
            EXPECT_FLOAT_EQ(r.SpecificLoadAtBreak.Value, 0.16f);
        }
        EXPECT_EQ(r.LengthChangeAtMax.Valid, c.atMax);
        EXPECT_EQ(r.ElongAtMax.Valid, c.atMax && c.elongations);
        if (c.atMax) {
            EXPECT_EQ(r.LengthChangeAtMax.Value, 12 * k);
            if (c.elongations) {
                EXPECT_FLOAT_EQ(r.ElongAtMax.Value, 60 * k);
            }
        }
        EXPECT_EQ(r.LengthChangeAtBreak.Valid, c.atBreak);
        EXPECT_EQ(r.ElongAtBreak.Valid, c.atBreak && c.elongations);
        if (c.atBreak) {
            EXPECT_EQ(r.LengthChangeAtBreak.Value, 14 * k);
            if (c.elongations) {
                EXPECT_FLOAT_EQ(r.ElongAtBreak.Value, 70 * k);
            }
        }
    }
}

// Both calculators share one specimen that holds a fibre count of 10 and T = 0.25.
TEST(FibreKindsRecalculation, TheMaximumIsSearchedAgainOnTheCurveUpToTheBreak)
{
    // Forces 10, 30, 20, 50 N at ticks 1..4; the stored maximum (tick 9, 70 N) is not used once a
    // curve is loaded. Break at tick 3: the maximum is 30 N at tick 2; no break: 50 N at tick 4.
    // Fixing with 10 fibres: Pв = F / 10; fibre tension with T = 0,25 tex: Pу = F / 0.25.
    const TestData d = ThreeForces();
    AllSpecimenParams s;
    // Here the fibre count is parsed from text rather than set directly.
    s.NumOfFibersParams.NumOfFibers.Text = "10";
    s.NumOfFibersParams.NumOfFibers.Parse();
    Fibre(s, "0,25", "20");
    const TestPoint_2 brk{3, 20, 6, 3};
    struct Case {
        const char* name;
        const TestPoint_2* brk;
        uint32_t tick;
        float force;
    };
    // With the break at tick 3 the search stops before the 50 N point, so the maximum is 30 N at
    // tick 2 and the per-fibre strength is 3. Without a break it reaches 50 N at tick 4.
    const Case cases[] = {{"break at tick 3", &brk, 2, 30}, {"no break point", nullptr, 4, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartTestConfig fixing = Config(27);
        FiberFixingGostR53226Result storedFixing;
        storedFixing.MaxForcePoint.Set({9, 70, 0, 0});
        FiberFixingGostR53226Calc fix;
        fix.Init(&s, &fixing);
        fix.SetData(nullptr, &d);
        fix.SetBreakPoint(c.brk);
        fix.LoadResult(storedFixing);
        EXPECT_EQ(fix.GetWorkingResult().MaxForcePoint.Point.Tick, c.tick);
        EXPECT_EQ(fix.GetWorkingResult().BundleFixingStrength.Value, c.force);
        EXPECT_EQ(fix.GetWorkingResult().FiberFixingStrength.Value, c.force / 10);

        const StartTestConfig tension = Config(74);
        FiberTensionResult storedTension;
        storedTension.MaxForcePoint.Set({9, 70, 0, 0});
        FiberTensionCalc fibre;
        fibre.Init(&s, &tension);
        fibre.SetData(nullptr, &d);
        fibre.SetBreakPoint(c.brk);
        fibre.LoadResult(storedTension);
        EXPECT_EQ(fibre.GetWorkingResult().MaxForcePoint.Point.Tick, c.tick);
        // Multiplying by 4 is the same as dividing by 0.25 tex: 30 N gives 120 and 50 N gives 200.
        EXPECT_EQ(fibre.GetWorkingResult().SpecificLoadAtMax.Value, c.force * 4);
    }
    // Without a curve the stored maximum stays: 70 N at tick 9.
    const StartTestConfig fixing = Config(27);
    FiberFixingGostR53226Result stored;
    stored.MaxForcePoint.Set({9, 70, 0, 0});
    FiberFixingGostR53226Calc fix;
    fix.Init(&s, &fixing);
    fix.LoadResult(stored);
    EXPECT_EQ(fix.GetWorkingResult().BundleFixingStrength.Value, 70.0f);
}

// One specimen carries the width, the fibre count and the fibre sizes, so the same curve serves
// every kind. Types 25 and 32 both give delamination results and 74 and 75 both give fibre tension
// results. Each recalculated value must equal its live value.
TEST(FibreKindsMainRoad, EachRecalculatedFromItsFile)
{
    TempDir dir;
    // (0, 0) .. (10, 40) [10] the maximum, .. (12, 30) [12] the break, then a spike of 90 N.
    TensionCurveBuilder curve;
    curve.To(10, 40, 10).To(12, 30, 2).To(12.5, 90, 1);
    AllSpecimenParams s;
    s.WidthParams.Width.Text = "50";
    s.WidthParams.Width.Parse();
    s.NumOfFibersParams.NumOfFibers.Text = "40";
    s.NumOfFibersParams.NumOfFibers.Parse();
    Fibre(s, "0,25", "20");
    for (int testType : {25, 32, 27, 74, 75}) {
        SCOPED_TRACE(testType);
        KindMainRoad road;
        // Break tick 12 ends the curve before the 90 N spike at tick 13, so the spike enters
        // neither the mean nor the maximum.
        road.Run(dir.File("fibre.dat"), s, Config(testType), curve.Data(), 12, nullptr);
        if (testType == 25 || testType == 32) {
            const DelaminationGostR53226Result& live = road.live.DelaminationGostR53226;
            // Forces 0, 4 .. 40, 35, 30: (220 + 65) / 13.
            EXPECT_NEAR(live.MeanForce.Value, 285.0 / 13, 1e-4);
            EXPECT_EQ(road.recalc.DelaminationGostR53226.MeanForce, live.MeanForce);
            EXPECT_EQ(road.recalc.DelaminationGostR53226.MeanForcePerWidth, live.MeanForcePerWidth);
        } else if (testType == 27) {
            const FiberFixingGostR53226Result& live = road.live.FiberFixingGostR53226;
            EXPECT_EQ(live.FiberFixingStrength.Value, 1.0f);  // 40 / 40
            EXPECT_EQ(road.recalc.FiberFixingGostR53226.BundleFixingStrength, live.BundleFixingStrength);
            EXPECT_EQ(road.recalc.FiberFixingGostR53226.FiberFixingStrength, live.FiberFixingStrength);
        } else {
            const FiberTensionResult& live = road.live.FiberTension;
            const FiberTensionResult& again = road.recalc.FiberTension;
            EXPECT_EQ(live.SpecificLoadAtMax.Value, 160.0f);  // 40 / 0.25
            // The strain mode is 1, so the elongation at the break uses the strain of 12 mm at
            // tick 12.
            EXPECT_EQ(live.ElongAtBreak.Value, 60.0f);        // 12 mm of 20
            for (auto member : {&FiberTensionResult::SpecificLoadAtMax, &FiberTensionResult::LengthChangeAtMax,
                                &FiberTensionResult::ElongAtMax, &FiberTensionResult::SpecificLoadAtBreak,
                                &FiberTensionResult::LengthChangeAtBreak, &FiberTensionResult::ElongAtBreak}) {
                EXPECT_TRUE((live.*member).Valid);
                EXPECT_EQ(again.*member, live.*member);
            }
        }
    }
}

}  // namespace
