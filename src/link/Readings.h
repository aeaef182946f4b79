#pragma once
#include <cstdint>

// The latest readings derived from one sample of the unit, each with its valid flag: what the
// displays and the end conditions read. A new record has every flag false and every value 0.
struct Readings {
    bool ForceCodeValid = false;
    int32_t ForceCode = 0;
    bool ForceValid = false;
    float Force = 0;               // with the sign of the test
    float SensorForce = 0;         // with the sign of the sensor
    bool DisplacementValid = false;
    float Displacement = 0;        // mm
    bool GaugeDisplacementValid = false;
    float GaugeDisplacement = 0;   // mm, counted from the clamp-length reference
    bool StrainCodeValid = false;
    int32_t StrainCode = 0;
    bool StrainValid = false;
    float Strain = 0;              // mm
    float SensorStrain = 0;        // mm, without the strain offset of the test

    void Clear() { *this = Readings(); }
};
