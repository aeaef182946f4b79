/*
 * Holds the named strain tables sorted by name together with an active index, and stores them in a
 * configuration file. The active index and the count go under "Options" keyed by the prefix, and
 * each table goes in a section named by the prefix and its position. Insert keeps the name order
 * and refuses an equal name it meets, and Load passes every table through Insert.
 */
#include "measure/Table_strain_sensor_list.h"

#include <algorithm>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "measure/Name_order.h"

bool TableStrainSensorList::Insert(const TableStrainSensor& table)
{
    auto it = tables_.begin();
    for (; it != tables_.end(); ++it) {
        if (it->Name == table.Name)
            return false;
        // The loop stops at the first name that sorts after the new one, so the new table goes
        // just before it.
        if (NameLess(table.Name, it->Name))
            break;
    }
    tables_.insert(it, table);
    return true;
}

void TableStrainSensorList::RemoveByName(const std::string& name)
{
    const int i = IndexOfName(name);
    if (i >= 0)
        tables_.erase(tables_.begin() + i);
}

int TableStrainSensorList::IndexOfName(const std::string& name) const
{
    for (size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

const TableStrainSensor* TableStrainSensorList::FindByName(const std::string& name) const
{
    return GetAt(IndexOfName(name));
}

void TableStrainSensorList::NamesToStrings(StringList* list, bool clearFirst) const
{
    if (list == nullptr)
        return;
    if (clearFirst)
        list->Clear();
    for (const TableStrainSensor& t : tables_)
        list->Add(t.Name);
}

const TableStrainSensor* TableStrainSensorList::GetActiveSensor() const
{
    return GetAt(activeIndex_);
}

const TableStrainSensor* TableStrainSensorList::GetAt(int i) const
{
    return i >= 0 && i < GetCount() ? &tables_[i] : nullptr;
}

void TableStrainSensorList::Load(const IniFile& ini, const std::string& prefix)
{
    tables_.clear();
    // The active index is kept as read and is not checked; GetActiveSensor gives null when it is
    // out of range.
    activeIndex_ = ini.ReadInteger("Options", prefix, -1);
    // The count is held to 0..100, so a damaged value reads no more than 100 sections.
    const int count = std::clamp(ini.ReadInteger("Options", prefix + "Count", 0), 0, 100);
    for (int i = 0; i < count; ++i) {
        const std::string section = prefix + std::to_string(i);
        // A missing section is skipped and a refused name is dropped, so the list can end up
        // shorter than the count.
        if (!ini.SectionExists(section))
            continue;
        TableStrainSensor table;
        table.Load(ini, section);
        Insert(table);
    }
}

void TableStrainSensorList::Save(IniFile& ini, const std::string& prefix) const
{
    ini.WriteInteger("Options", prefix, activeIndex_);
    ini.WriteInteger("Options", prefix + "Count", GetCount());
    // Sections are numbered by list position. Sections past the new count are left in the file,
    // but Load never reads past the count.
    for (size_t i = 0; i < tables_.size(); ++i)
        tables_[i].Save(ini, prefix + std::to_string(i));
}
