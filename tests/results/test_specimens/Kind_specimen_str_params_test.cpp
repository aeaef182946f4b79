/*
 * Tests each kind-specific specimen record on its own. It covers Validate codes and the limits
 * behind them, areas and lengths derived from the typed sizes, how Format rewrites texts, and how
 * some records load and save their INI keys. Texts are typed through TypeKindSlot and take effect
 * at the next Parse. Choices such as SpecimenShape, TestScheme, DensityType, StrengthType, Method,
 * Dim and Fastener decide which slots Validate checks and which formula the getters use. Where the
 * tests show it, an out-of-range choice such as 255 fails Validate and turns into -1 after Format.
 */
#include <gtest/gtest.h>

#include <string>

#include "results/test_specimens/Adhesion_area_specimen_str_params.h"
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"
#include "results/test_specimens/Bending_specimen_str_params.h"
#include "results/test_specimens/En205_specimen_str_params.h"
#include "results/test_specimens/End_plastic_tension_specimen_str_params.h"
#include "results/test_specimens/Iso1924_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_bending_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_shear_specimen_str_params.h"
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/test_specimens/Metals_tension_gost11701_end_specimen_str_params.h"
#include "results/test_specimens/Nail_withdrawal_gost10637_specimen_str_params.h"
#include "results/test_specimens/Nerith_bending_end_specimen_str_params.h"
#include "results/test_specimens/Nerith_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_specimen_str_params.h"
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"
#include "support/Temp_ini_test.h"

namespace {

// π as the records take it: the double nearest π, widened.
const long double kPiL = static_cast<long double>(3.141592653589793);

// Sets only the slot's text. The tests call Parse before they check anything that depends on it.
template <class Slot>
void TypeKindSlot(Slot& slot, const char* text)
{
    slot.Text = text;
}

// Builds a parsed rectangular tension record with the working length fixed at 100, so only L0,
// thickness and width change between calls.
PlasticTensionSpecimenStrParams RectTension(const char* l0, const char* thickness, const char* width)
{
    PlasticTensionSpecimenStrParams p;
    p.SpecimenShape = 0;
    TypeKindSlot(p.L0, l0);
    TypeKindSlot(p.WLen, "100");
    TypeKindSlot(p.RectShape.Thickness, thickness);
    TypeKindSlot(p.RectShape.Width, width);
    p.Parse();
    return p;
}

}  // namespace

TEST(PlasticTensionSpecimenStrParams, ShapeChoiceLengthsAndTheAfterTestVariant)
{
    PlasticTensionSpecimenStrParams fresh;
    // A new record has no shape and reports 1, while the after-test variant passes with nothing
    // typed.
    EXPECT_EQ(fresh.Validate(), 1);
    EndPlasticTensionSpecimenStrParams end;
    EXPECT_EQ(end.Validate(), 0);

    PlasticTensionSpecimenStrParams p = RectTension("50", "4", "10");
    EXPECT_FALSE(p.Parse());  // the other shapes' empty texts do not parse
    EXPECT_EQ(p.Validate(), 0);
    long double area = 0, length = 0, width = 0;
    ASSERT_TRUE(p.GetArea(area));
    // 4 × 10 = 40 for the rectangle; L0 and width are read from their own slots.
    EXPECT_EQ(area, 40.0L);
    ASSERT_TRUE(p.GetInitialLength(length));
    EXPECT_EQ(length, 50.0L);
    ASSERT_TRUE(p.GetWidth(width));
    EXPECT_EQ(width, 10.0L);
    std::string text;
    // The text quotes the typed sizes in the order thickness, then width.
    EXPECT_TRUE(p.GetShapeSizesText(text));
    EXPECT_EQ(text, "Толщина = 4 мм, Ширина = 10 мм");

    EXPECT_EQ(RectTension("1", "4", "10").Validate(), 0);
    // L0 has a lower limit of 1: "1" passes and "0,99" gives 2.
    EXPECT_EQ(RectTension("0,99", "4", "10").Validate(), 2);

    p.SpecimenShape = 2;
    TypeKindSlot(p.PipeShape.Diameter, "10");
    TypeKindSlot(p.PipeShape.Thickness, "5");
    p.Parse();
    // A wall of 5 on a diameter of 10 gives 9, while 4,9 passes.
    EXPECT_EQ(p.Validate(), 9);
    TypeKindSlot(p.PipeShape.Thickness, "4,9");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    ASSERT_TRUE(p.GetArea(area));
    // π × 4.9 × (10 − 4.9) = π × 4.9 × 5.1 ≈ 78.5, and a pipe has no width.
    EXPECT_EQ(area, kPiL * 4.9L * (10 - 4.9L));
    EXPECT_FALSE(p.GetWidth(width));

    p.SpecimenShape = 255;  // as read back from a file written with no shape
    EXPECT_EQ(p.Validate(), 1);
    EXPECT_FALSE(p.GetArea(area));
    EXPECT_FALSE(p.GetShapeSizesText(text));
    EXPECT_EQ(text, "");

    TypeKindSlot(p.L0, "пятьдесят");
    p.Parse();
    p.Format();
    // The word cannot be read, so Format clears the text instead of writing a number.
    EXPECT_EQ(p.L0.Text, "");
}

