#include "measure/Strain_str_params.h"

#include "link/Corvel_params.h"
#include "foundation/Ini_file.h"

static const char* const kSection = "StrainParams";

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
    case 2:
        return 0;
    default:
        return 2;
    }
}

void StrainStrParams::Load(const IniFile& ini)
{
    Reset();
    StrainMeasMode = ini.ReadInteger(kSection, "StrainMeasMode", -1);
    StrainSensorType = ini.ReadInteger(kSection, "StrainSensorType", -1);
    RasterStrainSensorName = ini.ReadString(kSection, "RasterStrainSensorName", "");
    Raster2StrainSensorName = ini.ReadString(kSection, "Raster2StrainSensorName", "");
    EncoderNum = ini.ReadInteger(kSection, "EncoderNum", -1);
    EncoderNum1 = ini.ReadInteger(kSection, "EncoderNum1", -1);
    EncoderNum2 = ini.ReadInteger(kSection, "EncoderNum2", -1);
    StrainK.Load(ini, kSection, "StrainK");
    StrainK1.Load(ini, kSection, "StrainK1");
    StrainK2.Load(ini, kSection, "StrainK2");
    ParseCoefficients();
}

void StrainStrParams::Save(IniFile& ini) const
{
    ini.WriteInteger(kSection, "StrainMeasMode", StrainMeasMode);
    ini.WriteInteger(kSection, "StrainSensorType", StrainSensorType);
    ini.WriteString(kSection, "RasterStrainSensorName", RasterStrainSensorName);
    ini.WriteString(kSection, "Raster2StrainSensorName", Raster2StrainSensorName);
    ini.WriteInteger(kSection, "EncoderNum", EncoderNum);
    ini.WriteInteger(kSection, "EncoderNum1", EncoderNum1);
    ini.WriteInteger(kSection, "EncoderNum2", EncoderNum2);
    StrainK.Save(ini, kSection, "StrainK");
    StrainK1.Save(ini, kSection, "StrainK1");
    StrainK2.Save(ini, kSection, "StrainK2");
}
