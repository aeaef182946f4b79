#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Num_converter.h"

class IniFile;
class StringList;

// One calibration point: a raw ADC code and the physical value it stands for.
struct SensorPoint {
    int32_t Code = 0;
    long double Value = 0;
};

// Calibration table of one measuring channel: codes strictly ascending, piecewise-linear
// conversion in both directions, extrapolated along the end segments.
class Sensor {
public:
    Sensor() = default;
    Sensor(const Sensor&) = default;
    Sensor& operator=(const Sensor&) = default;
    virtual ~Sensor() = default;

    virtual bool Load(const IniFile& ini, const std::string& section);
    virtual void Save(IniFile& ini, const std::string& section) const;

    // The configuration file reads back at most this many calibration points.
    static constexpr int MaxPointCount = 100;
    static constexpr const char* FullTableText = "Добавить точку нельзя: таблица может содержать не более 100 точек.";
    // False when a point of that code exists or the table is full.
    bool AddPoint(int32_t code, long double value);
    bool IsTableFull() const { return GetPointCount() >= MaxPointCount; }
    void RemovePoint(int32_t code);
    void ClearPoints();
    int GetPointCount() const { return static_cast<int>(table_.size()); }

    const SensorPoint* FirstPoint();
    const SensorPoint* NextPoint();
    const SensorPoint* LastPoint() const;
    int IndexOfCode(int32_t code) const;
    const SensorPoint* FindPoint(int32_t code) const;

    void CodesToStrings(StringList* list, bool clearFirst) const;
    void ValuesToStrings(StringList* list, bool clearFirst, int precision, int decimals) const;

    long double CodeToValue(int32_t code) const;
    long double CodeToValueSigned(int32_t code, bool invert) const;
    // Inverse conversion, truncated toward zero and limited to the 32-bit range; callers
    // limit the code further to their channel's range.
    int32_t ValueToCode(long double value) const;
    // Tare: subtracts the offset from every value of a calibrated table.
    void ShiftValues(long double offset);

protected:
    const CNumConverter& Converter() const { return converter_; }

private:
    std::vector<SensorPoint> table_;
    size_t cursor_ = 0;
    bool cursorValid_ = false;
    CNumConverter converter_;
};
