#include "kinds/plastics/Plastic_compr_gost4651_calc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

constexpr float kComprTol = 1e-3f;

#define EXPECT_COMPR_VALUE(opt, expected)                                                          \
    do {                                                                                     \
        EXPECT_TRUE((opt).Valid) << #opt;                                                    \
        EXPECT_NEAR((opt).Value, (expected), std::fabs(expected) * kComprTol + 1e-4) << #opt;     \
    } while (0)

PlasticComprCalcStrParams Compr4651Settings(int elongDet, const char* sko = "0,5", const char* intervalNum = "100")
{
    PlasticComprCalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.ElongDet = elongDet;
    p.YieldPlasticOffset.Text = "0,2";
    p.Ed.Text = "25";
    p.SkoToMax.Text = sko;
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = intervalNum;
    p.Parse();
    return p;
}

TangentLine Compr4651Window(int32_t first, int32_t last)
{
    TangentLine line;
    line.FirstIndex = first;
    line.LastIndex = last;
    line.Automatic = false;
    return line;
}

// The metals curve of the support (one point per tick, deformation x in mm) serves as a
// compression curve: toe to 0.1 mm, elastic k = 10000 N/mm up to (0.5, 4000) so x0 = 0.1 mm, a
// plateau at 4000 N to 1.0 mm, hardening 400 N/mm to the maximum (6.0, 6000) at tick 235, a fall
// to (8.0, 5000) at tick 275 (the break) and a drop. Specimen 10 x 10 mm, h0 = 20 mm: A0 = 100 mm².
class PlasticComprGost4651CalcTest : public ::testing::Test {
protected:
    PlasticComprGost4651CalcTest()
    {
        config.TestTypeId = 46;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        PlasticCompressionSpecimenStrParams& s = specimen.PlasticCompressionParams;
        s.SpecimenShape = 0;
        s.RectShape.Thickness.Text = "10";
        s.RectShape.Width.Text = "10";
        s.H0.Text = "20";
        s.Parse();
    }

