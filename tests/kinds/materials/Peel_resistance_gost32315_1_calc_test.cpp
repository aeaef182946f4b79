#include "kinds/materials/Peel_resistance_gost32315_1_calc.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

PeelResistanceGost32315_1CalcStrParams Settings(bool allPoints, const char* points = "3")
{
    PeelResistanceGost32315_1CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.BeginDiscard.Text = "25";
    p.EndDiscard.Text = "25";
    p.Points.Text = points;
    p.AllPoints = allPoints;
    p.Parse();
    return p;
}

// One point per tick (100 ms), position = 2 x deformation: a rise to 50 N at tick 10, 60 N at
// tick 50 (position 10 mm), 40 N at tick 100 (position 20 mm, the break). The interval runs from
// 25 % of 20 mm (5 mm: tick 25, 53.75 N) to 75 % (15 mm: tick 75, 50 N): 5 s, 10 mm. All its 51
// points: 26 from 53.75 to 60 N (sum 1478.75) and 25 from 59.6 to 50 N (sum 1370), mean 55.857843.
// Three evenly spaced points: the ends and 10 mm (tick 50, 60 N), mean 54.583333. Width 10 mm.
class PeelResistanceGost32315_1CalcTest : public ::testing::Test {
protected:
    PeelResistanceGost32315_1CalcTest()
    {
        config.TestTypeId = 101;
        config.StrainMeasMode = 0;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        specimen.WidthParams.Width.Text = "10";
        specimen.WidthParams.Parse();
        curve.To(1, 50, 10).To(5, 60, 40).To(10, 40, 50);
        brk = curve.Point(curve.LastTick());
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    CalcParams params;
    TensionCurveBuilder curve;
    TestPoint_2 brk;
};

TEST_F(PeelResistanceGost32315_1CalcTest, IntervalValuesByMode)
{
    EXPECT_EQ(TestTypeToCalcKind(101), 38);
    EXPECT_EQ(TestTypeToSpecimenParamsKind(101), 12);
    struct Case {
        bool allPoints;
        bool countValid;
        float mean;
    };
    for (const Case& c : {Case{true, false, 55.857843f}, Case{false, true, 54.583333f}}) {
        SCOPED_TRACE(c.allPoints);
        params.PeelResistanceGost32315_1CalcParams = Settings(c.allPoints);
        const PeelResistanceGost32315_1Result r =
            RunToEnd(specimen, config, params, curve.Data(), &brk).PeelResistanceGost32315_1;
        EXPECT_FLOAT_EQ(r.MaxForcePerWidth.Value, 6);
        EXPECT_EQ(r.ZoneStart.Point.Tick, 25u);
        EXPECT_EQ(r.ZoneEnd.Point.Tick, 75u);
        EXPECT_FLOAT_EQ(r.ZoneDuration.Value, 5);
        EXPECT_FLOAT_EQ(r.ZoneDisplacement.Value, 10);
        EXPECT_EQ(r.ZonePointCount.Valid, c.countValid);
        if (c.countValid) {
            EXPECT_EQ(r.ZonePointCount.Value, 3);
        }
        EXPECT_FLOAT_EQ(r.ZoneMinForce.Value, 50);
        EXPECT_NEAR(r.ZoneMeanForce.Value, c.mean, 1e-4);
        EXPECT_FLOAT_EQ(r.ZoneMaxForce.Value, 60);
        EXPECT_FLOAT_EQ(r.ZoneMaxPerWidth.Value, 6);
        EXPECT_NEAR(r.ZoneMeanPerWidth.Value, c.mean / 10, 1e-5);
    }
}

// No width: forces but no per-width values. No measure period: no duration.
TEST_F(PeelResistanceGost32315_1CalcTest, NoWidthAndNoPeriod)
{
    specimen.WidthParams.Width.Text = "";
    specimen.WidthParams.Parse();
    config.DeviceCountPeriod = 0;
    params.PeelResistanceGost32315_1CalcParams = Settings(true);
    const PeelResistanceGost32315_1Result r =
        RunToEnd(specimen, config, params, curve.Data(), &brk).PeelResistanceGost32315_1;
    EXPECT_TRUE(r.ZoneMeanForce.Valid);
    EXPECT_FALSE(r.ZoneMeanPerWidth.Valid);
    EXPECT_FALSE(r.MaxForcePerWidth.Valid);
    EXPECT_FALSE(r.ZoneDuration.Valid);
    EXPECT_TRUE(r.ZoneDisplacement.Valid);
}

TEST_F(PeelResistanceGost32315_1CalcTest, RecalculationFromTheDataFile)
{
    params.PeelResistanceGost32315_1CalcParams = Settings(false);
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    const PeelResistanceGost32315_1Result& a = atEnd.PeelResistanceGost32315_1;
    for (bool withCurve : {true, false}) {
        SCOPED_TRACE(withCurve);
        const PeelResistanceGost32315_1Result b =
            RecalcFromDatFile(specimen, config, atEnd, curve.Data(), withCurve).PeelResistanceGost32315_1;
        EXPECT_EQ(b.ZonePointCount.Value, a.ZonePointCount.Value);
        EXPECT_EQ(b.ZoneMeanForce, a.ZoneMeanForce);
        EXPECT_EQ(b.ZoneMeanPerWidth, a.ZoneMeanPerWidth);
        EXPECT_EQ(b.ZoneDuration, a.ZoneDuration);
    }
    const PeelResistanceGost32315_1Result all =
        RecalcFromDatFile(specimen, config, atEnd, curve.Data(), [](TestResult& t) {
            t.PeelResistanceGost32315_1.Params.AllPoints = true;
        }).PeelResistanceGost32315_1;
    EXPECT_FALSE(all.ZonePointCount.Valid);
    EXPECT_NEAR(all.ZoneMeanForce.Value, 55.857843, 1e-4);
}

// The evenly spaced points stay with the result for the chart: the ends and the middle of the
// zone, again when the test is recalculated from its file with the curve.
TEST_F(PeelResistanceGost32315_1CalcTest, TheZonePointsStayWithTheResult)
{
    params.PeelResistanceGost32315_1CalcParams = Settings(false);
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    const TestResult again = RecalcFromDatFile(specimen, config, atEnd, curve.Data(), true);
    for (const TestResult* t : {&atEnd, &again}) {
        const PeelResistanceCalc& peel = t->PeelResistanceGost32315_1.Peel;
        ASSERT_EQ(peel.GetZonePointCount(), 3);
        EXPECT_EQ(peel.GetZonePoint(0)->Tick, 25u);
        EXPECT_EQ(peel.GetZonePoint(1)->Tick, 50u);
        EXPECT_EQ(peel.GetZonePoint(2)->Tick, 75u);
        EXPECT_EQ(peel.GetZonePoint(3), nullptr);
    }
}

}  // namespace
