#include "kinds/metals/Compression_calc.h"

#include <gtest/gtest.h>

#include "kinds/metals/Compression10_calc.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Tension_curves.h"

namespace {

// A compression specimen given by its section (mm²) and H0 (mm) as typed.
void FillSection(PlasticCompressionSpecimenStrParams& p, const char* area, const char* h0)
{
    p.Reset();
    p.SpecimenShape = 4;
    p.SectionShape.Area.Text = area;
    p.H0.Text = h0;
    p.Parse();
}

// Strain x mm, position 2x, ticks in brackets:
//   rise      (0, 0) .. (1, 5000)   [0..10]
//   plateau   .. (2, 5000)          [11..20]  ten more points at exactly 5000 N
//   fall      .. (3, 4000)          [21..30]
TensionCurveBuilder PlateauCurve()
{
    TensionCurveBuilder b;
    b.To(1, 5000, 10).To(2, 5000, 10).To(3, 4000, 10);
    return b;
}

class CompressionCalcTest : public ::testing::Test {
protected:
    CompressionCalcTest()
    {
        config.TestTypeId = 9;
        config.StrainMeasMode = 1;
        FillSection(specimen.PlasticCompressionParams, "50", "20");
    }

    CompressionResult Live()
    {
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.Calculate();
        CompressionResult r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    CompressionCalc calc;
    TensionCurveBuilder curve = PlateauCurve();
};

// Fmax 5000 N first at tick 10 (1 mm): σ = 5000 / 50 = 100 МПа, ε = 1 / 20 × 100 = 5 %.
TEST_F(CompressionCalcTest, TheFirstOfEqualMaximaGivesStrengthAndRelativeDeformation)
{
    const CompressionResult r = Live();
    ASSERT_TRUE(r.MaxPointValid);
    EXPECT_EQ(r.MaxPoint.Tick, 10u);
    EXPECT_TRUE(r.Strength.Valid);
    EXPECT_FLOAT_EQ(r.Strength.Value, 100);
    EXPECT_TRUE(r.RelDeformation.Valid);
    EXPECT_FLOAT_EQ(r.RelDeformation.Value, 5);
}

TEST_F(CompressionCalcTest, EachValueNeedsOnlyItsOwnInputs)
{
    struct Case {
        const char* name;
        int type, mode;
        const char* area;
        const char* h0;
        uint32_t stopTick;  // 0: no strain stop
        bool strength, rel;
    };
    const Case cases[] = {
        {"all inputs", 9, 1, "50", "20", 0, true, true},
        {"no deformation measured", 9, 0, "50", "20", 0, true, false},
        {"strain stop before the maximum", 9, 1, "50", "20", 8, true, false},
        {"strain stop at the maximum counts as before", 9, 1, "50", "20", 10, true, true},
        {"no dimensions for type 24", 24, 1, "50", "20", 0, false, false},
        {"no section", 9, 1, "", "20", 0, false, true},
        // 1 / 1e-40 × 100 is beyond a 32-bit float: the value stays invalid, the strength does not.
        {"H0 so small the result overflows", 9, 1, "50", "1e-40", 0, true, false},
        {"H0 of 0", 9, 1, "50", "0", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.TestTypeId = c.type;
        config.StrainMeasMode = c.mode;
        FillSection(specimen.PlasticCompressionParams, c.area, c.h0);
        const TestPoint_2 stop = curve.Point(c.stopTick);
        calc.SetStrainStopPoint(c.stopTick != 0 ? &stop : nullptr);
        const CompressionResult r = Live();
        EXPECT_TRUE(r.MaxPointValid);
        EXPECT_EQ(r.Strength.Valid, c.strength);
        EXPECT_EQ(r.RelDeformation.Valid, c.rel);
    }
}

TEST_F(CompressionCalcTest, MissingSpecimenOrStartSettingsComputeNothing)
{
    calc.Init(nullptr, &config);
    calc.AddPoint(curve.Point(10));
    calc.Calculate();
    EXPECT_TRUE(calc.GetWorkingResult().MaxPointValid);
    EXPECT_FALSE(calc.GetWorkingResult().Strength.Valid);
}

// A recalculation searches the curve up to the break point, that point included: the break at
// tick 5 (0.5 mm, 2500 N) is the maximum, σ = 50 МПа, ε = 2.5 %. Without a curve the stored point
// (the tick-20 end of the plateau, 2 mm) is taken: ε = 10 %.
TEST_F(CompressionCalcTest, RecalculationRescansUpToTheBreakOrTakesTheStoredPoint)
{
    CompressionResult stored;
    stored.MaxPointValid = true;
    stored.MaxPoint = curve.Point(20);
    const TestPoint_2 brk = curve.Point(5);
    calc.Init(&specimen, &config);
    calc.SetBreakPoint(&brk);
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    CompressionResult r;
    calc.GetResult(r);
    EXPECT_EQ(r.MaxPoint.Tick, 5u);
    EXPECT_FLOAT_EQ(r.Strength.Value, 50);
    EXPECT_FLOAT_EQ(r.RelDeformation.Value, 2.5f);

    calc.Init(&specimen, &config);
    calc.SetBreakPoint(nullptr);
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, 10u);  // whole curve: the first of the plateau

    calc.Init(&specimen, &config);
    calc.SetData(nullptr, nullptr);
    calc.LoadResult(stored);
    EXPECT_EQ(calc.GetWorkingResult().MaxPoint.Tick, 20u);
    EXPECT_FLOAT_EQ(calc.GetWorkingResult().RelDeformation.Value, 10);
}

// 10 % compression, S0 = 50 mm², H0 = 20 mm, a straight rise to (3 mm, 6000 N) in 30 steps: tick i
// has 0.1 i mm and 200 i N. f32(2 / 20 × 100) = 10.0 at tick 20 (tick 19 gives 9.5): F10 = 4000 N,
// σ10 = 4000 / 50 = 80 МПа; the higher forces after it never move the point.
class Compression10CalcTest : public ::testing::Test {
protected:
    Compression10CalcTest()
    {
        config.TestTypeId = 14;
        config.StrainMeasMode = 1;
        FillSection(specimen.PlasticCompressionParams, "50", "20");
        rise.To(3, 6000, 30);
    }

