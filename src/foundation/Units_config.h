#pragma once

class IniFile;

// The operator's choice of display units (INI section "Units").
struct UnitsConfig {
    int ForceUnit = 0;    // Н
    int StrengthUnit = 2; // МПа

    void Reset();
    // Null: nothing changes. Otherwise the defaults, then the stored choice; a stored unit
    // outside its list keeps the default.
    void Load(const IniFile* ini);
    void Save(IniFile* ini) const;
};
