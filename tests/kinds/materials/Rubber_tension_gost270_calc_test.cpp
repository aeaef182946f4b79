#include "kinds/materials/Rubber_tension_gost270_calc.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

// Specimen 2 x 2 mm (S0 = 4 mm²), L0 = 20 mm. The curve rises straight to 60 N at a deformation
// of 110 mm (position 220 mm) at its last point, the maximum and the break.
class RubberTensionGost270CalcTest : public ::testing::Test {
protected:
    RubberTensionGost270CalcTest()
    {
        config.TestTypeId = 29;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        FillRect(specimen.PlasticTensionParams, "2", "2", "20");
        curve.To(110, 60, 110);
        brk = curve.Point(curve.LastTick());
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    CalcParams params;
    TensionCurveBuilder curve;
    TestPoint_2 brk;
};

TEST_F(RubberTensionGost270CalcTest, TheTestTypeIsOfThisKind)
{
    EXPECT_EQ(TestTypeToCalcKind(29), 18);
    EXPECT_EQ(TestTypeToSpecimenParamsKind(29), 0);
}

// l1 = 20 + 110 = 130 mm: Δl 110 mm, ε 550 %; f = 60 / 4 = 15 MPa; σ = (0.01 x 550 + 1) x 15 = 97.5.
// The break point is the same point: the same values.
TEST_F(RubberTensionGost270CalcTest, ValuesFromTheMeasuredDeformation)
{
    const RubberTensionGost270Result r = RunToEnd(specimen, config, params, curve.Data(), &brk).RubberTensionGost270;
    EXPECT_FLOAT_EQ(r.LengthAtMax.Value, 130);
    EXPECT_EQ(r.LengthAtMax.Text, "130");
    EXPECT_TRUE(r.LengthAtBreakPoint.Valid);
    EXPECT_EQ(r.LengthAtBreakPoint.Text, "");
    EXPECT_FLOAT_EQ(r.Elongation.Value, 110);
    EXPECT_FLOAT_EQ(r.RelElongation.Value, 550);
    EXPECT_FLOAT_EQ(r.ConditionalStrength.Value, 15);
    EXPECT_FLOAT_EQ(r.TrueStrength.Value, 97.5f);
    EXPECT_FLOAT_EQ(r.BreakPointStrength.Value, 15);
    EXPECT_FLOAT_EQ(r.BreakPointTrueStrength.Value, 97.5f);
    EXPECT_FLOAT_EQ(r.BreakPointRelElongation.Value, 550);
    EXPECT_FALSE(r.ResidualElongation.Valid);
}

// Without deformation measured: L0 = 25, WLen = 75, the maximum at position 150 mm (deformation
// 75 mm): 25 x 150 / 75 + 25 = 75 mm. Without WLen there is no length. Without a break point the
// four break values stay invalid.
TEST_F(RubberTensionGost270CalcTest, LengthsFromThePositionAndNoBreakPoint)
{
    config.StrainMeasMode = 0;
    TensionCurveBuilder b;
    b.To(75, 60, 75);
    for (const char* wlen : {"75", ""}) {
        SCOPED_TRACE(wlen);
        FillRect(specimen.PlasticTensionParams, "2", "2", "25", wlen);
        const RubberTensionGost270Result r = RunToEnd(specimen, config, params, b.Data(), nullptr).RubberTensionGost270;
        EXPECT_EQ(r.LengthAtMax.Valid, *wlen != 0);
        if (r.LengthAtMax.Valid) {
            EXPECT_FLOAT_EQ(r.LengthAtMax.Value, 75);
            EXPECT_FLOAT_EQ(r.RelElongation.Value, 200);
        }
        EXPECT_TRUE(r.ConditionalStrength.Valid);
        for (const OptionalValue* v : {&r.BreakPointStrength, &r.BreakPointTrueStrength, &r.BreakPointElongation,
                                       &r.BreakPointRelElongation})
            EXPECT_FALSE(v->Valid);
    }
}

// Only the length from the crosshead is rounded (7 significant digits, at most 3 decimals). The
// maximum at deformation 1/3 mm (stored as the float 0.333333343), position 2/3 mm, L0 = 20 mm:
// measured: 20 + 0.333333343 = 20.333333343, the float 20.333334, not rounded to 20.333;
// from the position with WLen = 30: 20 x 0.666666687 / 30 + 20 = 20.44444446, rounded to 20.444.
TEST_F(RubberTensionGost270CalcTest, OnlyTheLengthFromThePositionIsRounded)
{
    TensionCurveBuilder b;
    b.To(1.0 / 3, 60, 1);
    FillRect(specimen.PlasticTensionParams, "2", "2", "20", "30");
    struct Case {
        int mode;
        float length;
    };
    for (const Case& c : {Case{1, static_cast<float>(20 + static_cast<double>(1.0f / 3))}, Case{0, 20.444f}}) {
        SCOPED_TRACE(c.mode);
        config.StrainMeasMode = c.mode;
        const RubberTensionGost270Result r = RunToEnd(specimen, config, params, b.Data(), nullptr).RubberTensionGost270;
        ASSERT_TRUE(r.LengthAtMax.Valid);
        EXPECT_EQ(r.LengthAtMax.Value, c.length);
    }
}

// The operator corrects l1 to 120 mm and enters l3 = 21.5 mm: Δl 100, ε 500 %, σ = 6 x 15 = 90;
// Θ = 1.5 / 20 = 7.5 %. The recalculation goes through the data file.
TEST_F(RubberTensionGost270CalcTest, TheOperatorsLengthsInTheRecalculation)
{
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    const RubberTensionGost270Result same = RecalcFromDatFile(specimen, config, atEnd, curve.Data()).RubberTensionGost270;
    EXPECT_EQ(same.TrueStrength, atEnd.RubberTensionGost270.TrueStrength);
    const RubberTensionGost270Result r = RecalcFromDatFile(specimen, config, atEnd, curve.Data(), [](TestResult& t) {
                                             RubberTensionGost270Result& s = t.RubberTensionGost270;
                                             s.LengthAtMax.Text = "120";
                                             s.LengthAfterBreak.Text = "21,5";
                                             ASSERT_TRUE(s.ParseEnteredLengths());
                                             ASSERT_EQ(s.ValidateEnteredLengths(), 0);
                                         }).RubberTensionGost270;
    EXPECT_FLOAT_EQ(r.Elongation.Value, 100);
    EXPECT_FLOAT_EQ(r.RelElongation.Value, 500);
    EXPECT_FLOAT_EQ(r.TrueStrength.Value, 90);
    EXPECT_FLOAT_EQ(r.ResidualElongation.Value, 1.5f);
    EXPECT_FLOAT_EQ(r.RelResidualElongation.Value, 7.5f);
    EXPECT_FLOAT_EQ(r.BreakPointRelElongation.Value, 550);  // the computed l2 stays

    // A test's end drops an earlier entry of l3.
    RubberTensionGost270Calc calc;
    calc.Init(&specimen, &config);
    calc.LoadResult(r);
    calc.PrepareParams();
    RubberTensionGost270Result cleared;
    calc.GetResult(cleared);
    EXPECT_FALSE(cleared.LengthAfterBreak.Valid);
}

// An L0 of 0 read from a damaged file divides nothing: no length, elongation or true strength.
TEST_F(RubberTensionGost270CalcTest, AZeroGaugeLengthGivesNoElongation)
{
    specimen.PlasticTensionParams.L0.Value = 0;
    const RubberTensionGost270Result r = RunToEnd(specimen, config, params, curve.Data(), &brk).RubberTensionGost270;
    EXPECT_FALSE(r.LengthAtMax.Valid);
    EXPECT_FALSE(r.RelElongation.Valid);
    EXPECT_FALSE(r.TrueStrength.Valid);
    EXPECT_FLOAT_EQ(r.ConditionalStrength.Value, 15);
}

}  // namespace
