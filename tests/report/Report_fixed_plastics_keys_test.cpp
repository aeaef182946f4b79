/*
 * Checks the report keys that several plastics test types write in fixed units and in their own
 * key layout. Each test fills the fixture's specimen and result records, renders one test type's
 * key text and checks either the key order or single values read with ValueOf. The shear and
 * bearing sets change with TestScheme, the bending modulus follows the bending scheme, and the
 * compression set follows the specimen shape. The units flag and the fixture's unit configuration
 * are switched to show which values ignore them.
 */
#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

using FixedPlasticsKeys = ReportDataFixture;

// Each case lists the keys a type writes after the common keys. `before` counts the keys that come
// first and `own` the keys that end the set, so the total must match exactly. The table shows that
// type 5 with no scheme writes the same keys as scheme 2, and that type 7 with scheme 9 writes the
// same keys as scheme 4.
TEST_F(FixedPlasticsKeys, KeysOfEverySetAndVariant)
{
    struct Case {
        int id;
        int scheme;  // of kinds 5 and 7
        std::vector<std::string> own;
        std::size_t before;
    };
    const Case cases[] = {
        {1, -1, {"Fmax", "smax", "emax", "E"}, 16},
        {2, -1, {"s1", "sh1", "z1", "s2", "sh2", "s3", "sh3", "s4", "sh4", "z4", "E", "Area", "b", "h", "Lv", "z0"}, 0},
        {5, 2, {"Fmax", "smax", "Area", "b", "h", "L", "L0"}, 0},
        {5, 3, {"Fmax", "smax", "Area", "b", "a", "h", "L", "d"}, 0},
        {5, -1, {"Fmax", "smax", "Area", "b", "h", "L", "L0"}, 0},
        {6, -1, {"Fmax", "smax", "Area", "b", "h"}, 0},
        {7, 4, {"Fmax", "smax", "Area", "h", "d"}, 0},
        {7, 5, {"Fmax", "smax", "Area", "b", "kb"}, 0},
        {7, 9, {"Fmax", "smax", "Area", "h", "d"}, 0},
        {12, -1, {"Fmax", "smax", "emax", "F10", "s10", "E", "Shape", "Dim", "Area", "H0"}, 0},
    };
    for (const Case& c : cases) {
        // Both records get the same scheme, so one table field drives whichever of types 5 and 7
        // the case names.
        specimen.PlasticShearParams.TestScheme = c.scheme;
        specimen.PlasticBearingParams.TestScheme = c.scheme;
        const std::vector<std::string> keys = KeysOf(AfterCommon(c.id));
        // ASSERT stops the case on a size mismatch, so the slice below never starts past the end
        // of the keys.
        ASSERT_EQ(keys.size(), c.before + c.own.size()) << c.id << " " << c.scheme;
        EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(c.before), keys.end()), c.own)
            << c.id << " " << c.scheme;
    }
}

TEST_F(FixedPlasticsKeys, FixedUnitsWhateverTheSettings)
{
    result.PlasticShear.MaxForcePoint.Set({3, 850.5f, 1.0f, 0.0f});
    result.PlasticShear.ShearStress.Set(42.3456f);
    PlasticShearBSpecimenStrParams& b = specimen.PlasticShearParams.B;
    // Typed text is echoed as entered, so "10,00" keeps both decimals. Under scheme 3 the area is
    // 50, which is width 10 times the notch distance 5.
    Type(b.Width, "10,00");
    Type(b.WidthBetweenNotches, "5");
    Type(b.Thickness, "4");
    specimen.PlasticShearParams.TestScheme = 3;
    // Units other than the defaults are applied and the loop also turns units off, yet Fmax, smax
    // and b keep N, MPa and mm. smax is shown with one decimal (42.3456 -> 42,3).
    resultUnits.ApplyUnits(UnitsConfig{4, 4});
    for (bool on : {true, false}) {
        units = on;
        const std::string text = KeySet(5);
        EXPECT_EQ(ValueOf(text, "Fmax"), "850,5 Н");
        EXPECT_EQ(ValueOf(text, "smax"), "42,3 МПа");
        EXPECT_EQ(ValueOf(text, "Area"), "50 ммUnicode(178)");
        EXPECT_EQ(ValueOf(text, "b"), "10,00 мм");
        // L belongs to scheme 3's keys but nothing was typed for it, so it shows "-". No Fu unit
        // key is written for this type.
        EXPECT_EQ(ValueOf(text, "L"), "-");
        EXPECT_EQ(text.find("|0:Fu:"), std::string::npos);
    }
    // No scheme: the common keys and variant A's keys, the record's values, no dimensions.
    specimen.PlasticShearParams.TestScheme = -1;
    const std::string text = KeySet(5);
    EXPECT_EQ(ValueOf(text, "TestType"), "");
    EXPECT_EQ(ValueOf(text, "Fmax"), "850,5 Н");
    EXPECT_EQ(ValueOf(text, "smax"), "42,3 МПа");
    EXPECT_EQ(ValueOf(text, "Area"), "-");
    EXPECT_EQ(ValueOf(text, "b"), "-");
}

