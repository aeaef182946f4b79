/*
 * Tests TestConfigPresetsList, a list of named presets kept in Windows-1251 byte order of their
 * names, with Presets as the selected index (-1 for none). Insert returns the sorted position, or
 * -1 for a refused duplicate or a full list. Load reads a header section with Presets and
 * PresetsCount plus one numbered section per preset, re-sorts them and keeps the stored selection
 * on the same preset. Save writes the sorted list back.
 */
#include "foundation/Test_config_presets_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "support/Temp_ini_test.h"

namespace {

class TestConfigPresetsListTest : public TempIniTest {
protected:
    static TestConfigPresets Preset(const std::string& name, int testType = 0)
    {
        TestConfigPresets p;
        p.Name = name;
        p.TestType = testType;
        return p;
    }

    // Builds the text of one numbered preset section with Name and TestType keys.
    static std::string PresetSection(int i, const std::string& name, int testType = 0)
    {
        return "[TestConfigPresets" + std::to_string(i) + "]\nName=" + name +
               "\nTestType=" + std::to_string(testType) + "\n";
    }

    // FillNames puts an empty line ahead of the names, even for an empty list.
    static std::vector<std::string> Names(const TestConfigPresetsList& list)
    {
        StringList names;
        list.FillNames(&names);
        return names.Items();
    }
};

}

TEST_F(TestConfigPresetsListTest, InsertKeepsByteOrder)
{
    TestConfigPresetsList list;
    struct Case {
        const char* name;
        bool allowSameName;
        int position;
    };
    // Positions index the sorted list. A repeated A is refused unless allowed, and names compare
    // case-sensitively, so lowercase a sorts after every capital and Cyrillic sorts after Latin.
    const Case cases[] = {
        {"B", false, 0}, {"A", false, 0}, {"C", false, 2}, {"A", false, -1},
        {"A", true, 1},  {"a", false, 4}, {"Б", false, 5}, {"Ab", false, 2},
        // Ё stands before А in the code page, after я in UTF-8.
        {"Ёж", false, 6}, {"я", false, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Insert(Preset(c.name, list.Count()), c.allowSameName), c.position) << c.name;
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "A", "A", "Ab", "B", "C", "a", "Ёж", "Б", "я"}));
    // The allowed duplicate stands after the first A.
    EXPECT_EQ(list.At(0)->TestType, 1);
    EXPECT_EQ(list.At(1)->TestType, 3);
}

TEST_F(TestConfigPresetsListTest, LookupsAndSelection)
{
    TestConfigPresetsList list;
    EXPECT_EQ(Names(list), std::vector<std::string>{""});
    list.Insert(Preset("Сжатие 5 кН", 1), false);
    list.Insert(Preset("Растяжение 50 кН", 0), false);
    // Растяжение sorts before Сжатие, which puts Сжатие at index 1, and the lookup is
    // case-sensitive.
    EXPECT_EQ(list.IndexOf("Сжатие 5 кН"), 1);
    EXPECT_EQ(list.IndexOf("сжатие 5 кН"), -1);
    EXPECT_TRUE(list.Contains("Растяжение 50 кН"));
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.Selected(), nullptr);
    EXPECT_TRUE(list.SelectByName("Сжатие 5 кН"));
    ASSERT_NE(list.Selected(), nullptr);
    EXPECT_EQ(list.Selected()->TestType, 1);
    // SelectByName returns true even for an unknown name, but it sets the selection to none.
    EXPECT_TRUE(list.SelectByName("нет такого"));
    EXPECT_EQ(list.Presets, -1);
    // An out-of-range Delete is ignored.
    list.Delete(5);
    list.Delete(0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "Сжатие 5 кН"}));
    list.Presets = 0;
    // Clear leaves Presets at 0, yet Selected returns null because no preset is left at that
    // index.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Presets, 0);
    EXPECT_EQ(list.Selected(), nullptr);
}

