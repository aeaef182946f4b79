#pragma once
#include <cstdint>
#include <string>

// The settings under which a test ran, in the reduced form kept with each test of a series.
struct StartTestConfig_2 {
    int32_t TestTypeId = -1;
    int32_t ModelIndex = -1;
    std::string Name;
    int32_t Configuration = -1;
    long double WorkSpeed = 0;
    bool GrDistValid = false;
    long double GrDist = 0;
    uint32_t SavePeriod = 100;
    uint32_t DeviceCountPeriod = 100;
    long double ForceSensorNominal = 0;
    int32_t StrainMeasMode = -1;
    long double StrainSensorNominal = 0;
    double StartTime = 0;
    double EndTime = 0;

    void Reset() { *this = StartTestConfig_2(); }
    // The user test type's name, or the standard name of the test type when it has none.
    std::string GetTestName() const;
};