TEST(PlasticTensionSpecimenStrParams, TheAfterTestVariantHasNoWorkingLengthAndLetsBlanksPass)
{
    EndPlasticTensionSpecimenStrParams end;
    TypeKindSlot(end.WLen, "abc");
    end.Parse();
    // In this variant Parse skips WLen, so even "abc" stays valid, and Format clears it.
    EXPECT_TRUE(end.WLen.Valid);  // never parsed
    end.Format();
    EXPECT_EQ(end.WLen.Text, "");
    EXPECT_EQ(end.Validate(), 0);

    end.SpecimenShape = 0;
    TypeKindSlot(end.RectShape.Width, "10");
    end.Parse();
    EXPECT_EQ(end.Validate(), 0);  // blank thickness and L0 pass
    long double area = -1;
    EXPECT_FALSE(end.GetArea(area));  // but give no area
    TypeKindSlot(end.L0, "x");
    end.Parse();
    // A non-blank L0 that cannot be read still fails, with code 2.
    EXPECT_EQ(end.Validate(), 2);

    // Copied as a value, the variant keeps its own answers.
    PlasticTensionSpecimenStrParams& asBase = end;
    asBase = RectTension("50", "4", "10");
    EXPECT_FALSE(end.HasWLen());
}

class EndPlasticTensionIni : public TempIniTest {};

TEST_F(EndPlasticTensionIni, TheAfterTestVariantNeitherReadsNorWritesAWorkingLength)
{
    IniFile ini = IniWith("[Конец]\nSpecimenShape=1\nL0=40\nWLen=7\nRoundShapeDiameter=8.0\n");
    EndPlasticTensionSpecimenStrParams end;
    // Load skips the WLen key, and L0 reads as 40.
    end.Load(ini, "Конец");
    EXPECT_EQ(end.WLen.Text, "");
    EXPECT_EQ(end.L0.Value, 40.0L);
    std::string text;
    EXPECT_TRUE(end.GetShapeSizesText(text));
    // The sizes text quotes the stored "8.0" with its point and trailing zero, not a reformatted
    // number.
    EXPECT_EQ(text, "Диаметр = 8.0 мм");

    end.Save(ini, "Снова");
    // The saved keys are the tension keys without WLen.
    EXPECT_EQ(ini.ReadSection("Снова"),
              (std::vector<std::string>{"SpecimenShape", "L0", "RoundShapeDiameter", "RectShapeThickness",
                                        "RectShapeWidth", "PipeShapeDiameter", "PipeShapeThickness",
                                        "RingShapeDiameterOut", "RingShapeDiameterIn", "SectionShapeArea"}));
}

TEST(PlasticCompressionSpecimenStrParams, ShapeAreaHeightAndWidth)
{
    PlasticCompressionSpecimenStrParams p;
    EXPECT_EQ(p.Validate(), 1);
    p.SpecimenShape = 0;
    TypeKindSlot(p.H0, "20");
    TypeKindSlot(p.RectShape.Thickness, "10");
    TypeKindSlot(p.RectShape.Width, "10");
    EXPECT_FALSE(p.Parse());
    EXPECT_EQ(p.Validate(), 0);
    long double area = 0, h0 = 0, width = 0;
    ASSERT_TRUE(p.GetArea(area));
    // 10 × 10 = 100 for the rectangle, and the initial length is H0, which is 20.
    EXPECT_EQ(area, 100.0L);
    ASSERT_TRUE(p.GetInitialLength(h0));
    EXPECT_EQ(h0, 20.0L);
    ASSERT_TRUE(p.GetWidth(width));
    EXPECT_EQ(width, 10.0L);

    p.SpecimenShape = 1;
    TypeKindSlot(p.RoundShape.Diameter, "10");
    p.Parse();
    ASSERT_TRUE(p.GetArea(area));
    // π × 10² / 4 for the round shape, which has no width.
    EXPECT_EQ(area, kPiL * 10 * 10 * 0.25L);
    EXPECT_FALSE(p.GetWidth(width));

    p.SpecimenShape = 4;
    TypeKindSlot(p.SectionShape.Area, "0,001");
    p.Parse();
    // A section area of 0,001 fails with 12. GetDescription then returns false and empties the
    // text it was given.
    EXPECT_EQ(p.Validate(), 12);
    std::string text = "x";
    EXPECT_FALSE(p.GetDescription(text));
    EXPECT_EQ(text, "");

    TypeKindSlot(p.H0, "0,99");
    p.Parse();
    // H0 has a lower limit of 1, like the tension L0, and a value below it reports 2.
    EXPECT_EQ(p.Validate(), 2);
}