TEST_F(FixedPlasticsKeys, BendingModulusByScheme)
{
    PlasticBendingResult& r = result.PlasticBending;
    r.Modulus3Point.Set(3000.0f);
    r.Modulus4Point.Set(4000.0f);
    r.BreakStressBeforeSet = {true, 50.0f, 51.0f};
    r.BreakDeflectionBeforeSet.Set(2.5f);
    r.SetDeflection.Set(6.0f);
    specimen.PlasticBendingParams.TestScheme = 0;
    Type(specimen.PlasticBendingParams.Width, "10");
    Type(specimen.PlasticBendingParams.Thickness, "4");
    std::string text = KeySet(2);
    // Scheme 0 takes E from Modulus3Point and scheme 1 below takes it from Modulus4Point. With no
    // scheme, E shows "-".
    EXPECT_EQ(ValueOf(text, "E"), "3000 МПа");
    // BreakStressBeforeSet holds a validity flag and two stresses: 50 goes to s1 and 51 to sh1,
    // and s2 stays "-". Deflections print with three decimals (2.5 -> 2,500).
    EXPECT_EQ(ValueOf(text, "s1"), "50 МПа");
    EXPECT_EQ(ValueOf(text, "sh1"), "51 МПа");
    EXPECT_EQ(ValueOf(text, "s2"), "-");
    EXPECT_EQ(ValueOf(text, "z1"), "2,500 мм");
    EXPECT_EQ(ValueOf(text, "z0"), "6,000 мм");
    // The area of 40 is width 10 times thickness 4.
    EXPECT_EQ(ValueOf(text, "Area"), "40 ммUnicode(178)");
    specimen.PlasticBendingParams.TestScheme = 1;
    EXPECT_EQ(ValueOf(KeySet(2), "E"), "4000 МПа");
    specimen.PlasticBendingParams.TestScheme = -1;
    EXPECT_EQ(ValueOf(KeySet(2), "E"), "-");
}

TEST_F(FixedPlasticsKeys, CompressionByGost23206Shapes)
{
    PlasticCompressionSpecimenStrParams& s = specimen.PlasticCompressionParams;
    s.SpecimenShape = 4;
    Type(s.SectionShape.Area, "100");
    std::string text = KeySet(12);
    // Shape 4 is written as a section: Dim has no size text and the area is the typed section
    // area.
    EXPECT_EQ(ValueOf(text, "Shape"), "Сечение");
    EXPECT_EQ(ValueOf(text, "Dim"), "-");
    EXPECT_EQ(ValueOf(text, "Area"), "100 ммUnicode(178)");
    result.PlasticComprGost23206.Point10.Valid = true;
    result.PlasticComprGost23206.Point10.Point.Force = 250.5f;
    Type(s.H0, "30,0");
    // F10 is filled only after Point10.Valid is set. With units off, F10 and H0 still carry N and
    // mm.
    units = false;
    text = KeySet(12);
    EXPECT_EQ(ValueOf(text, "F10"), "250,5 Н");
    EXPECT_EQ(ValueOf(text, "H0"), "30,0 мм");
    // With no shape selected, Shape, Dim and Area all show "-".
    s.SpecimenShape = -1;
    text = KeySet(12);
    EXPECT_EQ(ValueOf(text, "Shape"), "-");
    EXPECT_EQ(ValueOf(text, "Dim"), "-");
    EXPECT_EQ(ValueOf(text, "Area"), "-");
}
