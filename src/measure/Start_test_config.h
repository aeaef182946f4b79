#pragma once
#include <cstdint>
#include <string>

struct StartTestConfig_2;

// The settings under which a test ran: test type, machine settings that shape the recorded
// data, sensors in use, start and end times and why the test ended.
struct StartTestConfig {
    int32_t TestTypeId = -1;
    int32_t ModelIndex = -1;
    std::string Name;                  // user test type; empty for a built-in type
    int32_t Configuration = -1;
    uint8_t Version = 0;               // data file format: requested on writing, found on reading
    long double WorkSpeed = 0;         // mm/min
    bool GrDistValid = false;
    long double GrDist = 0;            // mm
    uint32_t SavePeriod = 100;         // ms, one point per period is recorded
    uint32_t DeviceCountPeriod = 100;  // ms, length of one tick
    std::string SpeedRangeName;
    std::string ForceSensorName;
    long double ForceSensorNominal = 0;
    int32_t StrainMeasMode = -1;
    int32_t StrainSensorType = -1;
    std::string StrainSensorName;
    long double StrainSensorNominal = 0;
    int32_t Zone = -1;
    double StartTime = 0;              // days since 1899-12-30
    double EndTime = 0;                // 0 while the test runs
    int32_t EndReason = -1;            // -1 while the test runs

    void Reset() { *this = StartTestConfig(); }
    void CopyTo(StartTestConfig_2& reduced) const;
    std::string GetTestName() const;
};
