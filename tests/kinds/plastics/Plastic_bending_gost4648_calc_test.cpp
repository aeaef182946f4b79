#include "kinds/plastics/Plastic_bending_gost4648_calc.h"

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"
#include "support/Tension_curves.h"

namespace {

constexpr float kBendingTol = 1e-4f;

#define EXPECT_BENDING_VALUE(opt, expected)                                                          \
    do {                                                                                     \
        EXPECT_TRUE((opt).Valid) << #opt;                                                    \
        EXPECT_NEAR((opt).Value, (expected), std::fabs(expected) * kBendingTol + 1e-4) << #opt;     \
    } while (0)

PlasticBendingGost4648CalcStrParams Bending4648Settings(const char* ed = "1", const char* sko = "0,5")
{
    PlasticBendingGost4648CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.ed.Text = ed;
    p.SkoToMax.Text = sko;
    p.TangentDec.Text = "50";
    p.IntervalWidth.Text = "10";
    p.IntervalNum.Text = "100";
    p.Parse();
    return p;
}

TangentLine Bending4648Window(int32_t first, int32_t last)
{
    TangentLine line;
    line.FirstIndex = first;
    line.LastIndex = last;
    line.Automatic = false;
    return line;
}

// Deflection s in mm on the deformation channel, one point per tick: straight 100 N/mm from 0 to
// (4, 400) [ticks 0..40], 25 N/mm to the maximum (8, 500) [41..80], a fall to (10, 450) [81..100],
// the break. Specimen b = 10, h = 4, span L = 64 mm.
class PlasticBendingGost4648CalcTest : public ::testing::Test {
protected:
    PlasticBendingGost4648CalcTest()
    {
        config.TestTypeId = 51;
        config.StrainMeasMode = 1;
        config.DeviceCountPeriod = 100;
        config.SavePeriod = 100;
        Scheme(0);
        curve.To(4, 400, 40).To(8, 500, 40).To(10, 450, 20);
        brk = curve.Point(curve.LastTick());
    }
    void Scheme(int scheme)
    {
        PlasticBendingSpecimenStrParams& s = specimen.PlasticBendingParams;
        s.TestScheme = scheme;
        s.Width.Text = "10";
        s.Thickness.Text = "4";
        s.Distance.Text = "64";
        s.Parse();
    }
    PlasticBendingGost4648Result Recalc(const PlasticBendingGost4648Result& stored, const TestPoint_2* stop = nullptr)
    {
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(&brk);
        calc.SetStrainStopPoint(stop);
        calc.SetData(nullptr, &curve.Data());
        calc.LoadResult(stored);
        PlasticBendingGost4648Result out;
        calc.GetResult(out);
        return out;
    }
    static PlasticBendingGost4648Result Stored(PlasticBendingGost4648CalcStrParams p = Bending4648Settings())
    {
        PlasticBendingGost4648Result r;
        r.Tangent = Bending4648Window(5, 35);
        r.Params = p;
        return r;
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    PlasticBendingGost4648Calc calc;
    TensionCurveBuilder curve;
    TestPoint_2 brk;
};

// σ = 3 F L / (2 b h²) = 0.6 F; σH = σ (4 s² / L² + 1); ε = 600 s h / L² = 0.5859375 s %.
// Maximum (8, 500): σ 300, σH 300 x 1.0625 = 318.75, ε 4.6875. Break (10, 450): 270,
// 270 x 1.09765625 = 296.3671875, 5.859375. Set deflection 1.5 h = 6 mm, 450 N on the curve:
// ε 3.515625, σ 270, σH 270 x 1.03515625 = 279.4921875. Set strain 1 %: z = L² ε / (600 h) =
// 1.7066667 mm, 170.66667 N: σ 102.4, σH 102.4 x (1 + 4 x 1.7066667² / 4096) = 102.69127.
// Modulus from the window (k = 100 N/mm): k L³ / (4 b h³) = 100 x 262144 / 2560 = 10240 MPa.
TEST_F(PlasticBendingGost4648CalcTest, ThreePointValues)
{
    const PlasticBendingGost4648Result r = Recalc(Stored());
    EXPECT_BENDING_VALUE(r.StressAtMax, 300.0f);
    EXPECT_BENDING_VALUE(r.StressAtMaxH, 318.75f);
    EXPECT_BENDING_VALUE(r.StrainAtMax, 4.6875f);
    EXPECT_BENDING_VALUE(r.StressAtBreak, 270.0f);
    EXPECT_BENDING_VALUE(r.StressAtBreakH, 296.3671875f);
    EXPECT_BENDING_VALUE(r.StrainAtBreak, 5.859375f);
    EXPECT_BENDING_VALUE(r.SetDeflection, 6.0f);
    EXPECT_BENDING_VALUE(r.StrainAtSetDeflection, 3.515625f);
    ASSERT_TRUE(r.SetDeflectionPoint.Valid);
    EXPECT_NEAR(r.SetDeflectionPoint.Point.Force, 450, 0.01);
    EXPECT_BENDING_VALUE(r.StressAtSetDeflection, 270.0f);
    EXPECT_BENDING_VALUE(r.StressAtSetDeflectionH, 279.4921875f);
    EXPECT_BENDING_VALUE(r.SetStrain, 1.0f);
    EXPECT_BENDING_VALUE(r.DeflectionAtSetStrain, 1.7066667f);
    EXPECT_BENDING_VALUE(r.StressAtSetStrain, 102.4f);
    EXPECT_BENDING_VALUE(r.StressAtSetStrainH, 102.69127f);
    ASSERT_TRUE(r.Tangent.Valid);
    EXPECT_EQ(r.Tangent.FirstIndex, 5);
    EXPECT_NEAR(r.Tangent.K, 100, 0.01);
    EXPECT_BENDING_VALUE(r.Modulus, 10240.0f);
}

// σH is one product in full precision, rounded once. A maximum of 1 N at 0.5 mm: σ = 3 x 64 /
// (2 x 10 x 16) = 0.6 MPa, σH = 0.6 x (1 + 4 x 0.25 / 4096) = 0.6 x 1.000244140625 =
// 0.600146484375, whose nearest float is 0.600146472; σ rounded to a float first
// (0.600000024) would give 0.600146532 instead.
TEST_F(PlasticBendingGost4648CalcTest, TheStressWithTheHorizontalComponentIsRoundedOnce)
{
    curve = TensionCurveBuilder();
    curve.To(0.5, 1, 5).To(1.0, 0.5, 5);
    brk = curve.Point(curve.LastTick());
    const PlasticBendingGost4648Result r = Recalc(Stored());
    ASSERT_TRUE(r.StressAtMaxH.Valid);
    EXPECT_EQ(r.StressAtMaxH.Value, static_cast<float>(0.600146484375));
    EXPECT_EQ(r.StressAtMax.Value, 0.6f);
}

// Four-point bending gives no stress. ε1 = 540.54 s h / L²: at 8 mm 4.2229730 %; the modulus
// 0.185 k L³ / (b h³) = 0.185 x 100 x 262144 / 640 = 7577.6 MPa; the deflection of 1 % is
// 0.185 L² / h x 0.01 = 1.8944 mm.
TEST_F(PlasticBendingGost4648CalcTest, FourPointValuesHaveNoStress)
{
    Scheme(1);
    const PlasticBendingGost4648Result r = Recalc(Stored());
    for (const OptionalValue* v : {&r.StressAtMax, &r.StressAtMaxH, &r.StressAtBreak, &r.StressAtBreakH,
                                   &r.StressAtSetDeflection, &r.StressAtSetDeflectionH, &r.StressAtSetStrain,
                                   &r.StressAtSetStrainH})
        EXPECT_FALSE(v->Valid);
    EXPECT_BENDING_VALUE(r.StrainAtMax, 4.2229730f);
    EXPECT_BENDING_VALUE(r.DeflectionAtSetStrain, 1.8944f);
    EXPECT_TRUE(r.SetStrainPoint.Valid);
    EXPECT_BENDING_VALUE(r.Modulus, 7577.6f);
}

// The GOST 9550 chord between the strains 0.5 % and 1 % (0.8533 and 1.7067 mm, on the straight
// part): k = 100, E = 10240 MPa. A strain the curve never reaches (50 %: 85 mm) or equal strains
// give no modulus at all: the tangent is not used instead.
TEST_F(PlasticBendingGost4648CalcTest, TheGost9550Chord)
{
    struct Case {
        const char* e1;
        const char* e2;
        bool modulus;
    };
    for (const Case& c : {Case{"0,5", "1", true}, Case{"0,5", "50", false}, Case{"1", "1", false}}) {
        SCOPED_TRACE(c.e2);
        PlasticBendingGost4648CalcStrParams p = Bending4648Settings();
        p.ModuleGost9550 = true;
        p.e1.Text = c.e1;
        p.e2.Text = c.e2;
        p.Parse();
        const PlasticBendingGost4648Result r = Recalc(Stored(p));
        EXPECT_TRUE(r.Tangent.Valid);
        EXPECT_TRUE(r.ModulusPoint1.Valid);
        EXPECT_EQ(r.Modulus.Valid, c.modulus);
        if (c.modulus) {
            EXPECT_BENDING_VALUE(r.Modulus, 10240.0f);
        }
    }
}

TEST_F(PlasticBendingGost4648CalcTest, WithoutDeflectionMeasuredOnlyPlainValues)
{
    config.StrainMeasMode = 0;
    const PlasticBendingGost4648Result r = Recalc(Stored());
    EXPECT_BENDING_VALUE(r.StressAtMax, 300.0f);
    EXPECT_BENDING_VALUE(r.StressAtBreak, 270.0f);
    EXPECT_BENDING_VALUE(r.SetDeflection, 6.0f);
    EXPECT_BENDING_VALUE(r.StrainAtSetDeflection, 3.515625f);
    EXPECT_BENDING_VALUE(r.DeflectionAtSetStrain, 1.7066667f);
    for (const OptionalValue* v : {&r.StressAtMaxH, &r.StrainAtMax, &r.StressAtSetDeflection, &r.StressAtSetStrain,
                                   &r.Modulus})
        EXPECT_FALSE(v->Valid);
    EXPECT_FALSE(r.SetDeflectionPoint.Valid);
    EXPECT_FALSE(r.Tangent.Valid);
}

// A strain stop at tick 30 (3 mm), before the maximum: the plain stress stays, the deflection
// values at the maximum do not; the set deflection 6 mm lies beyond it; the window 5..35 is
// lowered to 5..30.
TEST_F(PlasticBendingGost4648CalcTest, TheStrainStopEndsTheDeflectionValues)
{
    const TestPoint_2 stop = curve.Point(30);
    const PlasticBendingGost4648Result r = Recalc(Stored(), &stop);
    EXPECT_BENDING_VALUE(r.StressAtMax, 300.0f);
    EXPECT_FALSE(r.StressAtMaxH.Valid);
    EXPECT_FALSE(r.StrainAtMax.Valid);
    EXPECT_FALSE(r.SetDeflectionPoint.Valid);
    EXPECT_TRUE(r.SetStrainPoint.Valid);
    EXPECT_EQ(r.Tangent.LastIndex, 30);
    EXPECT_BENDING_VALUE(r.Modulus, 10240.0f);
}

// The set deflection of the operator (zd) instead of 1.5 h, and sizes that would divide by 0.
TEST_F(PlasticBendingGost4648CalcTest, TheOperatorsDeflectionAndSizesThatDivideByZero)
{
    PlasticBendingGost4648CalcStrParams p = Bending4648Settings();
    p.zdGost4648 = false;
    p.zd.Text = "2";
    p.Parse();
    PlasticBendingGost4648Result r = Recalc(Stored(p));
    EXPECT_BENDING_VALUE(r.SetDeflection, 2.0f);
    EXPECT_NEAR(r.SetDeflectionPoint.Point.Force, 200, 0.01);
    EXPECT_BENDING_VALUE(r.StressAtSetDeflection, 120.0f);

    // A damaged file's sizes: a thickness of 0 gives no stress, strain, deflection or modulus.
    specimen.PlasticBendingParams.Thickness.Value = 0;
    r = Recalc(Stored());
    for (const OptionalValue* v : {&r.StressAtMax, &r.StrainAtMax, &r.SetDeflection, &r.DeflectionAtSetStrain,
                                   &r.Modulus})
        EXPECT_FALSE(v->Valid);
}

// A test through the dispatcher with the automatic tangent, its data file recalculated with and
// without the curve.
TEST_F(PlasticBendingGost4648CalcTest, LiveAndRecalculatedFromTheDataFileAgree)
{
    CalcParams params;
    params.PlasticBendingGost4648CalcParams = Bending4648Settings("1", "0,5");
    const TestResult atEnd = RunToEnd(specimen, config, params, curve.Data(), &brk);
    const PlasticBendingGost4648Result& a = atEnd.PlasticBendingGost4648;
    ASSERT_TRUE(a.Tangent.Valid);
    EXPECT_TRUE(a.Tangent.Automatic);
    EXPECT_NEAR(a.Tangent.K, 100, 1);
    ASSERT_TRUE(a.Modulus.Valid);
    for (bool withCurve : {true, false}) {
        SCOPED_TRACE(withCurve);
        const PlasticBendingGost4648Result b =
            RecalcFromDatFile(specimen, config, atEnd, curve.Data(), withCurve).PlasticBendingGost4648;
        EXPECT_EQ(b.Tangent.K, a.Tangent.K);
        for (auto m : {&PlasticBendingGost4648Result::StressAtMax, &PlasticBendingGost4648Result::StressAtMaxH,
                       &PlasticBendingGost4648Result::StrainAtMax, &PlasticBendingGost4648Result::StressAtBreakH,
                       &PlasticBendingGost4648Result::StressAtSetDeflectionH,
                       &PlasticBendingGost4648Result::StressAtSetStrainH, &PlasticBendingGost4648Result::Modulus}) {
            EXPECT_EQ(b.*m, a.*m);
        }
    }
}

}  // namespace
