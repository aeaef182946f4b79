#pragma once
#include <string>

class IniFile;

// The machine name and the company that the reports carry.
struct ReportParams {
    std::string MachName;
    std::string Company;

    void Reset();
    // Resets first; without an INI object nothing more. Missing keys read as empty texts.
    void Load(const IniFile* ini, const std::string& section);
    // Without an INI object nothing is written.
    void Save(IniFile* ini, const std::string& section) const;
};