TEST(PlasticBendingSpecimenStrParams, EquivalentAreaAndLengthBySchemeAndTestType)
{
    PlasticBendingSpecimenStrParams p;
    // No scheme gives 1, and scheme 0 with empty sizes gives 2. Schemes 2 to 7 are refused with
    // the same 1 as no scheme at all.
    EXPECT_EQ(p.Validate(), 1);
    p.TestScheme = 0;
    p.Parse();
    EXPECT_EQ(p.Validate(), 2);
    for (int scheme = 2; scheme <= 7; ++scheme) {
        p.TestScheme = scheme;
        EXPECT_EQ(p.Validate(), 1) << scheme;
    }

    p.TestScheme = 0;
    TypeKindSlot(p.Width, "0,01");
    TypeKindSlot(p.Thickness, "0,01");
    TypeKindSlot(p.Distance, "1");
    p.Parse();
    // Width 0,01, thickness 0,01 and distance 1 are the lowest values that pass; a width of 0,0099
    // fails.
    EXPECT_EQ(p.Validate(), 0);  // the limits themselves pass
    TypeKindSlot(p.Width, "0,0099");
    p.Parse();
    EXPECT_EQ(p.Validate(), 2);

    TypeKindSlot(p.Width, "15");
    TypeKindSlot(p.Thickness, "4");
    TypeKindSlot(p.Distance, "64");
    p.Parse();
    const long double b = 15, h = 4, l = 64;
    long double area = 0, length = 0;
    ASSERT_TRUE(p.GetArea(area));
    // b × h = 15 × 4 = 60.
    EXPECT_EQ(area, 60.0L);
    ASSERT_TRUE(p.GetInitialArea(area, 2));
    // Scheme 0 with type 2 gives the area 2bh²/(3l) = 15 × 2 × 16 / 3 / 64 = 2.5, and the length
    // l²/(6h) = 4096 / 24 ≈ 170.7.
    EXPECT_EQ(area, b * 2 * h * h * (1.0L / 3) / l);
    ASSERT_TRUE(p.GetInitialLength(length, 2));
    EXPECT_EQ(length, l * l * (1.0L / 6) / h);

    p.TestScheme = 1;
    // Scheme 1 gives type 2 no area but the length 0.185 × 4096 / 4 ≈ 189.4. Type 62 gets the area
    // bh²/l = 15 × 16 / 64 = 3.75 instead, and no length.
    EXPECT_FALSE(p.GetInitialArea(area, 2));
    ASSERT_TRUE(p.GetInitialLength(length, 2));
    EXPECT_EQ(length, static_cast<long double>(0.185) * l * l / h);
    ASSERT_TRUE(p.GetInitialArea(area, 62));
    EXPECT_EQ(area, b * h * h / l);
    EXPECT_FALSE(p.GetInitialLength(length, 62));

    p.TestScheme = 0;
    TypeKindSlot(p.Thickness, "0");
    p.Parse();
    // A thickness of 0 refuses the length, which divides by h, but still gives an area of 0. A
    // negative distance then refuses the area, which divides by l.
    EXPECT_FALSE(p.GetInitialLength(length, 2));
    ASSERT_TRUE(p.GetInitialArea(area, 2));
    EXPECT_EQ(area, 0.0L);
    TypeKindSlot(p.Distance, "-5");
    p.Parse();
    EXPECT_FALSE(p.GetInitialArea(area, 2));
}

TEST(BendingSpecimenStrParams, EquivalentAreaGivesTheBendingStress)
{
    BendingSpecimenStrParams p;
    TypeKindSlot(p.Width, "10");
    TypeKindSlot(p.Thickness, "5");
    TypeKindSlot(p.Distance, "100");
    p.Parse();
    long double area = 0;
    ASSERT_TRUE(p.GetInitialArea(area));
    // 2bh²/(3L) = 2 × 10 × 25 / 300 ≈ 1.667, and 1000 divided by that is 600.
    EXPECT_NEAR(static_cast<double>(1000 / area), 600.0, 1e-12);  // 3 F L / (2 b h²)
    ASSERT_TRUE(p.GetArea(area));
    EXPECT_EQ(area, 50.0L);

    TypeKindSlot(p.Width, "0,1");
    TypeKindSlot(p.Thickness, "0,1");
    TypeKindSlot(p.Distance, "1");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.Width, "0,099");
    p.Parse();
    // Width has a lower limit of 0,1; 0,099 fails with 1.
    EXPECT_EQ(p.Validate(), 1);
}

