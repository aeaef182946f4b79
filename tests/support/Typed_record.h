#pragma once
#include "foundation/Ini_file.h"
#include "foundation/Str_param_slot.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests of typed-text records. The test file lists a record's slots in order with a function
// `static std::vector<ExtendedParam*> Slots(Record&)` in the global namespace, found at instantiation.

// A record with the given texts in its slots, parsed.
template <class Record>
Record Typed(const std::vector<const char*>& texts)
{
    Record p;
    std::vector<ExtendedParam*> slots = Slots(p);
    EXPECT_EQ(slots.size(), texts.size());
    for (std::size_t i = 0; i < slots.size() && i < texts.size(); ++i)
        slots[i]->Text = texts[i];
    p.Parse();
    return p;
}

// The texts in brackets, for failure messages.
inline std::string Bracketed(const std::vector<const char*>& texts)
{
    std::string out;
    for (const char* t : texts)
        out += std::string("[") + t + "]";
    return out;
}

// Save writes every key in slot order with the texts as typed; Load into a reset record brings
// them back parsed; Load from a missing section leaves every slot empty and invalid.
template <class Record>
void ExpectIniRoundTrip(const std::vector<const char*>& texts, const std::vector<std::string>& keys,
                        const std::string& section)
{
    TempDir dir;
    const std::string file = dir.File("a.ini");
    {
        IniFile ini(file);
        Typed<Record>(texts).Save(ini, section);
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(file);
    EXPECT_EQ(ini.ReadSection(section), keys);
    Record typed = Typed<Record>(texts);
    Record loaded = typed;
    loaded.Reset();
    loaded.Load(ini, section);
    std::vector<ExtendedParam*> slots = Slots(loaded);
    std::vector<ExtendedParam*> typedSlots = Slots(typed);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->Text, texts[i]) << keys[i];
        EXPECT_EQ(slots[i]->Valid, typedSlots[i]->Valid) << keys[i];
        EXPECT_EQ(slots[i]->Value, typedSlots[i]->Value) << keys[i];
    }

    Record missing = typed;
    missing.Load(ini, "Нет такой секции");
    for (ExtendedParam* slot : Slots(missing)) {
        EXPECT_FALSE(slot->Valid);
        EXPECT_EQ(slot->Text, "");
    }
}
