/*
 * Drives the main form's speed, deceleration, preset, shift and units dialogs through scripted
 * dialogs and checks what each brings back. When no callback is scripted, the dialogs change
 * nothing: the changed flags, the configuration file and the selected preset stay as they were. A
 * scripted callback edits the objects it is handed and returns true for OK or false for cancel.
 * After OK the form must raise the matching changed flags, update its own state and, for most
 * dialogs, rewrite the configuration file.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"

// The speed, deceleration and preset dialogs over copies of the window's objects.
class LaunchersTest : public MainFormTest {
protected:
    // Each test starts from the analog-drive configuration plus two presets, the second
    // (Presets=1) selected.
    LaunchersTest()
    {
        WriteConfig(std::string(AnalogDriveConfig()) +
                    "[TestConfigPresets]\r\nPresets=1\r\nPresetsCount=2\r\n"
                    "[TestConfigPresets0]\r\nName=Первая\r\n[TestConfigPresets1]\r\nName=Вторая\r\n");
        Form().LoadConfig();
        Form().Dialogs = &dialogs;
        // Loading raises flags, so clearing them here lets each test see only what its dialog
        // raises.
        Form().ChangedFlags.fill(false);
    }
    ScriptedParamPageDialogs dialogs;
};

TEST_F(LaunchersTest, CancelChangesNothing)
{
    const std::string file = ReadConfigFile();
    const int presets = Form().Presets.Presets;
    Form().ShowSpeedDialog();
    Form().ShowDecelerationDialog();
    Form().ShowTestConfigPresetsDialog();
    // A value-initialized array is all false: no area is marked changed.
    EXPECT_EQ(Form().ChangedFlags, (std::array<bool, ChangedAreaCount>{}));
    EXPECT_EQ(ReadConfigFile(), file);
    EXPECT_EQ(Form().Presets.Presets, presets);
}

TEST_F(LaunchersTest, SpeedsComeBackWithTheirFlagsAndADefaultRangeWhenNoneIsCurrent)
{
    // Empty lists come back as the dialog's result, so afterwards no speed range is current.
    dialogs.editSpeeds = [](SpeedList& speeds, SpeedRangeList& ranges) {
        speeds = SpeedList();
        ranges = SpeedRangeList();
        return true;
    };
    Form().ShowSpeedDialog();
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedList]);
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedRange]);
    EXPECT_EQ(Form().SpeedRanges.GetCurrentRange(), nullptr);
    // With no current range the form falls back to a default-constructed range, compared here by
    // name.
    EXPECT_EQ(Form().CurrentSpeedRange.Name, SpeedRange().Name);
    EXPECT_NE(ReadConfigFile().find("[SpeedRange]"), std::string::npos);
}

TEST_F(LaunchersTest, DecelerationTimesReachTheCrossheadAndTheFile)
{
    dialogs.editDeceleration = [](Deceleration&, TestConfig::FloatText& nullSpeed, TestConfig::IntText& stop) {
        nullSpeed = {"2,5", 2.5L, true};
        stop = {"300", 300};
        return true;
    };
    Form().ShowDecelerationDialog();
    EXPECT_TRUE(Form().ChangedFlags[ChangedDeceleration]);
    EXPECT_EQ(Form().TestConfig.StopTimeCycle.Value, 300);
    EXPECT_NE(ReadConfigFile().find("StopTimeCycle=300"), std::string::npos);
}

TEST_F(LaunchersTest, ThePresetSelectedBeforeIsFoundAgainByName)
{
    struct Case {
        const char* renameSelected;  // nullptr: keep
        int chooseInside;
        int expected;
    };
    // "Вторая" is selected before; the list is ordered by name: Вторая 0, Первая 1.
    for (const Case& c : {Case{nullptr, 1, 0}, Case{"Третья", 0, -1}}) {
        Form().Presets.SelectByName("Вторая");
        dialogs.editPresets = [&](TestConfigPresetsList& presets) {
            if (c.renameSelected) {
                TestConfigPresets renamed = *presets.At(0);
                renamed.Name = c.renameSelected;
                // A copy with the new name replaces the entry at index 0.
                presets.Delete(0);
                presets.Insert(renamed, false);
            }
            presets.Presets = c.chooseInside;
            return true;
        };
        Form().ShowTestConfigPresetsDialog();
        EXPECT_EQ(Form().Presets.Presets, c.expected);
        // The combo box has an empty first item before the presets, so its index is the preset
        // index plus one, or -1 when none is selected.
        EXPECT_EQ(Form().Controls.ItemIndex("cbTestConfigPresets"), c.expected < 0 ? -1 : c.expected + 1);
        EXPECT_EQ(Form().Controls.Get("cbTestConfigPresets").Items[0], "");
    }
}

TEST_F(LaunchersTest, ShiftsComeBackOnOkAndReachTheFile)
{
    const std::string file = ReadConfigFile();
    // With no callback the shift dialog changes nothing: the file is the same and the list stays
    // empty.
    Form().miShiftClick();
    EXPECT_EQ(ReadConfigFile(), file);
    EXPECT_EQ(Form().Shifts.Count(), 0);
    dialogs.editShifts = [](ShiftList& shifts) {
        Shift night;
        night.Name = "Ночная";
        night.BeginText = "22:00";
        night.EndText = "06:00";
        night.Parse();
        shifts.Insert(night);
        shifts.GroupByShift = true;
        return true;
    };
    Form().miShiftClick();
    ASSERT_EQ(Form().Shifts.Count(), 1);
    EXPECT_TRUE(Form().Shifts.GroupByShift);
    const std::string saved = ReadConfigFile();
    EXPECT_NE(saved.find("Name0=Ночная"), std::string::npos);
    EXPECT_NE(saved.find("GroupByShift=1"), std::string::npos);
}

TEST_F(LaunchersTest, UnitsComeBackOnlyOnOk)
{
    dialogs.editUnits = [](UnitsConfig& units) {
        units = {4, 6};
        return false;
    };
    Form().miUnitsClick();
    // The dialog returned false, so the form keeps its units 0 and 2 although the callback wrote 4
    // and 6.
    EXPECT_EQ(Form().Units.ForceUnit, 0);
    EXPECT_EQ(Form().Units.StrengthUnit, 2);
    dialogs.editUnits = [](UnitsConfig& units) {
        units = {4, 6};
        return true;
    };
    Form().miUnitsClick();
    EXPECT_EQ(Form().Units.ForceUnit, 4);
    EXPECT_EQ(Form().Units.StrengthUnit, 6);
}
