#pragma once
#include <cstdint>

class StrainStrParams;

// The strain settings as the work thread uses them: numbers only, no texts or names.
struct StrainParams {
    int32_t StrainMeasMode = -1;
    int32_t StrainSensorType = -1;
    int32_t EncoderNum = -1;
    int32_t EncoderNum1 = -1;
    int32_t EncoderNum2 = -1;
    bool StrainKValid = false;
    long double StrainK = 0;
    bool StrainK1Valid = false;
    long double StrainK1 = 0;
    bool StrainK2Valid = false;
    long double StrainK2 = 0;

    void Assign(const StrainStrParams& source);
};
