#pragma once
#include <cstdint>

// The outcome of one speed-code write, handed by a drive to its context after the write.
struct SpeedWriteResult {
    bool Active = false;
    int Direction = 0;
    long double Speed = 0;
    uint16_t Code = 0;
    int DriveType = -1;
    bool Ok = false;  // the register write succeeded
    int Error = 0;    // the Modbus result, or 2 when the unit description was not available
};
