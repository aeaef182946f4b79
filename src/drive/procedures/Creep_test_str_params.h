#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;
class UserTestTypeList;
struct CreepTestParams;

// The creep test settings as the operator typed them: rise to a target force (or stress), then
// hold it within a deviation for a time. Times are days plus seconds.
class CreepTestStrParams {
public:
    CreepTestStrParams() { Reset(); }
    void Reset();
    // True only when all eight texts parsed.
    bool Parse();
    // Rewrites the texts from the valid values (reals 4 significant digits), empties the others.
    void Format();
    // 0, or the number of the first bad field.
    int Validate() const;
    // Every value of the plain record but the working speed and the direction, valid or not.
    void GetParams(CreepTestParams& out) const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;
    // The current user test type's own settings, for the sealant load-holding type only.
    void LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types);
    // Constant settings (action 2) are written only when force is set.
    void SaveForUserTestType(IniFile* ini, const UserTestTypeList& types, bool force) const;

    int CreepQuantity;  // 0 the target is a force, 1 a stress
    IntParam RiseDays;
    IntParam RiseTime;  // s
    ExtendedParam MaxForceHold;     // N
    ExtendedParam MaxStrengthHold;  // MPa
    IntParam MaxForceHoldDays;
    IntParam MaxForceHoldTime;  // s
    ExtendedParam ValueDev;     // %
    ExtendedParam MaxSpeed;     // mm/min
    bool HoldAlways;
};
