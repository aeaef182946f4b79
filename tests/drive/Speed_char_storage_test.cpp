/*
 * Tests of the ini storage and grid columns of SpeedChar, which holds speed points keyed by codes
 * relative to a zero-speed code. They also cover SpeedCharCodeList, an ordered list of unique
 * relative codes. SpeedChar reads its drive type from the section, which sets the zero-speed code
 * and code limits, while the code list keeps the type given at construction. Both read Count
 * entries, keep those that parse and return false when any were dropped.
 */
#include "drive/Speed_char.h"
#include "drive/Speed_char_code_list.h"

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(SpeedCharStorageTest, LoadReadsTheTypeZeroCodeAndPoints)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    const char* s = "SpeedChar";
    ini.WriteInteger(s, "DriveType", 1);
    ini.WriteInteger(s, "Count", 5);
    // Only the first two entries become points: "abc" is not a code, the second code 100 is a
    // duplicate, and the empty speed does not parse. Both "5,5" and "-5.5" are read.
    const char* texts[][2] = {{"100", "5,5"}, {"-100", "-5.5"}, {"abc", "1"}, {"100", "9"}, {"7", ""}};
    for (int i = 0; i < 5; ++i) {
        ini.WriteString(s, "Code" + std::to_string(i), texts[i][0]);
        ini.WriteString(s, "Speed" + std::to_string(i), texts[i][1]);
    }
    SpeedChar ch;
    // This point is dropped by Load, which starts from an empty table.
    ch.AddPoint(1, 1);
    EXPECT_FALSE(ch.Load(ini, s));
    EXPECT_EQ(ch.GetDriveType(), 1);
    // Without a NullSpeedCode key, drive type 1 gives zero-speed code 6000 and top code 12000.
    EXPECT_EQ(ch.GetNullSpeedCode(), 6000);
    EXPECT_EQ(ch.GetMaxAbsCode(), 12000);
    ASSERT_EQ(ch.PointCount(), 2);
    EXPECT_EQ(ch.CodeAt(0), -100);
    EXPECT_EQ(ch.SpeedAt(0), -5.5L);
    EXPECT_EQ(ch.SpeedAt(1), 5.5L);

    ini.WriteInteger(s, "NullSpeedCode", 5990);
    ini.WriteInteger(s, "Count", 2);
    // Count 2 now matches two entries that both parse, so Load succeeds.
    EXPECT_TRUE(ch.Load(ini, s));
    EXPECT_EQ(ch.GetNullSpeedCode(), 5990);
}

TEST(SpeedCharStorageTest, LoadReadsAtMostOneHundredPoints)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ini.WriteInteger("SpeedChar", "Count", 500);
    for (int i = 0; i < 120; ++i) {
        ini.WriteInteger("SpeedChar", "Code" + std::to_string(i), i);
        ini.WriteString("SpeedChar", "Speed" + std::to_string(i), std::to_string(i));
    }
    SpeedChar ch;
    EXPECT_TRUE(ch.Load(ini, "SpeedChar"));  // the missing keys 120..499 are never asked for
    EXPECT_EQ(ch.PointCount(), 100);
    EXPECT_EQ(ch.CodeAt(99), 99);
}

TEST(SpeedCharStorageTest, SaveWritesRelativeCodesAndSpeeds)
{
    // Drive type 3 is used, and InsertPoint takes the full point: code, speed, displacement and
    // time.
    SpeedChar ch(3);
    ch.SetNullSpeedCode(30010);
    ch.InsertPoint(SpeedCharPoint{-40, -12.345678912L, 4, 5});
    ch.AddPoint(40, 0.5L);
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    ch.Save(ini, "SpeedChar");
    // Codes stay relative to 30010, and speeds are written with six decimals and a comma, so
    // -12.345678912 becomes "-12,345679".
    EXPECT_EQ(ini.ReadSectionValues("SpeedChar"),
              (Lines{"DriveType=3", "NullSpeedCode=30010", "Count=2", "Code0=-40", "Speed0=-12,345679", "Code1=40",
                     "Speed1=0,5"}));
    SpeedChar back;
    EXPECT_TRUE(back.Load(ini, "SpeedChar"));
    EXPECT_EQ(back.GetDriveType(), 3);
    EXPECT_EQ(back.GetNullSpeedCode(), 30010);
    EXPECT_EQ(back.CodeAt(1), 40);
}

