/*
 * Checks FillResultStrings, which writes one line per test into the result columns bound in the
 * fixture's Table. The column set comes from the test type's calculation kind. The tests cover
 * tension values with and without units, and running numbers across calls and on clearing. They
 * also cover kinds with no set or nothing bound, and a sweep of every kind for line counts and
 * dashes. The last tests check the count and seconds formats of a separation kind and the holding
 * time of a creep kind.
 */
#include "series/Fill_result_strings.h"

#include <gtest/gtest.h>

#include <vector>

#include "Result_table_fixture.h"
#include "foundation/Test_result_units.h"

namespace {

// A tension test with a maximum force, a strength, an anisotropy ratio and a speed.
TestResult_2 Tension(const std::string& name, int specimenNum, float force, float stress, float r, bool excluded = false)
{
    // The fixture's Entry supplies the name, specimen number and excluded flag. The fields set
    // here feed columns 4, 7, 42 and 46 of kind 8.
    TestResult_2 t = Entry(name, specimenNum, excluded);
    t.Result.Tension.MaxPointValid = true;
    t.Result.Tension.MaxPoint.Force = force;
    t.Result.Tension.StressAtMax.Set(stress);
    t.Result.Tension.AnisotropyR.Set(r);
    t.StartConfig.WorkSpeed = 12.345L;
    return t;
}

}  // namespace

TEST(FillResultStrings, TensionColumnsWithAndWithoutUnits)
{
    const int id = FirstTestTypeOfKind(8);
    ASSERT_GE(id, 0);
    TestResultList list;
    list.Add(Tension("C:\\Серия\\a.dat", 7, 1234.5f, 456.78f, 0.8567f));
    list.Add(Entry("/home/lab/b.dat", 0, true));  // excluded, nothing measured
    list.Add(Tension("c.dat", 3, 52.25f, 12.5f, 1.25f));  // one decimal under a 1000 N range
    const TestResultUnits units;
    const TestPointRound rounding = Rounding(1000);

    for (bool withUnits : {false, true}) {
        // Binds only the listed slots. Column(c) reads back the lines written to slot c.
        Table table(id, {1, 2, 3, 4, 7, 24, 42, 43, 46});
        FillResultStrings(list, table.ptr, false, rounding, units, withUnits);
        const std::string n = withUnits ? " Н" : "";
        const std::string mpa = withUnits ? " МПа" : "";
        const std::string speed = withUnits ? "12,35 мм/мин" : "12,35";
        EXPECT_EQ(table.Column(1), (Lines{"1", "2", "3"}));
        // Column 2 is the specimen number and column 3 the file name without its directory, for
        // either separator.
        EXPECT_EQ(table.Column(2), (Lines{"7", "0", "3"}));
        EXPECT_EQ(table.Column(3), (Lines{"a.dat", "b.dat", "c.dat"}));
        // 52.25 rounds to 52,3 and 456.78 to 456,8. The excluded test shows a dash, never with a
        // unit.
        EXPECT_EQ(table.Column(4), (Lines{"1234,5" + n, "-", "52,3" + n})) << withUnits;
        EXPECT_EQ(table.Column(7), (Lines{"456,8" + mpa, "-", "12,5" + mpa})) << withUnits;
        EXPECT_EQ(table.Column(24), (Lines{"-", "-", "-"}));
        // The ratio keeps up to four decimals without trailing zeros and never carries a unit.
        EXPECT_EQ(table.Column(42), (Lines{"0,8567", "-", "1,25"}));
        EXPECT_EQ(table.Column(43), (Lines{"-", "-", "-"}));
        const std::string still = withUnits ? "0 мм/мин" : "0";
        // The speed 12.345 rounds to 12,35. The excluded test's zero speed still shows, with its
        // unit when units are asked for.
        EXPECT_EQ(table.Column(46), (Lines{speed, still, speed})) << withUnits;
    }
}

TEST(FillResultStrings, RunningNumberRestartsPerCallAndAdvancesUnbound)
{
    const int id = FirstTestTypeOfKind(8);
    TestResultList first;
    first.Add(Entry("a", 1, false));
    first.Add(Entry("b", 2, true));
    TestResultList second;
    second.Add(Entry("c", 3, false));
    const TestResultUnits units;
    const TestPointRound rounding = Rounding(1000);

    Table table(id, {1, 4});
    FillResultStrings(first, table.ptr, false, rounding, units, true);
    FillResultStrings(second, table.ptr, false, rounding, units, true);
    // Each call numbers its own tests from 1 and appends after the lines already there. The
    // excluded second test still counts as 2.
    EXPECT_EQ(table.Column(1), (Lines{"1", "2", "1"}));
    EXPECT_EQ(table.Column(4), (Lines{"-", "-", "-"}));

    // clearFirst empties the bound columns before the rows go in
    FillResultStrings(second, table.ptr, true, rounding, units, true);
    EXPECT_EQ(table.Column(1), (Lines{"1"}));
    TestResultList empty;
    // An empty list with clearing leaves the bound column empty.
    FillResultStrings(empty, table.ptr, true, rounding, units, true);
    EXPECT_TRUE(table.Column(1).empty());
}

