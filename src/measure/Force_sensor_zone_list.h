#pragma once
#include <string>
#include <vector>

#include "measure/Force_sensor_zone.h"

// The force-sensor zone bindings, ordered by sensor name in Windows-1251 byte order
// (section "ForceSensorZone").
class ForceSensorZoneList {
public:
    // Inserts a copy in name order and returns its position; -1 when the name is bound already
    // and duplicates are not allowed. A duplicate goes after every binding of its name.
    int Insert(const ForceSensorZone& binding, bool allowDuplicate);
    void RemoveAt(int position);
    bool IsValidIndex(int position) const;
    int IndexOfName(const std::string& name) const;
    bool ContainsName(const std::string& name) const { return IndexOfName(name) >= 0; }
    const ForceSensorZone* FindByName(const std::string& name) const;
    const ForceSensorZone* GetAt(int position) const;
    int GetCount() const { return static_cast<int>(items_.size()); }

    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

private:
    std::vector<ForceSensorZone> items_;
};
