/*
 * Reads and writes one preset as four keys of an INI section; Load starts from a reset record, so
 * a key missing from the section leaves the default: empty name and sensor, TestType and Zone -1.
 */
#include "foundation/Test_config_presets.h"

#include "foundation/Ini_file.h"

void TestConfigPresets::Reset()
{
    *this = TestConfigPresets();
}

void TestConfigPresets::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Name = ini.ReadString(section, "Name", "");
    TestType = ini.ReadInteger(section, "TestType", -1);
    PowerSensorName = ini.ReadString(section, "PowerSensorName", "");
    Zone = ini.ReadInteger(section, "Zone", -1);
}

void TestConfigPresets::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteString(section, "Name", Name);
    ini.WriteInteger(section, "TestType", TestType);
    ini.WriteString(section, "PowerSensorName", PowerSensorName);
    ini.WriteInteger(section, "Zone", Zone);
}
