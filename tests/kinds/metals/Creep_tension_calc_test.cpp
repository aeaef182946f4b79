#include "kinds/metals/Creep_tension_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Tension_curves.h"

namespace {

// Strain x mm, position 2x, force in N, ticks of 100 ms in brackets:
//   loading  (0, 0) .. (1.0, 1000)    [0..10]   the hold force reached at 10
//   hold     .. (1.5, 1000)           [11..60]  creep of 0.5 mm at 1000 N; the hold time ends at 60
//   rise     .. (1.6, 1100)           [61..65]  the maximum at 65
//   unload   .. (1.7, 0)              [66..70]
// S0 = 2 × 10 = 20 mm², L0 = 50 mm.
class CreepTensionCalcTest : public ::testing::Test {
protected:
    CreepTensionCalcTest()
    {
        config.TestTypeId = 10;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        FillRect(specimen.PlasticTensionParams, "2", "10", "50", "60");
        curve.To(1.0, 1000, 10).To(1.5, 1000, 50).To(1.6, 1100, 5).To(1.7, 0, 5);
        stored.HoldStartValid = true;
        stored.HoldStart = curve.Point(10);
        stored.HoldEndValid = true;
        stored.HoldEnd = curve.Point(60);
        stored.TestParams.MaxForceHold.Text = "1000";
        stored.TestParams.Parse();
    }

