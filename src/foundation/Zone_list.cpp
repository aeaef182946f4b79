/*
 * Keeps the working zones as an ordered set of ids and maps them to positions and display names.
 * Positions count in ascending id order, so GetAt and IndexOf invert each other for every id in
 * the set.
 */
#include "foundation/Zone_list.h"

#include <iterator>

#include "foundation/String_list.h"

namespace {

const char* const ZoneNames[] = {"Верхняя", "Нижняя"};
constexpr int ZoneCount = 2;

}

void CZoneList::SetDefault()
{
    zones_.clear();
    zones_.insert(0);
    zones_.insert(1);
}

bool CZoneList::Contains(int zone) const
{
    return zones_.count(zone) != 0;
}

int CZoneList::IndexOf(int zone) const
{
    auto it = zones_.find(zone);
    return it == zones_.end() ? -1 : static_cast<int>(std::distance(zones_.begin(), it));
}

int CZoneList::GetAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(zones_.size()))
        return -1;
    // The set has no random access, so this walks from the first zone; position 1 of {0, 1} steps
    // once and gives 1.
    return *std::next(zones_.begin(), position);
}

std::string CZoneList::ZoneName(int zone)
{
    // Ids outside the name table, -1 included, give an empty string instead of reading past
    // ZoneNames.
    return zone >= 0 && zone < ZoneCount ? ZoneNames[zone] : std::string();
}

void CZoneList::NamesToStrings(StringList& list) const
{
    list.Clear();
    for (int zone = 0; zone < ZoneCount; ++zone)
        if (Contains(zone))
            list.Add(ZoneNames[zone]);
}
