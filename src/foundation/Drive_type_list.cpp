/*
 * Keeps the drive types a machine offers as ints in a std::set, so duplicates are dropped and the
 * positions used by IndexOf and TypeAt follow ascending type value. Display names come from a
 * fixed table indexed by type value, and IsDriveTypeValid accepts exactly that table's six
 * indices.
 */
#include "foundation/Drive_type_list.h"

#include <iterator>

#include "foundation/String_list.h"

namespace {

// Entry k is the name of type k; NamesToStrings looks names up by type value.
const char* const DriveTypeNames[] = {
    "Аналоговый",
    "Цифровой, интерфейс RS-485",
    "Аналоговый с дискретным заданием направления вращения",
    "Цифровой, импульсное задание скорости",
    "Дискретный",
    "Без управления",
};

}

bool IsDriveTypeValid(int driveType)
{
    return driveType >= 0 && driveType <= 5;
}

void CDriveTypeList::SetDefault()
{
    types_.clear();
    types_.insert(DriveType_t::Analog);
}

bool CDriveTypeList::Add(DriveType_t::DriveType type)
{
    return types_.insert(type).second;
}

bool CDriveTypeList::Contains(DriveType_t::DriveType type) const
{
    return types_.count(type) != 0;
}

int CDriveTypeList::CheckType(int type) const
{
    return types_.count(type) != 0 ? type : -1;
}

int CDriveTypeList::IndexOf(DriveType_t::DriveType type) const
{
    auto it = types_.find(type);
    // With the set {0, 3}, one element stands before 3, so IndexOf(3) gives 1 and TypeAt(1) gives
    // 3.
    return it == types_.end() ? -1 : static_cast<int>(std::distance(types_.begin(), it));
}

int CDriveTypeList::TypeAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(types_.size()))
        return -1;
    return *std::next(types_.begin(), position);
}

void CDriveTypeList::NamesToStrings(StringList& list) const
{
    list.Clear();
    // A type in the set outside 0..5 gets no name, since only the table's indices are tried.
    for (int type = 0; type < static_cast<int>(std::size(DriveTypeNames)); ++type)
        if (types_.count(type) != 0)
            list.Add(DriveTypeNames[type]);
}
