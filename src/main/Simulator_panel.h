#pragma once

class CorvelDebug;
class CorvelParams;
class TestConfig;

// The simulated unit's front panel as the main window reaches it: F12 opens it over the window's
// simulator state, and the window's handlers refresh it while it is shown.
class ISimulatorPanel {
public:
    virtual ~ISimulatorPanel() = default;
    // Takes the window's simulator and options and a copy of the unit's description, sets its
    // ADC limits and shows itself (not modal).
    virtual void Open(CorvelDebug& sim, TestConfig& config, const CorvelParams& unit) = 0;
    virtual bool IsShown() const = 0;
    // Every control from the simulator state.
    virtual void Refresh() = 0;
    // The followed encoder, the drive outputs and the second status word.
    virtual void RefreshPeriodic() = 0;
};
