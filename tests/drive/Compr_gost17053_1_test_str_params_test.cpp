/*
 * Checks the text form of the ComprGost17053_1 settings. Each field keeps the typed Text plus a
 * parsed Value and a Valid flag. Parse fills the values from the texts, and Validate names the
 * first field out of range. Save and Load keep the texts in an ini section, Format writes the
 * texts back from the values, and GetParams copies the values into the numeric settings.
 */
#include "drive/procedures/Compr_gost17053_1_test_str_params.h"

#include "drive/procedures/Compr_gost17053_1_test_params.h"
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

// A fresh object has empty, invalid texts. GetParams still yields force 0 and the default counts
// 2, 10 and 60, and it leaves WorkSpeed at 3. Validate reports field 1 because a force of 0 is not
// accepted.
TEST(ComprGost17053_1TestStrParamsTest, ResetKeepsTheDefaultCountsBehindEmptyTexts)
{
    ComprGost17053_1TestStrParams s;
    ComprGost17053_1TestParams p;
    p.WorkSpeed = 3;
    s.GetParams(p);
    EXPECT_EQ(p.MaxForce, 0);
    EXPECT_EQ(p.PreloadNum, 2);
    EXPECT_EQ(p.PreloadInterval, 10);
    EXPECT_EQ(p.AfterPreloadTime, 60);
    EXPECT_EQ(p.WorkSpeed, 3);
    EXPECT_TRUE(s.PreloadNum.Text.empty());
    EXPECT_FALSE(s.PreloadNum.Valid);
    EXPECT_EQ(s.Validate(), 1);
}

// Validate returns 0 when all fields pass, otherwise 1 for the force, 2 for the preload count, 3
// for the interval and 4 for the pause. The cases show the force must be above 0 and the count
// from 0 to 10. The interval and the pause may be at most 120, and "1,5" is not taken as a pause.
TEST(ComprGost17053_1TestStrParamsTest, ValidateReportsTheFirstBadField)
{
    struct Case { const char* force; const char* num; const char* interval; const char* pause; int result; };
    for (const Case& c : {
             Case{"1000", "2", "10", "60", 0},
             Case{"0", "2", "10", "60", 1},
             Case{"", "2", "10", "60", 1},
             Case{"1000", "11", "10", "60", 2},
             Case{"1000", "0", "10", "60", 0},
             Case{"1000", "-1", "10", "60", 2},
             Case{"1000", "10", "121", "60", 3},
             Case{"1000", "10", "0", "120", 0},
             Case{"1000", "10", "0", "121", 4},
             Case{"1000", "10", "0", "1,5", 4},
         }) {
        ComprGost17053_1TestStrParams s;
        s.MaxForce.Text = c.force;
        s.PreloadNum.Text = c.num;
        s.PreloadInterval.Text = c.interval;
        s.AfterPreloadTime.Text = c.pause;
        s.Parse();
        EXPECT_EQ(s.Validate(), c.result) << c.force << " " << c.num << " " << c.interval << " " << c.pause;
    }
}

TEST(ComprGost17053_1TestStrParamsTest, LoadSaveAndFormat)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    ComprGost17053_1TestStrParams s;
    s.MaxForce.Text = "1234,5678";
    s.PreloadNum.Text = "03";
    s.PreloadInterval.Text = "x";
    s.AfterPreloadTime.Text = "45";
    // Parse reports false because "x" does not parse as the interval.
    EXPECT_FALSE(s.Parse());
    // Save writes the texts as typed, the invalid one included, so Load gets "x" back with its
    // value left at the default 10, while "03" parses to 3.
    s.Save(ini, "ComprGost17053_1TestParams");

    ComprGost17053_1TestStrParams back;
    back.Load(ini, "ComprGost17053_1TestParams");
    EXPECT_EQ(back.MaxForce.Text, "1234,5678");
    EXPECT_EQ(back.PreloadInterval.Text, "x");
    EXPECT_EQ(back.PreloadInterval.Value, 10);
    EXPECT_EQ(back.PreloadNum.Value, 3);
    // Format rebuilds each text from its value. The force is rounded to a whole number (1234,5678
    // gives 1235), leading zeros go, and the invalid interval becomes empty.
    back.Format();
    EXPECT_EQ(back.MaxForce.Text, "1235");
    EXPECT_EQ(back.PreloadNum.Text, "3");
    EXPECT_EQ(back.PreloadInterval.Text, "");
    EXPECT_EQ(back.AfterPreloadTime.Text, "45");
}

}  // namespace
