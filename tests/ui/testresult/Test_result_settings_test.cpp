/*
 * Checks how the test result window keeps its settings in an ini file. Loading a file that has no
 * section for the window puts the chart view, column widths, template name, units flag and every
 * marker back to their defaults. Saving writes each key in a fixed order, with markers stored as
 * "1" or "0", and loading reads the same values back. A null ini object leaves the window as it
 * was, and clicking a marker switch inverts both the marker and its menu check mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

TEST(TestResultSettings, AMissingSectionGivesTheDefaults)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    TFTestResult w;
    // The fields are first moved away from their defaults, so the checks below show that
    // LoadSettings overwrote them rather than leaving them alone.
    w.chartView = 5;
    w.unitsInReport = false;
    w.markers.fill(true);
    w.templateFileName = "x";
    w.LoadSettings(&ini);
    EXPECT_EQ(w.chartView, 0);
    EXPECT_TRUE(w.unitsInReport);
    EXPECT_EQ(w.templateFileName, "");
    EXPECT_EQ(w.resultColWidths, "");
    for (bool shown : w.markers)
        EXPECT_FALSE(shown);
}

TEST(TestResultSettings, EveryKeyWrittenInOrderAndReadBack)
{
    TempDir dir;
    IniFile ini(dir.File("k.ini"));
    TFTestResult w;
    w.chartView = 7;
    w.resultColWidths = "200,300";
    w.templateFileName = "/t/a.rtf";
    w.unitsInReport = false;
    // Sets only the even-indexed markers, so the stored values alternate and a swap of two
    // neighbouring keys would show.
    for (int i = 0; i < TFTestResult::MarkerCount; i += 2)
        w.markers[i] = true;
    w.SaveSettings(&ini);
    const std::vector<std::string> keys = {
        "ChartView",         "TestResultColWidths",     "TemplateFileName",          "UnitsInReport",
        "ShowElasticRegion", "ShowModule",              "ShowOffsetYieldLimit",      "ShowYieldLimit",
        "ShowUpYieldLimit",  "ShowLowYieldLimit",       "ShowEd",                    "ShowZd",
        "ShowComprGost17053_1_5p", "ShowComprGost17053_1_100p", "ShowCalcInterval",  "ShowMaxForceList",
        "ShowMinForceList",  "ShowEqdPointsList",       "ShowSpringsGost16118Stage", "ShowMaxForce",
        "ShowBreakingPoint", "ShowAfterBreakingPoints"};
    // ReadSection returns the key names in the order they were written, so this one check pins
    // both the set of keys and the order SaveSettings uses.
    EXPECT_EQ(ini.ReadSection("TestResultForm"), keys);
    // The first marker key holds 1 and the second holds 0, matching the even-index loop above.
    EXPECT_EQ(ini.ReadString("TestResultForm", "ShowElasticRegion", ""), "1");
    EXPECT_EQ(ini.ReadString("TestResultForm", "ShowModule", ""), "0");

    TFTestResult back;
    back.LoadSettings(&ini);
    EXPECT_EQ(back.chartView, 7);
    EXPECT_EQ(back.resultColWidths, "200,300");
    EXPECT_EQ(back.templateFileName, "/t/a.rtf");
    EXPECT_FALSE(back.unitsInReport);
    EXPECT_EQ(back.markers, w.markers);
}

TEST(TestResultSettings, WithoutAnIniObjectNothingHappens)
{
    TFTestResult w;
    w.chartView = 3;
    // Both calls take nullptr and return without touching the window, so chartView keeps its 3.
    w.LoadSettings(nullptr);
    w.SaveSettings(nullptr);
    EXPECT_EQ(w.chartView, 3);
}

TEST(TestResultSettings, SwitchesInvertTheirCheckMark)
{
    TFTestResult w;
    // A new window starts with this marker unset, so the first click sets it and the second clears
    // it, and the miModule menu item follows each time.
    w.MarkerSwitchClick(TFTestResult::ShowModule);
    EXPECT_TRUE(w.markers[TFTestResult::ShowModule]);
    EXPECT_TRUE(w.Controls.Checked("miModule"));
    w.MarkerSwitchClick(TFTestResult::ShowModule);
    EXPECT_FALSE(w.Controls.Checked("miModule"));
}