TEST(PlasticMethod24prSpecimenStrParams, EquivalentAreaForTheLoadAtADistance)
{
    PlasticMethod24prSpecimenStrParams p;
    EXPECT_EQ(p.Validate(), 1);
    TypeKindSlot(p.Width, "10");
    TypeKindSlot(p.Thickness, "4");
    TypeKindSlot(p.Distance, "100");
    TypeKindSlot(p.ForceDist, "1");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    long double area = 0;
    ASSERT_TRUE(p.GetInitialArea(area));
    // bh²/(6 × ForceDist) = 10 × 16 / 6 ≈ 26.67. A ForceDist of 0 gives no area, since it is the
    // divisor.
    EXPECT_EQ(area, 10 * 4 * 4 * (1.0L / 6) / 1);
    ASSERT_TRUE(p.GetArea(area));
    EXPECT_EQ(area, 40.0L);
    TypeKindSlot(p.ForceDist, "0");
    p.Parse();
    EXPECT_FALSE(p.GetInitialArea(area));
}

TEST(AdhesiveSpecimenStrParams, BondedAreasOfShearAndTensionSpecimens)
{
    AdhesiveShearSpecimenStrParams shear;
    TypeKindSlot(shear.OverlapWidth, "25");
    TypeKindSlot(shear.OverlapLen, "12,5");
    TypeKindSlot(shear.Thickness, "0,1");
    shear.Parse();
    EXPECT_EQ(shear.Validate(), 0);
    long double area = -1;
    ASSERT_TRUE(shear.GetArea(area));
    // Overlap 25 × 12.5 = 312.5.
    EXPECT_EQ(area, 312.5L);
    TypeKindSlot(shear.OverlapWidth, "0");
    shear.Parse();
    EXPECT_EQ(shear.Validate(), 1);
    ASSERT_TRUE(shear.GetArea(area));  // available all the same
    // A width of 0 fails Validate, yet the product is still returned, here 0.
    EXPECT_EQ(area, 0.0L);
    TypeKindSlot(shear.OverlapWidth, "12,70");
    shear.Parse();
    shear.Format();
    // Format drops the trailing zero of 12,70.
    EXPECT_EQ(shear.OverlapWidth.Text, "12,7");

    AdhesiveTensionSpecimenStrParams tension;
    TypeKindSlot(tension.Diameter, "0,05");
    tension.Parse();
    EXPECT_EQ(tension.Validate(), 1);
    // A diameter of 0,05 fails with 1 and gives no area. A diameter of 10 gives π × 10² / 4 ≈
    // 78.54.
    EXPECT_FALSE(tension.GetArea(area));
    TypeKindSlot(tension.Diameter, "10");
    tension.Parse();
    EXPECT_EQ(tension.Validate(), 0);  // the thickness is never checked, even empty
    ASSERT_TRUE(tension.GetArea(area));
    EXPECT_EQ(area, kPiL * 10 * 10 * 0.25L);
    EXPECT_NEAR(static_cast<double>(area), 78.53981633974483, 1e-12);
}

TEST(PlasticShearSpecimenStrParams, SchemeChoosesTheVariantAndItsRoundedArea)
{
    PlasticShearSpecimenStrParams p;
    EXPECT_EQ(p.Validate(), 1);
    p.TestScheme = 2;
    TypeKindSlot(p.A.Width, "10");
    TypeKindSlot(p.A.Thickness, "4");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);  // Len and L0 are never checked
    long double area = 0;
    ASSERT_TRUE(p.A.GetArea(area));
    // 10 × 4 = 40.
    EXPECT_EQ(area, 40.0L);
    TypeKindSlot(p.A.Width, "0,1");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.A.Width, "0,09");
    p.Parse();
    EXPECT_EQ(p.A.Validate(), 1);
    // Width 0,09 makes A report 1, and the whole record reports 2. The area 0.09 × 4 = 0.36 is
    // still given.
    EXPECT_EQ(p.Validate(), 2);
    ASSERT_TRUE(p.A.GetArea(area));  // the limits play no part in the area
    EXPECT_NEAR(static_cast<double>(area), 0.36, 1e-15);

    // b × h narrowed to a float and shown with 5 significant digits.
    TypeKindSlot(p.A.Width, "3,33333");
    TypeKindSlot(p.A.Thickness, "3");
    p.Parse();
    ASSERT_TRUE(p.A.GetArea(area));
    // 3.33333 × 3 = 9.99999, which rounds to 10.000 at five significant digits.
    EXPECT_EQ(area, 10.0L);

    p.TestScheme = 3;
    TypeKindSlot(p.B.Width, "10");
    TypeKindSlot(p.B.WidthBetweenNotches, "4");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    ASSERT_TRUE(p.B.GetArea(area));
    EXPECT_EQ(area, 40.0L);
    TypeKindSlot(p.B.WidthBetweenNotches, "");
    p.Parse();
    // With WidthBetweenNotches emptied under scheme 3, Validate gives 5; before that the area was
    // 10 × 4 = 40.
    EXPECT_EQ(p.Validate(), 5);
}

