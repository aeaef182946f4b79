/*
 * Checks the axial shear calculation, which divides the maximum force by the cylindrical surface π
 * d l. The strength stays invalid for missing, zero, negative or infinite sizes. A run through a
 * data file must store the same record as the live calculation.
 */
#include "kinds/materials/Axial_shear_gost30732_calc.h"

#include <limits>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// Reset clears earlier sizes; Parse turns the texts into the values the calculation reads.
void Pipe(AllSpecimenParams& s, const char* d, const char* l)
{
    AxialShearGost30732SpecimenStrParams& p = s.AxialShearGost30732Params;
    p.Reset();
    p.Diameter.Text = d;
    p.Len.Text = l;
    p.Parse();
}

// Up to 1000 N at [10], down to 0 at [20].
TensionCurveBuilder Sheared()
{
    // One peak of 1000 N at tick 10, so the maximum force point is the same whatever the sizes.
    TensionCurveBuilder c;
    c.To(1, 1000, 10).To(2, 0, 10);
    return c;
}

TEST(AxialShearGost30732Calc, StrengthOverTheCylindricalSurface)
{
    struct Case {
        const char* name;
        const char* d;
        const char* l;
        bool valid;
        float strength;
    } cases[] = {
        {"1000 / (π × 10 × 20)", "10", "20", true, 1.5915494f},
        {"sizes not given", "", "", false, 0},
        {"a diameter of 0 from a file", "0", "20", false, 0},
        {"a negative length", "10", "-20", false, 0},
    };
    // In the valid case π × 10 × 20 = 628,32, and 1000 / 628,32 = 1,5915494.
    const TensionCurveBuilder curve = Sheared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        Pipe(specimen, c.d, c.l);
        StartTestConfig config;
        AxialShearGost30732Calc calc;
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.Data().GetPoints())
            calc.AddPoint(p);
        calc.Calculate();
        AxialShearGost30732Result r;
        calc.GetResult(r);
        // The maximum force point is found even when the sizes give no strength.
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 10u);
        EXPECT_EQ(r.AxialShearStrength.Valid, c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(r.AxialShearStrength.Value, c.strength);
        }
    }
}

// A float read from a damaged file may be infinite: 1000 / inf would be a finite 0, but a divisor
// that is not finite gives no strength.
TEST(AxialShearGost30732Calc, AnInfiniteSizeGivesNoStrength)
{
    const TensionCurveBuilder curve = Sheared();
    for (bool diameter : {true, false}) {
        SCOPED_TRACE(diameter);
        AllSpecimenParams specimen;
        Pipe(specimen, "10", "20");
        // The parsed value is overwritten after Parse, bypassing the text, so the calculation
        // meets an infinite size.
        AxialShearGost30732SpecimenStrParams& p = specimen.AxialShearGost30732Params;
        (diameter ? p.Diameter : p.Len).Value = std::numeric_limits<long double>::infinity();
        StartTestConfig config;
        AxialShearGost30732Calc calc;
        calc.Init(&specimen, &config);
        for (const TestPoint_2& point : curve.Data().GetPoints())
            calc.AddPoint(point);
        calc.Calculate();
        AxialShearGost30732Result r;
        calc.GetResult(r);
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_FALSE(r.AxialShearStrength.Valid);
    }
}

TEST(AxialShearGost30732MainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    Pipe(specimen, "10", "20");
    StartTestConfig config;
    // Type 13 runs this kind, as the valid strength in the live record below shows.
    config.TestTypeId = 13;
    config.Version = 21;
    KindMainRoad road;
    road.Run(dir.File("pipe.dat"), specimen, config, Sheared().Data(), 20, nullptr);
    ASSERT_TRUE(road.live.AxialShearGost30732.AxialShearStrength.Valid);
    // The record read back from the file must hold the same strength and maximum tick as the one
    // computed live.
    EXPECT_EQ(road.stored.AxialShearGost30732.AxialShearStrength, road.live.AxialShearGost30732.AxialShearStrength);
    EXPECT_EQ(road.stored.AxialShearGost30732.MaxForcePoint.Point.Tick, 10u);
}

}  // namespace
