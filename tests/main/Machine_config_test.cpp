/*
 * Tests the machine configuration dialog over a loaded configuration with two force sensors, F1
 * active. The fixture links up and marks the unit's configuration and its 100 ms period as read.
 * The tests then see which choices OK takes and when a new update period is marked for the unit.
 * They also check that the zone table is taken over even when the dialog is cancelled.
 */
#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

// Two force sensors, the upper zone, a unit of a type that allows several update periods and
// reports 100 ms; the grip length set.
class MachineConfigTest : public MainFormTest {
protected:
    MachineConfigTest()
    {
        WriteConfig("[Options]\r\nForceSensor=0\r\nForceSensorCount=2\r\nZone=0\r\nDeviceCountPeriod=100\r\n"
                    "[ForceSensor0]\r\nName=F1\r\nNominalValue=1000\r\nAdcNum=0\r\nCount=0\r\n"
                    "[ForceSensor1]\r\nName=F10\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=0\r\n");
        EXPECT_TRUE(Form().LoadConfig());
        LinkUp();
        Form().Corvel.Set(2, 19, 38);
        Form().DeviceConfigRead = Form().UpdatePeriodKnown = true;
        Form().UpdatePeriod = 100;
        Form().TestData.ClampLengthSet = true;
        Form().Dialogs = &dialogs;
        // Loading and linking raise flags; clearing them leaves only those the button raises.
        for (bool& flag : Form().ChangedFlags)
            flag = false;
    }
    // dialogs is destroyed before the base fixture's form, so the form's pointer to it is cleared
    // first.
    ~MachineConfigTest() override { Form().Dialogs = nullptr; }

    ScriptedParamPageDialogs dialogs;
};

TEST_F(MachineConfigTest, OkTakesTheChoicesAndAChangedZoneClearsTheGripLength)
{
    StringList shown;
    dialogs.editMachineConfig = [&shown](MachineConfigSetup& c) {
        shown = c.ForceSensorNames;
        c.ForceSensorName = "F10";
        // Zone 1 is looked up in the offered list rather than assumed to sit at index 1.
        c.ZoneIndex = c.Zones.IndexOf(1);
        return true;
    };
    Form().btMachineConfigSetupClick();
    EXPECT_EQ(shown, (StringList{"F1", "F10"}));
    EXPECT_EQ(Form().GetActiveForceSensorName(), "F10");
    EXPECT_EQ(Form().TestConfig.Zone, 1);
    EXPECT_FALSE(Form().TestData.ClampLengthSet);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_TRUE(Form().ChangedFlags[ChangedZeroPoints]);
    // The same zone again keeps the grip length.
    Form().TestData.ClampLengthSet = true;
    // The dialog hands back the zone it was given, which is now 1, so the zone does not change.
    dialogs.editMachineConfig = [](MachineConfigSetup&) { return true; };
    Form().btMachineConfigSetupClick();
    EXPECT_TRUE(Form().TestData.ClampLengthSet);
}

TEST_F(MachineConfigTest, ThePeriodGoesToTheDeviceOnlyWhenAllowedAndDifferent)
{
    const struct {
        int Period;
        bool Written;
        int Kept;
    } cases[] = {{200, true, 200}, {100, false, 100}, {150, false, 150}, {0, false, 150}};
    for (const auto& c : cases) {
        Form().ChangedFlags[ChangedDeviceCountPeriod] = false;
        dialogs.editMachineConfig = [&](MachineConfigSetup& setup) {
            setup.UpdatePeriod = c.Period;
            return true;
        };
        Form().btMachineConfigSetupClick();
        EXPECT_EQ(Form().ChangedFlags[ChangedDeviceCountPeriod], c.Written) << c.Period;
        // A period of 0 leaves the one in use.
        EXPECT_EQ(Form().TestConfig.DeviceCountPeriod, c.Kept) << c.Period;
    }
}

TEST_F(MachineConfigTest, TheZoneTableIsTakenOverEvenWhenTheDialogIsCancelled)
{
    dialogs.editMachineConfig = [](MachineConfigSetup& c) {
        ForceSensorZone binding;
        binding.SensorName = "F10";
        binding.Zone = 1;
        c.ForceSensorZones.Insert(binding, false);
        c.ForceSensorName = "F10";
        return false;
    };
    Form().btMachineConfigSetupClick();
    EXPECT_EQ(Form().ForceSensorZones.GetCount(), 1);
    // The sensor picked in the cancelled dialog does not apply: F1 stays active and no flag is
    // raised.
    EXPECT_EQ(Form().GetActiveForceSensorName(), "F1");
    EXPECT_FALSE(Form().ChangedFlags[ChangedForceSensor]);
}

}  // namespace
