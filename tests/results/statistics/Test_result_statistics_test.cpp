/*
 * Checks TestResultStatistics: how many statistic blocks each calc kind has, that Calculate fills
 * only the group of the series kind, and how the statistic, CV and CV SZ rows write captions and
 * values into columns bound per calc kind. Values come from a StatisticsFamily registered for a
 * kind. FamilyFor registers one for the duration of a test and restores the previous registration
 * afterwards, and the sources give fixed values regardless of the list.
 */
#include "results/statistics/Test_result_statistics.h"

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"
#include "support/Vector_stat_data.h"

namespace {

// Value i of every test: i + 1 and 3 (i + 1); a kind registered with it for the test's duration.
std::unique_ptr<IStatisticalData> TwoTests(TestResultList*, int valueIndex)
{
    // The list argument is ignored, so Calculate can be given nullptr.
    const float v = static_cast<float>(valueIndex + 1);
    return std::make_unique<VectorStatData>(std::vector<float>{v, 3 * v});
}

// One to seven for every value.
std::unique_ptr<IStatisticalData> OneToSeven(TestResultList*, int)
{
    return std::make_unique<VectorStatData>(std::vector<float>{1, 2, 3, 4, 5, 6, 7});
}

// Forwards the row arguments to AddPercentStatisticText; the int argument is unused.
void PercentText(StringList* column, const ResultStatistics& block, int, const StatisticRowArgs& args)
{
    AddPercentStatisticText(column, block, args.Type, args.Converter, args.WithUnits);
}

// The constructor registers the address of its own member family_ and keeps the previous
// registration; the destructor puts that back, so a family does not outlive its test.
class FamilyFor {
public:
    FamilyFor(int calcKind, StatisticsFamily family) : kind_(calcKind), family_(family)
    {
        previous_ = SetStatisticsFamily(kind_, &family_);
    }
    ~FamilyFor() { SetStatisticsFamily(kind_, previous_); }

private:
    int kind_;
    StatisticsFamily family_;
    const StatisticsFamily* previous_ = nullptr;
};

// Starts at -1 and also expects GetValue to succeed, so a failed read fails the test and returns
// -1.
float Value(const TestResultStatistics& s, int kind, int index, StatisticType type)
{
    float v = -1;
    EXPECT_TRUE(s.Block(kind, index)->GetValue(v, type));
    return v;
}

}  // namespace

TEST(TestResultStatistics, GroupSizes)
{
    // Kind 3 has 2 blocks, which RowsOfAKind writes to value slots 3 and 4.
    const std::pair<int, int> counts[] = {{0, 27}, {8, 41}, {25, 34}, {27, 1}, {37, 17}, {40, 17}, {3, 2}};
    for (const auto& [kind, count] : counts)
        EXPECT_EQ(TestResultStatistics::BlockCount(kind), count) << kind;
    // Kinds without a group report 0 blocks, and Block returns nullptr for them even at index 0.
    for (int kind : {1, 2, 5, 7, 12, 31, 32, 33, -1, 41}) {
        EXPECT_EQ(TestResultStatistics::BlockCount(kind), 0) << kind;
        EXPECT_EQ(TestResultStatistics().Block(kind, 0), nullptr) << kind;
    }
}

TEST(TestResultStatistics, CalculatesOnlyTheGroupOfTheSeriesKind)
{
    FamilyFor adhesive(3, {TwoTests, PercentText, 0});
    FamilyFor cut(6, {TwoTests, PercentText, 0});
    TestResultStatistics s;
    // Block 1 of kind 6 gets value index 1, which holds 2 and 6.
    s.Calculate(nullptr, 6);  // kind 6
    // Type 0 reads the mean of 2 and 6, which is 4.
    EXPECT_EQ(Value(s, 6, 1, 0), 4);  // 2 and 6
    s.Calculate(nullptr, 53);         // kind 3: the group of kind 6 is reset again
    EXPECT_EQ(Value(s, 3, 0, 0), 2);
    float v = 0;
    // Calculating another kind clears kind 6's group, so reading its block fails.
    EXPECT_FALSE(s.Block(6, 1)->GetValue(v, 0));
    s.Calculate(nullptr, 9);  // kind 9 has no family yet: everything stays reset
    EXPECT_FALSE(s.Block(3, 0)->GetValue(v, 0));
    // The group of kind 9 exists but holds no values.
    EXPECT_EQ(s.Block(9, 0)->Count(), 0);
}

