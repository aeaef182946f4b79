#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_slot.h"

class CorvelParams;
class IniFile;

// How the deformation is measured (section "StrainParams"): the mode (0 none, 1 indirect from
// the displacement, 2 a sensor, 3 a table) and, for a sensor, its type (0 one raster encoder,
// 1 two raster encoders, 2 a strain gauge) with encoder numbers and factors in um per count.
class StrainStrParams {
public:
    StrainStrParams() = default;
    void Reset() { *this = StrainStrParams(); }
    // Parses all three factors; true only when all three parse.
    bool ParseCoefficients();
    // 0, or the first failing rule: 1 mode, 2 sensor type, 3..5 encoder, 6..8 factor (unreadable or 0).
    int Validate(const CorvelParams& unit) const;
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    int32_t StrainMeasMode = -1;
    int32_t StrainSensorType = -1;
    std::string RasterStrainSensorName;
    std::string Raster2StrainSensorName;
    int32_t EncoderNum = -1;
    int32_t EncoderNum1 = -1;
    int32_t EncoderNum2 = -1;
    ExtendedParam StrainK;
    ExtendedParam StrainK1;
    ExtendedParam StrainK2;
};