    PlasticComprGost4651Result Recalc(const PlasticComprGost4651Result& stored, const TestData* data,
                                      const TestPoint_2* stop = nullptr)
    {
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(&brk);
        calc.SetStrainStopPoint(stop);
        calc.SetData(nullptr, data);
        calc.LoadResult(stored);
        PlasticComprGost4651Result out;
        calc.GetResult(out);
        return out;
    }
    PlasticComprGost4651Result Stored(int elongDet, TangentLine line = Compr4651Window(20, 60))
    {
        PlasticComprGost4651Result r;
        r.ElasticLine = line;
        r.CalcStrParams = Compr4651Settings(elongDet);
        return r;
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    PlasticComprGost4651Calc calc;
    TensionCurveBuilder curve = MetalsCurve();
    TestPoint_2 brk = curve.Point(kMetalsBreakTick);
};

TEST_F(PlasticComprGost4651CalcTest, TheTestTypesAreOfThisKind)
{
    for (int type : {46, 50}) {
        EXPECT_EQ(TestTypeToCalcKind(type), 25);
        EXPECT_EQ(TestTypeToSpecimenParamsKind(type), 1);
        EXPECT_EQ(TestTypeToCalcParamsKind(type), 13);
    }
}

// Operator's window 20..60 on the elastic part: k = 10000, b = -1000, x0 = 0.1 mm, the zero point
// the toe's end (0.1 mm, 0 N). Max 6000 N at 6.0 mm: 60 MPa, 600 N/mm; break 5000 N at 8.0 mm:
// 50 MPa, 500 N/mm. Method 0: 6.0 and 8.0 mm (30 %, 40 % of 20 mm); method 1: minus x0, 5.9 and
// 7.9 mm (29.5 %, 39.5 %); method 2: minus F / k as well, 5.9 - 0.6 = 5.3 and 7.9 - 0.5 = 7.4 mm
// (26.5 %, 37 %). Offset 0.2 % of 20 mm = 0.04 mm: the moved line 10000 (x - 0.14) meets the
// plateau at 0.54 mm, 4000 N, 40 MPa. εд 25 % of 20 mm = 5 mm: method 0 at 5.0 mm on the hardening
// 4000 + 400 x 4 = 5600 N (56 MPa); method 1 at 5.1 mm, 5640 N (56.4 MPa); method 2 none.
// E = h0 k / A0 = 20 x 10000 / 100 = 2000 MPa.
TEST_F(PlasticComprGost4651CalcTest, ValuesByDeformationMethod)
{
    struct Case {
        int method;
        float atMax, atBreak;
        bool specified;
        float specifiedForce;
    };
    for (const Case& c : {Case{0, 6.0f, 8.0f, true, 5600}, Case{1, 5.9f, 7.9f, true, 5640},
                          Case{2, 5.3f, 7.4f, false, 0}}) {
        SCOPED_TRACE(c.method);
        const PlasticComprGost4651Result r = Recalc(Stored(c.method), &curve.Data());
        ASSERT_TRUE(r.ElasticLine.Valid);
        EXPECT_NEAR(r.ElasticLine.K, 10000, 1);
        EXPECT_FALSE(r.ElasticLine.Automatic);
        EXPECT_COMPR_VALUE(r.TangentSlope, 10000.0f);
        ASSERT_TRUE(r.ZeroPoint.Valid);
        EXPECT_NEAR(r.ZeroPoint.Point.Strain, 0.1f, 1e-4);
        EXPECT_COMPR_VALUE(r.StrengthAtMax, 60.0f);
        EXPECT_COMPR_VALUE(r.ForcePerWidthAtMax, 600.0f);
        EXPECT_COMPR_VALUE(r.DeformAtMax, c.atMax);
        EXPECT_COMPR_VALUE(r.RelDeformAtMax, c.atMax / 20 * 100);
        EXPECT_COMPR_VALUE(r.StrengthAtBreak, 50.0f);
        EXPECT_COMPR_VALUE(r.ForcePerWidthAtBreak, 500.0f);
        EXPECT_COMPR_VALUE(r.DeformAtBreak, c.atBreak);
        EXPECT_COMPR_VALUE(r.RelDeformAtBreak, c.atBreak / 20 * 100);
        ASSERT_TRUE(r.OffsetYieldPoint.Valid);
        EXPECT_NEAR(r.OffsetYieldPoint.Point.Strain, 0.54f, 1e-3);
        EXPECT_COMPR_VALUE(r.OffsetYieldStrength, 40.0f);
        EXPECT_EQ(r.SpecifiedDeformPoint.Valid, c.specified);
        EXPECT_EQ(r.StressAtSpecifiedDeform.Valid, c.specified);
        if (c.specified) {
            EXPECT_NEAR(r.SpecifiedDeformPoint.Point.Force, c.specifiedForce, 1);
            EXPECT_COMPR_VALUE(r.StressAtSpecifiedDeform, c.specifiedForce / 100);
        }
        EXPECT_COMPR_VALUE(r.Modulus, 2000.0f);
    }
}

// A line that crosses zero force below zero deformation: x0 = -0.05 mm counts for the methods,
// but no zero point is searched. Window on a curve rising 10000 N/mm from (0, 500): x0 = -0.05;
// method 1 at the maximum (0.4 mm, 4500 N): 0.4 + 0.05 = 0.45 mm.
TEST_F(PlasticComprGost4651CalcTest, ANegativeZeroOffsetCountsForTheMethodsButGivesNoZeroPoint)
{
    TensionCurveBuilder b;
    b.To(0, 500, 1).To(0.4, 4500, 40);
    const TestPoint_2 end = b.Point(b.LastTick());
    brk = end;
    const PlasticComprGost4651Result r = Recalc(Stored(1, Compr4651Window(5, 30)), &b.Data());
    ASSERT_TRUE(r.ElasticLine.Valid);
    EXPECT_FALSE(r.ZeroPoint.Valid);
    EXPECT_COMPR_VALUE(r.DeformAtMax, 0.45f);
    EXPECT_COMPR_VALUE(r.RelDeformAtMax, 0.45f / 20 * 100);
}

// The operator's window 60..20 is put in order and lowered to the strain stop at tick 40, so the
// line is fitted over 20..40; values after the stop get no deformation.
TEST_F(PlasticComprGost4651CalcTest, TheOperatorWindowIsOrderedAndLoweredToTheStrainStop)
{
    const TestPoint_2 stop = curve.Point(40);
    const PlasticComprGost4651Result r = Recalc(Stored(0, Compr4651Window(60, 20)), &curve.Data(), &stop);
    ASSERT_TRUE(r.ElasticLine.Valid);
    EXPECT_EQ(r.ElasticLine.FirstIndex, 20);
    EXPECT_EQ(r.ElasticLine.LastIndex, 40);
    EXPECT_NEAR(r.ElasticLine.K, 10000, 1);
    EXPECT_COMPR_VALUE(r.StrengthAtMax, 60.0f);
    EXPECT_FALSE(r.DeformAtMax.Valid);
    EXPECT_FALSE(r.DeformAtBreak.Valid);
    // The offset point (0.54 mm) lies beyond the stop: none.
    EXPECT_FALSE(r.OffsetYieldPoint.Valid);
}

// After a strain stop the extensometer's last reading stays while the force falls to 0: the
// moved line (3100 N at the frozen 0.45 mm) is crossed there, but that is no yield; the search
// ends at the stop and finds none.
TEST_F(PlasticComprGost4651CalcTest, NoOffsetYieldFromTheFrozenCurveAfterTheStrainStop)
{
    TensionCurveBuilder b;
    b.To(0.1, 0, 10).To(0.45, 3500, 35).HoldStrainTo(0, 20);
    const TestPoint_2 stop = b.Point(45);
    brk = b.Point(b.LastTick());
    const PlasticComprGost4651Result r = Recalc(Stored(0), &b.Data(), &stop);
    ASSERT_TRUE(r.ElasticLine.Valid);
    EXPECT_FALSE(r.OffsetYieldPoint.Valid);
    EXPECT_FALSE(r.OffsetYieldStrength.Valid);
}

// The GOST 9550 chord: e1 0.1 %, e2 0.3 % of h0 = 20 mm are 0.02 and 0.06 mm; forces 1000 N and
// 2500 N there give k = 1500 / 0.04 = 37500 N/mm and E = 20 x 37500 / 100 = 7500 MPa. Equal
// strains, or a strain the curve never reaches, give no chord and no modulus (never the tangent).
TEST_F(PlasticComprGost4651CalcTest, TheGost9550Chord)
{
    TensionCurveBuilder b;
    b.To(0.02, 1000, 2).To(0.06, 2500, 4).To(0.1, 3000, 4);
    brk = b.Point(b.LastTick());
    struct Case {
        const char* e1;
        const char* e2;
        bool point2, modulus;
    };
    for (const Case& c : {Case{"0,1", "0,3", true, true}, Case{"0,3", "0,3", true, false},
                          Case{"0,1", "5", false, false}}) {
        SCOPED_TRACE(c.e2);
        PlasticComprGost4651Result stored = Stored(0, Compr4651Window(1, 4));
        stored.CalcStrParams.ModuleGost9550 = true;
        stored.CalcStrParams.e1.Text = c.e1;
        stored.CalcStrParams.e2.Text = c.e2;
        stored.CalcStrParams.Parse();
        const PlasticComprGost4651Result r = Recalc(stored, &b.Data());
        EXPECT_TRUE(r.ModulusPoint1.Valid);
        EXPECT_EQ(r.ModulusPoint2.Valid, c.point2);
        EXPECT_EQ(r.ModulusLine.Valid, c.modulus);
        EXPECT_EQ(r.Modulus.Valid, c.modulus);
        EXPECT_TRUE(r.TangentSlope.Valid);
        if (c.modulus) {
            EXPECT_NEAR(r.ModulusLine.K, 37500, 5);
            EXPECT_COMPR_VALUE(r.Modulus, 7500.0f);
        }
    }
}

// A flat window on the toe: the slope 0 is given, but a line of slope 0 never reaches zero force
// at one deformation, so x0 and everything from Z stay invalid; method 0 still gives deformations.
TEST_F(PlasticComprGost4651CalcTest, AFlatLineHasNoZeroOffset)
{
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        const PlasticComprGost4651Result r = Recalc(Stored(method, Compr4651Window(1, 9)), &curve.Data());
        ASSERT_TRUE(r.ElasticLine.Valid);
        EXPECT_COMPR_VALUE(r.TangentSlope, 0.0f);
        EXPECT_FALSE(r.ZeroPoint.Valid);
        EXPECT_FALSE(r.OffsetYieldPoint.Valid);
        EXPECT_EQ(r.DeformAtMax.Valid, method == 0);
        EXPECT_COMPR_VALUE(r.StrengthAtMax, 60.0f);
    }
}