TEST(PlasticCutSpecimenStrParams, TwoCutPlanesExceptForSawnTimberTension)
{
    PlasticCutSpecimenStrParams p;
    TypeKindSlot(p.Width, "10");
    TypeKindSlot(p.Thickness, "2");
    p.Parse();
    long double area = 0;
    ASSERT_TRUE(p.GetInitialArea(area, 6));
    // 10 × 2 = 20 for one plane. Type 6 doubles it to 40, while type 59 keeps 20.
    EXPECT_EQ(area, 40.0L);
    ASSERT_TRUE(p.GetInitialArea(area, 59));
    EXPECT_EQ(area, 20.0L);
    TypeKindSlot(p.Width, "0,1");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.Width, "0,0999");
    p.Parse();
    EXPECT_EQ(p.Validate(), 1);
    // Width 0,0999 is below the limit of 0,1, so neither area is given.
    EXPECT_FALSE(p.GetArea(area));
    EXPECT_FALSE(p.GetInitialArea(area, 6));
}

TEST(PlasticBearingSpecimenStrParams, RollerAndPlateAreas)
{
    PlasticBearingSpecimenStrParams p;
    p.TestScheme = 4;
    TypeKindSlot(p.A.Thickness, "4");
    TypeKindSlot(p.A.RollerDiameter, "6");
    p.Parse();
    long double area = 0;
    ASSERT_TRUE(p.A.GetArea(area));
    // 4 × 6 = 24. A roller diameter of 0,05 then fails with 3 and gives no area.
    EXPECT_EQ(area, 24.0L);
    TypeKindSlot(p.A.RollerDiameter, "0,05");
    p.Parse();
    EXPECT_EQ(p.Validate(), 3);
    EXPECT_FALSE(p.A.GetArea(area));

    p.TestScheme = 5;
    // Under scheme 5 the empty B gives 4; once it is typed, the area is 10 × 2.5 = 25.
    EXPECT_EQ(p.Validate(), 4);  // an empty B
    TypeKindSlot(p.B.Width, "10");
    TypeKindSlot(p.B.KnifeWidth, "2,5");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    ASSERT_TRUE(p.B.GetArea(area));
    EXPECT_EQ(area, 25.0L);
}

TEST(TensionGostR53226SpecimenStrParams, DensityTypeDecidesWhichDensityIsChecked)
{
    TensionGostR53226SpecimenStrParams p;
    EXPECT_EQ(p.DensityType, 0);
    TypeKindSlot(p.WLen, "1");
    TypeKindSlot(p.Width, "0,1");
    TypeKindSlot(p.K, "0,001");
    // Under type 0 the empty density texts fail Parse but do not fail Validate.
    EXPECT_FALSE(p.Parse());  // the empty densities
    EXPECT_EQ(p.Validate(), 0);
    long double length = 0;
    ASSERT_TRUE(p.GetInitialLength(length));
    EXPECT_EQ(length, 1.0L);

    p.DensityType = 1;
    TypeKindSlot(p.SurfDensity, "0,1");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    p.DensityType = 2;
    TypeKindSlot(p.NumOfFibers, "12,5");
    TypeKindSlot(p.LinDensity, "x");
    p.Parse();
    // Under type 2 the LinDensity text "x" gives 6. A WLen of 0,5, below its limit of 1, then
    // reports 1 first.
    EXPECT_EQ(p.Validate(), 6);
    TypeKindSlot(p.WLen, "0,5");
    p.Parse();
    EXPECT_EQ(p.Validate(), 1);

    p.Reset();
    EXPECT_EQ(p.DensityType, 0);
    EXPECT_EQ(TensionGostR53226SpecimenStrParams::GetDensityTypeName(1), "Поверхностная");
    // Type 3 has no name and gives the empty text.
    EXPECT_EQ(TensionGostR53226SpecimenStrParams::GetDensityTypeName(3), "");
}

class TensionGostR53226Ini : public TempIniTest {};

TEST_F(TensionGostR53226Ini, AMissingDensityTypeLoadsAsMinusOne)
{
    IniFile ini = IniWith("[Полотна]\nWLen=100\nWidth=50\nK=1\n");
    TensionGostR53226SpecimenStrParams p;
    p.Load(ini, "Полотна");
    // The missing key loads as -1, which Validate refuses with 4, and Save writes DensityType as
    // the last key.
    EXPECT_EQ(p.DensityType, -1);
    EXPECT_EQ(p.Validate(), 4);
    p.Save(ini, "Снова");
    EXPECT_EQ(ini.ReadSection("Снова"), (std::vector<std::string>{"WLen", "Width", "K", "SurfDensity", "NumOfFibers",
                                                                   "LinDensity", "DensityType"}));
}

