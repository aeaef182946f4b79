#pragma once

#include "foundation/Str_param_slot.h"

class IniFile;

// The speed-test timing as the operator typed it.
class SpeedTestStrParams {
public:
    SpeedTestStrParams() { Reset(); }
    // Texts "5", "60", "120", "1" with their values.
    void Reset();
    // Parses SetupTime, MeasTimeMin, MeasTimeMax, StopTime in turn: 0 when all are integers,
    // else the 1-based number of the first that is not; it and the later values stay unchanged.
    int Parse();
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    IntParam SetupTime;
    IntParam MeasTimeMin;
    IntParam MeasTimeMax;
    IntParam StopTime;
};
