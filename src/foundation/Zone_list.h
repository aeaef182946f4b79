#pragma once
#include <set>
#include <string>

class StringList;

// The working zones the machine offers: 0 upper, 1 lower; -1 means no zone.
class CZoneList {
public:
    // The set {0, 1}.
    void SetDefault();
    bool Contains(int zone) const;
    // Position of the zone in ascending order, -1 when absent.
    int IndexOf(int zone) const;
    // The zone at a position in ascending order, -1 when out of range.
    int GetAt(int position) const;
    // Clears the list and adds the name of every zone of the set, in id order, so that item i
    // of a combo box filled from it is GetAt(i).
    void NamesToStrings(StringList& list) const;
    // "Верхняя", "Нижняя"; empty for an id not in the zone table.
    static std::string ZoneName(int zone);

private:
    std::set<int> zones_;
};
