/*
 * Checks the plain dimension records, each holding one to three ExtendedParam slots that are typed
 * as text. Typed builds a record from a list of texts. Each test then calls Validate, GetArea,
 * GetInitialArea, GetInitialLength, Parse or Format, or makes an INI round trip, and compares the
 * result. Validate returns 0 when every slot passes, or else a code for the first slot that fails.
 * The getters return false and leave their output untouched when a size is missing, invalid, not
 * above zero or too large. A slot's text may use a comma or a point as the decimal separator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Ini_file.h"
#include "results/test_specimens/Diameter_specimen_str_params.h"
#include "results/test_specimens/Len_specimen_str_params.h"
#include "results/test_specimens/Lwh_specimen_str_params.h"
#include "results/test_specimens/Sheet_specimen_str_params.h"
#include "results/test_specimens/Thickness_specimen_str_params.h"
#include "results/test_specimens/Width_length_specimen_str_params.h"
#include "results/test_specimens/Wl_specimen_str_params.h"
#include "results/test_specimens/Wlen_specimen_str_params.h"
#include "results/test_specimens/Wt_specimen_str_params.h"
#include "results/test_specimens/Wtl_specimen_str_params.h"
#include "support/Typed_record.h"

// Each overload lists one record's slots in a fixed order. In the cases below, a nonzero Validate
// code is the 1-based position, in this order, of the first text that fails: Sheet {"0,2", "0,5"}
// gives 2 because WLen comes second.
static std::vector<ExtendedParam*> Slots(WLenSpecimenStrParams& p) { return {&p.WLen}; }
static std::vector<ExtendedParam*> Slots(SheetSpecimenStrParams& p) { return {&p.Width, &p.WLen}; }
static std::vector<ExtendedParam*> Slots(ThicknessSpecimenStrParams& p) { return {&p.Thickness}; }
static std::vector<ExtendedParam*> Slots(DiameterSpecimenStrParams& p) { return {&p.Diameter}; }
static std::vector<ExtendedParam*> Slots(WidthLengthSpecimenStrParams& p) { return {&p.Width, &p.Length}; }
static std::vector<ExtendedParam*> Slots(LwhSpecimenStrParams& p) { return {&p.Length, &p.Width, &p.Thickness}; }
static std::vector<ExtendedParam*> Slots(WtSpecimenStrParams& p) { return {&p.Width, &p.Thickness}; }
static std::vector<ExtendedParam*> Slots(WlSpecimenStrParams& p) { return {&p.Width, &p.Length}; }
static std::vector<ExtendedParam*> Slots(WtlSpecimenStrParams& p) { return {&p.Width, &p.Thickness, &p.Length}; }
static std::vector<ExtendedParam*> Slots(LenSpecimenStrParams& p) { return {&p.Length}; }

namespace {

// One row of a table: the texts typed into the slots, in the order the Slots overloads give, and
// the Validate code expected for them.
struct DimensionCase {
    std::vector<const char*> texts;
    int code;
};

// Checks each case on its own and streams its texts when it fails, so one bad row names itself and
// the rows after it still run.
template <class Record>
void ExpectDimensionCodes(const std::vector<DimensionCase>& cases)
{
    for (const DimensionCase& c : cases)
        EXPECT_EQ(Typed<Record>(c.texts).Validate(), c.code) << Bracketed(c.texts);
}

}  // namespace

TEST(DimensionSpecimenStrParams, ValidateGivesTheFirstBadSlotAgainstItsLimit)
{
    // "1" passes and "0,99" fails, so the lower limit of the WLen slot lies between them. An empty
    // text fails just as an unreadable one does.
    ExpectDimensionCodes<WLenSpecimenStrParams>({{{"1"}, 0}, {{"0,99"}, 1}, {{"1.5"}, 0}, {{""}, 1}});
    ExpectDimensionCodes<SheetSpecimenStrParams>(
        {{{"0,2", "1"}, 0}, {{"0,2", "0,5"}, 2}, {{"0,09", "5"}, 1}, {{"x", "0"}, 1}, {{"0,2", ""}, 2}});
    // "2 мм" fails: text after the number makes the whole slot unreadable, not just the unit.
    ExpectDimensionCodes<ThicknessSpecimenStrParams>({{{"0,011"}, 0}, {{"0,009"}, 1}, {{"2 мм"}, 1}});
    // A point is read like a comma, and a negative diameter fails the lower limit.
    ExpectDimensionCodes<DiameterSpecimenStrParams>({{{"0,0011"}, 0}, {{"0.0009"}, 1}, {{"-10"}, 1}});
    ExpectDimensionCodes<WidthLengthSpecimenStrParams>({{{"10", "20"}, 0}, {{"10", "0,0009"}, 2}, {{"", "20"}, 1}});
    // The last case fails all three slots but reports 1, the first of them in slot order.
    ExpectDimensionCodes<LwhSpecimenStrParams>(
        {{{"100", "10", "4"}, 0}, {{"100", "", "4"}, 2}, {{"100", "10", "0"}, 3}, {{"0,0005", "", ""}, 1}});
    ExpectDimensionCodes<WtSpecimenStrParams>({{{"10", "2"}, 0}, {{"10", ""}, 2}, {{"abc", ""}, 1}});
    ExpectDimensionCodes<WlSpecimenStrParams>({{{"10", "50"}, 0}, {{"10", "0,0001"}, 2}});
    ExpectDimensionCodes<WtlSpecimenStrParams>({{{"10", "2", "50"}, 0}, {{"10", "2", "-1"}, 3}, {{"10", "0", "50"}, 2}});
    ExpectDimensionCodes<LenSpecimenStrParams>({{{"0,002"}, 0}, {{"0,0009"}, 1}});
}

// A lower limit is the value its decimal parses to: the limit typed with a comma or a point passes
// in every slot, a value just below it fails.
TEST(DimensionSpecimenStrParams, TheTypedLimitItselfPasses)
{
    ExpectDimensionCodes<SheetSpecimenStrParams>({{{"0,1", "1"}, 0}, {{"0.1", "1"}, 0}, {{"0,0999", "1"}, 1}});
    ExpectDimensionCodes<ThicknessSpecimenStrParams>({{{"0,01"}, 0}, {{"0.01"}, 0}, {{"0,0099"}, 1}});
    ExpectDimensionCodes<DiameterSpecimenStrParams>({{{"0,001"}, 0}, {{"0.001"}, 0}, {{"0,00099"}, 1}});
    ExpectDimensionCodes<WidthLengthSpecimenStrParams>({{{"0,001", "0,001"}, 0}, {{"0,001", "0,00099"}, 2}});
    ExpectDimensionCodes<LwhSpecimenStrParams>({{{"0,001", "0,001", "0,001"}, 0}, {{"0,001", "0,001", "0,00099"}, 3}});
    ExpectDimensionCodes<WtSpecimenStrParams>({{{"0,001", "0,001"}, 0}, {{"0,00099", "0,001"}, 1}});
    ExpectDimensionCodes<WlSpecimenStrParams>({{{"0,001", "0,001"}, 0}, {{"0,001", "0,00099"}, 2}});
    ExpectDimensionCodes<WtlSpecimenStrParams>({{{"0,001", "0,001", "0,001"}, 0}, {{"0,001", "0,00099", "0,001"}, 2}});
    ExpectDimensionCodes<LenSpecimenStrParams>({{{"0,001"}, 0}, {{"0,00099"}, 1}});

    // The area of a diameter at its limit exists.
    long double area = -1;
    // π × 0.001² / 4 = 7.853981633974483e-7, so an area exists at the smallest diameter that
    // passes.
    ASSERT_TRUE(Typed<DiameterSpecimenStrParams>({"0,001"}).GetArea(area));
    EXPECT_NEAR(static_cast<double>(area), 7.853981633974483e-7, 1e-21);
}

TEST(DimensionSpecimenStrParams, ParseAttemptsEverySlot)
{
    // The width text cannot be read, but the thickness and length after it must still be read.
    WtlSpecimenStrParams p = Typed<WtlSpecimenStrParams>({"bad", "2,5", "50"});
    // Parse reports false when any slot fails, yet it leaves the other slots parsed.
    EXPECT_FALSE(p.Parse());
    EXPECT_FALSE(p.Width.Valid);
    EXPECT_TRUE(p.Thickness.Valid);
    EXPECT_EQ(p.Thickness.Value, 2.5L);
    EXPECT_TRUE(p.Length.Valid);
    // Parse reads Text again on each call, so correcting the text and parsing once more is enough.
    p.Width.Text = "10";
    EXPECT_TRUE(p.Parse());
}

TEST(DimensionSpecimenStrParams, AreaAndInitialLengthOfEachRecord)
{
    long double area = -1, length = -1;

    const LwhSpecimenStrParams lwh = Typed<LwhSpecimenStrParams>({"100", "10", "4"});
    // The Lwh area uses the first two slots, 100 × 10 = 1000, while its initial length is the
    // third slot, 4.
    ASSERT_TRUE(lwh.GetInitialArea(area));
    EXPECT_EQ(area, 1000.0L);
    ASSERT_TRUE(lwh.GetInitialLength(length));
    EXPECT_EQ(length, 4.0L);

    // The same two texts: one record has a length, the other an area.
    const WlSpecimenStrParams wl = Typed<WlSpecimenStrParams>({"12,5", "40"});
    const WidthLengthSpecimenStrParams widthLength = Typed<WidthLengthSpecimenStrParams>({"12,5", "40"});
    ASSERT_TRUE(wl.GetInitialLength(length));
    EXPECT_EQ(length, 40.0L);
    // 12.5 × 40 = 500. The Wl record, given the same texts, returns 40 as its length instead.
    ASSERT_TRUE(widthLength.GetArea(area));
    EXPECT_EQ(area, 500.0L);

    const DiameterSpecimenStrParams diameter = Typed<DiameterSpecimenStrParams>({"10"});
    ASSERT_TRUE(diameter.GetInitialArea(area));
    // π × 10² / 4 = 78.53981633974483, compared as a double with no tolerance.
    EXPECT_EQ(static_cast<double>(area), 78.53981633974483);

    const WtlSpecimenStrParams wtl = Typed<WtlSpecimenStrParams>({"10", "2,5", "50"});
    ASSERT_TRUE(wtl.GetArea(area));
    EXPECT_EQ(area, 25.0L);
    ASSERT_TRUE(wtl.GetInitialLength(length));
    EXPECT_EQ(length, 50.0L);

    const LenSpecimenStrParams len = Typed<LenSpecimenStrParams>({"0,002"});
    ASSERT_TRUE(len.GetInitialLength(length));
    EXPECT_NEAR(static_cast<double>(length), 0.002, 1e-18);
    area = -1;
    // A Len record has only a length, so neither area getter answers, and the output stays -1.
    EXPECT_FALSE(len.GetInitialArea(area));
    EXPECT_FALSE(Typed<LenSpecimenStrParams>({"100"}).GetArea(area));
    EXPECT_EQ(area, -1.0L);

    // L0 looks at its own slot only, even when the record fails validation.
    const SheetSpecimenStrParams sheet = Typed<SheetSpecimenStrParams>({"0,2", "0,5"});
    EXPECT_EQ(sheet.Validate(), 2);
    // Width 0,2 passes but WLen 0,5 is below its limit of 1. Even so, the length getter returns
    // the parsed 0.5.
    ASSERT_TRUE(sheet.GetInitialLength(length));
    EXPECT_EQ(length, 0.5L);
    const WLenSpecimenStrParams wlen = Typed<WLenSpecimenStrParams>({"250"});
    ASSERT_TRUE(wlen.GetInitialLength(length));
    EXPECT_EQ(length, 250.0L);
}

TEST(DimensionSpecimenStrParams, NoAreaWithoutEveryDimension)
{
    long double area = -1;
    const WtSpecimenStrParams wt = Typed<WtSpecimenStrParams>({"10", ""});
    EXPECT_EQ(wt.Validate(), 2);
    EXPECT_TRUE(wt.Width.Valid);
    // Only the width parsed, and an area needs every dimension to be valid.
    EXPECT_FALSE(wt.GetArea(area));
    EXPECT_FALSE(Typed<LwhSpecimenStrParams>({"", "10", "4"}).GetArea(area));
    // 0,0009 is below the diameter limit of 0,001. Unlike the Sheet length above, this area is
    // refused once validation fails.
    EXPECT_FALSE(Typed<DiameterSpecimenStrParams>({"0,0009"}).GetArea(area));  // fails validation
    EXPECT_EQ(area, -1.0L);

    long double length = -1;
    EXPECT_FALSE(Typed<LwhSpecimenStrParams>({"100", "10", ""}).GetInitialLength(length));
    EXPECT_FALSE(Typed<WlSpecimenStrParams>({"10", "x"}).GetInitialLength(length));
    EXPECT_EQ(length, -1.0L);
}

// Calculations divide by S0 and L0: a size that is not above 0, or an area beyond the number
// range, must give no value rather than a negative, zero or infinite one.
TEST(DimensionSpecimenStrParams, NonPositiveOrOverflowingSizesGiveNoValue)
{
    long double value = -1;
    // Widths of -2 and -5 would multiply to a positive 10, so each size must be above zero on its
    // own.
    EXPECT_FALSE(Typed<WtSpecimenStrParams>({"-2", "-5"}).GetArea(value));
    EXPECT_FALSE(Typed<WtSpecimenStrParams>({"0", "5"}).GetArea(value));
    EXPECT_FALSE(Typed<WidthLengthSpecimenStrParams>({"10", "-1"}).GetArea(value));
    EXPECT_FALSE(Typed<WtlSpecimenStrParams>({"-1", "-1", "10"}).GetArea(value));
    EXPECT_FALSE(Typed<LwhSpecimenStrParams>({"-100", "-10", "4"}).GetArea(value));
    // 1e3000 × 1e3000 = 1e6000, which is beyond the range of a long double, so the product would
    // be infinite.
    EXPECT_FALSE(Typed<WtSpecimenStrParams>({"1e3000", "1e3000"}).GetArea(value));
    // π × (1e3000)² / 4 overflows in the same way.
    EXPECT_FALSE(Typed<DiameterSpecimenStrParams>({"1e3000"}).GetArea(value));
    EXPECT_FALSE(Typed<LenSpecimenStrParams>({"0"}).GetInitialLength(value));
    EXPECT_FALSE(Typed<WLenSpecimenStrParams>({"-3"}).GetInitialLength(value));
    // The Sheet length comes from its second slot, which is 0 here.
    EXPECT_FALSE(Typed<SheetSpecimenStrParams>({"1", "0"}).GetInitialLength(value));
    EXPECT_FALSE(Typed<LwhSpecimenStrParams>({"100", "10", "-4"}).GetInitialLength(value));
    EXPECT_EQ(value, -1.0L);
}

TEST(DimensionSpecimenStrParams, FormatUsesTheRecordsPrecision)
{
    WtSpecimenStrParams wt = Typed<WtSpecimenStrParams>({"12.3456", "x"});
    // Format rewrites each parsed slot with a comma and with the record's own number of decimals.
    // Wt rounds 12.3456 to 12,35, and a text that cannot be read is cleared.
    wt.Format();
    EXPECT_EQ(wt.Width.Text, "12,35");
    EXPECT_EQ(wt.Thickness.Text, "");

    SheetSpecimenStrParams sheet = Typed<SheetSpecimenStrParams>({"12.3456", "0.5"});
    sheet.Format();
    // The Sheet width keeps four decimals, so 12.3456 comes back whole, only with a comma.
    EXPECT_EQ(sheet.Width.Text, "12,3456");
    EXPECT_EQ(sheet.WLen.Text, "0,5");

    LwhSpecimenStrParams lwh = Typed<LwhSpecimenStrParams>({"100", "10.1267", "4"});
    lwh.Format();
    // 100 is written with no decimal part, while 10.1267 is rounded to two decimals.
    EXPECT_EQ(lwh.Length.Text, "100");
    EXPECT_EQ(lwh.Width.Text, "10,13");
}

TEST(DimensionSpecimenStrParams, IniRoundTripOfTheStoredRecords)
{
    const std::string section = "SpecimenParams Образец";
    // The texts include a point, a trailing zero, an empty slot and an unreadable one.
    ExpectIniRoundTrip<DiameterSpecimenStrParams>({"10.50"}, {"Diameter"}, section);
    ExpectIniRoundTrip<WidthLengthSpecimenStrParams>({"12,5", "40"}, {"Width", "Length"}, section);
    ExpectIniRoundTrip<LwhSpecimenStrParams>({"100", "", "4,0"}, {"Length", "Width", "Thickness"}, section);
    ExpectIniRoundTrip<WtSpecimenStrParams>({"10", "2.50"}, {"Width", "Thickness"}, section);
    ExpectIniRoundTrip<WlSpecimenStrParams>({"abc", "50"}, {"Width", "Length"}, section);
    ExpectIniRoundTrip<WtlSpecimenStrParams>({"10", "2", "50"}, {"Width", "Thickness", "Length"}, section);
    ExpectIniRoundTrip<LenSpecimenStrParams>({"0,002"}, {"Length"}, section);
}
