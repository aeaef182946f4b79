/*
 * Keeps and stores averaging settings. Every value passes through Set, whether from the
 * constructor, Reset or Load, so out-of-range file values fall back to the defaults.
 */
#include "measure/Sensor_point_avg_params.h"

#include "foundation/Ini_file.h"

void SensorPointAvgParams::Set(int round, int averaging, int codeDelta, bool enabled)
{
    round_ = (round >= 0 && round <= 4) ? round : 0;
    averaging_ = (averaging >= 1 && averaging <= 10) ? averaging : 1;
    avgCodeDelta_ = codeDelta >= 0 ? codeDelta : 0;
    avgEnabled_ = enabled;
    // Round is already limited to 0..4 here; for example, Round 2 gives 0xFFFFF << 2 = 0x3FFFFC.
    codeMask_ = 0xFFFFF << round_;
}

bool SensorPointAvgParams::Load(const IniFile& ini, const std::string& section)
{
    // Missing keys take Reset's defaults, and any nonzero AvgEnabled means on.
    Set(ini.ReadInteger(section, "Round", 0), ini.ReadInteger(section, "Averaging", 1),
        ini.ReadInteger(section, "AvgCodeDelta", 0), ini.ReadInteger(section, "AvgEnabled", 0) != 0);
    return true;
}

void SensorPointAvgParams::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "Round", round_);
    ini.WriteInteger(section, "Averaging", averaging_);
    ini.WriteInteger(section, "AvgCodeDelta", avgCodeDelta_);
    ini.WriteInteger(section, "AvgEnabled", avgEnabled_ ? 1 : 0);
}