TEST(TestResultStatistics, RowsOfAKind)
{
    FamilyFor adhesive(3, {TwoTests, PercentText, 0});
    TestResultStatistics s;
    s.Calculate(nullptr, 3);
    StringList caption, name, value0, value1;
    TestResultStringsPtr columns;
    columns.TestTypeId = 3;
    ResultColumnSet& set = *columns.ForCalcKind(3);
    set.Bind(0, &caption);
    set.Bind(2, &name);
    set.Bind(3, &value0);
    set.Bind(4, &value1);
    // Each write appends one row to every bound column, in call order.
    s.WriteStatisticRow(&columns, 3, 0, nullptr, nullptr, false);
    // Passing true adds the unit, so only this row's cells end in " %".
    s.WriteStatisticRow(&columns, 3, 4, nullptr, nullptr, true);
    s.WriteCvRow(&columns, 3, 9, false);    // the type does not matter outside kind 0
    s.WriteCvSzRow(&columns, 3, 0, false);
    EXPECT_EQ(caption, (StringList{"Среднее значение", "Станд. отклон.", "Коэф. вариации, %", "Коэф. вариации СЗ, %"}));
    EXPECT_EQ(name, (StringList{"", "", "", ""}));
    // 1 and 3: sd 1.41421, CV 70.7107 %, relative deviation of the mean 50 %.
    EXPECT_EQ(value0, (StringList{"2", "1,41 %", "70,7", "50"}));
    // Block 1 holds 2 and 6: the mean and deviation double to 4 and 2,83, while both percentages
    // stay at 70,7 and 50 because each is a ratio to the mean.
    EXPECT_EQ(value1, (StringList{"4", "2,83 %", "70,7", "50"}));
}

TEST(TestResultStatistics, KindZeroShowsTheRangeMethodOnRequest)
{
    FamilyFor plastic(0, {OneToSeven, PercentText, 1});
    TestResultStatistics s;
    s.Calculate(nullptr, 0);
    StringList caption, value, trailing;
    TestResultStringsPtr columns;
    columns.TestTypeId = 0;
    columns.ForCalcKind(0)->Bind(0, &caption);
    columns.ForCalcKind(0)->Bind(3, &value);
    // Bound past the last block, this column still receives one empty cell per row, four in all.
    columns.ForCalcKind(0)->Bind(30, &trailing);  // the slot after the 27 values
    s.WriteStatisticRow(&columns, 0, 8, nullptr, nullptr, false);
    s.WriteCvRow(&columns, 0, 9, false);
    s.WriteCvRow(&columns, 0, 5, false);
    s.WriteCvSzRow(&columns, 0, 7, false);
    EXPECT_EQ(caption, (StringList{"СКО", "Коэф. вариации, %", "Коэф. вариации, %", "Коэф. вариации СЗ, %"}));
    // Values 1 to 7 have mean 4 and sample deviation √(28/6) ≈ 2,16. Type 5 is the plain CV, 2,16
    // / 4 = 54 %. Type 9 matches the type 8 value over the mean, 0,987 / 4 ≈ 24,7 %. The CV SZ row
    // is 2,16 / √7 / 4 ≈ 20,4 %.
    EXPECT_EQ(value, (StringList{"0,987", "24,7", "54", "20,4"}));
    EXPECT_EQ(trailing, (StringList{"", "", "", ""}));
}

TEST(TestResultStatistics, KindsWithoutGroupOrCvRow)
{
    FamilyFor cut(6, {TwoTests, PercentText, 0});
    TestResultStatistics s;
    StringList caption, value;
    TestResultStringsPtr columns;
    columns.TestTypeId = 6;
    columns.ForCalcKind(6)->Bind(0, &caption);
    columns.ForCalcKind(6)->Bind(3, &value);
    s.Calculate(nullptr, 6);
    // Type 1 of block 0 reads the smaller of 1 and 3, so the cell is 1.
    s.WriteStatisticRow(&columns, 6, 1, nullptr, nullptr, false);
    s.WriteCvRow(&columns, 6, 5, false);  // kind 6 has no row of its own: an empty one
    // The CV SZ row exists for kind 6: √2 / √2 / 2 = 50 %.
    s.WriteCvSzRow(&columns, 6, 7, false);
    EXPECT_EQ(caption, (StringList{"Минимум", "", "Коэф. вариации СЗ, %"}));
    EXPECT_EQ(value, (StringList{"1", "", "50"}));

    // Kind 1 has neither a group nor a column set: nothing is written anywhere.
    s.Calculate(nullptr, 1);
    s.WriteStatisticRow(&columns, 1, 0, nullptr, nullptr, false);
    s.WriteCvRow(&columns, 1, 5, false);
    s.WriteCvSzRow(&columns, 1, 7, false);
    // The three cells from kind 6 are all that the caption column holds.
    EXPECT_EQ(caption.Count(), 3);
}

TEST(TestResultStatistics, KindWithoutFamilyWritesEmptyCells)
{
    TestResultStatistics s;
    s.Calculate(nullptr, 9);
    StringList caption, value;
    TestResultStringsPtr columns;
    columns.ForCalcKind(9)->Bind(0, &caption);
    columns.ForCalcKind(9)->Bind(6, &value);  // the last of the four values
    s.WriteStatisticRow(&columns, 9, 0, nullptr, nullptr, false);
    s.WriteCvRow(&columns, 9, 5, false);
    EXPECT_EQ(caption, (StringList{"Среднее значение", "Коэф. вариации, %"}));
    // Without a family the captions are still written, but the value cells stay empty.
    EXPECT_EQ(value, (StringList{"", ""}));
}
