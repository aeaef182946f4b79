#include "kinds/plastics/Plastic_cut_calc.h"

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Rising to 10000 N at tick 10, a second 10000 N at tick 11, down to 8000 N at the break (tick
// 15), then a higher spike of 12000 N after it (tick 16).
TensionCurveBuilder CutCurve()
{
    TensionCurveBuilder b;
    b.To(1.0, 10000, 10).To(1.1, 10000, 1).To(1.5, 8000, 4).To(1.6, 12000, 1);
    return b;
}

void Pin(AllSpecimenParams& s, int scheme, const char* diameter)
{
    s.MetalsCutOst1_90148Params.TestScheme = scheme;
    s.MetalsCutOst1_90148Params.Diameter.Text = diameter;
    s.MetalsCutOst1_90148Params.Diameter.Parse();
}

void Bar(AllSpecimenParams& s, const char* width, const char* thickness)
{
    s.PlasticCutParams.Width.Text = width;
    s.PlasticCutParams.Thickness.Text = thickness;
    s.PlasticCutParams.Width.Parse();
    s.PlasticCutParams.Thickness.Parse();
}

class PlasticCutCalcTest : public ::testing::Test {
protected:
    PlasticCutResult Run(int testType, const TestPoint_2* brk = nullptr, bool withCurve = true,
                         const PlasticCutResult& stored = PlasticCutResult())
    {
        config.TestTypeId = testType;
        calc.Init(&specimen, &config);
        calc.SetBreakPoint(brk);
        calc.SetData(nullptr, withCurve ? &curve.Data() : nullptr);
        calc.LoadResult(stored);
        PlasticCutResult r;
        calc.GetResult(r);
        return r;
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    PlasticCutCalc calc;
    TensionCurveBuilder curve = CutCurve();
};

TEST_F(PlasticCutCalcTest, CutStressByTestTypeAndScheme)
{
    const TestPoint_2 brk = curve.Point(15);
    struct Case {
        const char* name;
        int testType;
        int scheme;
        float stress;  // Fmax 10000 N
    };
    const Case cases[] = {
        // 2 x pi x 5² / 4 = 39.2699 mm²: 254.648 MPa; once: 509.296 MPa.
        {"double shear", 41, 7, 254.6479f},
        {"single shear", 41, 6, 509.2958f},
        // b = 10, h = 2, two planes: 40 mm², 250 MPa.
        {"plastics", 6, -1, 250.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pin(specimen, c.scheme, "5");
        Bar(specimen, "10", "2");
        const PlasticCutResult r = Run(c.testType, &brk);
        // The later spike lies after the break; of the equal maxima the first stays.
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 10u);
        ASSERT_TRUE(r.CutStress.Valid);
        EXPECT_NEAR(r.CutStress.Value, c.stress, c.stress * 1e-6);
    }
}

// A break point on the spike of tick 16 (12000 N) is itself scanned: it becomes the maximum, and
// with the single area π × 5² / 4 = 19.635 mm² τ = 12000 / 19.635 = 611.155 MPa.
TEST_F(PlasticCutCalcTest, TheRescanTakesTheBreakPointItself)
{
    Pin(specimen, 6, "5");
    const TestPoint_2 brk = curve.Point(16);
    const PlasticCutResult r = Run(41, &brk);
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 16u);
    EXPECT_NEAR(r.CutStress.Value, 611.155f, 1e-2);
}

TEST_F(PlasticCutCalcTest, NoStressWithoutAUsableArea)
{
    struct Case {
        const char* name;
        int testType;
        int scheme;
        const char* diameter;
        const char* width;
    };
    const Case cases[] = {
        {"no scheme", 41, -1, "5", "10"},
        {"a scheme of another kind", 41, 0, "5", "10"},
        {"diameter below 0,1", 41, 6, "0,0999", "10"},
        {"width below 0,1", 6, 6, "5", "0,0999"},
        {"a type of another calculation kind", 59, 6, "5", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pin(specimen, c.scheme, c.diameter);
        Bar(specimen, c.width, "2");
        const PlasticCutResult r = Run(c.testType);
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_FALSE(r.CutStress.Valid);
    }
    // The width limit itself passes: 0,1 x 2 x 2 = 0.4 mm².
    Bar(specimen, "0,1", "2");
    config.TestTypeId = 6;
    calc.Init(&specimen, &config);
    long double area = 0;
    ASSERT_TRUE(calc.GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 0.4, 1e-12);
    EXPECT_EQ(calc.GetSpecimenParamsKind(), 6);
    config.TestTypeId = 59;
    EXPECT_EQ(calc.GetSpecimenParamsKind(), -1);
}

TEST_F(PlasticCutCalcTest, WithoutACurveTheStoredMaximumIsRecomputedWithTheCurrentSizes)
{
    Pin(specimen, 6, "5");
    PlasticCutResult stored;
    stored.MaxForcePoint.Set({3, 5000, 0, 0});
    stored.CutStress.Set(1);
    const PlasticCutResult r = Run(41, nullptr, false, stored);
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 3u);
    EXPECT_NEAR(r.CutStress.Value, 254.6479f, 1e-3);  // 5000 / 19.635
    // No break point: the spike after it counts.
    EXPECT_EQ(Run(41).MaxForcePoint.Point.Tick, 16u);
}

TEST(PlasticCutMainRoad, TheMetalsCutRecalculatedFromItsFile)
{
    TempDir dir;
    const TensionCurveBuilder curve = CutCurve();
    for (int scheme : {6, 7}) {
        SCOPED_TRACE(scheme);
        AllSpecimenParams specimen;
        Pin(specimen, scheme, "5");
        StartTestConfig config;
        config.TestTypeId = 41;
        config.StrainMeasMode = 0;
        config.Version = 21;
        KindMainRoad road;
        road.Run(dir.File("cut.dat"), specimen, config, curve.Data(), 15, nullptr);
        const PlasticCutResult& r = road.live.PlasticCut;
        ASSERT_TRUE(r.CutStress.Valid);
        // 10000 / (pi x 25 / 4), once or twice.
        EXPECT_NEAR(r.CutStress.Value, scheme == 6 ? 509.2958f : 254.6479f, 1e-3);
        EXPECT_EQ(road.stored.PlasticCut.CutStress, r.CutStress);
        EXPECT_EQ(road.recalc.PlasticCut.CutStress, r.CutStress);
        EXPECT_EQ(road.recalc.PlasticCut.MaxForcePoint.Point.Tick, 10u);
    }
}

}  // namespace
