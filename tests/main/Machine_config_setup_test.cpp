/*
 * Tests the machine configuration button of the main form. The form fills a MachineConfigSetup
 * with its force sensor names, the active sensor, the current speed range, the zone and the update
 * period. The scripted dialog checks and edits that setup, and on OK the form takes the choices
 * back and raises changed flags. A cancel leaves the zone and grip length alone but still takes
 * over zone bindings added in the dialog. A new update period is marked for writing to the unit
 * only in some cases.
 */
#include <gtest/gtest.h>

#include "Main_form_fixture.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

class MachineConfigSetupTest : public MainFormTest {
protected:
    // Attaches the scripted dialogs each time the form is reached, so the fixture needs no
    // constructor.
    TFMainKestrovaleMorvane& Logic()
    {
        Form().Dialogs = &dialogs;
        return Form();
    }
    void AddForceSensor(const std::string& name)
    {
        ForceSensor sensor;
        sensor.Name = name;
        Logic().ForceSensors.Insert(sensor);
    }
    ScriptedParamPageDialogs dialogs;
};

}  // namespace

TEST_F(MachineConfigSetupTest, HandsOverTheChoicesAndTakesThemBack)
{
    AddForceSensor("10 кН");
    AddForceSensor("50 кН");
    Logic().ForceSensors.SelectByName("10 кН");
    Logic().SpeedRanges.Add(SpeedRange{"Быстрый", 1, 1, false, "", true, 100});
    Logic().SpeedRanges.Add(SpeedRange{"Медленный", 1, 1, false, "", true, 10});
    Logic().SpeedRanges.SetCurrent("Быстрый");
    Logic().Enabled.ZoneList.SetDefault();
    Logic().TestConfig.Zone = 0;
    Logic().TestConfig.DeviceCountPeriod = 100;
    Logic().TestData.ClampLengthSet = true;
    // Cleared after the setup calls so the checks below see only the flags the button raises.
    Logic().ChangedFlags = {};
    dialogs.editMachineConfig = [](MachineConfigSetup& setup) {
        EXPECT_EQ(setup.ForceSensorNames.Items(), (std::vector<std::string>{"10 кН", "50 кН"}));
        EXPECT_EQ(setup.ForceSensorName, "10 кН");
        EXPECT_EQ(setup.SpeedRangeName, "Быстрый");
        EXPECT_EQ(setup.ZoneIndex, 0);
        EXPECT_EQ(setup.UpdatePeriod, 100);
        setup.ForceSensorName = "50 кН";
        setup.SpeedRangeName = "Медленный";
        setup.ZoneIndex = 1;
        setup.UpdatePeriod = 200;
        return true;
    };
    Logic().btMachineConfigSetupClick();
    // Index 1 is the second sensor, 50 кН, in the order the dialog was shown.
    EXPECT_EQ(Logic().ForceSensors.GetActiveIndex(), 1);
    EXPECT_EQ(Logic().SpeedRanges.GetCurrentName(), "Медленный");
    EXPECT_EQ(Logic().CurrentSpeedRange.Name, "Медленный");
    EXPECT_EQ(Logic().TestConfig.Zone, 1);
    // Zone 0 changed to 1 in the dialog, which is why the grip length is cleared.
    EXPECT_FALSE(Logic().TestData.ClampLengthSet);  // another zone: the grip length is set anew
    EXPECT_EQ(Logic().TestConfig.DeviceCountPeriod, 200);
    for (ChangedArea area : {ChangedSpeedRange, ChangedForceSensor, ChangedStrain, ChangedAdcSensor,
                             ChangedTableStrainSensor, ChangedZeroPoints})
        EXPECT_TRUE(Logic().ChangedFlags[area]) << area;
    EXPECT_FALSE(Logic().ChangedFlags[ChangedDeviceCountPeriod]);  // the unit's configuration is not read
}

TEST_F(MachineConfigSetupTest, ZoneBindingsStayAfterACancel)
{
    Logic().TestConfig.Zone = 0;
    Logic().TestData.ClampLengthSet = true;
    dialogs.editMachineConfig = [](MachineConfigSetup& setup) {
        setup.ForceSensorZones.Insert({"10 кН", 1}, false);
        setup.ZoneIndex = 1;
        return false;
    };
    Logic().btMachineConfigSetupClick();
    // The binding added in the cancelled dialog stays, while its zone choice does not.
    EXPECT_EQ(Logic().ForceSensorZones.GetCount(), 1);
    EXPECT_EQ(Logic().TestConfig.Zone, 0);
    EXPECT_TRUE(Logic().TestData.ClampLengthSet);
}

TEST_F(MachineConfigSetupTest, ASupportedNewPeriodIsWrittenToTheUnit)
{
    struct Case {
        int chosen;
        bool write;
    };
    // The unit reports 100 here: 200 differs and is marked for writing, 100 equals it, and 30 is
    // not marked either.
    for (const Case& c : {Case{200, true}, Case{100, false}, Case{30, false}}) {
        // Reset each round: the unit's configuration counts as read, with a period of 100.
        Logic().DeviceConfigRead = true;
        Logic().UpdatePeriod = 100;
        Logic().ChangedFlags = {};
        dialogs.editMachineConfig = [&](MachineConfigSetup& setup) {
            setup.UpdatePeriod = c.chosen;
            return true;
        };
        Logic().btMachineConfigSetupClick();
        EXPECT_EQ(Logic().ChangedFlags[ChangedDeviceCountPeriod], c.write) << c.chosen;
    }
}
