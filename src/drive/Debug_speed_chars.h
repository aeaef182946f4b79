#pragma once
#include "drive/Speed_char.h"
#include "link/Project_config.h"

// The speed characteristic of the simulated drive: a built-in table or a copy of the machine's
// real characteristic, whichever the simulator panel chose. It acts only in a simulation mode of
// its own copy of the service switches.
class DebugSpeedChars {
public:
    DebugSpeedChars() { LoadBuiltIn(); }

    void SetProjectConfig(const ProjectConfig& config) { projectConfig = config; }
    // In a simulation mode: the built-in table of 21 points; otherwise nothing.
    void LoadBuiltIn();
    void SetUseBuiltIn(bool use) { useBuiltIn = use; }
    const SpeedChar& GetActiveSpeedChar() const { return useBuiltIn ? builtIn : stored; }
    // In a simulation mode: keeps a copy of the real characteristic; otherwise nothing.
    void StoreSpeedChar(const SpeedChar& speedChar);

private:
    bool useBuiltIn = false;
    SpeedChar stored;
    SpeedChar builtIn;
    ProjectConfig projectConfig;
};
