#pragma once
#include <string>

class IniFile;

// The block of the test types without specimen sizes: nothing to reset, load or save, and it
// always parses.
class NoSpecimenStrParams {
public:
    void Reset() {}
    bool Parse() { return true; }
    void Load(const IniFile& /*ini*/, const std::string& /*section*/) {}
    void Save(IniFile& /*ini*/, const std::string& /*section*/) const {}
};
