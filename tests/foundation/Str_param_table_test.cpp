/*
 * Tests table-driven records: a record type derives from StoredStrParamRecord and exposes a
 * constexpr StrParamTable built from StrParamField entries, each binding a member to an ini key
 * and a default or a rule. The table drives Parse, Format, Validate, Reset, Save and Load over the
 * fields in declaration order. Validate returns 0 when every checked field passes; otherwise it
 * returns the 1-based position, counted among checked fields only, of the first field that fails.
 * A field with a null key is left out of saving.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Ini_file.h"
#include "foundation/Str_param_record.h"
#include "support/Temp_dir.h"

namespace {

// A record with one field of every sort the table knows.
struct Sample : StoredStrParamRecord<Sample> {
    static const StrParamTable<Sample>& Table();

    // Declared as 7, so a record Reset, which restores declared values, can be told apart from the
    // table's default of -1.
    int32_t Choice = 7;
    ExtendedParam Length;     // at least 1
    ExtendedParam Force;      // above 0
    FloatParam Percent;       // 0..100
    IntParam Count;           // at least 2, empty passes
    ExtendedParam Factor;     // 0..1, blanks pass
    ExtendedParam Side;       // at least 0.01, empty passes when the owner allows
    ExtendedParam Note;       // not checked, not stored
    ExtendedParam Area;       // own formatter
    std::string Title;
    bool Flag = false;
};

// Formatter for Area: values above 40 print as big and the rest as small, so its output cannot be
// mistaken for the default number format.
std::string Size(long double v) { return v > 40 ? "big" : "small"; }

// Each entry gives a member pointer, an ini key (nullptr for Note, which is never stored) and then
// a default or a rule. Force's extra 6 is its format precision, as its 10,125 surviving Format
// shows.
constexpr StrParamField<Sample> kFields[] = {
    {&Sample::Choice, "Choice", -1},
    {&Sample::Length, "Length", AtLeast(1)},
    {&Sample::Force, "Force", Above(0), 6, 3},
    {&Sample::Percent, "Percent", Within(0, 100)},
    StrParamField<Sample>(&Sample::Count, "Count", AtLeast(2).OrEmpty()).WithDefaultText("5"),
    {&Sample::Factor, "Factor", Within(0, 1).OrBlank()},
    {&Sample::Side, "Side", AtLeast(0.01).OrEmptyWhenAllowed()},
    {&Sample::Note, nullptr, NotChecked()},
    StrParamField<Sample>(&Sample::Area, "Area", AnyNumber()).WithFormat(&Size),
    {&Sample::Title, "Title"},
    {&Sample::Flag, "Flag", true},
};
constexpr StrParamTable<Sample> kTable(kFields);

const StrParamTable<Sample>& Sample::Table() { return kTable; }

// Fills the six checked slots, gives Area a valid 1 so it never fails, and parses, so Valid and
// Value match the typed texts before validation.
Sample Typed(const char* length, const char* force, const char* percent, const char* count, const char* factor,
             const char* side)
{
    Sample s;
    s.Length.Text = length;
    s.Force.Text = force;
    s.Percent.Text = percent;
    s.Count.Text = count;
    s.Factor.Text = factor;
    s.Side.Text = side;
    s.Area.Text = "1";
    s.Parse();
    return s;
}

}  // namespace

TEST(StrParamTable, ValidateWalksCheckedFieldsInOrderWithTheirRules)
{
    struct Case {
        const char* texts[6];
        bool emptyAllowed;
        int code;
    };
    // Each case changes one slot from a passing set, and the expected code is that slot's checked
    // position. Decimal commas parse, and the IntParam Count rejects 2,5. OrEmpty passes only
    // empty text, OrBlank also passes spaces, and OrEmptyWhenAllowed passes empty text only when
    // the second argument is true.
    const Case cases[] = {
        {{"1", "0,5", "100", "2", "1", "0,02"}, false, 0},  // the integral bounds themselves pass
        {{"0,99", "0,5", "50", "2", "0", "1"}, false, 1},
        {{"", "0,5", "50", "2", "0", "1"}, false, 1},
        {{"5", "0", "50", "2", "0", "1"}, false, 2},        // above: the limit fails
        {{"5", "-1", "50", "2", "0", "1"}, false, 2},
        {{"5", "1", "100,5", "2", "0", "1"}, false, 3},
        {{"5", "1", "-0,1", "2", "0", "1"}, false, 3},
        {{"5", "1", "50", "", "0", "1"}, false, 0},         // empty passes
        {{"5", "1", "50", " ", "0", "1"}, false, 4},        // blanks are not empty
        {{"5", "1", "50", "1", "0", "1"}, false, 4},
        {{"5", "1", "50", "2,5", "0", "1"}, false, 4},      // integer slot: no decimals
        {{"5", "1", "50", "2", "   ", "1"}, false, 0},      // blanks pass
        {{"5", "1", "50", "2", "1,01", "1"}, false, 5},
        {{"5", "1", "50", "2", "x", "1"}, false, 5},
        {{"5", "1", "50", "2", "0", ""}, false, 6},
        {{"5", "1", "50", "2", "0", ""}, true, 0},          // owner allows empty fields
        {{"5", "1", "50", "2", "0", " "}, true, 6},
        {{"5", "1", "50", "2", "0", "0,009"}, true, 6},
    };
    for (const Case& c : cases) {
        const Sample s = Typed(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], c.texts[5]);
        EXPECT_EQ(kTable.Validate(s, c.emptyAllowed), c.code)
            << c.texts[0] << "|" << c.texts[1] << "|" << c.texts[2] << "|" << c.texts[3] << "|" << c.texts[4]
            << "|" << c.texts[5] << " empty " << c.emptyAllowed;
    }
    // Seven checked fields: the six typed slots plus Area. Choice, Note, Title and Flag carry no
    // check.
    EXPECT_EQ(kTable.CheckedCount(), 7);
    EXPECT_EQ(Typed("5", "1", "50", "2", "0", "1").Validate(), 0);
}

TEST(StrParamTable, ParseTriesEverySlotAndFormatRewritesThem)
{
    // Length accepts a decimal point as well as a comma. Force fails to parse and Count is empty,
    // so Parse returns false, yet every other slot is still parsed.
    Sample s = Typed("12.5", "bad", "33,33333", "", "0,5", "10,125");
    s.Note.Text = "3";
    s.Area.Text = "42,7";
    EXPECT_FALSE(s.Parse());
    EXPECT_TRUE(s.Length.Valid);
    EXPECT_EQ(s.Length.Value, 12.5L);
    EXPECT_FALSE(s.Force.Valid);
    EXPECT_TRUE(s.Percent.Valid);
    EXPECT_FALSE(s.Count.Valid);
    EXPECT_TRUE(s.Note.Valid);

    // Format rewrites valid slots in comma-decimal form and empties invalid ones. Percent 33,33333
    // becomes 33,33 at the default four significant digits.
    s.Format();
    EXPECT_EQ(s.Length.Text, "12,5");
    EXPECT_EQ(s.Force.Text, "");
    EXPECT_EQ(s.Percent.Text, "33,33");
    EXPECT_EQ(s.Count.Text, "");
    EXPECT_EQ(s.Side.Text, "10,13");  // 4 significant digits
    EXPECT_EQ(s.Area.Text, "big");     // the field's own formatter

    // Force keeps 10,125, which four significant digits would have rounded.
    Sample wide = Typed("1", "10,125", "1", "2", "1", "1");
    wide.Format();
    EXPECT_EQ(wide.Force.Text, "10,125");  // precision 6
}

TEST(StrParamTable, ResetRestoresDeclaredValuesAndTheTableResetItsDefaults)
{
    Sample s = Typed("1", "1", "1", "2", "1", "1");
    s.Title = "x";
    s.Choice = 3;
    s.Flag = true;
    // A record Reset clears the parameter slots and the strings, and puts plain members back to
    // their initial values.
    s.Reset();
    EXPECT_FALSE(s.Length.Valid);
    EXPECT_EQ(s.Length.Text, "");
    EXPECT_EQ(s.Length.Value, 0);
    EXPECT_EQ(s.Title, "");
    EXPECT_EQ(s.Choice, 7);  // as declared
    EXPECT_FALSE(s.Flag);

    s = Typed("1", "1", "1", "2", "1", "1");
    // The table's Reset writes each field's table default instead: Choice -1 and Flag true.
    kTable.Reset(s);
    EXPECT_FALSE(s.Force.Valid);
    EXPECT_EQ(s.Force.Text, "");
    EXPECT_EQ(s.Choice, -1);  // the table's default
    EXPECT_TRUE(s.Flag);
}

TEST(StrParamTable, SaveWritesKeysInTableOrderAndLoadReadsThemBack)
{
    TempDir dir;
    const std::string file = dir.File("t.ini");
    // Side holds text that does not parse, to show that Save stores texts unchanged and Load keeps
    // invalid text with Valid false.
    Sample s = Typed("12.50", "1", "50", "", "0,5", "abc");
    s.Note.Text = "9";
    s.Title = "Образец";
    s.Choice = 2;
    s.Flag = false;
    {
        IniFile ini(file);
        s.Save(ini, "Раздел");
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(file);
    // Keys follow table order, Note has no key, and texts are written as typed rather than
    // reformatted.
    EXPECT_EQ(ini.ReadSection("Раздел"), (std::vector<std::string>{"Choice", "Length", "Force", "Percent", "Count",
                                                                    "Factor", "Side", "Area", "Title", "Flag"}));
    EXPECT_EQ(ini.ReadString("Раздел", "Length", "?"), "12.50");  // as typed

    Sample loaded;
    loaded.Load(ini, "Раздел");
    EXPECT_EQ(loaded.Length.Text, "12.50");
    EXPECT_TRUE(loaded.Length.Valid);
    EXPECT_EQ(loaded.Length.Value, 12.5L);
    EXPECT_EQ(loaded.Side.Text, "abc");
    EXPECT_FALSE(loaded.Side.Valid);
    EXPECT_EQ(loaded.Note.Text, "");  // not stored
    EXPECT_EQ(loaded.Title, "Образец");
    EXPECT_EQ(loaded.Choice, 2);
    EXPECT_FALSE(loaded.Flag);

    // Loading a missing section applies the table defaults: slots come back empty and invalid,
    // except Count, whose default text 5 parses into a valid value.
    loaded.Load(ini, "Нет");
    EXPECT_FALSE(loaded.Length.Valid);
    EXPECT_EQ(loaded.Length.Text, "");
    EXPECT_EQ(loaded.Count.Text, "5");  // its own default
    EXPECT_TRUE(loaded.Count.Valid);
    EXPECT_EQ(loaded.Choice, -1);
    EXPECT_TRUE(loaded.Flag);
}

TEST(StrParamRule, ADoubleLimitLiesAboveItsDecimalALongDoubleLimitOnIt)
{
    // Builds a parsed slot from the text and asks the rule whether it fails, with empty fields not
    // allowed.
    const auto fails = [](const StrParamRule& rule, const char* text) {
        ExtendedParam slot;
        slot.Text = text;
        slot.Parse();
        return rule.Fails(slot.Valid, slot.Text, slot.Value, false);
    };
    // The double 0.001 widened to long double lies above the long double parsed from 0,001, so the
    // double limit rejects 0,001 while the long double limit accepts it.
    EXPECT_TRUE(fails(AtLeast(0.001), "0,001"));
    EXPECT_FALSE(fails(AtLeast(0.001L), "0,001"));
    EXPECT_FALSE(fails(AtLeast(0.001L), "0.001"));
    EXPECT_TRUE(fails(AtLeast(0.001L), "0,0009999"));
    EXPECT_FALSE(fails(AtLeast(0.001), "0,0010001"));
    EXPECT_TRUE(fails(Above(0.001L), "0,001"));
    EXPECT_FALSE(fails(Within(0, 1), "1"));
    EXPECT_TRUE(fails(Within(0, 1), "1,0000001"));
    EXPECT_FALSE(fails(NotChecked(), "x"));
}

namespace {

// A checked choice and a slot checked only while a switch is on.
struct Switched : StoredStrParamRecord<Switched> {
    static const StrParamTable<Switched>& Table();

    IntParam Count;       // 0..20
    int32_t Method = -1;  // 0..2
    bool Chord = false;
    FloatParam Point;     // at least 0, only for the chord
    FloatParam Last;      // 0..10
};

// Method is a plain int32 with a default and a rule, so an integer choice can be checked. Point is
// checked only while Chord is true.
constexpr StrParamField<Switched> kSwitchedFields[] = {
    {&Switched::Count, "Count", Within(0, 20)},
    {&Switched::Method, "Method", -1, Within(0, 2)},
    {&Switched::Chord, "Chord", false},
    StrParamField<Switched>(&Switched::Point, "Point", AtLeast(0)).OnlyWhen(&Switched::Chord, true),
    {&Switched::Last, "Last", Within(0, 10)},
};
constexpr StrParamTable<Switched> kSwitchedTable(kSwitchedFields);

const StrParamTable<Switched>& Switched::Table() { return kSwitchedTable; }

}  // namespace

TEST(StrParamTable, ACheckedChoiceAndASwitchedSlotKeepTheirNumbers)
{
    struct Case {
        int method;
        bool chord;
        const char* point;
        const char* last;
        int code;
    };
    // Method -1 or 3 fails as field 2. With Chord on, an empty or negative Point fails as field 3,
    // while with Chord off Point is ignored. Last 10,5 fails as field 4.
    const Case cases[] = {
        {0, false, "", "10", 0},  {2, true, "0", "0", 0},   {-1, false, "", "5", 2}, {3, false, "", "5", 2},
        {1, true, "", "5", 3},    {1, true, "-1", "5", 3},  {1, false, "-1", "5", 0}, {1, false, "", "10,5", 4},
    };
    for (const Case& c : cases) {
        Switched s;
        s.Count.Text = "0";
        s.Method = c.method;
        s.Chord = c.chord;
        s.Point.Text = c.point;
        s.Last.Text = c.last;
        s.Parse();
        EXPECT_EQ(s.Validate(), c.code) << c.method << " " << c.chord << " [" << c.point << "] [" << c.last << "]";
    }
    // Chord has no rule, so only Count, Method, Point and Last are counted.
    EXPECT_EQ(kSwitchedTable.CheckedCount(), 4);

    // The choice is stored as an integer and comes back, -1 when its key is missing.
    TempDir dir;
    IniFile ini(dir.File("a.ini"));
    Switched s;
    s.Method = 2;
    s.Save(ini, "S");
    EXPECT_EQ(ini.ReadString("S", "Method", ""), "2");
    Switched loaded;
    loaded.Load(ini, "S");
    EXPECT_EQ(loaded.Method, 2);
    loaded.Load(ini, "Нет");
    EXPECT_EQ(loaded.Method, -1);
}
