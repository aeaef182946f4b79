#pragma once

// The COM-port dialog's call-back into the main window: switches the unit search on and off.
class IComPortFormOut {
public:
    // true starts the search, false stops it. Returns whether the search runs now: a start is
    // refused while the machine is busy or the shared block stays locked.
    virtual bool SetDeviceSearchMode(bool on) = 0;

protected:
    ~IComPortFormOut() = default;
};
