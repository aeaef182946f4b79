/*
 * Keeps the speed ranges sorted by name with NameLess, their names unique, and the name of the
 * current range. Names are normalized with IniFile::StoredText before they are compared, so a
 * range matches itself after a save and load. Removing or clearing a range drops the current name
 * along with it. Load reads numbered keys and then restores the current name only if that range
 * was loaded.
 */
#include "drive/Speed_range_list.h"

#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Name_order.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"

#include <algorithm>
#include <utility>

namespace {

const char* const Section = "SpeedRange";
// The bound handed to ReadIniItems when loading ranges.
constexpr int MaxStoredRanges = 10;

} // namespace

bool SpeedRangeList::Add(const SpeedRange& range)
{
    SpeedRange added = range;
    added.Name = IniFile::StoredText(range.Name);
    // IndexOf compares exactly, so the name is checked after it is normalized.
    if (IndexOf(added.Name) >= 0)
        return false;
    // The new range goes before the first name that sorts after it, so a name that sorts equal
    // goes after the existing ones.
    auto it = std::find_if(ranges.begin(), ranges.end(),
                           [&](const SpeedRange& r) { return NameLess(added.Name, r.Name); });
    ranges.insert(it, std::move(added));
    return true;
}

bool SpeedRangeList::Remove(const std::string& name)
{
    const int index = IndexOf(name);
    if (index < 0)
        return false;
    ranges.erase(ranges.begin() + index);
    // Clearing the current name keeps GetCurrentName from naming a range that is gone.
    if (CurrRange == name)
        CurrRange.clear();
    return true;
}

void SpeedRangeList::Clear()
{
    ranges.clear();
    CurrRange.clear();
}

int SpeedRangeList::IndexOf(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (ranges[i].Name == name)
            return i;
    return -1;
}

SpeedRange* SpeedRangeList::Find(const std::string& name)
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &ranges[index];
}

const SpeedRange* SpeedRangeList::Find(const std::string& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &ranges[index];
}

void SpeedRangeList::NamesToStrings(StringList* names) const
{
    AppendTexts(names, true, ranges, [](const SpeedRange& r) { return r.Name; });
}

bool SpeedRangeList::SetCurrent(const std::string& name)
{
    // An unknown name leaves the current range unchanged.
    if (IndexOf(name) < 0)
        return false;
    CurrRange = name;
    return true;
}

void SpeedRangeList::Load(IniFile& ini)
{
    Clear();
    // The current name is read first but applied after loading, through SetCurrent, which ignores
    // a name that was not loaded.
    const std::string current = ini.ReadString(Section, "CurrRange", "");
    const CNumConverter converter(6, 4);
    ReadIniItems(ini, Section, MaxStoredRanges, [&](const std::string& index) {
        SpeedRange range;
        range.Name = ini.ReadString(Section, "Name" + index, "");
        // An empty name returns false to ReadIniItems.
        if (range.Name.empty())
            return false;
        range.UseOwnSpeedList = ini.ReadBool(Section, "UseOwnSpeedList" + index, false);
        range.SpeedList = ini.ReadString(Section, "SpeedList" + index, "");
        // An unreadable RangeK or SpeedK rejects the range.
        if (!converter.TextToFloat(ini.ReadString(Section, "RangeK" + index, ""), range.RangeK) ||
            !converter.TextToFloat(ini.ReadString(Section, "SpeedK" + index, ""), range.SpeedK))
            return false;
        // Save writes MaxSpeed whether or not the limit is on, so the limit is on after loading
        // only for a readable positive value.
        range.MaxSpeedOn = converter.TextToFloat(ini.ReadString(Section, "MaxSpeed" + index, ""), range.MaxSpeed) &&
                           range.MaxSpeed > 0;
        // A name already loaded makes Add return false, which goes back to ReadIniItems.
        return Add(range);
    });
    SetCurrent(current);
}

void SpeedRangeList::Save(IniFile& ini) const
{
    const CNumConverter converter(6, 4);
    ini.WriteString(Section, "CurrRange", CurrRange);
    // The ranges are written in name order.
    WriteIniItems(ini, Section, Count(), [&](const std::string& index, int i) {
        const SpeedRange& r = ranges[i];
        ini.WriteString(Section, "Name" + index, r.Name);
        ini.WriteString(Section, "RangeK" + index, converter.FloatToText(r.RangeK));
        ini.WriteString(Section, "SpeedK" + index, converter.FloatToText(r.SpeedK));
        ini.WriteBool(Section, "UseOwnSpeedList" + index, r.UseOwnSpeedList);
        ini.WriteString(Section, "SpeedList" + index, r.SpeedList);
        ini.WriteString(Section, "MaxSpeed" + index, converter.FloatToText(r.MaxSpeed));
    });
}
