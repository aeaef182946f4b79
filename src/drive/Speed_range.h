#pragma once
#include <string>

// One named speed range of the machine: factors for the listed speeds and the characteristic lookup,
// an optional speed list of its own and an optional largest speed.
struct SpeedRange {
    std::string Name;
    long double RangeK = 0;        // factor applied to the machine's speed list
    long double SpeedK = 0;        // divisor applied to a speed before the characteristic lookup
    bool UseOwnSpeedList = false;
    std::string SpeedList;         // own list as text, speeds separated by ';'
    bool MaxSpeedOn = false;
    long double MaxSpeed = 0;      // mm/min

    bool IsValid() const;
};