TEST_F(TestConfigPresetsListTest, LoadSortsSkipsMissingSectionsAndKeepsTheSelectedPreset)
{
    const std::string bac = PresetSection(0, "B") + PresetSection(1, "A") + PresetSection(2, "C");
    struct Case {
        std::string text;
        std::vector<std::string> names;
        std::string selected;  // "" for none
    };
    // Each load replaces the old preset. Presets indexes the stored sections (0 is B, 1 is A, 2 is
    // C), and after sorting the selection follows that preset. An index beyond the count, a count
    // that cuts the selected section off, or a negative count leaves no selection.
    const Case cases[] = {
        {"", {""}, ""},
        {"[TestConfigPresets]\nPresets=1\nPresetsCount=3\n" + bac, {"", "A", "B", "C"}, "A"},
        {"[TestConfigPresets]\nPresets=0\nPresetsCount=3\n" + bac, {"", "A", "B", "C"}, "B"},
        {"[TestConfigPresets]\nPresets=2\nPresetsCount=3\n" + bac, {"", "A", "B", "C"}, "C"},
        {"[TestConfigPresets]\nPresets=5\nPresetsCount=3\n" + bac, {"", "A", "B", "C"}, ""},
        {"[TestConfigPresets]\nPresets=2\nPresetsCount=2\n" + bac, {"", "A", "B"}, ""},
        // Section 1 missing: the stored position 2 still names C.
        {"[TestConfigPresets]\nPresets=2\nPresetsCount=3\n" + PresetSection(0, "B") + PresetSection(2, "C"),
         {"", "B", "C"}, "C"},
        {"[TestConfigPresets]\nPresets=1\nPresetsCount=-4\n" + bac, {""}, ""},
    };
    for (const Case& c : cases) {
        IniFile ini = IniWith(c.text);
        TestConfigPresetsList list;
        list.Insert(Preset("old"), false);
        list.Load(ini);
        EXPECT_EQ(Names(list), c.names) << c.text;
        const TestConfigPresets* selected = list.Selected();
        EXPECT_EQ(selected ? selected->Name : "", c.selected) << c.text;
    }
}

TEST_F(TestConfigPresetsListTest, LoadReadsAtMostAHundredSections)
{
    // With PresetsCount 500 and 101 sections, only the first 100 are read, and with no Presets key
    // the selection is -1.
    std::string text = "[TestConfigPresets]\nPresetsCount=500\n";
    for (int i = 0; i < 101; ++i)
        text += PresetSection(i, "P" + std::to_string(1000 + i));
    IniFile ini = IniWith(text);
    TestConfigPresetsList list;
    list.Load(ini);
    EXPECT_EQ(list.Count(), 100);
    EXPECT_FALSE(list.Contains("P1100"));
    EXPECT_EQ(list.Presets, -1);
}

TEST_F(TestConfigPresetsListTest, MissingKeysReadAsNone)
{
    IniFile ini = IniWith("[TestConfigPresets]\nPresetsCount=1\n[TestConfigPresets0]\nName=X\n");
    TestConfigPresetsList list;
    list.Load(ini);
    ASSERT_EQ(list.Count(), 1);
    // A default preset with only Name set compares equal, so the missing keys read back as
    // defaults.
    TestConfigPresets expected;
    expected.Name = "X";
    EXPECT_EQ(*list.At(0), expected);
    EXPECT_EQ(list.At(0)->TestType, -1);
    EXPECT_EQ(list.At(0)->Zone, -1);
}

TEST_F(TestConfigPresetsListTest, SaveWritesTheSortedListAndReloadsEqual)
{
    TestConfigPresetsList list;
    TestConfigPresets p = Preset("Растяжение", 0);
    p.PowerSensorName = "Датчик 50 кН";
    p.Zone = 1;
    list.Insert(p, false);
    list.Insert(Preset("Плёнка", 0), false);
    list.Insert(Preset("Плёнка", 1), true);
    list.SelectByName("Растяжение");
    {
        IniFile ini(path);
        // An unrelated key in the header survives Save, which adds only Presets and PresetsCount
        // there.
        ini.WriteString("TestConfigPresets", "Other", "kept");
        list.Save(ini);
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(path);
    EXPECT_EQ(ini.ReadSection("TestConfigPresets"),
              (std::vector<std::string>{"Other", "Presets", "PresetsCount"}));
    // Растяжение sorts after both Плёнка entries, so it is saved as section 2 with exactly these
    // four keys.
    EXPECT_EQ(ini.ReadSectionValues("TestConfigPresets2"),
              (std::vector<std::string>{"Name=Растяжение", "TestType=0", "PowerSensorName=Датчик 50 кН", "Zone=1"}));
    TestConfigPresetsList loaded;
    loaded.Load(ini);
    ASSERT_EQ(loaded.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(*loaded.At(i), *list.At(i)) << i;
    EXPECT_EQ(loaded.Presets, 2);
}

TEST_F(TestConfigPresetsListTest, AFullListRefusesWhatALoadWouldNotReadBack)
{
    TestConfigPresetsList list;
    for (int i = 0; i < TestConfigPresetsList::MaxCount; ++i)
        ASSERT_GE(list.Insert(Preset("P" + std::to_string(1000 + i)), false), 0);
    // Once MaxCount presets are stored even an allowed duplicate is refused, so what Save writes
    // stays within what Load reads back.
    EXPECT_EQ(list.Insert(Preset("A"), true), -1);
    EXPECT_EQ(list.Count(), TestConfigPresetsList::MaxCount);
    {
        IniFile ini(path);
        list.Save(ini);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TestConfigPresetsList loaded;
    loaded.Load(IniFile(path));
    EXPECT_EQ(Names(loaded), Names(list));
}
