#pragma once

// The parsed shock-absorber load holding settings that travel to the work thread; the work thread
// adds the working speed and the loading direction when recording begins.
struct CreepComprGost17053_1TestParams {
    long double MaxForce = 0;  // N
    int MaxForceHoldTime = 60;  // s
    long double ForceDev = 2;   // %
    long double ForceHoldSpeed = 0;  // mm/min
    bool DontOffDrive = false;
    long double WorkSpeed = 0;  // mm/min
    int Direction = 0;          // 1 up, 2 down
};
