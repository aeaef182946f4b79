#pragma once

// The parsed creep test settings that travel to the work thread; the work thread adds the working
// speed and the loading direction when recording begins.
struct CreepTestParams {
    int CreepQuantity = -1;
    int RiseSeconds = 0;
    long double MaxForceHold = 0;     // N
    long double MaxStrengthHold = 0;  // MPa
    int HoldSeconds = 0;
    long double ValueDev = 0;  // %
    long double MaxSpeed = 0;  // mm/min, highest speed of the hold
    bool HoldAlways = false;
    long double WorkSpeed = 0;  // mm/min, highest speed of the rise
    int Direction = 0;          // 1 up, 2 down

    // A stress target (MPa) becomes a force (N) over the cross-section area (mm²).
    void ApplySpecimenArea(long double area)
    {
        if (CreepQuantity == 1)
            MaxForceHold = area * MaxStrengthHold;
    }
};
