/*
 * Checks the statistics source of the plastic cut kind. GetValue gives numbers by column index and
 * the static GetText gives texts, for a pin result of type 41 and a plastics bar result of type 6.
 * The second test lists three type 41 results, one of them excluded, and runs TestResultStatistics
 * over them. It then writes three rows into nine bound string lists and checks which cells are
 * filled and which stay empty.
 */
#include "kinds/plastics/Plastic_cut_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

namespace {

// Every result has its maximum at tick 10 and a working speed of 5. The stress is fmax / 40 only
// when asked for, so 10000 N gives 250.
TestResult_2 Cut(const char* name, int type, float fmax, bool withStress)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = type;
    t.StartConfig.WorkSpeed = 5;
    t.Result.PlasticCut.MaxForcePoint.Set({10, fmax, 1, 0});
    if (withStress)
        t.Result.PlasticCut.CutStress.Set(fmax / 40);
    return t;
}

TEST(PlasticCutStatData, ValuesAndTextsByIndex)
{
    // The source is built from a null list and 0 and serves only for GetValue here.
    const PlasticCutStatData source(nullptr, 0);
    TestResult_2 pin = Cut("a.dat", 41, 10000, true);
    auto& p = pin.SpecimenParams.MetalsCutOst1_90148Params;
    p.TestScheme = 7;
    p.Diameter.Text = "5";
    p.Diameter.Parse();
    pin.StartConfig.StartTime = 45000.5;  // 15 March 2023, noon
    TestResult_2 bar = Cut("b.dat", 6, 4000, false);
    // A pin diameter left in the snapshot of a plastics cut is not its diameter.
    bar.SpecimenParams.MetalsCutOst1_90148Params.Diameter.Text = "5";
    bar.SpecimenParams.MetalsCutOst1_90148Params.Diameter.Parse();
    struct Case {
        int index;
        bool pin;
        float pinValue;
        bool bar;
    };
    // Index 0 is the maximum force for both results. Index 1 is the stress, which only the pin
    // has. Index 3 gives no number for either, though it has a text. Index 5 and -1 give nothing.
    const Case cases[] = {
        {0, true, 10000, true}, {1, true, 250, false}, {2, true, 5, true},  // the working speed, always
        {3, false, 0, false},   {4, true, 5, false},   // the diameter only for the pin
        {5, false, 0, false},   {-1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // v starts at -1, and it is checked only when GetValue reports a value.
        float v = -1;
        EXPECT_EQ(source.GetValue(pin, v, c.index), c.pin);
        if (c.pin) {
            EXPECT_FLOAT_EQ(v, c.pinValue);
        }
        // For the bar only the returned flag is checked, not the value.
        EXPECT_EQ(source.GetValue(bar, v, c.index), c.bar);
    }
    std::string text;
    ASSERT_TRUE(PlasticCutStatData::GetText(pin, text, 3));
    EXPECT_EQ(text, "15.03.2023 12:00:00");
    EXPECT_FALSE(PlasticCutStatData::GetText(bar, text, 3));  // never started
    ASSERT_TRUE(PlasticCutStatData::GetText(pin, text, 5));
    EXPECT_EQ(text, "Двойной срез");
    EXPECT_FALSE(PlasticCutStatData::GetText(bar, text, 5));  // not a pin
    p.TestScheme = 0;                                          // a bending scheme does not suit type 41
    EXPECT_FALSE(PlasticCutStatData::GetText(pin, text, 5));
    // With scheme 0 the diameter gives no text either.
    EXPECT_FALSE(PlasticCutStatData::GetText(pin, text, 4));
}

TEST(PlasticCutStatistics, RowsOverNineColumnsAndTheEmptyCvRow)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(Cut("a.dat", 41, 10000, true));
    list.Add(Cut("b.dat", 41, 8000, false));  // no τср: counts in block 0 only
    TestResult_2 excluded = Cut("c.dat", 41, 1, true);
    excluded.Excluded = true;
    list.Add(excluded);
    TestResultStatistics statistics;
    statistics.Calculate(&list, 41);
    // The excluded result is left out of both blocks. Block 1 counts only a.dat, the one result
    // with a stress.
    EXPECT_EQ(statistics.Block(6, 0)->Count(), 2);
    EXPECT_EQ(statistics.Block(6, 1)->Count(), 1);

    TestResultStringsPtr columns;
    columns.TestTypeId = 41;
    // Each of the nine lists is bound to one column slot of kind 6. Each of the three Write calls
    // below adds one row to every list, which gives the count of 3.
    std::array<StringList, 9> lists;
    for (int i = 0; i < 9; ++i)
        columns.ForCalcKind(6)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    // The force range sets how forces are rounded in the mean row, giving "9000 Н".
    force.SetForceRange(100000);
    statistics.WriteStatisticRow(&columns, 41, 0, &units, &force, true);
    statistics.WriteCvRow(&columns, 41, 5, false);
    statistics.WriteCvSzRow(&columns, 41, 7, false);
    const auto cell = [&](int slot, int row) { return lists[static_cast<std::size_t>(slot)][row]; };
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(cell(0, 0), "Среднее значение");
    EXPECT_EQ(cell(3, 0), "9000 Н");    // (10000 + 8000) / 2
    EXPECT_EQ(cell(4, 0), "250 МПа");   // A alone
    for (int slot : {1, 2, 5, 6, 7, 8})
        EXPECT_EQ(cell(slot, 0), "") << slot;
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(cell(slot, 1), "") << slot;  // the kind has no row of its own for type 5
    EXPECT_EQ(cell(0, 2), "Коэф. вариации СЗ, %");
    EXPECT_FALSE(cell(3, 2).empty());
    EXPECT_EQ(cell(4, 2), "");  // one value: no relative standard error
}

}  // namespace
