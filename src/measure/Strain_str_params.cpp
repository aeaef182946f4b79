/*
 * Keeps the strain measurement settings in the "StrainParams" section. Load reads every key with a
 * -1 or empty default and then parses the three factors; Save writes the same keys back. Validate
 * checks the settings against a unit's encoders, and it checks encoders and factors only in mode 2
 * with sensor type 0 or 1.
 */
#include "measure/Strain_str_params.h"

#include "link/Corvel_params.h"
#include "foundation/Ini_file.h"

static const char* const kStrainSection = "StrainParams";

// All three factors are parsed before the results are combined, so a first factor that fails still
// leaves the other two parsed; a direct && would stop at the first failure.
bool StrainStrParams::ParseCoefficients()
{
    const bool k = StrainK.Parse();
    const bool k1 = StrainK1.Parse();
    const bool k2 = StrainK2.Parse();
    return k && k1 && k2;
}

namespace {

// A factor of 0 would make every strain 0 and a later division fail; a negative one inverts the
// counting direction and is allowed.
bool UsableFactor(const ExtendedParam& k) { return k.Valid && k.Value != 0; }

}  // namespace

int StrainStrParams::Validate(const CorvelParams& unit) const
{
    if (StrainMeasMode < 0 || StrainMeasMode > 3)
        return 1;
    // Modes 0, 1 and 3 need no sensor settings, so they pass once they are in range.
    if (StrainMeasMode != 2)
        return 0;
    switch (StrainSensorType) {
    case 0:
        if (!unit.HasEncoder(EncoderNum))
            return 3;
        return UsableFactor(StrainK) ? 0 : 6;
    case 1:
        if (!unit.HasEncoder(EncoderNum1))
            return 4;
        if (!unit.HasEncoder(EncoderNum2))
            return 5;
        if (!UsableFactor(StrainK1))
            return 7;
        return UsableFactor(StrainK2) ? 0 : 8;
    // A strain gauge has no encoder or factor to check here.
    case 2:
        return 0;
    default:
        return 2;
    }
}

void StrainStrParams::Load(const IniFile& ini)
{
    Reset();
    StrainMeasMode = ini.ReadInteger(kStrainSection, "StrainMeasMode", -1);
    StrainSensorType = ini.ReadInteger(kStrainSection, "StrainSensorType", -1);
    RasterStrainSensorName = ini.ReadString(kStrainSection, "RasterStrainSensorName", "");
    Raster2StrainSensorName = ini.ReadString(kStrainSection, "Raster2StrainSensorName", "");
    EncoderNum = ini.ReadInteger(kStrainSection, "EncoderNum", -1);
    EncoderNum1 = ini.ReadInteger(kStrainSection, "EncoderNum1", -1);
    EncoderNum2 = ini.ReadInteger(kStrainSection, "EncoderNum2", -1);
    StrainK.Load(ini, kStrainSection, "StrainK");
    StrainK1.Load(ini, kStrainSection, "StrainK1");
    StrainK2.Load(ini, kStrainSection, "StrainK2");
    // The result is ignored, so a factor that does not parse still loads; Validate can report it
    // later through UsableFactor.
    ParseCoefficients();
}

void StrainStrParams::Save(IniFile& ini) const
{
    ini.WriteInteger(kStrainSection, "StrainMeasMode", StrainMeasMode);
    ini.WriteInteger(kStrainSection, "StrainSensorType", StrainSensorType);
    ini.WriteString(kStrainSection, "RasterStrainSensorName", RasterStrainSensorName);
    ini.WriteString(kStrainSection, "Raster2StrainSensorName", Raster2StrainSensorName);
    ini.WriteInteger(kStrainSection, "EncoderNum", EncoderNum);
    ini.WriteInteger(kStrainSection, "EncoderNum1", EncoderNum1);
    ini.WriteInteger(kStrainSection, "EncoderNum2", EncoderNum2);
    StrainK.Save(ini, kStrainSection, "StrainK");
    StrainK1.Save(ini, kStrainSection, "StrainK1");
    StrainK2.Save(ini, kStrainSection, "StrainK2");
}
