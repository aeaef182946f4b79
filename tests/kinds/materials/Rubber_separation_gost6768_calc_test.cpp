#include "kinds/materials/Rubber_separation_gost6768_calc.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

RubberSeparationGost6768CalcStrParams SeparationSettings(const char* minPeaks = "5", const char* fall = "5")
{
    RubberSeparationGost6768CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.FirstPeakFall.Text = fall;
    p.BetweenPeakFall.Text = "5";
    p.FragmentMinPeakCount.Text = minPeaks;
    p.Fragment.Text = "80";
    p.Parse();
    return p;
}

// A saw-tooth, one point per tick (100 ms), position = 2 x deformation: a rise to the first peak
// 100 N at tick 10 (position 2 mm), then in steps of 5 ticks down to 70 N and up to the peaks 90
// (tick 20), 110 (30) and 95 (40), down to 70 N at tick 45 (position 9 mm), the break. Four
// peaks: fewer than 5, so the zone is the whole span from the first peak (tick 10) to the end
// (tick 45): 3.5 s, 7 mm. Its 36 forces sum to 100 + 410 + 410 + 390 + 470 + 430 + 425 + 400 =
// 3035: mean 84.305556, minimum 70, maximum 110; the median of the peaks 90, 95, 100, 110 is
// 97.5. Width 20 mm.
class RubberSeparationGost6768CalcTest : public ::testing::Test {
protected:
    RubberSeparationGost6768CalcTest()
    {
        config.TestTypeId = 55;
        config.StrainMeasMode = 0;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        specimen.WidthParams.Width.Text = "20";
        specimen.WidthParams.Parse();
        specimen.ThicknessParams.Thickness.Text = "4";
        specimen.ThicknessParams.Parse();
        curve.To(1, 100, 10).To(1.5, 70, 5).To(2, 90, 5).To(2.5, 70, 5).To(3, 110, 5).To(3.5, 70, 5);
        curve.To(4, 95, 5).To(4.5, 70, 5);
        brk = curve.Point(curve.LastTick());
        params.RubberSeparationGost6768CalcParams = SeparationSettings();
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    CalcParams params;
    TensionCurveBuilder curve;
    TestPoint_2 brk;
};

TEST_F(RubberSeparationGost6768CalcTest, ZoneValuesPerWidthOrThickness)
{
    EXPECT_EQ(TestTypeToSpecimenParamsKind(55), 12);
    EXPECT_EQ(TestTypeToSpecimenParamsKind(56), 21);
    for (int type : {55, 56}) {
        SCOPED_TRACE(type);
        config.TestTypeId = type;
        const float width = type == 55 ? 20 : 4;
        const RubberSeparationGost6768Result r =
            RunToEnd(specimen, config, params, curve.Data(), &brk).RubberSeparationGost6768;
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 30u);
        EXPECT_FLOAT_EQ(r.MaxForcePerWidth.Value, 110 / width);
        EXPECT_EQ(r.PeakCount.Value, 4);
        EXPECT_EQ(r.ZonePeakCount.Value, 4);
        EXPECT_EQ(r.ZoneStart.Point.Tick, 10u);
        EXPECT_EQ(r.ZoneEnd.Point.Tick, 45u);
        EXPECT_FLOAT_EQ(r.ZoneDuration.Value, 3.5f);
        EXPECT_FLOAT_EQ(r.ZoneDisplacement.Value, 7);
        EXPECT_FLOAT_EQ(r.TotalTime.Value, 4.5f);
        EXPECT_FLOAT_EQ(r.TotalDisplacement.Value, 9);
        EXPECT_FLOAT_EQ(r.PeakMedian.Value, 97.5f);
        EXPECT_FLOAT_EQ(r.PeakMedianPerWidth.Value, 97.5f / width);
        EXPECT_FLOAT_EQ(r.ZoneMinForce.Value, 70);
        EXPECT_NEAR(r.ZoneMeanForce.Value, 84.305556, 1e-4);
        EXPECT_NEAR(r.ZoneMeanPerWidth.Value, 84.305556 / width, 1e-4);
        EXPECT_FLOAT_EQ(r.ZoneMaxPerWidth.Value, 110 / width);
        EXPECT_EQ(r.Separation.GetPeakCount(), 4);
    }
}

// Without a measure period there is no time: the durations stay invalid (not 0); settings that
// do not validate give no zone, only the maximum and the totals.
TEST_F(RubberSeparationGost6768CalcTest, NoPeriodNoTimesAndBadSettingsNoZone)
{
    config.DeviceCountPeriod = 0;
    RubberSeparationGost6768Result r = RunToEnd(specimen, config, params, curve.Data(), &brk).RubberSeparationGost6768;
    EXPECT_FALSE(r.ZoneDuration.Valid);
    EXPECT_FALSE(r.TotalTime.Valid);
    EXPECT_TRUE(r.ZoneDisplacement.Valid);
    EXPECT_TRUE(r.TotalDisplacement.Valid);

    config.DeviceCountPeriod = 100;
    params.RubberSeparationGost6768CalcParams = SeparationSettings("5", "101");
    r = RunToEnd(specimen, config, params, curve.Data(), &brk).RubberSeparationGost6768;
    EXPECT_TRUE(r.MaxForcePerWidth.Valid);
    EXPECT_TRUE(r.TotalTime.Valid);
    EXPECT_FALSE(r.ZoneStart.Valid);
    EXPECT_FALSE(r.PeakMedian.Valid);
    EXPECT_FALSE(r.ZoneMeanPerWidth.Valid);
}

// The recalculation of the data file gives the same values; with changed settings (a fragment
// from 2 peaks on) it evaluates a trimmed zone; without a curve the stored zone values stay.
TEST_F(RubberSeparationGost6768CalcTest, RecalculationFromTheDataFile)
{
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    const RubberSeparationGost6768Result& a = atEnd.RubberSeparationGost6768;
    for (bool withCurve : {true, false}) {
        SCOPED_TRACE(withCurve);
        const RubberSeparationGost6768Result b =
            RecalcFromDatFile(specimen, config, atEnd, curve.Data(), withCurve).RubberSeparationGost6768;
        EXPECT_EQ(b.ZoneEnd.Point.Tick, a.ZoneEnd.Point.Tick);
        EXPECT_EQ(b.PeakCount.Value, a.PeakCount.Value);
        EXPECT_EQ(b.ZoneDuration, a.ZoneDuration);
        EXPECT_EQ(b.TotalTime, a.TotalTime);
        EXPECT_EQ(b.PeakMedianPerWidth, a.PeakMedianPerWidth);
        EXPECT_EQ(b.ZoneMeanPerWidth, a.ZoneMeanPerWidth);
    }
    const RubberSeparationGost6768Result c =
        RecalcFromDatFile(specimen, config, atEnd, curve.Data(), [](TestResult& t) {
            t.RubberSeparationGost6768.Params = SeparationSettings("2");
        }).RubberSeparationGost6768;
    // 80 % of the 35 ticks: 3 ticks trimmed from each side.
    EXPECT_EQ(c.ZoneStart.Point.Tick, 13u);
    EXPECT_EQ(c.ZoneEnd.Point.Tick, 42u);
}

}  // namespace
