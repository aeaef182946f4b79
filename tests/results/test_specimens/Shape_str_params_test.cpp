/*
 * Checks five shape blocks: rectangle, round, pipe, ring and section, each keeping typed texts
 * beside parsed ExtendedParam slots. Every case builds a block from a list of texts given in the
 * slot order that the Slots overloads set out. It then calls Validate, GetArea, GetDescription,
 * GetDimensionsText, Format or the ini round trip on that block. Decimal commas and points are
 * both read. The tests pin down the result codes, the area formulas, the produced texts and the
 * ini key names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Ini_file.h"
#include "results/test_specimens/Pipe_specimen_shape_str_params.h"
#include "results/test_specimens/Rect_specimen_shape_str_params.h"
#include "results/test_specimens/Ring_specimen_shape_str_params.h"
#include "results/test_specimens/Round_specimen_shape_str_params.h"
#include "results/test_specimens/Section_specimen_shape_str_params.h"
#include "support/Typed_record.h"

static std::vector<ExtendedParam*> Slots(RectSpecimenShapeStrParams& p) { return {&p.Thickness, &p.Width}; }
static std::vector<ExtendedParam*> Slots(RoundSpecimenShapeStrParams& p) { return {&p.Diameter}; }
// A pipe lists diameter before thickness, so pipe cases give the outer diameter first.
static std::vector<ExtendedParam*> Slots(PipeSpecimenShapeStrParams& p) { return {&p.Diameter, &p.Thickness}; }
static std::vector<ExtendedParam*> Slots(RingSpecimenShapeStrParams& p) { return {&p.DiameterOut, &p.DiameterIn}; }
static std::vector<ExtendedParam*> Slots(SectionSpecimenShapeStrParams& p) { return {&p.Area}; }

namespace {

// One Validate call: texts in slot order, the empty-allowed flag, and the code expected back.
struct ValidateCase {
    std::vector<const char*> texts;
    bool emptyAllowed;
    int code;
};

template <class Block>
void ExpectCodes(const std::vector<ValidateCase>& cases)
{
    // A failing case prints its texts and flag, since the codes alone do not show which row
    // failed.
    for (const ValidateCase& c : cases)
        EXPECT_EQ(Typed<Block>(c.texts).Validate(c.emptyAllowed), c.code)
            << Bracketed(c.texts) << " empty " << c.emptyAllowed;
}

}  // namespace

TEST(SpecimenShapeStrParams, ValidateCodesOfEachBlock)
{
    // Codes read as the position of the first bad slot: 1 for thickness, 2 for width. Sizes below
    // 0.01 fail while 0.01 passes. An empty text passes only when empty is allowed, but a single
    // space still fails.
    ExpectCodes<RectSpecimenShapeStrParams>({
        {{"0,02", "0,5"}, false, 0},
        {{"0,009", "10"}, false, 1},
        {{"0,01", "0,01"}, false, 0},
        {{"4", "x"}, false, 2},
        {{"", "10"}, false, 1},
        {{"", "10"}, true, 0},
        {{" ", "10"}, true, 1},
        {{"4", ""}, true, 0},
    });
    ExpectCodes<RoundSpecimenShapeStrParams>({
        {{"8"}, false, 0},
        {{"0,0099"}, false, 1},
        {{"0,01"}, false, 0},
        {{""}, false, 1},
        {{""}, true, 0},
        {{"-8"}, true, 1},
    });
    // Pipe code 3 marks a wall too thick for the diameter: with diameter 10, thickness 4.99 passes
    // while 5 and 7 fail. A bad diameter still gives 1 before that check.
    ExpectCodes<PipeSpecimenShapeStrParams>({
        {{"10", "5"}, false, 3},
        {{"10", "4,99"}, false, 0},
        {{"10", "7"}, false, 3},
        {{"x", "5"}, false, 1},
        {{"10", "0,001"}, false, 2},
        {{"0,03", "0,01"}, false, 0},
        {{"10", ""}, true, 0},
        {{"", ""}, true, 0},
    });
    // Ring code 3 marks an inner diameter equal to or above the outer one; an empty inner one
    // gives 2 unless empty is allowed.
    ExpectCodes<RingSpecimenShapeStrParams>({
        {{"20", "10"}, false, 0},
        {{"20", "20"}, false, 3},
        {{"20", "25"}, false, 3},
        {{"20", ""}, false, 2},
        {{"20", ""}, true, 0},
        {{"0", "10"}, false, 1},
        {{"0,02", "0,01"}, false, 0},
    });
    // The area limit is exclusive, unlike the 0.01 size limit: 0.001 fails in both decimal forms.
    ExpectCodes<SectionSpecimenShapeStrParams>({
        {{"0,001"}, false, 1},
        {{"0.001"}, false, 1},
        // Only the limit itself fails: a value the smallest step above it passes.
        {{"0,00100000000000000001"}, false, 0},
        {{"0,0011"}, false, 0},
        {{"25"}, false, 0},
        {{"-25"}, false, 1},
        {{""}, false, 1},
        {{""}, true, 0},
        {{"мм2"}, true, 1},
    });
}

TEST(SpecimenShapeStrParams, AreaOfEachShape)
{
    long double area = -1;
    // Expected areas: 4 × 10 = 40 for a rectangle and π × 10² / 4 for a circle. A pipe wall gives
    // π × t × (D − t), here π × 4.99 × 5.01, and a section gives its area as typed.
    ASSERT_TRUE(Typed<RectSpecimenShapeStrParams>({"0,02", "0,5"}).GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 0.01, 1e-15);
    ASSERT_TRUE(Typed<RectSpecimenShapeStrParams>({"4", "10"}).GetArea(area));
    EXPECT_EQ(area, 40.0L);
    ASSERT_TRUE(Typed<RoundSpecimenShapeStrParams>({"10"}).GetArea(area));
    EXPECT_EQ(static_cast<double>(area), 78.53981633974483);
    ASSERT_TRUE(Typed<PipeSpecimenShapeStrParams>({"10", "4,99"}).GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 3.141592653589793 * 4.99 * 5.01, 1e-12);
    // The annulus between 20 and 10 mm: 3/4 of the 20 mm circle.
    ASSERT_TRUE(Typed<RingSpecimenShapeStrParams>({"20", "10"}).GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 3.141592653589793 * 75, 1e-12);
    ASSERT_TRUE(Typed<SectionSpecimenShapeStrParams>({"12,5"}).GetArea(area));
    EXPECT_EQ(area, 12.5L);
}

TEST(SpecimenShapeStrParams, NoAreaFromAnIncompleteOrBadBlock)
{
    // Every call here must fail and leave the output untouched, which the final check of -1
    // proves.
    long double area = -1;
    // Validity and area are separate: this ring passes Validate with empty allowed yet has no
    // area, so callers must check GetArea's result.
    const RingSpecimenShapeStrParams ring = Typed<RingSpecimenShapeStrParams>({"20", ""});
    EXPECT_EQ(ring.Validate(true), 0);
    EXPECT_FALSE(ring.GetArea(area));
    EXPECT_FALSE(Typed<RectSpecimenShapeStrParams>({"4", ""}).GetArea(area));
    EXPECT_FALSE(Typed<RectSpecimenShapeStrParams>({"-4", "-10"}).GetArea(area));
    EXPECT_FALSE(Typed<RoundSpecimenShapeStrParams>({"0"}).GetArea(area));
    // At the Validate limits there is no area either: a pipe wall of exactly half the diameter, a
    // ring with equal diameters, a section of 0.001.
    EXPECT_FALSE(Typed<PipeSpecimenShapeStrParams>({"10", "5"}).GetArea(area));
    EXPECT_FALSE(Typed<RingSpecimenShapeStrParams>({"10", "10"}).GetArea(area));
    EXPECT_FALSE(Typed<SectionSpecimenShapeStrParams>({"0,001"}).GetArea(area));
    // Sizes whose area lies beyond the number range give no area, not an infinite one.
    EXPECT_FALSE(Typed<RectSpecimenShapeStrParams>({"1e3000", "1e3000"}).GetArea(area));
    EXPECT_FALSE(Typed<RoundSpecimenShapeStrParams>({"1e3000"}).GetArea(area));
    EXPECT_FALSE(Typed<RingSpecimenShapeStrParams>({"1e3000", "1"}).GetArea(area));
    EXPECT_FALSE(Typed<PipeSpecimenShapeStrParams>({"1e4000", "1e3000"}).GetArea(area));
    EXPECT_EQ(area, -1.0L);
}

namespace {

// Starts from "old" so a passing case shows GetDescription replaced the text rather than appending
// to it.
template <class Block>
std::string Description(std::vector<const char*> texts)
{
    std::string text = "old";
    EXPECT_TRUE(Typed<Block>(texts).GetDescription(text));
    return text;
}

}  // namespace

TEST(SpecimenShapeStrParams, DescriptionUsesTheTypedTexts)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Present sizes appear with their typed text unchanged, as 8.0 and 20,0 show, and a bad or
    // empty text gives the not-set wording instead.
    const Case cases[] = {
        {Description<RoundSpecimenShapeStrParams>({"8.0"}), "Диаметр = 8.0 мм"},
        {Description<RoundSpecimenShapeStrParams>({""}), "Диаметр не задан"},
        {Description<RectSpecimenShapeStrParams>({"4", "10"}),
         "Толщина = 4 мм, Ширина = 10 мм"},
        {Description<RectSpecimenShapeStrParams>({"x", ""}),
         "Толщина не задана, Ширина не задана"},
        {Description<PipeSpecimenShapeStrParams>({"20,0", "x"}),
         "Внешний диаметр = 20,0 мм, Толщина стенки не задана"},
        {Description<PipeSpecimenShapeStrParams>({"", "2"}),
         "Внешний диаметр не задан, Толщина стенки = 2 мм"},
        {Description<RingSpecimenShapeStrParams>({"20", "10"}),
         "Внешний диаметр = 20 мм, Внутренний диаметр = 10 мм"},
        {Description<RingSpecimenShapeStrParams>({"", ""}),
         "Внешний диаметр не задан, Внутренний диаметр не задан"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(SpecimenShapeStrParams, RectangleSizeText)
{
    struct Case {
        const char* thickness;
        const char* width;
        bool withUnit;
        bool result;
        const char* text;
    };
    // A bad or empty side leaves its part blank around the x. Only when both sides are empty does
    // the call return false, and then the text is emptied.
    const Case cases[] = {
        {"4", "10", false, true, "4x10"},
        {"4", "10", true, true, "4x10 мм"},
        {"", "10", false, true, "x10"},
        {"4,5", "bad", true, true, "4,5x мм"},
        {"", "", true, false, ""},
    };
    for (const Case& c : cases) {
        std::string text = "old";
        EXPECT_EQ(Typed<RectSpecimenShapeStrParams>({c.thickness, c.width}).GetDimensionsText(text, c.withUnit), c.result);
        EXPECT_EQ(text, c.text);
    }
}

TEST(SpecimenShapeStrParams, FormatRewritesTheTexts)
{
    // Format rewrites parsed values with a decimal comma, rounding 12.3456789 to 12,3457, and
    // clears a text that does not parse.
    RoundSpecimenShapeStrParams round = Typed<RoundSpecimenShapeStrParams>({"10.125"});
    round.Format();
    EXPECT_EQ(round.Diameter.Text, "10,125");

    RectSpecimenShapeStrParams rect = Typed<RectSpecimenShapeStrParams>({"12.3456789", "no"});
    rect.Format();
    EXPECT_EQ(rect.Thickness.Text, "12,3457");
    EXPECT_EQ(rect.Width.Text, "");

    // The area goes through a 32-bit float and the general value format.
    SectionSpecimenShapeStrParams section = Typed<SectionSpecimenShapeStrParams>({"123.456789"});
    section.Format();
    EXPECT_EQ(section.Area.Text, "123,46");
    section = Typed<SectionSpecimenShapeStrParams>({"1e300"});
    section.Format();
    // Beyond the float range it is clamped, so the text still reads back as a number.
    EXPECT_TRUE(section.Parse());
    EXPECT_NEAR(static_cast<double>(section.Area.Value), 3.4028234663852886e38, 1e24);
}

TEST(SpecimenShapeStrParams, IniKeysCarryTheBlockPrefix)
{
    // Every block shares this section. Each key is the block prefix followed by the slot name, in
    // slot order, and the text lists include "x" and empty texts.
    const std::string section = "SpecimenParams Пластмасса";
    ExpectIniRoundTrip<RoundSpecimenShapeStrParams>({"8.0"}, {"RoundShapeDiameter"}, section);
    ExpectIniRoundTrip<RectSpecimenShapeStrParams>({"4", "10,50"}, {"RectShapeThickness", "RectShapeWidth"}, section);
    ExpectIniRoundTrip<PipeSpecimenShapeStrParams>({"20", "x"}, {"PipeShapeDiameter", "PipeShapeThickness"}, section);
    ExpectIniRoundTrip<RingSpecimenShapeStrParams>({"", "10"}, {"RingShapeDiameterOut", "RingShapeDiameterIn"}, section);
    ExpectIniRoundTrip<SectionSpecimenShapeStrParams>({"12.5"}, {"SectionShapeArea"}, section);
}
