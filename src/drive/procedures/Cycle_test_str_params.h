#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;

// The cyclic test settings as the operator typed them (section "CycleTestParams").
// The quantity cycled: 0 force (N), 1 displacement (mm), 2 strain.
class CycleTestStrParams {
public:
    CycleTestStrParams() { Reset(); }
    void Reset();
    // True only when all six limits parsed.
    bool Parse();
    // 0, or the number of the first bad field; with cycling off always 0. An upper limit below
    // the lower one counts as a bad upper limit (equal limits are accepted).
    int Validate() const;
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    bool fCycle;
    int CycleQuantity;
    int NumCycles;  // 1..10000
    ExtendedParam ForceMin;
    ExtendedParam ForceMax;
    ExtendedParam ElongMin;
    ExtendedParam ElongMax;
    ExtendedParam StrainMin;
    ExtendedParam StrainMax;
};
