#pragma once
#include "drive/Speed_char.h"
#include "link/Project_config.h"

// The drive speed characteristic of the simulated drive: a built-in table from speed code to
// crosshead speed, or a copy of the machine's real characteristic, as the simulator panel selects.
// Outside the service mode it neither fills nor stores anything.
class DebugSpeedChars {
public:
    // Built-in flag off, both characteristics empty, debug switches off; then LoadBuiltIn.
    DebugSpeedChars();

    // The debug switches decide whether the object acts at all.
    void SetProjectConfig(const ProjectConfig& config) { projectConfig = config; }
    // In the service mode only: the built-in table of 21 points.
    void LoadBuiltIn();
    void SetUseBuiltIn(bool use) { useBuiltIn = use; }
    bool GetUseBuiltIn() const { return useBuiltIn; }
    const SpeedChar& GetActiveSpeedChar() const { return useBuiltIn ? builtIn : stored; }
    // In the service mode only: a copy of the machine's characteristic, its header values and points.
    void StoreSpeedChar(const SpeedChar& speedChar);

private:
    bool useBuiltIn = false;
    SpeedChar stored;
    SpeedChar builtIn;
    ProjectConfig projectConfig;
};
