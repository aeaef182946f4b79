#pragma once
#include <string>
#include <vector>

#include "foundation/Test_config_presets.h"

class IniFile;
class StringList;

// The presets in ascending name order (names compare byte by byte in their Windows-1251 form,
// as the program's lists always have) and the selected one.
// Stored in section "TestConfigPresets", one section "TestConfigPresets<position>" per preset.
class TestConfigPresetsList {
public:
    int Presets = -1;  // position of the selected preset, -1 none

    // Inserts a copy before the first greater name and returns its position; a preset with the
    // same name stays in front of it, or with allowSameName off the insert fails with -1.
    // A full list (MaxCount, as many as a load reads back) refuses with -1 too.
    int Insert(const TestConfigPresets& preset, bool allowSameName);
    void Delete(int index);
    // Removes every preset; Presets stays.
    void Clear() { presets_.clear(); }
    int Count() const { return static_cast<int>(presets_.size()); }
    bool IsIndexValid(int index) const { return index >= 0 && index < Count(); }
    bool Contains(const std::string& name) const { return IndexOf(name) >= 0; }
    int IndexOf(const std::string& name) const;
    // An empty first line, then every name in order; nothing for null.
    void FillNames(StringList* list) const;
    const TestConfigPresets* Selected() const { return At(Presets); }
    const TestConfigPresets* At(int index) const;
    const TestConfigPresets* Get(int index) const { return At(index); }
    // Selects the preset of that name, none when absent.
    bool SelectByName(const std::string& name);

    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    static constexpr int MaxCount = 100;

private:
    std::vector<TestConfigPresets> presets_;
};
