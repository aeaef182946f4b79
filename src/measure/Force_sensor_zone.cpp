/*
 * Reads and writes one binding under keys suffixed with its index. Load resets the binding first,
 * so missing keys give an empty name and zone -1.
 */
#include "measure/Force_sensor_zone.h"

#include "foundation/Ini_file.h"

void ForceSensorZone::Load(const IniFile& ini, const std::string& section, int i)
{
    Reset();
    const std::string index = std::to_string(i);
    SensorName = ini.ReadString(section, "SensorName" + index, "");
    Zone = ini.ReadInteger(section, "Zone" + index, -1);
}

void ForceSensorZone::Save(IniFile& ini, const std::string& section, int i) const
{
    const std::string index = std::to_string(i);
    ini.WriteString(section, "SensorName" + index, SensorName);
    ini.WriteInteger(section, "Zone" + index, Zone);
}