    Compression10Result Run(uint32_t lastTick)
    {
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : rise.Data().GetPoints())
            if (p.Tick <= lastTick)
                calc.AddPoint(p);
        calc.Calculate();
        Compression10Result r;
        calc.GetResult(r);
        return r;
    }

    StartTestConfig config;
    AllSpecimenParams specimen;
    Compression10Calc calc;
    TensionCurveBuilder rise;
};

TEST_F(Compression10CalcTest, TheFirstPointAtTenPerCentStays)
{
    const Compression10Result r = Run(30);
    ASSERT_TRUE(r.PointFound);
    EXPECT_EQ(r.Point10.Tick, 20u);
    EXPECT_FLOAT_EQ(r.Point10.Force, 4000);
    EXPECT_TRUE(r.Strength10.Valid);
    EXPECT_FLOAT_EQ(r.Strength10.Value, 80);
}

// A test stopped by its end condition at 0.1 × H0 = 2 mm ends on the 10 % point itself.
TEST_F(Compression10CalcTest, ATestStoppedAtTenPerCentOfH0HasItsPoint)
{
    const Compression10Result r = Run(20);
    ASSERT_TRUE(r.PointFound);
    EXPECT_EQ(r.Point10.Tick, 20u);
    EXPECT_FALSE(Run(19).PointFound);
}

TEST_F(Compression10CalcTest, NoPointWithoutDeformationOrAValidH0)
{
    struct Case {
        const char* name;
        int mode;
        const char* area;
        const char* h0;
        bool found, strength;
    };
    const Case cases[] = {
        {"deformation not measured", 0, "50", "20", false, false},
        {"H0 blank: its value 0 is not used", 1, "50", "", false, false},
        {"H0 of 0", 1, "50", "0", false, false},
        {"no section: the point without a strength", 1, "", "20", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config.StrainMeasMode = c.mode;
        FillSection(specimen.PlasticCompressionParams, c.area, c.h0);
        const Compression10Result r = Run(30);
        EXPECT_EQ(r.PointFound, c.found);
        EXPECT_EQ(r.Strength10.Valid, c.strength);
    }
}

}  // namespace
