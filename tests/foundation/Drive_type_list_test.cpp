/*
 * Tests CDriveTypeList, a set of drive types kept in numeric type order. It offers lookups by type
 * and by position, plus display names.
 */
#include "foundation/Drive_type_list.h"

#include <gtest/gtest.h>

#include "foundation/String_list.h"

TEST(DriveTypeList, DefaultOffersTheAnalogDriveAlone)
{
    // The Add before SetDefault shows that SetDefault replaces the list, leaving only the analog
    // type at position 0.
    CDriveTypeList list;
    list.Add(DriveType_t::Discrete);
    list.SetDefault();
    struct Case { int type; int checked; };
    // CheckType gives the position of an allowed type, and -1 for a type not in the list or out of
    // range.
    for (Case c : {Case{0, 0}, Case{1, -1}, Case{4, -1}, Case{-1, -1}, Case{6, -1}})
        EXPECT_EQ(list.CheckType(c.type), c.checked) << c.type;
    EXPECT_EQ(list.TypeAt(0), 0);
    EXPECT_EQ(list.TypeAt(1), -1);
    EXPECT_EQ(list.TypeAt(-1), -1);
    // NamesToStrings overwrites the list's old content.
    StringList names{"старое"};
    list.NamesToStrings(names);
    EXPECT_EQ(names, StringList{"Аналоговый"});
}

TEST(DriveTypeList, PositionsFollowTypeOrderNotInsertionOrder)
{
    CDriveTypeList list;
    EXPECT_TRUE(list.Add(DriveType_t::Discrete));
    EXPECT_TRUE(list.Add(DriveType_t::Analog));
    // A duplicate Add is refused.
    EXPECT_FALSE(list.Add(DriveType_t::Discrete));
    EXPECT_TRUE(list.Contains(DriveType_t::Discrete));
    EXPECT_FALSE(list.Contains(DriveType_t::Uncontrolled));
    // Analog, type 0, comes before Discrete, type 4, though it was added later.
    EXPECT_EQ(list.IndexOf(DriveType_t::Analog), 0);
    EXPECT_EQ(list.IndexOf(DriveType_t::Discrete), 1);
    EXPECT_EQ(list.IndexOf(DriveType_t::DigitalPulse), -1);
    EXPECT_EQ(list.TypeAt(1), 4);
    StringList names;
    list.NamesToStrings(names);
    EXPECT_EQ(names, (StringList{"Аналоговый", "Дискретный"}));
}

TEST(DriveTypeList, ValidValues)
{
    struct Case { int type; bool valid; };
    for (Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{-1, false}})
        EXPECT_EQ(IsDriveTypeValid(c.type), c.valid) << c.type;
}