// These kinds have no column set, so the pointer has no current set and the call must change
// nothing.
TEST(FillResultStrings, KindsWithoutASetOrWithNothingBoundAreUntouched)
{
    TestResultList list;
    list.Add(Entry("a", 1, false));
    const TestResultUnits units;
    const TestPointRound rounding = Rounding(1000);
    for (int kind : {1, 2, 5, 7, 12, 31, 32, 33}) {
        const int id = FirstTestTypeOfKind(kind);
        if (id < 0)
            continue;
        TestResultStringsPtr ptr;
        ptr.TestTypeId = id;
        EXPECT_EQ(ptr.Current(), nullptr) << kind;
        FillResultStrings(list, ptr, true, rounding, units, false);
    }
    // a set with no bound column: even clearFirst does nothing
    Table table(FirstTestTypeOfKind(8), {});
    FillResultStrings(list, table.ptr, true, rounding, units, false);
    // Nothing was added to the table's line lists.
    EXPECT_TRUE(table.lists.empty());
}

// For each kind that has a set and a test type, every slot is bound and gets one line per test.
// The file name is in column 3, and column 4 shows a dash for both empty tests.
TEST(FillResultStrings, EveryKindWritesOneLinePerTestAndDashesForMissingValues)
{
    TestResultList list;
    list.Add(Entry("x\\a.dat", 0, false));
    list.Add(Entry("b.dat", 5, true));
    const TestResultUnits units;
    const TestPointRound rounding = Rounding(1000);
    TestResultStringsPtr probe;
    for (int kind = 0; kind <= 40; ++kind) {
        // ForCalcKind gives the column set of a kind, or null when the kind has none.
        const ResultColumnSet* set = probe.ForCalcKind(kind);
        const int id = FirstTestTypeOfKind(kind);
        if (set == nullptr || id < 0)
            continue;
        std::vector<int> all;
        for (int c = 1; c <= set->SlotCount(); ++c)
            all.push_back(c);
        Table table(id, all);
        FillResultStrings(list, table.ptr, false, rounding, units, true);
        for (int c = 1; c <= set->SlotCount(); ++c)
            ASSERT_EQ(table.Column(c).size(), 2u) << "kind " << kind << " column " << c;
        EXPECT_EQ(table.Column(3), (Lines{"a.dat", "b.dat"})) << kind;
        // An empty test has no value: a dash, never with a unit (the test speed of kinds 6 and 8,
        // the sizes text of kind 25 and an environment-free text aside).
        const Lines dashes{"-", "-"};
        EXPECT_EQ(table.Column(4), dashes) << kind;
    }
}

TEST(FillResultStrings, CountsAndSecondsOfASeparation)
{
    const TestResultUnits units;
    int id = -1;  // a separation type with the default time format, no decimals
    for (int i = 0; i < 115 && id < 0; ++i)
        if (TestTypeToCalcKind(i) == 30 && units.ForTestType(i).Time == NumFormat{3, 6, 0})
            id = i;
    ASSERT_GE(id, 0);
    TestResultList list;
    TestResult_2 t = Entry("a", 1, false);
    // The peak count shows as a plain integer. The zone peak count is left invalid and shows a
    // dash, and 75.4 s shows as 75.
    t.Result.RubberSeparationGost6768.PeakCount.Valid = true;
    t.Result.RubberSeparationGost6768.PeakCount.Value = 12345;
    t.Result.RubberSeparationGost6768.ZoneDuration.Set(75.4f);
    list.Add(t);
    const TestPointRound rounding = Rounding(1000);
    // with units -> peak count, zone peak count, zone duration
    const struct {
        bool withUnits;
        Lines count, zoneCount, seconds;
    } cases[] = {{false, {"12345"}, {"-"}, {"75"}}, {true, {"12345"}, {"-"}, {"75 с"}}};
    for (const auto& c : cases) {
        Table table(id, {6, 7, 8});
        FillResultStrings(list, table.ptr, false, rounding, units, c.withUnits);
        EXPECT_EQ(table.Column(6), c.count);
        EXPECT_EQ(table.Column(7), c.zoneCount);
        EXPECT_EQ(table.Column(8), c.seconds);
    }
}

// Hold times are truncated to whole seconds and split into hours, minutes and seconds, so 3725.9 s
// is 3600 + 120 + 5. 59.99 gives 59, and 0.4 and -3 both give 0.
TEST(FillResultStrings, CreepHoldingTimeIsCutToWholeSecondsWithItsOwnUnitLetters)
{
    // seconds held -> column 18, the same with and without units
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{3725.9f, "1ч 2м 5с"}, {59.99f, "59с"}, {0.4f, "0с"}, {-3.0f, "0с"}};
    const TestResultUnits units;
    const TestPointRound rounding = Rounding(1000);
    for (const auto& c : cases) {
        TestResultList list;
        TestResult_2 t = Entry("a", 1, false);
        t.Result.CreepTension.HoldDuration.Set(c.seconds);
        list.Add(t);
        for (bool withUnits : {false, true}) {
            // The unit letters are part of the text, so withUnits changes nothing in column 18.
            Table table(FirstTestTypeOfKind(10), {18});
            FillResultStrings(list, table.ptr, false, rounding, units, withUnits);
            EXPECT_EQ(table.Column(18), (Lines{c.text})) << c.seconds << ' ' << withUnits;
        }
    }
}
