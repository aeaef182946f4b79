#pragma once
#include <string>
#include <vector>

#include "measure/Table_strain_sensor.h"

// The named strain tables in name order (names unique) with the active index (-1 none; not
// adjusted on insert or remove: callers select again by name).
class TableStrainSensorList {
public:
    bool Insert(const TableStrainSensor& table);
    void RemoveByName(const std::string& name);
    int IndexOfName(const std::string& name) const;
    const TableStrainSensor* FindByName(const std::string& name) const;
    void NamesToStrings(StringList* list, bool clearFirst) const;
    void SelectByName(const std::string& name) { activeIndex_ = IndexOfName(name); }
    int GetActiveIndex() const { return activeIndex_; }
    const TableStrainSensor* GetActiveSensor() const;
    int GetCount() const { return static_cast<int>(tables_.size()); }
    const TableStrainSensor* GetAt(int i) const;

    // Active index under key prefix and the count under prefix + "Count" in section "Options",
    // one section prefix + i per table.
    void Load(const IniFile& ini, const std::string& prefix);
    void Save(IniFile& ini, const std::string& prefix) const;

private:
    std::vector<TableStrainSensor> tables_;
    int activeIndex_ = -1;
};
