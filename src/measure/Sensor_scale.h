#pragma once
#include <cstdint>
#include <string>

#include "foundation/Scale_params.h"

class IniFile;

// Axis ranges of a sensor's calibration chart: the value axis and the code axis, each either
// automatic or fixed between two bounds kept as typed and as numbers.
class SensorScale {
public:
    using Bound = ScaleParams::Bound;

    Bound ValueMin;
    Bound ValueMax;
    Bound CodeMin;
    Bound CodeMax;
    int32_t ValueAuto = 1;  // 1: the value axis scales itself and its bounds are not used
    int32_t CodeAuto = 1;

    void Reset() { *this = SensorScale(); }
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;
    // Swaps a pair whose maximum is below its minimum: the value pair, then the code pair.
    void OrderBounds();
};
