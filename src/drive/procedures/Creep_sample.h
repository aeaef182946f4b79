#pragma once
#include <cstdint>

#include "drive/Analog_drive.h"

// One sample as the creep procedure keeps it: counter, displacement, force, and the drive's write
// outcome at the moment the sample arrived.
struct CreepSample {
    uint16_t Tick = 0;
    long double Displacement = 0;  // mm
    long double Force = 0;         // N
    AnalogDriveWriteStatus Drive;

    // Both taken at one and the same drive setting: each write status consistent (code written,
    // run coil either on or off) and the codes equal.
    bool SameDriveSetting(const CreepSample& other) const
    {
        return IsConsistent(Drive) && IsConsistent(other.Drive) && Drive.Code == other.Drive.Code;
    }

private:
    static bool IsConsistent(const AnalogDriveWriteStatus& s) { return s.RegisterOk && s.RunOnOk != s.RunOffOk; }
};
