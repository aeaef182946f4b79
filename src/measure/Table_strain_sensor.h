#pragma once
#include <string>
#include <vector>

#include "measure/Sensor_scale.h"
#include "foundation/Str_param_slot.h"

class IniFile;
class StringList;

struct TableStrainSensorPoint {
    float Displacement = 0;  // between the grips, mm
    float Strain = 0;        // deformation of the gauge length, mm
};

// Deformation derived from the crosshead displacement through a named table; without a table
// the displacement is scaled by the gauge length L0 over the working length WLen.
class TableStrainSensor {
public:
    TableStrainSensor() = default;
    void Reset() { *this = TableStrainSensor(); }

    // The configuration file reads back at most this many points of a table.
    static constexpr int MaxPointCount = 100;
    static constexpr const char* FullTableText = "Добавить точку нельзя: таблица может содержать не более 100 точек.";
    bool IsTableFull() const { return GetPointCount() >= MaxPointCount; }
    // Inserts in displacement order; false when a point lies within 0.5 mm or the table is full.
    bool AddPoint(float displacement, float strain, int* position = nullptr);
    // False also when the table is full.
    bool CanAddPoint(float displacement) const;
    // The first point within 0.0001 mm.
    void RemovePoint(float displacement);
    void RemovePointAt(int position);
    int IndexOfPoint(float displacement) const;
    const TableStrainSensorPoint* FindPoint(float displacement) const;
    const TableStrainSensorPoint* GetPointAt(int position) const;
    int GetPointCount() const { return static_cast<int>(table_.size()); }
    // Texts of 6 significant digits with at most 3 decimals, as the table page shows them.
    void DisplacementsToStrings(StringList* list, bool clearFirst) const;
    void StrainsToStrings(StringList* list, bool clearFirst) const;

    long double DisplacementToStrain(float displacement) const;

    void ParseLengths();
    // 0; 1 the name is empty; 2 L0 unreadable or below 1; 3 WLen unreadable or below 1.
    int Validate() const;
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    std::string Name;
    FloatParam L0;    // gauge length, mm
    FloatParam WLen;  // working length between the grips, mm
    SensorScale Scale;

private:
    bool LengthsValid() const { return !L0.FailsBelow(1.0f) && !WLen.FailsBelow(1.0f); }

    std::vector<TableStrainSensorPoint> table_;
};
