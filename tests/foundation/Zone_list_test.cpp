/*
 * Checks CZoneList, which is empty until SetDefault and then holds zones 0 and 1 in that order.
 * GetAt and IndexOf return -1 outside those zones, and ZoneName gives an empty text for any other
 * zone.
 */
#include "foundation/Zone_list.h"

#include <gtest/gtest.h>

#include "foundation/String_list.h"

TEST(ZoneList, EmptyUntilDefaultThenUpperAndLower)
{
    CZoneList zones;
    EXPECT_FALSE(zones.Contains(0));
    EXPECT_EQ(zones.GetAt(0), -1);
    zones.SetDefault();
    struct Case { int zone; bool contains; int index; };
    const Case cases[] = {{0, true, 0}, {1, true, 1}, {2, false, -1}, {-1, false, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(zones.Contains(c.zone), c.contains) << c.zone;
        EXPECT_EQ(zones.IndexOf(c.zone), c.index) << c.zone;
    }
    EXPECT_EQ(zones.GetAt(0), 0);
    EXPECT_EQ(zones.GetAt(1), 1);
    EXPECT_EQ(zones.GetAt(2), -1);
    EXPECT_EQ(zones.GetAt(-1), -1);
    StringList names{"старое"};
    // NamesToStrings replaces the list's earlier contents rather than appending to them.
    zones.NamesToStrings(names);
    EXPECT_EQ(names, (StringList{"Верхняя", "Нижняя"}));
}

TEST(ZoneList, Names)
{
    EXPECT_EQ(CZoneList::ZoneName(0), "Верхняя");
    EXPECT_EQ(CZoneList::ZoneName(1), "Нижняя");
    EXPECT_EQ(CZoneList::ZoneName(2), "");
    EXPECT_EQ(CZoneList::ZoneName(-1), "");
}