TEST(BeltTension10Gost20_85SpecimenStrParams, StrengthTypeAndNames)
{
    BeltTension10Gost20_85SpecimenStrParams p;
    TypeKindSlot(p.Width, "0,1");
    TypeKindSlot(p.WLen, "1");
    p.StrengthType = 1;
    TypeKindSlot(p.BeltStrength, "0");
    EXPECT_FALSE(p.Parse());
    // Under StrengthType 1, a BeltStrength of 0 fails with 5 and 0,001 passes. StrengthType 5 is
    // refused with 4.
    EXPECT_EQ(p.Validate(), 5);
    TypeKindSlot(p.BeltStrength, "0,001");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    p.StrengthType = 5;
    EXPECT_EQ(p.Validate(), 4);
    TypeKindSlot(p.Width, "0,05");
    p.Parse();
    // Width 0,05 fails with 1, ahead of the strength type's code.
    EXPECT_EQ(p.Validate(), 1);
    long double length = 0;
    ASSERT_TRUE(p.GetInitialLength(length));
    EXPECT_EQ(length, 1.0L);

    TypeKindSlot(p.BeltStrength, "123456.7");
    p.Parse();
    p.Format();
    EXPECT_EQ(p.BeltStrength.Text, "123457");  // 6 significant digits
    EXPECT_EQ(BeltTension10Gost20_85SpecimenStrParams::GetStrengthTypeName(2), "Тяговой прокладки");
    // An index of -1 gives the empty name.
    EXPECT_EQ(BeltTension10Gost20_85SpecimenStrParams::GetStrengthTypeName(-1), "");
}

TEST(NerithBendingSpecimenStrParams, OptionalFieldsAndTheirFormats)
{
    NerithBendingSpecimenStrParams p;
    TypeKindSlot(p.Height, "10");
    TypeKindSlot(p.Width, "5");
    EXPECT_FALSE(p.Parse());
    // Only Height and Width are needed. The empty optional texts fail Parse but pass Validate, and
    // the area is 10 × 5 = 50.
    EXPECT_EQ(p.Validate(), 0);
    long double area = 0;
    ASSERT_TRUE(p.GetArea(area));
    EXPECT_EQ(area, 50.0L);

    TypeKindSlot(p.Lever, "10,125");
    TypeKindSlot(p.LeverMoment, "123,456789");
    p.Parse();
    p.Format();
    // Lever keeps all three decimals of 10,125.
    EXPECT_EQ(p.Lever.Text, "10,125");
    EXPECT_EQ(p.LeverMoment.Text, "123,457");  // 6 significant digits
    TypeKindSlot(p.LeverMoment, "0,123456");
    p.Parse();
    p.Format();
    EXPECT_EQ(p.LeverMoment.Text, "0,1235");  // at most 4 decimals
    TypeKindSlot(p.LeverMoment, "0");
    p.Parse();
    // A LeverMoment of 0 passes.
    EXPECT_EQ(p.Validate(), 0);

    NerithBendingEndSpecimenStrParams end;
    // With nothing typed the record passes, but EndCrackLen is refused once a 0 is typed.
    EXPECT_EQ(end.Validate(), 0);
    TypeKindSlot(end.EndCrackLen, "0");
    end.Parse();
    EXPECT_EQ(end.Validate(), 1);  // 0 mm itself is refused
    TypeKindSlot(end.EndCrackLen, "2,5");
    end.Parse();
    EXPECT_EQ(end.Validate(), 0);
}

TEST(Iso1924SpecimenStrParams, OnlyTheWidthIsRequiredAndBlanksCountAsEmpty)
{
    Iso1924SpecimenStrParams p;
    TypeKindSlot(p.Width, "0,1");
    TypeKindSlot(p.Thickness, "   ");
    EXPECT_FALSE(p.Parse());
    // The blank thickness counts as empty and passes. Without a thickness there is no area, and
    // without WLen there is no initial length.
    EXPECT_EQ(p.Validate(), 0);
    long double value = -1;
    EXPECT_FALSE(p.GetArea(value));
    EXPECT_FALSE(p.GetInitialLength(value));
    TypeKindSlot(p.Thickness, "0,001");
    TypeKindSlot(p.WLen, "1");
    TypeKindSlot(p.MassPerArea, "80");
    EXPECT_TRUE(p.Parse());
    EXPECT_EQ(p.Validate(), 0);
    ASSERT_TRUE(p.GetInitialLength(value));
    EXPECT_EQ(value, 1.0L);
    TypeKindSlot(p.Thickness, "мм");
    p.Parse();
    // A thickness that cannot be read fails with 2, unlike a blank one.
    EXPECT_EQ(p.Validate(), 2);

    TypeKindSlot(p.Width, "12.5");
    p.Parse();
    p.Format();
    EXPECT_EQ(p.Width.Text, "12,5");
    // Format writes 12.5 with a comma and clears the thickness that cannot be read.
    EXPECT_EQ(p.Thickness.Text, "");
}

