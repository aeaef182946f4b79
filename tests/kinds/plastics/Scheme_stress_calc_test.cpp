/*
 * Checks the shear calculator (type 5) and the bearing calculator (type 7), whose specimen test
 * scheme chooses which sizes form the area that divides the maximum force. Shear and Bearing reset
 * a parameter group, type its sizes as text and parse them. SchemeLive drives a calculator in the
 * order Init, AddPoint for each curve point, Calculate, GetResult. The last test runs both kinds
 * through KindMainRoad and expects the record read back from the file to equal the live one.
 */
#include <gtest/gtest.h>

#include "kinds/plastics/Plastic_bearing_calc.h"
#include "kinds/plastics/Plastic_shear_calc.h"
#include "measure/Start_test_config.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

void Shear(AllSpecimenParams& s, int scheme, const char* b, const char* h, const char* a)
{
    PlasticShearSpecimenStrParams& p = s.PlasticShearParams;
    // Reset clears any earlier texts, so only the sizes typed here reach Parse.
    p.Reset();
    p.TestScheme = scheme;
    p.A.Width.Text = b;
    p.A.Thickness.Text = h;
    p.B.Width.Text = b;
    p.B.Thickness.Text = h;
    // An empty string leaves the width between the notches unset, which scheme 3 refuses and
    // scheme 2 accepts.
    p.B.WidthBetweenNotches.Text = a;
    p.Parse();
}

void Bearing(AllSpecimenParams& s, int scheme, const char* h, const char* d, const char* b, const char* k)
{
    PlasticBearingSpecimenStrParams& p = s.PlasticBearingParams;
    p.Reset();
    p.TestScheme = scheme;
    p.A.Thickness.Text = h;
    p.A.RollerDiameter.Text = d;
    p.B.Width.Text = b;
    p.B.KnifeWidth.Text = k;
    p.Parse();
}

// Up to fmax at [10], a second equal maximum at [20], down to 0 at [30].
TensionCurveBuilder Loaded(double fmax)
{
    TensionCurveBuilder c;
    // The curve has two equal maxima; the tests expect the first one, at tick 10, to be taken as
    // the maximum force point.
    c.To(1, fmax, 10).To(1.5, fmax / 2, 5).To(2, fmax, 5).To(3, 0, 10);
    return c;
}

template <class Calc, class Result>
Result SchemeLive(const AllSpecimenParams& specimen, const TestData& curve)
{
    StartTestConfig config;
    Calc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    Result r;
    calc.GetResult(r);
    return r;
}

TEST(PlasticShearCalc, TheSchemeChoosesTheAreaAndOnlySchemeTwoTakesTheFactor)
{
    // Scheme 2 multiplies by 0,75 and scheme 3 does not; a scheme of -1 or 255, a zero width or a
    // missing width between the notches leaves the stress invalid.
    struct Case {
        const char* name;
        int scheme;
        const char* b;
        const char* h;
        const char* a;
        bool valid;
        float stress;
    } cases[] = {
        {"scheme 2: 0,75 × 1000 / (10 × 4)", 2, "10", "4", "4", true, 18.75f},
        {"scheme 3: 1000 / (10 × 4)", 3, "10", "4", "4", true, 25},
        // 3,33333 × 3 = 9,99999 is shown as 10 and divides as 10: 0,75 × 1000 / 10.
        {"the area as it is shown", 2, "3,33333", "3", "", true, 75},
        {"no scheme", -1, "10", "4", "4", false, 0},
        {"scheme 255 from a file", 255, "10", "4", "4", false, 0},
        {"a width of 0 from a file", 3, "0", "4", "4", false, 0},
        {"scheme 3 without the width between the notches", 3, "10", "4", "", false, 0},
    };
    const TensionCurveBuilder curve = Loaded(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        Shear(specimen, c.scheme, c.b, c.h, c.a);
        const PlasticShearResult r = SchemeLive<PlasticShearCalc, PlasticShearResult>(specimen, curve.Data());
        // The maximum force point is found whether or not the stress is valid.
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, 10u);
        EXPECT_EQ(r.ShearStress.Valid, c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(r.ShearStress.Value, c.stress);
        }
    }
}

TEST(PlasticBearingCalc, TheSchemeChoosesTheArea)
{
    struct Case {
        const char* name;
        int scheme;
        const char* d;
        bool valid;
        float stress;
    } cases[] = {
        {"scheme 4: 2400 / (4 × 6)", 4, "6", true, 100},
        {"scheme 5: 2400 / (10 × 2,5)", 5, "6", true, 96},
        {"a roller below the limit", 4, "0,05", false, 0},
        {"no scheme", -1, "6", false, 0},
    };
    const TensionCurveBuilder curve = Loaded(2400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        // Thickness 4, width 10 and knife width 2,5 stay fixed, so only the scheme and the roller
        // diameter vary: scheme 4 takes 4 × 6, scheme 5 takes 10 × 2,5.
        Bearing(specimen, c.scheme, "4", c.d, "10", "2,5");
        const PlasticBearingResult r = SchemeLive<PlasticBearingCalc, PlasticBearingResult>(specimen, curve.Data());
        // A roller below the limit or a missing scheme spoils only the stress, never the maximum
        // force.
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_EQ(r.BearingStress.Valid, c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(r.BearingStress.Value, c.stress);
        }
    }
}

TEST(SchemeStressMainRoad, TheFileShowsTheLiveRecord)
{
    TempDir dir;
    AllSpecimenParams specimen;
    // Both groups are filled on one specimen; each type reads only its own group, with shear
    // scheme 2 over 10 × 4.
    Shear(specimen, 2, "10", "4", "");
    Bearing(specimen, 5, "4", "6", "10", "2,5");
    const TensionCurveBuilder curve = Loaded(2400);
    for (int type : {5, 7}) {
        SCOPED_TRACE(type);
        StartTestConfig config;
        config.TestTypeId = type;
        config.Version = 21;
        KindMainRoad road;
        road.Run(dir.File("stress.dat"), specimen, config, curve.Data(), 30, nullptr);
        const OptionalValue live = type == 5 ? road.live.PlasticShear.ShearStress : road.live.PlasticBearing.BearingStress;
        const OptionalValue stored =
            type == 5 ? road.stored.PlasticShear.ShearStress : road.stored.PlasticBearing.BearingStress;
        ASSERT_TRUE(live.Valid);
        EXPECT_FLOAT_EQ(live.Value, type == 5 ? 45 : 96);  // 0,75 × 2400 / 40; 2400 / 25
        // The whole OptionalValue is compared, validity included, not just the number.
        EXPECT_EQ(stored, live);
    }
}

}  // namespace
