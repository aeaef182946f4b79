#pragma once
#include <cstdint>
#include <string>

class IniFile;

// Binds a force sensor, by name, to the working zone in which it is mounted.
struct ForceSensorZone {
    std::string SensorName;
    int32_t Zone = -1;  // 0 upper, 1 lower, -1 not set

    void Reset() { *this = ForceSensorZone(); }
    // Entry i of a section: keys "SensorName" + i and "Zone" + i.
    void Load(const IniFile& ini, const std::string& section, int i);
    void Save(IniFile& ini, const std::string& section, int i) const;
};
