#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;
struct CreepComprGost17053_1TestParams;

// The shock-absorber load holding settings as the operator typed them: the limit load, how long
// to hold it, how far it may relax before a reload and the reload speed.
class CreepComprGost17053_1TestStrParams {
public:
    CreepComprGost17053_1TestStrParams() { Reset(); }
    void Reset();
    // True only when all four texts parsed.
    bool Parse();
    // Rewrites the texts from the valid values (reals 4 significant digits), empties the others.
    void Format();
    // 0, or the number of the first bad field.
    int Validate() const;
    // The five settings, valid or not.
    void GetParams(CreepComprGost17053_1TestParams& out) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    ExtendedParam MaxForce;        // N
    IntParam MaxForceHoldTime;     // s, 1..86399
    ExtendedParam ForceDev;        // % of MaxForce, 0..10
    ExtendedParam ForceHoldSpeed;  // mm/min
    bool DontOffDrive;             // hold at speed 0 with the drive on instead of stopping it
};