TEST(SpeedCharStorageTest, GridColumns)
{
    SpeedChar ch;
    ch.InsertPoint(SpeedCharPoint{-5, -1.234L, 0.5L, 2.25L});
    ch.InsertPoint(SpeedCharPoint{7, 10, 12.3456L, 60});
    StringList column{"old"};
    // With true the column starts with its title and unit rows. The old content is replaced.
    ch.CodesToColumn(column, true);
    EXPECT_EQ(column.Items(), (Lines{"Код ЦАП", "", "-5", "7"}));
    ch.SpeedsToColumn(column, true);
    // Speeds get two decimals, displacements three and times one.
    EXPECT_EQ(column.Items(), (Lines{"Скорость", "мм/мин", "-1,23", "10,00"}));
    ch.DisplacementsToColumn(column, true);
    EXPECT_EQ(column.Items(), (Lines{"Перемещение", "мм", "0,500", "12,346"}));
    ch.TimesToColumn(column, false);
    EXPECT_EQ(column.Items(), (Lines{"2,3", "60,0"}));
}

TEST(SpeedCharCodeListTest, CodesKeepTheirOrderWithoutDuplicates)
{
    SpeedCharCodeList list(1);
    EXPECT_TRUE(list.AddCode(10));
    EXPECT_TRUE(list.AddCode(-7000));
    EXPECT_FALSE(list.AddCode(10));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.CodeAt(1), -7000);
    EXPECT_EQ(list.CodeAt(2), 0);
    // Relative codes add the zero-speed code 6000: 10 gives 6010, while -7000 gives -1000. That is
    // below the lower limit 0, so it reads as 0 and is out of range.
    EXPECT_EQ(list.AbsCodeAt(0), 6010);
    EXPECT_EQ(list.AbsCodeAt(1), 0);
    EXPECT_TRUE(list.IsCodeInRangeAt(0));
    EXPECT_FALSE(list.IsCodeInRangeAt(1));
    // Reset clears the codes but keeps the drive type.
    list.Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetDriveType(), 1);
}

TEST(SpeedCharCodeListTest, LoadAndSave)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    const char* s = "DigitalSpeedCharCodeList";
    ini.WriteInteger(s, "DriveType", 3);
    ini.WriteInteger(s, "Count", 4);
    ini.WriteString(s, "Code0", "10");
    ini.WriteString(s, "Code1", "20");
    ini.WriteString(s, "Code2", "10");
    // Code2 repeats 10 and "1,5" is not an integer, so two codes are kept and Load returns false.
    ini.WriteString(s, "Code3", "1,5");
    SpeedCharCodeList list(1);
    EXPECT_FALSE(list.Load(ini, s));
    EXPECT_EQ(list.GetDriveType(), 1);
    EXPECT_EQ(list.GetNullSpeedCode(), 6000);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.CodeAt(0), 10);
    EXPECT_EQ(list.CodeAt(1), 20);

    list.SetNullSpeedCode(6005);
    list.Save(ini, "Saved");
    // Save writes the zero-speed code and the absolute limits but no DriveType, and Load reads the
    // zero-speed code back.
    EXPECT_EQ(ini.ReadSectionValues("Saved"), (Lines{"NullSpeedCode=6005", "MinAbsCode=0", "MaxAbsCode=12000",
                                                      "Count=2", "Code0=10", "Code1=20"}));
    SpeedCharCodeList back(1);
    EXPECT_TRUE(back.Load(ini, "Saved"));
    EXPECT_EQ(back.GetNullSpeedCode(), 6005);
    EXPECT_EQ(back.Count(), 2);
}

} // namespace