TEST(MetalsCutOst1_90148SpecimenStrParams, SingleAndDoubleShearAreas)
{
    MetalsCutOst1_90148SpecimenStrParams p;
    TypeKindSlot(p.Diameter, "10");
    p.Parse();
    // No scheme is chosen, so Validate gives 1 and GetInitialArea refuses. GetArea still gives π ×
    // 10² / 4 ≈ 78.54.
    EXPECT_EQ(p.Validate(), 1);
    long double area = 0;
    EXPECT_FALSE(p.GetInitialArea(area));
    ASSERT_TRUE(p.GetArea(area));
    EXPECT_EQ(area, kPiL * 10 * 10 / 4);
    p.TestScheme = 6;
    EXPECT_EQ(p.Validate(), 0);
    ASSERT_TRUE(p.GetInitialArea(area));
    EXPECT_EQ(area, kPiL * 10 * 10 / 4);
    p.TestScheme = 7;
    ASSERT_TRUE(p.GetInitialArea(area));
    // Scheme 7 doubles the section: 2 × 78.54 ≈ 157.08.
    EXPECT_NEAR(static_cast<double>(area), 157.0796, 1e-4);
    TypeKindSlot(p.Diameter, "0,05");
    p.Parse();
    EXPECT_EQ(p.Validate(), 2);
    EXPECT_FALSE(p.GetArea(area));
    // A diameter of 0,05 fails with 2, and both areas are refused.
    EXPECT_FALSE(p.GetInitialArea(area));
}

TEST(LaminatedWoodSpecimenStrParams, OptionalIntegerLayersAndTheEquivalentArea)
{
    LaminatedWoodShearSpecimenStrParams shear;
    TypeKindSlot(shear.Width, "20");
    TypeKindSlot(shear.Length, "0,001");
    EXPECT_FALSE(shear.Parse());
    // The empty NumOfLayers fails Parse but passes Validate, and Format leaves it empty.
    EXPECT_EQ(shear.Validate(), 0);
    shear.Format();
    EXPECT_EQ(shear.NumOfLayers.Text, "");
    for (const char* layers : {"0", "-3", "2,5"}) {
        TypeKindSlot(shear.NumOfLayers, layers);
        shear.Parse();
        // A zero, a negative and a fractional layer count each fail with 3.
        EXPECT_EQ(shear.Validate(), 3) << layers;
    }

    LaminatedWoodBendingSpecimenStrParams bending;
    TypeKindSlot(bending.Width, "15");
    TypeKindSlot(bending.Thickness, "10");
    TypeKindSlot(bending.Distance, "240");
    bending.Parse();
    long double area = 0;
    ASSERT_TRUE(bending.GetInitialArea(area));
    // 2bh²/(3L) = 2 × 15 × 100 / 720 ≈ 4.167, while the plain area is 15 × 10 = 150.
    EXPECT_NEAR(static_cast<double>(area), 2.0 * 15 * 100 / (3 * 240), 1e-15);
    ASSERT_TRUE(bending.GetArea(area));
    EXPECT_EQ(area, 150.0L);
    for (const char* k : {"", "0", "1"}) {
        TypeKindSlot(bending.K, k);
        bending.Parse();
        EXPECT_EQ(bending.Validate(), 0) << k;
    }
    for (const char* k : {"1,01", "-0,1"}) {
        TypeKindSlot(bending.K, k);
        bending.Parse();
        EXPECT_EQ(bending.Validate(), 6) << k;
    }
    TypeKindSlot(bending.K, "");
    TypeKindSlot(bending.Thickness, "9,87654");
    bending.Parse();
    bending.Format();
    // Thickness 9,87654 is rounded to three decimals, 9,877, and the width 15 is written with no
    // decimal part.
    EXPECT_EQ(bending.Thickness.Text, "9,877");
    EXPECT_EQ(bending.Width.Text, "15");
}

TEST(AdhesiveJointSpecimenStrParams, AreasOfTheMasticAndLapJointRecords)
{
    En205SpecimenStrParams en;
    TypeKindSlot(en.Width, "20");
    TypeKindSlot(en.Len, "10");
    en.Parse();
    EXPECT_EQ(en.Validate(), 0);
    long double area = 0;
    ASSERT_TRUE(en.GetInitialArea(area));
    // 20 × 10 = 200, and a thickness of 0 still passes.
    EXPECT_EQ(area, 200.0L);
    TypeKindSlot(en.Thickness, "0");
    en.Parse();
    EXPECT_EQ(en.Validate(), 0);

    AdhesionToBaseGost26589SpecimenStrParams base;
    TypeKindSlot(base.Diameter, "50");
    base.Parse();
    EXPECT_EQ(base.Validate(), 1);
    base.Method = 0;
    // With no Method, Validate gives 1. Method 0 checks the diameter and gives π × 50² / 4 ≈
    // 1963.50.
    EXPECT_EQ(base.Validate(), 0);
    ASSERT_TRUE(base.GetArea(area));
    EXPECT_EQ(area, 50 * kPiL * 50 * 0.25L);
    EXPECT_NEAR(static_cast<double>(area), 1963.4954, 1e-4);
    base.Method = 1;
    TypeKindSlot(base.Width, "50");
    base.Parse();
    EXPECT_EQ(base.Validate(), 4);
    // Method 1 with only a width fails with 4 and gives no area.
    EXPECT_FALSE(base.GetArea(area));
    base.Method = 255;
    base.Format();
    // Format turns the out-of-range 255 into -1.
    EXPECT_EQ(base.Method, -1);
    EXPECT_EQ(AdhesionToBaseGost26589SpecimenStrParams::MethodName(1), "Метод Б");
    EXPECT_EQ(AdhesionToBaseGost26589SpecimenStrParams::MethodName(-1), "Не задан");

    AdhesionAreaSpecimenStrParams between;
    TypeKindSlot(between.Width, "0,001");
    TypeKindSlot(between.Length, "0,001");
    between.Parse();
    EXPECT_EQ(between.Validate(), 0);
    ASSERT_TRUE(between.GetArea(area));
    // 0.001 × 0.001 = 1e-6, with both sizes at their limits.
    EXPECT_NEAR(static_cast<double>(area), 0.000001, 1e-18);
}

