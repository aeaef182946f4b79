#pragma once
#include <set>

#include "foundation/Drive_type.h"

class StringList;

// A drive type value in 0..5.
bool IsDriveTypeValid(int driveType);

// The drive types the machine offers, ascending.
class CDriveTypeList {
public:
    // The set {Analog}.
    void SetDefault();
    // False when the type is already present.
    bool Add(DriveType_t::DriveType type);
    bool Contains(DriveType_t::DriveType type) const;
    // The value when the set contains it, else -1.
    int CheckType(int type) const;
    // Position in ascending order, -1 when absent.
    int IndexOf(DriveType_t::DriveType type) const;
    // The type at a position in ascending order, -1 when out of range.
    int TypeAt(int position) const;
    // Clears the list and adds the display name of every type in the set, in type order.
    void NamesToStrings(StringList& list) const;

private:
    std::set<int> types_;
};
