/*
 * Tests the list that binds force sensor names to zones and keeps them sorted by name: insertion
 * with and without duplicates, index bounds, removal, save and load through one ini section with
 * its entry limit, and the names of the default zone set.
 */
#include "measure/Force_sensor_zone_list.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "foundation/String_list.h"
#include "foundation/Zone_list.h"
#include "support/Temp_dir.h"

static ForceSensorZone Binding(const char* name, int zone)
{
    ForceSensorZone b;
    b.SensorName = name;
    b.Zone = zone;
    return b;
}

TEST(ForceSensorZoneList, InsertKeepsNameOrder)
{
    ForceSensorZoneList list;
    // Insert returns the position the entry took; "A" goes before "B", and "C" ends up at 2.
    EXPECT_EQ(list.Insert(Binding("B", 0), false), 0);
    EXPECT_EQ(list.Insert(Binding("A", 1), false), 0);
    EXPECT_EQ(list.Insert(Binding("C", 0), false), 2);
    // Without permission a duplicate name is refused with -1 and the count stays 3; with it the
    // new "A" goes after the existing one, which FindByName still returns.
    EXPECT_EQ(list.Insert(Binding("A", 0), false), -1);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Insert(Binding("A", 0), true), 1);
    EXPECT_EQ(list.GetAt(0)->Zone, 1);
    EXPECT_EQ(list.GetAt(1)->Zone, 0);
    EXPECT_EQ(list.FindByName("A")->Zone, 1);
    EXPECT_EQ(list.IndexOfName("C"), 3);
    // Name lookup is case-sensitive.
    EXPECT_FALSE(list.ContainsName("c"));
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    // An index out of range is ignored.
    list.RemoveAt(9);
    list.RemoveAt(0);
    EXPECT_EQ(list.GetAt(0)->Zone, 0);
    EXPECT_FALSE(list.IsValidIndex(3));
}

TEST(ForceSensorZoneList, NamesOrderByTheirWindows1251Bytes)
{
    // Upper case before lower case; "ё" (0xB8) before "я" (0xFF) and before "А" (0xC0),
    // although its UTF-8 form sorts after both.
    ForceSensorZoneList list;
    for (const char* name : {"яма", "а", "ёж", "Б", "б", "Ж"})
        list.Insert(Binding(name, 0), false);
    const char* expected[] = {"ёж", "Б", "Ж", "а", "б", "яма"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list.GetAt(i)->SensorName, expected[i]) << i;
}

TEST(ForceSensorZoneList, SectionRoundTripAndCountLimit)
{
    TempDir dir;
    IniFile ini(dir.File("z.ini"));
    ForceSensorZoneList list;
    list.Insert(Binding("Датчик 50 кН", 1), false);
    list.Insert(Binding("Датчик 5 кН", 0), false);
    // Saved in insertion order, yet read back sorted by name.
    list.Save(ini);
    ASSERT_TRUE(ini.UpdateFile());
    IniFile reread(dir.File("z.ini"));
    ForceSensorZoneList back;
    back.Load(reread);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAt(0)->SensorName, "Датчик 5 кН");
    EXPECT_EQ(back.GetAt(1)->Zone, 1);

    // A count above 100 loads only 100 entries, and without a Count key the list is empty.
    ini.WriteInteger("ForceSensorZone", "Count", 500);
    back.Load(ini);
    EXPECT_EQ(back.GetCount(), 100);  // missing entries: empty names, zone -1
    EXPECT_EQ(back.GetAt(0)->Zone, -1);
    ini.EraseSection("ForceSensorZone");
    back.Load(ini);
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(ZoneList, NamesFollowTheSet)
{
    CZoneList zones;
    // SetDefault gives two zones; NamesToStrings replaces the list's earlier contents rather than
    // adding to them.
    zones.SetDefault();
    StringList names{"старое"};
    zones.NamesToStrings(names);
    EXPECT_EQ(names.Text(), "Верхняя\r\nНижняя");
}
