#pragma once
#include <string>

class IniFile;

// A named combination of test kind, force sensor and working zone kept for quick reuse.
class TestConfigPresets {
public:
    TestConfigPresets() = default;
    void Reset();
    // Reset, then the preset's keys of the section.
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    bool operator==(const TestConfigPresets&) const = default;

    std::string Name;
    int TestType = -1;          // 0 "Растяжение", 1 "Сжатие", -1 none
    std::string PowerSensorName;
    int Zone = -1;              // 0 upper, 1 lower, -1 none
};
