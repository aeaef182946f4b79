#pragma once
#include <string>
#include <vector>

#include "foundation/User_test_type.h"

class IniFile;
class StringList;

// The build's built-in test types, the operator's user test types in display order, and the
// current one. Names compare exactly, except in IsNameTaken; positions are 0-based.
class UserTestTypeList {
public:
    int CurrIndex = -1;  // position of the current user test type, -1 none

    void Clear();
    // Clear, then the build's built-in pairs.
    void BuildBuiltInTypes();
    void AddBuiltIn(const UserTestType& pair);
    // One user test type per built-in pair that has a standard name not yet in the list.
    void AddDefaultTypes();

    int Count() const { return static_cast<int>(types_.size()); }
    // Appends a copy whose name is kept as the file will give it back (no blanks at its ends).
    void Add(const UserTestType3& type);
    bool Delete(int index);
    bool MoveUp(int index);
    bool MoveDown(int index);
    // Clears the list and adds every name in order; nothing for null.
    void FillNames(StringList* list) const;

    const UserTestType3* Current() const { return At(CurrIndex); }
    UserTestType3* Current() { return At(CurrIndex); }
    const UserTestType3* At(int index) const;
    UserTestType3* At(int index);
    const UserTestType3* FindByName(const std::string& name) const;
    UserTestType3* FindByName(const std::string& name);
    int IndexOfName(const std::string& name) const;
    bool ContainsName(const std::string& name) const { return IndexOfName(name) >= 0; }
    // True when some entry's name equals this one regardless of letter case and of blanks at
    // its ends. The per-type INI sections ignore both, so such names would share them: a new or
    // renamed type must not take a name for which this holds.
    bool IsNameTaken(const std::string& name) const;
    bool ContainsTestTypeId(int testTypeId) const;
    int CurrentTestTypeId() const { return TestTypeIdAt(CurrIndex); }
    int TestTypeIdAt(int index) const;
    int CurrentModelIndex() const { return ModelIndexAt(CurrIndex); }
    int ModelIndexAt(int index) const;
    // Test-type id of the first built-in pair with that model index; -1 for none.
    int TestTypeIdOfModelIndex(int modelIndex) const;

    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    // Most positions the list section is read for.
    static constexpr int MaxCount = 1000;

private:
    std::vector<UserTestType> builtIn_;
    std::vector<UserTestType3> types_;
};
