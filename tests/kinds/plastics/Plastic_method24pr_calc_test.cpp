/*
 * Checks the plastics bending calculation of type 52. The fixture builds a 10 × 4 mm specimen with
 * a 64 mm span and a 20 mm force distance, a three-segment curve, and the elastic-region fit
 * settings. RunToEnd always gives the strengths at maximum and at break. It gives the fitted
 * tangent and the modulus only when strain is measured, the span is set and the fit settings allow
 * a fit. The second test recalculates from the data file, with and without the curve, and with a
 * tangent window set by hand.
 */
#include "kinds/plastics/Plastic_method24pr_calc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

// All texts are parsed together. Only the number of intervals varies, and with "5" no modulus is
// found.
ElasticRegionCalcStrParams Method24Settings(const char* intervalNum = "100")
{
    ElasticRegionCalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.SkoToMax.Text = "0,5";
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = intervalNum;
    p.Parse();
    return p;
}

// The bending curve of the GOST 4648 tests: 100 N/mm to (4, 400), the maximum (8, 500), the break
// (10, 450). Specimen b = 10, h = 4, L = 64, c = 20 mm: σ = 6 F c / (b h²) = 0.75 F, so 375 MPa at
// the maximum and 337.5 MPa at the break; E = 1.5 k c L² / (b h³) = 1.5 x 100 x 20 x 4096 / 640
// = 19200 MPa.
class PlasticMethod24prCalcTest : public ::testing::Test {
protected:
    PlasticMethod24prCalcTest()
    {
        config.TestTypeId = 52;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        PlasticMethod24prSpecimenStrParams& s = specimen.PlasticMethod24prParams;
        s.Width.Text = "10";
        s.Thickness.Text = "4";
        s.Distance.Text = "64";
        s.ForceDist.Text = "20";
        s.Parse();
        // Each To adds the given number of ticks: 40 to (4, 400), 40 to (8, 500) and 20 to (10,
        // 450), so the first segment rises at 100 N/mm.
        curve.To(4, 400, 40).To(8, 500, 40).To(10, 450, 20);
        // The break is the last point of the curve.
        brk = curve.Point(curve.LastTick());
        params.ElasticRegionCalcParams = Method24Settings();
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    CalcParams params;
    TensionCurveBuilder curve;
    TestPoint_2 brk;
};

TEST_F(PlasticMethod24prCalcTest, StrengthsAndModulus)
{
    struct Case {
        int strainMode;
        const char* distance;
        const char* intervalNum;
        bool modulus;
    };
    // Only the first case yields a modulus. Switching strain off, emptying the span or giving 5
    // intervals each removes the modulus but leaves both strengths.
    for (const Case& c : {Case{1, "64", "100", true}, Case{0, "64", "100", false}, Case{1, "", "100", false},
                          Case{1, "64", "5", false}}) {
        SCOPED_TRACE(testing::Message() << c.strainMode << " " << c.distance << " " << c.intervalNum);
        config.StrainMeasMode = c.strainMode;
        specimen.PlasticMethod24prParams.Distance.Text = c.distance;
        // Parse runs again so the changed span text reaches the parsed sizes.
        specimen.PlasticMethod24prParams.Parse();
        params.ElasticRegionCalcParams = Method24Settings(c.intervalNum);
        const PlasticMethod24prResult r = RunToEnd(specimen, config, params, curve.Data(), &brk).PlasticMethod24pr;
        EXPECT_TRUE(r.StrengthAtMax.Valid);
        EXPECT_NEAR(r.StrengthAtMax.Value, 375, 0.01);
        EXPECT_NEAR(r.StrengthAtBreak.Value, 337.5, 0.01);
        EXPECT_EQ(r.Modulus.Valid, c.modulus);
        if (c.modulus) {
            EXPECT_NEAR(r.Tangent.K, 100, 1);
            // The modulus scales with the fitted slope: a K of exactly 100 gives 19200 MPa.
            EXPECT_NEAR(r.Modulus.Value, 19200 * r.Tangent.K / 100, 0.1);
        }
    }
}

// The operator's window is refitted on recalculation; the data file gives back the live values,
// and without a curve the stored tangent keeps the modulus.
TEST_F(PlasticMethod24prCalcTest, RecalculationFromTheDataFile)
{
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    ASSERT_TRUE(atEnd.PlasticMethod24pr.Modulus.Valid);
    // The stored tangent must give back the same modulus whether or not the curve is passed.
    for (bool withCurve : {true, false}) {
        const PlasticMethod24prResult b =
            RecalcFromDatFile(specimen, config, atEnd, curve.Data(), withCurve).PlasticMethod24pr;
        EXPECT_EQ(b.Modulus, atEnd.PlasticMethod24pr.Modulus) << withCurve;
        EXPECT_EQ(b.StrengthAtMax, atEnd.PlasticMethod24pr.StrengthAtMax);
    }
    // The window is set by hand in reverse, from 35 to 5. The recalculation reports 5 as its first
    // index and still fits K = 100, since both indices lie in the 100 N/mm segment.
    const PlasticMethod24prResult e = RecalcFromDatFile(specimen, config, atEnd, curve.Data(), [](TestResult& t) {
                                          t.PlasticMethod24pr.Tangent.FirstIndex = 35;
                                          t.PlasticMethod24pr.Tangent.LastIndex = 5;
                                          t.PlasticMethod24pr.Tangent.Automatic = false;
                                      }).PlasticMethod24pr;
    ASSERT_TRUE(e.Tangent.Valid);
    EXPECT_EQ(e.Tangent.FirstIndex, 5);
    EXPECT_NEAR(e.Tangent.K, 100, 0.01);
    EXPECT_NEAR(e.Modulus.Value, 19200, 0.5);
}

}  // namespace
