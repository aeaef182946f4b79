/*
 * Checks SpecimenParamsStatistics, which gathers the sizes of a series' specimens into numbered
 * blocks and writes statistic rows from them. Calculate reads only records whose specimen kind
 * matches the given test type's kind, and it starts over on each call. The Write methods then
 * append one cell per column.
 */
#include "results/statistics/Series_specimen_statistics.h"

#include <gtest/gtest.h>

#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_units.h"
#include "results/statistics/Test_result_list.h"

namespace {

constexpr int kWtType = 88;            // specimen kind 31: width and thickness
constexpr int kLaminatedShearType = 87;  // specimen kind 30: width and length

// Puts width and thickness into WtParams for kWtType, and width and length into the laminated wood
// shear block otherwise.
TestResult_2 Specimen(const std::string& name, int testType, const char* width, const char* second)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = testType;
    ExtendedParam* first = testType == kWtType ? &t.SpecimenParams.WtParams.Width
                                               : &t.SpecimenParams.LaminatedWoodShearParams.Width;
    ExtendedParam* other = testType == kWtType ? &t.SpecimenParams.WtParams.Thickness
                                               : &t.SpecimenParams.LaminatedWoodShearParams.Length;
    first->Text = width;
    first->Parse();
    other->Text = second;
    other->Parse();
    return t;
}

}  // namespace

TEST(SpecimenParamsStatistics, SizesOfTheSeriesKindOnly)
{
    TestResultList list;
    list.Add(Specimen("a", kWtType, "10", "2"));
    list.Add(Specimen("b", kWtType, "12", ""));          // no thickness: counts for the width only
    list.Add(Specimen("c", kLaminatedShearType, "50", "60"));  // another kind: no values at all
    SpecimenParamsStatistics s;
    s.Calculate(&list, kWtType);
    // For kWtType the widths fill block 2 and the thicknesses fill block 3.
    EXPECT_EQ(s.Block(2).Count(), 2);
    EXPECT_EQ(s.Block(3).Count(), 1);
    EXPECT_EQ(s.Block(0).Count(), 0);

    TestResultStrings columns;
    columns.SetColumnCount(2);
    const TestResultUnits units;
    // Row 0 with units gives the mean of 10 and 12 as "11,000 мм". The single thickness gives
    // "2,000 мм", and its other cells stay empty.
    s.WriteStatisticRow(&columns, kWtType, 0, &units, true);
    s.WriteStatisticRow(&columns, kWtType, 8, &units, false);  // no range method for sizes: empty
    // 12,9 matches the sample deviation √2 ≈ 1.414 over the mean 11 as a percent; the 9,09 of the
    // next row matches 1 over 11.
    s.WriteCvRow(&columns, kWtType, 9, false);                  // the ordinary coefficient
    s.WriteCvSzRow(&columns, kWtType, 7, false);
    EXPECT_EQ(*columns.GetColumn(0), (StringList{"11,000 мм", "", "12,9", "9,09"}));
    EXPECT_EQ(*columns.GetColumn(1), (StringList{"2,000 мм", "", "", ""}));

    s.Calculate(&list, kLaminatedShearType);
    // A second Calculate drops the first kind's values, so block 2 is empty again.
    EXPECT_EQ(s.Block(0).Count(), 1);
    EXPECT_EQ(s.Block(2).Count(), 0);
}

TEST(SpecimenParamsStatistics, OtherKindsWriteNothing)
{
    TestResultList list;
    list.Add(Specimen("a", kWtType, "10", "2"));
    SpecimenParamsStatistics s;
    s.Calculate(&list, 8);  // tension: specimen kind 0
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.Block(i).Count(), 0);
    TestResultStrings columns;
    columns.SetColumnCount(2);
    s.WriteStatisticRow(&columns, 8, 0, nullptr, false);
    s.WriteCvRow(&columns, 8, 5, false);
    s.WriteCvSzRow(&columns, 8, 7, false);
    EXPECT_TRUE(columns.GetColumn(0)->IsEmpty());
    // A null column store is accepted and nothing is written.
    s.WriteStatisticRow(nullptr, kWtType, 0, nullptr, false);
}
