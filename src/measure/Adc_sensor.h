#pragma once
#include <cstdint>
#include <string>

#include "measure/Sensor.h"
#include "measure/Sensor_point_avg_params.h"
#include "measure/Sensor_scale.h"

// A calibration table bound to one ADC channel of the control unit, with the sensor's name,
// rated capacity, overload limits, chart scale and averaging settings.
class AdcSensor : public Sensor {
public:
    AdcSensor() = default;
    AdcSensor(const std::string& name, long double nominal, int adcNum, long double overloadPlus,
              long double overloadMinus);

    void Clear();
    void SetNominalValue(long double value) { nominalValue_ = value; }
    long double GetNominalValue() const { return nominalValue_; }
    std::string NominalValueToText() const;

    bool Load(const IniFile& ini, const std::string& section) override;
    void Save(IniFile& ini, const std::string& section) const override;

    std::string Name;
    int32_t AdcNum = 0;              // 0-based channel; -1 none
    long double OverloadPlus = 0;    // highest admissible reading
    long double OverloadMinus = 0;   // lowest admissible reading (signed)
    SensorScale Scale;
    SensorPointAvgParams AvgParams;

private:
    long double nominalValue_ = 0;
};
