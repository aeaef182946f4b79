#pragma once
#include <cstdint>
#include <string>

// The settings under which a test ran, in the reduced form kept with each test of a series.
struct StartTestConfig_2 {
    int32_t TestTypeId;
    int32_t ModelIndex;
    std::string Name;
    int32_t Configuration;
    long double WorkSpeed;
    bool GrDistValid;
    long double GrDist;
    uint32_t SavePeriod;
    uint32_t DeviceCountPeriod;
    long double ForceSensorNominal;
    int32_t StrainMeasMode;
    long double StrainSensorNominal;
    double StartTime;
    double EndTime;

    StartTestConfig_2() { Reset(); }
    void Reset();
    // The user test type's name, or the standard name of the test type when it has none.
    std::string GetTestName() const;
};
