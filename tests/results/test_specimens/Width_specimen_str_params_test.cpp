/*
 * Checks the width block. Its Width text accepts comma or point decimals and is validated against
 * a lower limit. It is also formatted back from the parsed value and kept in an ini exactly as
 * typed. The last test covers the shared float, integer and extended parameter slots with their
 * parse, format and range checks.
 */
#include "results/test_specimens/Width_specimen_str_params.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

// Validate gives 0 for a width of at least 0,01 and 1 otherwise. The cases cover values below the
// limit, empty text, text with a unit, negative numbers and non-numeric text. 0,01 itself passes.
TEST(WidthSpecimenStrParams, ValidateByText)
{
    struct Case { const char* text; int code; };
    const Case cases[] = {
        {"0,01", 0}, {"0.01", 0}, {"0,011", 0}, {"12,5", 0}, {"0,0099", 1},
        {"", 1}, {"10 мм", 1}, {"-5", 1}, {"abc", 1},
    };
    for (const Case& c : cases) {
        WidthSpecimenStrParams p;
        p.Width.Text = c.text;
        p.Parse();
        EXPECT_EQ(p.Validate(), c.code) << c.text;
    }
}

TEST(WidthSpecimenStrParams, CommaAndPointGiveTheSameValue)
{
    WidthSpecimenStrParams a, b;
    a.Width.Text = "10,5";
    b.Width.Text = "10.5";
    ASSERT_TRUE(a.Parse());
    ASSERT_TRUE(b.Parse());
    EXPECT_EQ(a.Width.Value, b.Width.Value);
    EXPECT_EQ(a.Width.Value, 10.5L);
}

TEST(WidthSpecimenStrParams, FormatRewritesFromTheValue)
{
    struct Case { const char* typed; const char* formatted; };
    // Format rounds to two decimals with a comma and drops trailing zeros, so 12.3456 becomes
    // 12,35 and 100 stays 100. A failed parse gives empty text.
    const Case cases[] = {{"12.3456", "12,35"}, {"0.5", "0,5"}, {"100", "100"}, {"12.5", "12,5"}, {"x", ""}};
    for (const Case& c : cases) {
        WidthSpecimenStrParams p;
        p.Width.Text = c.typed;
        p.Parse();
        p.Format();
        EXPECT_EQ(p.Width.Text, c.formatted) << c.typed;
    }
}

// Save writes the text as typed, so 12.50 stays 12.50, and Load parses it back. A missing section
// leaves the field empty and invalid, and saving that still writes the key with empty text.
TEST(WidthSpecimenStrParams, IniKeepsTheTypedText)
{
    TempDir dir;
    IniFile ini(dir.File("a.ini"));
    WidthSpecimenStrParams p;
    p.Width.Text = "12.50";
    p.Parse();
    p.Save(ini, "SpecimenParams Лента");
    EXPECT_EQ(ini.ReadString("SpecimenParams Лента", "Width", "?"), "12.50");

    WidthSpecimenStrParams q;
    q.Load(ini, "SpecimenParams Лента");
    EXPECT_TRUE(q.Width.Valid);
    EXPECT_EQ(q.Width.Value, 12.5L);

    WidthSpecimenStrParams empty;
    empty.Load(ini, "Нет такой секции");
    EXPECT_FALSE(empty.Width.Valid);
    EXPECT_EQ(empty.Width.Text, "");
    empty.Save(ini, "Пустая");
    EXPECT_TRUE(ini.ValueExists("Пустая", "Width"));
    EXPECT_EQ(ini.ReadString("Пустая", "Width", "?"), "");
}

// FloatParam formats 3,14159 with three decimals. IntParam refuses the fraction 1,5, and
// FailsOutside(0, 20) rejects -7 but accepts the bound 20.
TEST(StrParamSlot, EveryKindParsesAndFormatsByItsRule)
{
    FloatParam f;
    f.Text = "3,14159";
    ASSERT_TRUE(f.Parse());
    f.Format();
    EXPECT_EQ(f.Text, "3,142");

    IntParam i;
    i.Text = "1,5";
    EXPECT_FALSE(i.Parse());
    i.Text = "-7";
    ASSERT_TRUE(i.Parse());
    EXPECT_EQ(i.Value, -7);
    EXPECT_TRUE(i.FailsOutside(0, 20));
    i.Text = "20";
    i.Parse();
    EXPECT_FALSE(i.FailsOutside(0, 20));

    // An empty extended field fails the lower limit unless its owner allows empty.
    ExtendedParam e;
    EXPECT_TRUE(e.FailsBelow(kLimit0001));
    EXPECT_FALSE(e.FailsBelow(kLimit0001, true));  // an owner that allows an empty field
    e.Text = " ";
    EXPECT_TRUE(e.FailsBelow(kLimit0001, true));  // blanks are not empty
}
