#pragma once
#include <string>

class IniFile;

// A built-in test type of the build: its global id and its position in the build's list of
// standard test-type names.
struct UserTestType {
    int TestTypeId = -1;
    int ModelIndex = -1;
};

// One user test type: a named set-up based on a built-in type, with its report templates, its
// data file name suffix and the actions (0 leave, 1 last value, 2 constant value) that fill the
// parameter pages when it is chosen.
struct UserTestType3 {
    int TestTypeId = -1;   // derived from ModelIndex at load
    int ModelIndex = -1;
    std::string Name;
    std::string TemplateFileName;
    std::string SeriesTemplateFileName;
    std::string DatFileNameSuffix;
    int TestParamsAction = 0;
    int SpecimenParamsAction = 0;
    int DescrParamsAction = 0;
    int CalcParamsAction = 0;
    int ReturnParamsAction = 0;
    int TestEndConditionsParamsAction = 0;

    void Reset() { *this = UserTestType3(); }
    // Every action outside 0..2 becomes 0.
    void ValidateActions();
    // Reads the section (not the name, not the test-type id).
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;
};
