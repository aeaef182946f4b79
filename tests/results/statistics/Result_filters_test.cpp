/*
 * Checks the filters that pick test results of a series by specimen direction, by position, by
 * both, and by diameter together with specimen mark. Every filter rejects a null result. The
 * diameter-and-mark list is built by walking the results in order and adding a filter for each
 * pair not yet contained, so groups appear in the order of their first test.
 */
#include <gtest/gtest.h>

#include "results/records/Test_result_2.h"
#include "results/statistics/Diameter_and_specimen_mark_result_filter_list.h"
#include "results/statistics/Dir_pos_result_filter.h"
#include "results/statistics/Dir_result_filter.h"
#include "results/statistics/Pos_result_filter.h"
#include "results/statistics/Test_result_list.h"

namespace {

// Builds a result with only the direction and position set, the fields the first three filters are
// tested on.
TestResult_2 Cut(int dir, int pos)
{
    TestResult_2 t;
    t.SpecimenParams.Common.SpecimenDir = dir;
    t.SpecimenParams.Common.SpecimenPos = pos;
    return t;
}

// Parses the text as a typed box would, so Valid and Value follow the text.
DiameterSpecimenStrParams Diameter(const std::string& text)
{
    DiameterSpecimenStrParams d;
    d.Diameter.Text = text;
    d.Diameter.Parse();
    return d;
}

TestResult_2 Wire(const std::string& name, const std::string& diameter, const std::string& mark, bool excluded = false)
{
    TestResult_2 t;
    t.FileName = name;
    t.Excluded = excluded;
    t.SpecimenParams.DiameterParams = Diameter(diameter);
    t.SpecimenParams.Common.SpecimenMark = mark;
    return t;
}

}  // namespace

TEST(ResultFilters, DirectionAndPosition)
{
    const SpecimenDirResultFilter along(1);
    const SpecimenPosResultFilter faceDown(2);
    const SpecimenDirPosResultFilter alongDown(1, 2);
    EXPECT_FALSE(along.Accept(nullptr));
    EXPECT_FALSE(faceDown.Accept(nullptr));
    EXPECT_FALSE(alongDown.Accept(nullptr));
    // dir, pos -> along, face down, along and face down
    const struct {
        int dir, pos;
        bool along, down, both;
    } cases[] = {{1, 2, true, true, true},   {1, 1, true, false, false}, {2, 2, false, true, false},
                 {0, 0, false, false, false}, {-1, -1, false, false, false}};
    // Direction and position 0 or -1 match no filter, so unset values never fall into a group.
    for (const auto& c : cases) {
        const TestResult_2 t = Cut(c.dir, c.pos);
        EXPECT_EQ(along.Accept(&t), c.along) << c.dir << "," << c.pos;
        EXPECT_EQ(faceDown.Accept(&t), c.down) << c.dir << "," << c.pos;
        EXPECT_EQ(alongDown.Accept(&t), c.both) << c.dir << "," << c.pos;
    }
}

TEST(ResultFilters, SameDiameter)
{
    // texts -> same diameter
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"5", "5,0", true}, {"5", "5.0", true},  {"5,1", "5,10", true}, {"5", "5,01", false},
                 {"", "x", true},    {"", "5", false},    {"abc", "abc", true}};
    // Diameters that both parse compare by value, so "5", "5,0" and "5.0" agree while "5,01" does
    // not. Two that both fail to parse agree whatever their text, and a parsed diameter never
    // equals an unparsed one.
    for (const auto& c : cases)
        EXPECT_EQ(IsSameDiameter(Diameter(c.a), Diameter(c.b)), c.same) << c.a << " | " << c.b;
    // Marks compare after trimming surrounding spaces, but letter case still counts.
    EXPECT_TRUE(IsSameSpecimenMark(" 08Х ", "08Х"));
    EXPECT_FALSE(IsSameSpecimenMark("08х", "08Х"));
}

TEST(ResultFilters, WireGroupsInTheOrderOfTheirFirstTest)
{
    TestResultList list;
    list.Add(Wire("1", "5", "A"));
    list.Add(Wire("2", "3", "A", true));  // excluded: still makes its group
    // "5,0" with mark "A " joins the first group, since both the value and the trimmed mark match.
    list.Add(Wire("3", "5,0", "A "));
    list.Add(Wire("4", "", "A"));
    // "bad" fails to parse just like the empty text of test 4, so both share the third group.
    list.Add(Wire("5", "bad", "A"));
    // "3.0" matches the second group's diameter, but the lower-case mark starts a fourth group.
    list.Add(Wire("6", "3.0", "a"));

    DiameterAndSpecimenMarkResultFilterList groups;
    for (const TestResult_2* t = list.First(); t != nullptr; t = list.Next())
        if (!groups.Contains(t->SpecimenParams.DiameterParams, t->SpecimenParams.Common.SpecimenMark))
            groups.Add(t->SpecimenParams.DiameterParams, t->SpecimenParams.Common.SpecimenMark);
    ASSERT_EQ(groups.GetCount(), 4);
    EXPECT_EQ(groups.Get(0)->Diameter.Diameter.Text, "5");
    EXPECT_EQ(groups.Get(1)->Diameter.Diameter.Text, "3");
    EXPECT_EQ(groups.Get(2)->Diameter.Diameter.Text, "");
    EXPECT_EQ(groups.Get(3)->SpecimenMark, "a");
    EXPECT_EQ(groups.Get(-1), nullptr);
    EXPECT_EQ(groups.Get(4), nullptr);

    const std::vector<std::vector<std::string>> members = {{"1", "3"}, {"2"}, {"4", "5"}, {"6"}};
    for (int g = 0; g < groups.GetCount(); ++g) {
        std::vector<std::string> names;
        // The range-for visits every record, excluded ones too, and Accept takes the excluded test
        // 2 into group 1.
        for (const TestResult_2& t : list)
            if (groups.Get(g)->Accept(&t))
                names.push_back(t.FileName);
        EXPECT_EQ(names, members[static_cast<std::size_t>(g)]) << g;
    }
    EXPECT_FALSE(groups.Get(0)->Accept(nullptr));

    const DiameterAndSpecimenMarkResultFilter* first = groups.Get(0);
    groups.Add(Diameter("5"), "A");  // no check for a repeated pair; earlier pointers stay
    EXPECT_EQ(groups.GetCount(), 5);
    EXPECT_EQ(first, groups.Get(0));
    // Clear drops every filter, the repeated pair included.
    groups.Clear();
    EXPECT_EQ(groups.GetCount(), 0);
}