TEST(AdhesivesShearIso10123SpecimenStrParams, StandardDimensionsAndTheirAreas)
{
    AdhesivesShearIso10123SpecimenStrParams p;
    EXPECT_EQ(p.Validate(), 1);
    EXPECT_EQ(AdhesivesShearIso10123SpecimenStrParams::DimName(p.Dim), "Не заданы");
    p.Dim = 0;
    // SetStandardDims(0) types 12,7 and 11,05 into the texts, which still need a Parse.
    p.SetStandardDims(0);
    EXPECT_EQ(p.Diameter.Text, "12,7");
    EXPECT_EQ(p.Height.Text, "11,05");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    long double area = 0;
    ASSERT_TRUE(p.GetInitialArea(area));
    // π × 12.7 × 11.05 ≈ 440.88, and there is no initial length.
    EXPECT_EQ(area, 12.7L * kPiL * 11.05L);
    EXPECT_FALSE(p.GetInitialLength(area));

    p.Dim = 1;
    p.SetStandardDims(1);
    p.Parse();
    ASSERT_TRUE(p.GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 1130.97, 0.01);
    p.SetStandardDims(2);
    // SetStandardDims(2) changes the texts even while Dim is still 1.
    EXPECT_EQ(p.Diameter.Text, "20");

    TypeKindSlot(p.Diameter, "0,001");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.Diameter, "0,0009");
    p.Parse();
    // The diameter limit is 0,001, so 0,0009 fails with 2.
    EXPECT_EQ(p.Validate(), 2);
    p.Dim = 255;
    p.Format();
    // 255 becomes -1 after Format.
    EXPECT_EQ(p.Dim, -1);
}

TEST(NailWithdrawalGost10637SpecimenStrParams, FastenerChoosesTheSizesChecked)
{
    NailWithdrawalGost10637SpecimenStrParams p;
    EXPECT_EQ(p.Validate(), 1);
    p.Fastener = 1;
    TypeKindSlot(p.WoodScrewLength, "20");
    EXPECT_FALSE(p.Parse());
    // Under Fastener 1 only WoodScrewLength is needed. The empty nail texts fail Parse but pass
    // Validate.
    EXPECT_EQ(p.Validate(), 0);
    p.Fastener = 0;
    TypeKindSlot(p.NailDiameter, "0,001");
    TypeKindSlot(p.NailLength, "40");
    p.Parse();
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.NailDiameter, "0,0009");
    p.Parse();
    // Under Fastener 0 the nail diameter has a limit of 0,001. This record gives no area.
    EXPECT_EQ(p.Validate(), 2);
    long double area = -1;
    EXPECT_FALSE(p.GetArea(area));
    p.Fastener = 255;
    p.Format();
    // 255 becomes -1. The index 7, beyond the fasteners, gets a default name.
    EXPECT_EQ(p.Fastener, -1);
    EXPECT_EQ(NailWithdrawalGost10637SpecimenStrParams::FastenerName(0), "Гвоздь");
    EXPECT_EQ(NailWithdrawalGost10637SpecimenStrParams::FastenerName(7), "Не задан");
}

TEST(MetalsTensionGost11701EndSpecimenStrParams, BlankWidthsPass)
{
    MetalsTensionGost11701EndSpecimenStrParams p;
    // All blank slots pass. b2 at 0,0005 fails with 2, and bmax "x" fails with 4.
    EXPECT_EQ(p.Validate(), 0);
    TypeKindSlot(p.b2, "0,0005");
    p.Parse();
    EXPECT_EQ(p.Validate(), 2);
    TypeKindSlot(p.b2, "0,001");
    TypeKindSlot(p.bmax, "x");
    p.Parse();
    EXPECT_EQ(p.Validate(), 4);
}