    // The end of a test: the break point, then the merge of the procedure's hold points.
    CreepTensionResult Recalc(uint32_t breakTick, const TestData* data)
    {
        const TestPoint_2 brk = curve.Point(breakTick);
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(&brk);
        calc.SetData(nullptr, data);
        calc.LoadResult(stored);
        CreepTensionResult r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    CreepTensionCalc calc;
    TensionCurveBuilder curve;
    CreepTensionResult stored;
};

// At the maximum: 1100 / 20 = 55 МПа, 1.6 / 50 × 100 = 3.2 %. At the break (tick 70, 0 N, 1.7 mm):
// 0 МПа, 3.4 %. Hold 10..60: mean 1000 N (every point), 50 МПа, 0.5 mm, 1 %, 50 ticks × 100 ms = 5 s.
TEST_F(CreepTensionCalcTest, ValuesAtTheMaximumTheBreakAndOverTheHold)
{
    const CreepTensionResult r = Recalc(70, &curve.Data());
    EXPECT_EQ(r.MaxPoint.Tick, 65u);
    EXPECT_FLOAT_EQ(r.MaxStress.Value, 55);
    EXPECT_FLOAT_EQ(r.MaxRelStrain.Value, 3.2f);
    EXPECT_TRUE(r.BreakStress.Valid);
    EXPECT_FLOAT_EQ(r.BreakStress.Value, 0);
    EXPECT_FLOAT_EQ(r.BreakRelStrain.Value, 3.4f);
    EXPECT_FLOAT_EQ(r.HoldMeanForce.Value, 1000);
    EXPECT_FLOAT_EQ(r.HoldMeanStress.Value, 50);
    EXPECT_FLOAT_EQ(r.HoldStrain.Value, 0.5f);
    EXPECT_FLOAT_EQ(r.HoldRelStrain.Value, 1);
    EXPECT_FLOAT_EQ(r.HoldDuration.Value, 5);
    EXPECT_EQ(r.TestParams.MaxForceHold.Text, "1000");
}

// A break at tick 40 (1.3 mm) ends the interval: 0.3 mm, 3 s. Without a hold end the break at 70
// does: 0.7 mm, 6 s, and the mean of ticks 10..70 is (51 × 1000 + 1020 + 1040 + 1060 + 1080 + 1100
// + 880 + 660 + 440 + 220 + 0) / 61 = 58500 / 61 = 959.016 N.
TEST_F(CreepTensionCalcTest, TheBreakEndsTheIntervalWhenItComesFirstOrThereIsNoHoldEnd)
{
    CreepTensionResult r = Recalc(40, &curve.Data());
    EXPECT_NEAR(r.HoldStrain.Value, 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(r.HoldDuration.Value, 3);
    EXPECT_EQ(r.MaxPoint.Tick, 10u);  // the rescan stops at the break: the first point at 1000 N

    stored.HoldEndValid = false;
    r = Recalc(70, &curve.Data());
    EXPECT_NEAR(r.HoldStrain.Value, 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(r.HoldDuration.Value, 6);
    EXPECT_NEAR(r.HoldMeanForce.Value, 58500.0f / 61, 1e-3);
}

TEST_F(CreepTensionCalcTest, EachHoldValueNeedsItsOwnInputs)
{
    struct Case {
        const char* name;
        uint32_t startTick;
        float startStrain;  // < 0: the point's own
        uint32_t period;
        bool withCurve;
        bool strain, duration, mean;
    };
    const Case cases[] = {
        {"all inputs", 10, -1, 100, true, true, true, true},
        {"hold end before its start", 62, -1, 100, true, false, false, false},
        // Start and end both at tick 60: an interval of one point, 0 mm gained (still a gain),
        // 0 s and the mean of that point's 1000 N.
        {"hold end at its start", 60, -1, 100, true, true, true, true},
        {"deformation fell over the interval", 10, 2.0f, 100, true, false, true, true},
        {"update period 0", 10, -1, 0, true, true, false, false},
        {"no curve: no mean", 10, -1, 100, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.DeviceCountPeriod = c.period;
        stored.HoldStart = curve.Point(c.startTick);
        if (c.startStrain >= 0)
            stored.HoldStart.Strain = c.startStrain;
        const CreepTensionResult r = Recalc(70, c.withCurve ? &curve.Data() : nullptr);
        EXPECT_EQ(r.HoldStrain.Valid, c.strain);
        EXPECT_EQ(r.HoldRelStrain.Valid, c.strain);
        EXPECT_EQ(r.HoldDuration.Valid, c.duration);
        EXPECT_EQ(r.HoldMeanForce.Valid, c.mean);
        EXPECT_EQ(r.HoldMeanStress.Valid, c.mean);
    }
}

// Test type 84: area = Length × Width, initial length = Thickness.
TEST_F(CreepTensionCalcTest, TheSealantTypeTakesItsOwnBlock)
{
    config.TestTypeId = 84;
    auto& lwh = specimen.LwhParams;
    lwh.Length.Text = "4";
    lwh.Width.Text = "5";
    lwh.Thickness.Text = "10";
    lwh.Parse();
    CreepTensionResult r = Recalc(70, &curve.Data());
    EXPECT_FLOAT_EQ(r.MaxStress.Value, 55);        // 1100 / 20
    EXPECT_FLOAT_EQ(r.MaxRelStrain.Value, 16);     // 1.6 / 10 × 100
    lwh.Thickness.Text = "";
    lwh.Width.Text = "";
    lwh.Parse();
    r = Recalc(70, &curve.Data());
    EXPECT_FALSE(r.MaxStress.Valid);
    EXPECT_FALSE(r.MaxRelStrain.Valid);
    EXPECT_TRUE(r.HoldStrain.Valid);
    EXPECT_FALSE(r.HoldRelStrain.Valid);
}

// Hold points at ticks 100 and 110, after the last recorded point (70), and no break point: the
// interval is usable (1 s, a gain of 1.7 − 1.7 = 0 mm) but holds no point, so there is no mean.
TEST_F(CreepTensionCalcTest, AnIntervalWithoutPointsHasNoMean)
{
    stored.HoldStart = curve.Point(70);
    stored.HoldStart.Tick = 100;
    stored.HoldEnd = curve.Point(70);
    stored.HoldEnd.Tick = 110;
    calc.Init(&specimen, &config);
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    const CreepTensionResult& r = calc.GetWorkingResult();
    EXPECT_FLOAT_EQ(r.HoldDuration.Value, 1);
    EXPECT_TRUE(r.HoldStrain.Valid);
    EXPECT_FALSE(r.HoldMeanForce.Valid);
    EXPECT_FALSE(r.HoldMeanStress.Valid);
}

TEST_F(CreepTensionCalcTest, WithoutHoldPointsOnlyTheMaximumAndBreakValues)
{
    stored = CreepTensionResult();
    const CreepTensionResult r = Recalc(70, &curve.Data());
    EXPECT_TRUE(r.MaxStress.Valid);
    EXPECT_TRUE(r.BreakRelStrain.Valid);
    EXPECT_FALSE(r.HoldMeanForce.Valid);
    EXPECT_FALSE(r.HoldStrain.Valid);
    EXPECT_FALSE(r.HoldDuration.Valid);
}

}  // namespace
