#pragma once
#include <cstdint>
#include <string>

struct StartTestConfig_2;

// The settings under which a test ran: test type, machine settings that shape the recorded
// data, sensors in use, start and end times and why the test ended.
struct StartTestConfig {
    int32_t TestTypeId;
    int32_t ModelIndex;
    std::string Name;                 // user test type; empty for a built-in type
    int32_t Configuration;
    uint8_t Version;                  // data file format: requested on writing, found on reading
    long double WorkSpeed;            // mm/min
    bool GrDistValid;
    long double GrDist;               // mm
    uint32_t SavePeriod;              // ms, one point per period is recorded
    uint32_t DeviceCountPeriod;       // ms, length of one tick
    std::string SpeedRangeName;
    std::string ForceSensorName;
    long double ForceSensorNominal;
    int32_t StrainMeasMode;
    int32_t StrainSensorType;
    std::string StrainSensorName;
    long double StrainSensorNominal;
    int32_t Zone;
    double StartTime;                 // days since 1899-12-30
    double EndTime;                   // 0 while the test runs
    int32_t EndReason;                // -1 while the test runs

    StartTestConfig() { Reset(); }
    void Reset();
    void CopyTo(StartTestConfig_2& reduced) const;
    std::string GetTestName() const;
};
