#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

class IniFile;
class UserTestTypeList;

// The end conditions as the operator typed them. A text that is not a number leaves its value at
// the default (0 for the limits and the time, 101, 100, 101, 500 for the drop settings), so an
// empty drop percent means the check is off.
class TestEndConditionsStrParams {
public:
    TestEndConditionsStrParams() { Reset(); }
    void Reset();
    void Parse();
    bool ParseTestEndForce();
    bool ParseTestEndElong();
    bool ParseTestEndStrain();
    bool ParseTestEndTime();
    bool ParseDynRecessF();
    bool ParseDynRecessFTime();
    bool ParseRecessFromMaxF();
    bool ParseRecessFromMaxFTime();

    // Acceptable values; whether a limit applies (its flag) is the caller's decision.
    bool CheckTestEndForce() const { return TestEndForce.Value > 0; }
    bool CheckTestEndElong() const { return TestEndElong.Value > 0; }
    bool CheckTestEndStrain() const { return TestEndStrain.Value > 0; }
    bool CheckTestEndTime() const { return TestEndTime.Value > 0; }
    bool CheckDynRecessF() const { return IsPercentValid(DynRecessF.Value); }
    bool CheckDynRecessFTime() const { return IsDropTimeValid(DynRecessFTime.Value); }
    bool CheckRecessFromMaxF() const { return IsPercentValid(RecessFromMaxF.Value); }
    bool CheckRecessFromMaxFTime() const { return IsDropTimeValid(RecessFromMaxFTime.Value); }

    void Load(const IniFile* ini);
    void Save(IniFile* ini) const;
    void LoadSection(const IniFile* ini, const std::string& section);
    void SaveSection(IniFile* ini, const std::string& section) const;
    // The current user test type's own conditions, when its action is 1 or 2.
    void LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types);
    // Constants (action 2) only with saveConstants.
    void SaveForUserTestType(IniFile* ini, const UserTestTypeList& types, bool saveConstants) const;

    bool fTestEndAtForce;
    ExtendedParam TestEndForce;
    bool fTestEndAtElong;
    ExtendedParam TestEndElong;
    bool fTestEndAtStrain;
    ExtendedParam TestEndStrain;
    bool fTestEndAtTime;
    IntParam TestEndTime;
    IntParam DynRecessF;
    IntParam DynRecessFTime;
    IntParam RecessFromMaxF;
    IntParam RecessFromMaxFTime;

private:
    static bool IsPercentValid(int percent) { return percent >= 1 && percent <= 101; }
    static bool IsDropTimeValid(int ms) { return ms >= 100 && ms <= 5000 && ms % 100 == 0; }
};
