/*
 * Keeps the bindings sorted by NameLess through Insert, which Load uses as well, so entries come
 * back ordered even when they are stored out of order. Save writes the count and then each entry
 * in list order under indexes 0 to count-1.
 */
#include "measure/Force_sensor_zone_list.h"

#include <algorithm>

#include "foundation/Ini_file.h"
#include "foundation/Name_order.h"

static const char* const kSection = "ForceSensorZone";

int ForceSensorZoneList::Insert(const ForceSensorZone& binding, bool allowDuplicate)
{
    // Finds the first name that sorts after the new one: with "A" and "C" in the list, "B" stops
    // at position 1. A matching name is stepped over, so a duplicate lands after every binding of
    // its name.
    size_t pos = 0;
    for (; pos < items_.size(); ++pos) {
        const std::string& name = items_[pos].SensorName;
        if (name == binding.SensorName) {
            if (!allowDuplicate)
                return -1;
            continue;
        }
        if (NameLess(binding.SensorName, name))
            break;
    }
    items_.insert(items_.begin() + pos, binding);
    return static_cast<int>(pos);
}

void ForceSensorZoneList::RemoveAt(int position)
{
    if (IsValidIndex(position))
        items_.erase(items_.begin() + position);
}

bool ForceSensorZoneList::IsValidIndex(int position) const
{
    return position >= 0 && position < GetCount();
}

int ForceSensorZoneList::IndexOfName(const std::string& name) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].SensorName == name)
            return static_cast<int>(i);
    return -1;
}

const ForceSensorZone* ForceSensorZoneList::FindByName(const std::string& name) const
{
    // An unknown name gives index -1, which GetAt turns into null.
    return GetAt(IndexOfName(name));
}

const ForceSensorZone* ForceSensorZoneList::GetAt(int position) const
{
    return IsValidIndex(position) ? &items_[position] : nullptr;
}

void ForceSensorZoneList::Load(const IniFile& ini)
{
    // The stored count is clamped to 0..100 before any entry is read.
    const int count = std::clamp(ini.ReadInteger(kSection, "Count", 0), 0, 100);
    items_.clear();
    for (int i = 0; i < count; ++i) {
        ForceSensorZone binding;
        binding.Load(ini, kSection, i);
        // Duplicates are allowed while loading, so no stored entry is dropped.
        Insert(binding, true);
    }
}

void ForceSensorZoneList::Save(IniFile& ini) const
{
    ini.WriteInteger(kSection, "Count", GetCount());
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i].Save(ini, kSection, static_cast<int>(i));
}
