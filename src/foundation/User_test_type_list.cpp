/*
 * Keeps the ordered list of user test types and the current selection, together with built-in
 * pairs that map a model index to a test-type id. Load rebuilds the built-in pairs before reading
 * entries, because each loaded type takes its id from them. Save removes the old numbered name
 * keys before writing the new ones. New names are checked without regard to letter case, but
 * lookups by name match exactly.
 */
#include "foundation/User_test_type_list.h"

#include <algorithm>
#include <utility>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "foundation/Text_case.h"

namespace {

const char* const ListSection = "UserTestTypeList";
const std::string TypeSectionPrefix = "UserTestType ";

// Pairs of test-type id and model index, which AddDefaultTypes and TestTypeIdOfModelIndex read
// through builtIn_.
const UserTestType BuiltInTypes[] = {
    {8, 0}, {9, 1}, {40, 65}, {45, 66}, {29, 67}, {51, 26}, {89, 74},
};

}

void UserTestTypeList::Clear()
{
    // -1 means no type is selected; Load keeps this when the stored position is skipped.
    CurrIndex = -1;
    builtIn_.clear();
    types_.clear();
}

void UserTestTypeList::BuildBuiltInTypes()
{
    Clear();
    for (const UserTestType& pair : BuiltInTypes)
        AddBuiltIn(pair);
}

void UserTestTypeList::AddBuiltIn(const UserTestType& pair)
{
    builtIn_.push_back(pair);
}

void UserTestTypeList::AddDefaultTypes()
{
    UserTestType3 type;
    // A default type fills every page from its last value (action 1).
    type.TestParamsAction = type.SpecimenParamsAction = type.DescrParamsAction = 1;
    type.CalcParamsAction = type.ReturnParamsAction = type.TestEndConditionsParamsAction = 1;
    int n = 0;
    for (const UserTestType& pair : builtIn_) {
        type.TestTypeId = pair.TestTypeId;
        // A model index of -1 falls back to the pair's position in builtIn_.
        type.ModelIndex = pair.ModelIndex != -1 ? pair.ModelIndex : n;
        type.Name = StandardTestTypeName(type.TestTypeId, type.ModelIndex);
        // Types without a standard name, or whose name already exists in any letter case, are
        // skipped, so a second call adds nothing.
        if (!type.Name.empty() && !IsNameTaken(type.Name))
            Add(type);
        ++n;
    }
}

void UserTestTypeList::Add(const UserTestType3& type)
{
    types_.push_back(type);
    // The name is kept in its IniFile::StoredText form, which IsNameTaken also compares.
    types_.back().Name = IniFile::StoredText(type.Name);
}

bool UserTestTypeList::Delete(int index)
{
    if (!At(index))
        return false;
    types_.erase(types_.begin() + index);
    return true;
}

bool UserTestTypeList::MoveUp(int index)
{
    if (Count() < 2 || index <= 0 || index >= Count())
        return false;
    std::swap(types_[index], types_[index - 1]);
    return true;
}

bool UserTestTypeList::MoveDown(int index)
{
    if (Count() < 2 || index < 0 || index >= Count() - 1)
        return false;
    std::swap(types_[index], types_[index + 1]);
    return true;
}

void UserTestTypeList::FillNames(StringList* list) const
{
    AppendTexts(list, true, types_, [](const UserTestType3& type) { return type.Name; });
}

const UserTestType3* UserTestTypeList::At(int index) const
{
    return index >= 0 && index < Count() ? &types_[index] : nullptr;
}

UserTestType3* UserTestTypeList::At(int index)
{
    return index >= 0 && index < Count() ? &types_[index] : nullptr;
}

const UserTestType3* UserTestTypeList::FindByName(const std::string& name) const
{
    return At(IndexOfName(name));
}

UserTestType3* UserTestTypeList::FindByName(const std::string& name)
{
    return At(IndexOfName(name));
}

// An exact, case-sensitive match, unlike IsNameTaken. The first match wins, and -1 means none,
// which At turns into nullptr.
int UserTestTypeList::IndexOfName(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (types_[i].Name == name)
            return i;
    return -1;
}

bool UserTestTypeList::IsNameTaken(const std::string& name) const
{
    const std::string stored = IniFile::StoredText(name);
    return std::any_of(types_.begin(), types_.end(), [&](const UserTestType3& type) {
        return SameText(IniFile::StoredText(type.Name), stored);
    });
}

bool UserTestTypeList::ContainsTestTypeId(int testTypeId) const
{
    return std::any_of(types_.begin(), types_.end(),
                       [&](const UserTestType3& type) { return type.TestTypeId == testTypeId; });
}

int UserTestTypeList::TestTypeIdAt(int index) const
{
    const UserTestType3* type = At(index);
    return type ? type->TestTypeId : -1;
}

int UserTestTypeList::ModelIndexAt(int index) const
{
    const UserTestType3* type = At(index);
    return type ? type->ModelIndex : -1;
}

int UserTestTypeList::TestTypeIdOfModelIndex(int modelIndex) const
{
    if (modelIndex == -1)
        return -1;
    for (const UserTestType& pair : builtIn_)
        if (pair.ModelIndex == modelIndex)
            return pair.TestTypeId;
    return -1;
}

void UserTestTypeList::Load(const IniFile& ini)
{
    BuildBuiltInTypes();
    int storedIndex = ini.ReadInteger(ListSection, "CurrIndex", -1);
    // A missing or negative count reads as 0, and one above MaxCount reads as MaxCount.
    int count = std::clamp(ini.ReadInteger(ListSection, "Count", -1), 0, MaxCount);
    // For example, positions 0 "A", 1 empty and 2 "B" with a stored CurrIndex of 2 load as A, B
    // with CurrIndex 1. If the stored position is skipped, CurrIndex stays -1.
    for (int position = 0; position < count; ++position) {
        std::string name = ini.ReadString(ListSection, std::to_string(position), "");
        // A name repeated exactly is dropped; one that differs only in letter case loads as it
        // is (the window says that the two share their sections).
        if (name.empty() || ContainsName(name))
            continue;
        // The stored index names a position of the file; it follows the entry loaded from there.
        if (position == storedIndex)
            CurrIndex = Count();
        UserTestType3 type;
        type.Load(ini, TypeSectionPrefix + name);
        // Set after type.Load, because Load resets the name.
        type.Name = name;
        // A model index with no built-in pair gives test-type id -1.
        type.TestTypeId = TestTypeIdOfModelIndex(type.ModelIndex);
        Add(type);
    }
}

void UserTestTypeList::Save(IniFile& ini) const
{
    // Names left from an earlier, longer or differently named list would bring deleted types back.
    for (const std::string& key : ini.ReadSection(ListSection))
        if (!key.empty() && std::all_of(key.begin(), key.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            ini.DeleteKey(ListSection, key);
    ini.WriteInteger(ListSection, "CurrIndex", CurrIndex);
    // Count includes entries with an empty name, whose keys are not written; Load skips those
    // positions.
    ini.WriteInteger(ListSection, "Count", Count());
    for (int position = 0; position < Count(); ++position) {
        const UserTestType3& type = types_[position];
        if (type.Name.empty())
            continue;
        ini.WriteString(ListSection, std::to_string(position), type.Name);
        // The section name is the prefix plus the name, the same section Load reads.
        type.Save(ini, TypeSectionPrefix + type.Name);
    }
}
