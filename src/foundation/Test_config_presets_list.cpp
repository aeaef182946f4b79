/*
 * Keeps the presets sorted by name, with the selection held as a position. Insert finds each
 * sorted spot. Load rebuilds the list through Insert from the numbered sections and moves the
 * stored selection along with its preset. Save writes the current order, so the saved selection
 * matches the saved section numbers.
 */
#include "foundation/Test_config_presets_list.h"

#include <algorithm>

#include "foundation/Ini_file.h"
#include "foundation/Name_order.h"
#include "foundation/String_list.h"

namespace {

const std::string Section = "TestConfigPresets";

}

int TestConfigPresetsList::Insert(const TestConfigPresets& preset, bool allowSameName)
{
    if (Count() >= MaxCount)
        return -1;
    // Equal names are stepped over, so a duplicate lands after the last one of that name:
    // inserting C into A, C, C, D stops at D and returns 3. With allowSameName off, the first C
    // refuses.
    int position = 0;
    for (const TestConfigPresets& p : presets_) {
        if (p.Name == preset.Name) {
            if (!allowSameName)
                return -1;
        } else if (NameLess(preset.Name, p.Name)) {
            break;
        }
        ++position;
    }
    presets_.insert(presets_.begin() + position, preset);
    return position;
}

void TestConfigPresetsList::Delete(int index)
{
    if (IsIndexValid(index))
        presets_.erase(presets_.begin() + index);
}

int TestConfigPresetsList::IndexOf(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (presets_[static_cast<std::size_t>(i)].Name == name)
            return i;
    return -1;
}

void TestConfigPresetsList::FillNames(StringList* list) const
{
    if (!list)
        return;
    list->Clear();
    // With this empty line first, preset k is line k + 1 of the list.
    list->Add("");
    for (const TestConfigPresets& p : presets_)
        list->Add(p.Name);
}

const TestConfigPresets* TestConfigPresetsList::At(int index) const
{
    return IsIndexValid(index) ? &presets_[static_cast<std::size_t>(index)] : nullptr;
}

bool TestConfigPresetsList::SelectByName(const std::string& name)
{
    Presets = IndexOf(name);
    return true;
}

void TestConfigPresetsList::Load(const IniFile& ini)
{
    const int stored = ini.ReadInteger(Section, "Presets", -1);
    const int count = std::clamp(ini.ReadInteger(Section, "PresetsCount", 0), 0, MaxCount);
    Clear();
    // The selection follows the preset of the stored position wherever sorting puts it.
    Presets = -1;
    for (int i = 0; i < count; ++i) {
        const std::string section = Section + std::to_string(i);
        // A missing section is skipped but still counts in i, so stored keeps matching file
        // positions.
        if (!ini.SectionExists(section))
            continue;
        TestConfigPresets preset;
        preset.Load(ini, section);
        const int position = Insert(preset, true);
        // Positions shift as later presets sort in front. With stored 0 and file order B, A: B
        // takes position 0, then A inserts at 0 and the selection moves to 1, which is still B.
        if (i == stored)
            Presets = position;
        else if (Presets >= 0 && position <= Presets)
            ++Presets;
    }
}

void TestConfigPresetsList::Save(IniFile& ini) const
{
    ini.WriteInteger(Section, "Presets", Presets);
    ini.WriteInteger(Section, "PresetsCount", Count());
    for (int i = 0; i < Count(); ++i)
        presets_[static_cast<std::size_t>(i)].Save(ini, Section + std::to_string(i));
}
