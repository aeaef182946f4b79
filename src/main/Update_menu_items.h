#pragma once
#include <string>
#include <vector>

#include "foundation/Const.h"

// The build switches that decide which items of the main menu exist.
struct MenuBuildSwitches {
    bool WorkShifts = BuildHasWorkShifts();
    bool SelectableUnits = BuildHasSelectableUnits();
};

// One item's state: enabled, and, for the items the build decides, visible.
struct MenuItemState {
    std::string Name;
    bool Enabled = true;
    bool Visible = true;
};

// The states of the main menu's governed items from the run state (0 idle), the settings lock
// and the build switches. Items whose window the program does not have yet stay disabled.
std::vector<MenuItemState> UpdateMenuItems(int runState, bool unlocked, const MenuBuildSwitches& build = {});

// The code that opens the settings lock.
inline constexpr const char* SettingsAccessCode = "318";
