/*
 * Checks the text form of the CreepComprGost17053_1 settings. Parse reads the texts and Validate
 * names the first bad field. Save and Load keep the texts and DontOffDrive in an ini section,
 * GetParams hands the parsed values to the numeric settings, and Format rewrites the texts.
 */
#include "drive/procedures/Creep_compr_gost17053_1_test_str_params.h"

#include "drive/procedures/Creep_compr_gost17053_1_test_params.h"
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Result 1 is the force, where -1 fails. 2 is the hold time: 86399 passes, 0 and 86400 fail. 3 is
// the deviation: 0 to 10 pass, while 10,5, negative and empty fail. 4 is the holding speed, where
// 0 fails.
TEST(CreepComprGost17053_1TestStrParamsTest, ValidateReportsTheFirstBadField)
{
    struct Case { const char* force; const char* time; const char* dev; const char* speed; int result; };
    for (const Case& c : {
             Case{"5000", "60", "2", "1", 0},
             Case{"-1", "60", "2", "1", 1},
             Case{"5000", "0", "2", "1", 2},
             Case{"5000", "86399", "2", "1", 0},
             Case{"5000", "86400", "2", "1", 2},
             Case{"5000", "60", "10", "1", 0},
             Case{"5000", "60", "10,5", "1", 3},
             Case{"5000", "60", "0", "1", 0},
             Case{"5000", "60", "-0,5", "1", 3},
             Case{"5000", "60", "", "1", 3},
             Case{"5000", "60", "2", "0", 4},
         }) {
        CreepComprGost17053_1TestStrParams s;
        s.MaxForce.Text = c.force;
        s.MaxForceHoldTime.Text = c.time;
        s.ForceDev.Text = c.dev;
        s.ForceHoldSpeed.Text = c.speed;
        s.Parse();
        EXPECT_EQ(s.Validate(), c.result) << c.force << " " << c.time << " " << c.dev << " " << c.speed;
    }
}

TEST(CreepComprGost17053_1TestStrParamsTest, LoadSaveAndGetParams)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    CreepComprGost17053_1TestStrParams s;
    s.MaxForce.Text = "5000";
    s.MaxForceHoldTime.Text = "90";
    // Both "1,5" and "0.5" parse, so comma and point are both taken as decimal separators.
    s.ForceDev.Text = "1,5";
    s.ForceHoldSpeed.Text = "0.5";
    s.DontOffDrive = true;
    // DontOffDrive is saved along with the texts and comes back true.
    s.Save(ini, "CreepComprGost17053_1TestParams");

    CreepComprGost17053_1TestStrParams back;
    back.Load(ini, "CreepComprGost17053_1TestParams");
    EXPECT_TRUE(back.DontOffDrive);
    // Load keeps the text as typed; only Format rewrites it with a comma.
    EXPECT_EQ(back.ForceHoldSpeed.Text, "0.5");
    CreepComprGost17053_1TestParams p;
    back.GetParams(p);
    EXPECT_EQ(p.MaxForce, 5000);
    EXPECT_EQ(p.MaxForceHoldTime, 90);
    EXPECT_EQ(p.ForceDev, 1.5L);
    EXPECT_EQ(p.ForceHoldSpeed, 0.5L);
    EXPECT_TRUE(p.DontOffDrive);
    back.Format();
    EXPECT_EQ(back.ForceHoldSpeed.Text, "0,5");

    CreepComprGost17053_1TestStrParams empty;
    // A missing section leaves the texts empty. GetParams then yields the defaults 60 s, 2 % and
    // DontOffDrive false, and Validate stops at the force.
    empty.Load(ini, "Nothing");
    empty.GetParams(p);
    EXPECT_EQ(p.MaxForceHoldTime, 60);
    EXPECT_EQ(p.ForceDev, 2);
    EXPECT_FALSE(p.DontOffDrive);
    EXPECT_EQ(empty.Validate(), 1);
}

}  // namespace