// The automatic search: with its four settings it finds the elastic part; settings that are
// complete but fail their record's check (10 intervals at least), or a missing one, give no line.
TEST_F(PlasticComprGost4651CalcTest, TheAutomaticLineNeedsValidSettings)
{
    struct Case {
        const char* sko;
        const char* intervalNum;
        bool line;
    };
    for (const Case& c : {Case{"0,5", "100", true}, Case{"0,5", "5", false}, Case{"", "100", false}}) {
        SCOPED_TRACE(c.intervalNum);
        PlasticComprGost4651Result stored;
        stored.CalcStrParams = Compr4651Settings(1, c.sko, c.intervalNum);
        const PlasticComprGost4651Result r = Recalc(stored, &curve.Data());
        EXPECT_EQ(r.ElasticLine.Valid, c.line);
        EXPECT_EQ(r.Modulus.Valid, c.line);
        EXPECT_EQ(r.DeformAtMax.Valid, c.line);  // method 1 needs x0
        EXPECT_COMPR_VALUE(r.StrengthAtMax, 60.0f);
        if (c.line) {
            EXPECT_TRUE(r.ElasticLine.Automatic);
            EXPECT_NEAR(r.ElasticLine.K, 10000, 100);  // a window may take in a corner point
        }
    }
}

TEST_F(PlasticComprGost4651CalcTest, WithoutDeformationMeasuredOnlyForcesAndStrengths)
{
    config.StrainMeasMode = 0;
    PlasticComprGost4651Result stored = Stored(0);
    stored.UpperYieldPoint.Set(curve.Point(120));
    const PlasticComprGost4651Result r = Recalc(stored, &curve.Data());
    EXPECT_FALSE(r.ElasticLine.Valid);
    EXPECT_COMPR_VALUE(r.StrengthAtMax, 60.0f);
    EXPECT_COMPR_VALUE(r.ForcePerWidthAtMax, 600.0f);
    EXPECT_COMPR_VALUE(r.StrengthAtBreak, 50.0f);
    EXPECT_COMPR_VALUE(r.UpperYieldStrength, 40.0f);
    EXPECT_FALSE(r.DeformAtMax.Valid);
    EXPECT_FALSE(r.DeformAtUpperYield.Valid);
    EXPECT_FALSE(r.SpecifiedDeformPoint.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
}

// The operator's upper yield point at tick 120 (on the plateau: 0.5 + 10 x 0.02 = 0.7
// mm, 4000 N): 40 MPa, by method 1 0.7 - 0.1 = 0.6 mm, 3 %. Its auto byte stays as stored.
TEST_F(PlasticComprGost4651CalcTest, TheOperatorsYieldPointsAreEvaluated)
{
    PlasticComprGost4651Result stored = Stored(1);
    stored.UpperYieldPoint.Set(curve.Point(120));
    stored.UpperYieldPointAuto = 0;
    const PlasticComprGost4651Result r = Recalc(stored, &curve.Data());
    EXPECT_EQ(r.UpperYieldPointAuto, 0);
    EXPECT_EQ(r.YieldPointAuto, 1);
    EXPECT_COMPR_VALUE(r.UpperYieldStrength, 40.0f);
    EXPECT_COMPR_VALUE(r.DeformAtUpperYield, 0.6f);
    EXPECT_COMPR_VALUE(r.RelDeformAtUpperYield, 3.0f);
    EXPECT_FALSE(r.YieldStrength.Valid);
}

// A test through the dispatcher with the automatic line on a curve with scatter, then its data
// file recalculated: with the curve the same values; without the curve the stored line, points
// and modulus are kept and the values rest on them.
TEST_F(PlasticComprGost4651CalcTest, LiveAndRecalculatedFromTheDataFileAgree)
{
    const TensionCurveBuilder noisy = NoisyMetalsCurve();
    const TestPoint_2 end = noisy.Point(noisy.LastTick());
    CalcParams params;
    params.PlasticComprCalcParams = Compr4651Settings(2, "0,1");
    const TestResult atEnd = RunToEnd(specimen, config, params, noisy.Data(), &end);
    const PlasticComprGost4651Result& a = atEnd.PlasticComprGost4651;
    ASSERT_TRUE(a.ElasticLine.Valid);
    ASSERT_TRUE(a.OffsetYieldStrength.Valid);
    ASSERT_TRUE(a.Modulus.Valid);
    ASSERT_TRUE(a.DeformAtMax.Valid);
    EXPECT_EQ(a.CalcStrParams.ElongDet, 2);

    for (bool withCurve : {true, false}) {
        SCOPED_TRACE(withCurve);
        const TestResult again = RecalcFromDatFile(specimen, config, atEnd, noisy.Data(), withCurve);
        const PlasticComprGost4651Result& b = again.PlasticComprGost4651;
        EXPECT_EQ(b.MaxForcePoint.Point.Tick, a.MaxForcePoint.Point.Tick);
        EXPECT_EQ(b.ElasticLine.K, a.ElasticLine.K);
        EXPECT_EQ(b.ElasticLine.B, a.ElasticLine.B);
        EXPECT_EQ(b.OffsetYieldPoint.Point.Force, a.OffsetYieldPoint.Point.Force);
        for (auto m : {&PlasticComprGost4651Result::StrengthAtMax, &PlasticComprGost4651Result::DeformAtMax,
                       &PlasticComprGost4651Result::RelDeformAtMax, &PlasticComprGost4651Result::StrengthAtBreak,
                       &PlasticComprGost4651Result::DeformAtBreak, &PlasticComprGost4651Result::OffsetYieldStrength,
                       &PlasticComprGost4651Result::StressAtSpecifiedDeform, &PlasticComprGost4651Result::TangentSlope,
                       &PlasticComprGost4651Result::Modulus}) {
            EXPECT_EQ(b.*m, a.*m);
        }
    }
    // A window the operator placed and an upper yield point, written into the stored record.
    const TestResult edited = RecalcFromDatFile(specimen, config, atEnd, noisy.Data(), [&](TestResult& t) {
        t.PlasticComprGost4651.ElasticLine = Compr4651Window(20, 60);
        t.PlasticComprGost4651.UpperYieldPoint.Set(noisy.Point(120));
        t.PlasticComprGost4651.UpperYieldPointAuto = 0;
    });
    const PlasticComprGost4651Result& e = edited.PlasticComprGost4651;
    EXPECT_FALSE(e.ElasticLine.Automatic);
    EXPECT_EQ(e.ElasticLine.FirstIndex, 20);
    EXPECT_NEAR(e.ElasticLine.K, 10000, 20);
    EXPECT_COMPR_VALUE(e.UpperYieldStrength, 40.0f);
    EXPECT_TRUE(e.DeformAtUpperYield.Valid);
}

}  // namespace
