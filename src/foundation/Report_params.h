#pragma once
#include <string>

class IniFile;

// The machine name and the company that the reports carry (section "ReportParams").
struct ReportParams {
    std::string MachName;
    std::string Company;

    // Missing keys read as empty texts.
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;
};
