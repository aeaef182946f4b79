/*
 * Builds the enabled and visible state of each governed menu item, in a fixed order: idle-only
 * items, the two lock toggles, items needing both idle and an open lock, then build-dependent
 * ones.
 */
#include "main/Update_menu_items.h"

namespace {

// Enabled while idle.
const char* const IdleItems[] = {"miSaveAsConfig", "miTestResult", "miConfig", "miReportParams"};

// Enabled while idle with the lock open.
const char* const LockedItems[] = {
    "miDrive",          "miForce",
    "miElong",          "miStrain",
    "miDeceleration",   "miControlFromDiscrInputs",
    "miShift",          "miLoadConfig",
    "miAddNewTestType", "miSaveTestTypeParams",
    "miTestTypeConfig", "miTestTypeList",
    "miGroupByProdDate", "miWriteIdenticalTp",
};

}  // namespace

std::vector<MenuItemState> UpdateMenuItems(int runState, bool unlocked, const MenuBuildSwitches& build)
{
    const bool busy = runState != 0;
    std::vector<MenuItemState> states;
    for (const char* name : IdleItems)
        states.push_back({name, !busy, true});
    states.push_back({"miEnableConfig", !unlocked, true});
    states.push_back({"miDisableConfig", unlocked, true});
    for (const char* name : LockedItems)
        states.push_back({name, !busy && unlocked, true});
    // miShift is enabled like the other locked items but shown only in builds with work shifts.
    for (MenuItemState& s : states)
        if (s.Name == "miShift")
            s.Visible = build.WorkShifts;
    // miUnits stays enabled even during a run; only the build decides whether it shows.
    states.push_back({"miUnits", true, build.SelectableUnits});
    // Hidden in every run state and build.
    states.push_back({"miGroupByTestTypeAndSeries", true, false});
    return states;
}
