#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "measure/Adc_sensor.h"
#include "measure/Force_sensor.h"
#include "foundation/Name_order.h"

// Sensors held by value in name order (names unique), with the index of the active one
// (-1 none; not checked against the count). Stored as keys prefix (active index) and
// prefix + "Count" in section "Options" and one section prefix + i per sensor.
template <class T>
class SensorListT {
public:
    // The configuration file reads back at most this many entries of a list.
    static constexpr unsigned MaxCount = 100;
    // What the pages say when the operator adds to a full list.
    static constexpr const char* FullListText =
        "Добавить нельзя: список может содержать не более 100 элементов.";

    // Inserts a copy in name order; false when a sensor of that name exists or the list is full
    // (the next load would drop the excess). The copy's name is kept as the file will give it
    // back, so names that differ only by blanks at their ends count as one.
    bool Insert(const T& sensor)
    {
        if (IsFull())
            return false;
        T copy = sensor;
        copy.Name = IniFile::StoredText(sensor.Name);
        auto it = sensors_.begin();
        for (; it != sensors_.end(); ++it) {
            if (it->Name == copy.Name)
                return false;
            if (NameLess(copy.Name, it->Name))
                break;
        }
        sensors_.insert(it, std::move(copy));
        return true;
    }

    // Erases the first sensor of that name; the active index stays as it is.
    void RemoveByName(const std::string& name)
    {
        const int i = IndexOfName(name);
        if (i >= 0)
            sensors_.erase(sensors_.begin() + i);
    }

    int IndexOfName(const std::string& name) const
    {
        for (size_t i = 0; i < sensors_.size(); ++i)
            if (sensors_[i].Name == name)
                return static_cast<int>(i);
        return -1;
    }

    const T* FindByName(const std::string& name) const { return GetAt(IndexOfName(name)); }
    T* FindByName(const std::string& name) { return GetAt(IndexOfName(name)); }
    void SelectByName(const std::string& name) { activeIndex_ = IndexOfName(name); }

    void NamesToStrings(StringList* list, bool clearFirst) const
    {
        AppendTexts(list, clearFirst, sensors_, [](const T& s) { return s.Name; });
    }

    unsigned GetCount() const { return static_cast<unsigned>(sensors_.size()); }
    bool IsFull() const { return sensors_.size() >= MaxCount; }
    const T* GetAt(int i) const { return i >= 0 && i < static_cast<int>(sensors_.size()) ? &sensors_[i] : nullptr; }
    T* GetAt(int i) { return i >= 0 && i < static_cast<int>(sensors_.size()) ? &sensors_[i] : nullptr; }
    int GetActiveIndex() const { return activeIndex_; }
    const T* GetActiveSensor() const { return GetAt(activeIndex_); }
    T* GetActiveSensor() { return GetAt(activeIndex_); }
    const T* GetSensorAtActiveIndex() const { return GetActiveSensor(); }
    // The ADC channel of the active sensor, -1 when none is active.
    int GetActiveAdcNum() const
    {
        const T* s = GetActiveSensor();
        return s != nullptr ? s->AdcNum : -1;
    }

    void Load(const IniFile& ini, const std::string& prefix)
    {
        activeIndex_ = ini.ReadInteger("Options", prefix, -1);
        const int count = std::clamp(ini.ReadInteger("Options", prefix + "Count", 0), 0, static_cast<int>(MaxCount));
        sensors_.clear();
        for (int i = 0; i < count; ++i) {
            const std::string section = prefix + std::to_string(i);
            if (!ini.SectionExists(section))
                continue;
            T sensor;
            sensor.Load(ini, section);
            Insert(sensor);
        }
    }

    void Save(IniFile& ini, const std::string& prefix) const
    {
        ini.WriteInteger("Options", prefix, activeIndex_);
        ini.WriteInteger("Options", prefix + "Count", static_cast<int>(sensors_.size()));
        for (size_t i = 0; i < sensors_.size(); ++i)
            sensors_[i].Save(ini, prefix + std::to_string(i));
    }

private:
    std::vector<T> sensors_;
    int activeIndex_ = -1;
};

using ForceSensorList = SensorListT<ForceSensor>;
using AdcSensorList = SensorListT<AdcSensor>;
