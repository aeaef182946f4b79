/*
 * Opens the dialogs for speeds, deceleration and test presets. Each dialog edits copies, so a
 * cancel or a missing Dialogs leaves the form unchanged. After OK the copies replace the form's
 * values and dependent displays are refreshed; the speed and deceleration dialogs also save the
 * configuration.
 */
#include <string>

#include "main/Main_form.h"
#include "main/Test_config_presets_box.h"

void TFMainKestrovaleMorvane::ShowSpeedDialog()
{
    SpeedList speeds = WorkSpeedList;
    SpeedRangeList ranges = SpeedRanges;
    if (!Dialogs || !Dialogs->EditSpeeds(speeds, ranges))
        return;
    WorkSpeedList = speeds;
    SpeedRanges = ranges;
    const SpeedRange* range = SpeedRanges.GetCurrentRange();
    // Without a current range, a default SpeedRange becomes the current one.
    CurrentSpeedRange = range ? *range : SpeedRange();
    ChangedFlags[ChangedSpeedList] = true;
    ChangedFlags[ChangedSpeedRange] = true;
    FillSpeedLists();
    ShowMachineConfigInfo();
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::ShowDecelerationDialog()
{
    ::Deceleration points = Deceleration;
    ::TestConfig::FloatText nullSpeedTime = TestConfig.NullSpeedTimeForStop;
    ::TestConfig::IntText stopTime = TestConfig.StopTimeCycle;
    if (!Dialogs || !Dialogs->EditDeceleration(points, nullSpeedTime, stopTime))
        return;
    Deceleration = points;
    TestConfig.NullSpeedTimeForStop = nullSpeedTime;
    TestConfig.StopTimeCycle = stopTime;
    // The traverse takes the new stop delay at once, not only after a restart.
    Traverse.SetStopDelay(TestConfig.NullSpeedTimeForStop.Value);
    ChangedFlags[ChangedDeceleration] = true;
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::ShowTestConfigPresetsDialog()
{
    // The presets are passed with the force sensors and enabled zones so the dialog can offer
    // them.
    TestConfigPresetsList presets = Presets;
    if (!Dialogs || !Dialogs->EditTestConfigPresets(presets, ForceSensors, Enabled.ZoneList))
        return;
    // The window keeps its own choice: the preset it had is found again by its name.
    const TestConfigPresets* before = Presets.Selected();
    const std::string name = before ? before->Name : std::string();
    Presets = presets;
    // If the old selection's name is gone, SelectByName decides what stays selected.
    Presets.SelectByName(name);
    ShowTestConfigPresets(Presets, Controls);
}
