#include "kinds/plastics/Plastic_tension_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Tension_curves.h"

namespace {

// A plastics tension test of type 21 cut in the given direction.
TestResult_2 Entry(const char* name, int direction, float pmax, bool measured)
{
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 21;
    t.StartConfig.StrainMeasMode = measured ? 1 : 0;
    t.SpecimenParams.Common.SpecimenDir = direction;
    PlasticTensionResult& r = t.Result.PlasticTension;
    r.MaxForcePoint.Set({18, pmax, 2, 1});
    r.StrengthAtMax.Set(pmax / 20);
    return t;
}

// A: along, 600 N at 1 mm, a break of 400 N at 2 mm, 2.5 % and 5 %, E 2000.
TestResult_2 EntryA()
{
    TestResult_2 t = Entry("a.dat", 1, 600, true);
    PlasticTensionResult& r = t.Result.PlasticTension;
    r.ElongAtMax.Set(2.5f);
    r.StrengthAtBreak.Set(20);
    r.ElongAtBreak.Set(5);
    r.Modulus.Set(2000);
    const TestPoint_2 brk{33, 400, 4, 2};
    t.Result.SetBreakPoint(&brk);
    return t;
}

// B: across, 500 N, a break of 300 N at 3 mm after the strain stop, E 1800.
TestResult_2 EntryB()
{
    TestResult_2 t = Entry("b.dat", 2, 500, true);
    t.Result.PlasticTension.Modulus.Set(1800);
    const TestPoint_2 stop{25, 450, 3, 1.5f};
    const TestPoint_2 brk{40, 300, 6, 3};
    t.Result.SetStrainStopPoint(&stop);
    t.Result.SetBreakPoint(&brk);
    return t;
}

TEST(PlasticTensionStatData, ValuesByIndexAndDirection)
{
    const PlasticTensionStatData source(nullptr, 0);
    const TestResult_2 a = EntryA();
    const TestResult_2 b = EntryB();
    const TestResult_2 c = Entry("c.dat", 3, 700, false);  // direction 3, no strain, no break
    struct Case {
        int index;
        bool a, b, c;
        float aValue;
    };
    const Case cases[] = {
        {0, true, true, true, 600},
        {1, true, true, true, 30},
        {2, true, true, false, 1},    // C measured no strain
        {3, true, false, false, 2.5f},
        {4, true, true, false, 400},  // C has no break point
        {5, true, false, false, 20},
        {6, true, false, false, 2},   // B's break lies after its strain stop
        {7, true, false, false, 5},
        {8, true, true, false, 2000},
        {9, true, false, false, 600},   // along: A only
        {17, true, false, false, 2000},
        {18, false, true, false, 0},    // across: B only
        {26, false, true, false, 0},
        {27, false, false, false, 0},   // the sizes are a text
        {-1, false, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        float v = -1;
        EXPECT_EQ(source.GetValue(a, v, k.index), k.a);
        if (k.a) {
            EXPECT_FLOAT_EQ(v, k.aValue);
        }
        EXPECT_EQ(source.GetValue(b, v, k.index), k.b);
        EXPECT_EQ(source.GetValue(c, v, k.index), k.c);
    }
}

TEST(PlasticTensionStatData, SizesTextInItsFixedOrder)
{
    TestResult_2 t = EntryA();
    std::string text = "x";
    // A rectangle with an invalid working length: thickness, width, gauge length as typed.
    FillRect(t.SpecimenParams.PlasticTensionParams, "2,50", "10", "40", "");
    ASSERT_TRUE(PlasticTensionStatData::GetText(t, text, 27));
    EXPECT_EQ(text, "Толщина = 2,50 мм; Ширина = 10 мм; Расч. длина = 40 мм");
    t.SpecimenParams.PlasticTensionParams.Reset();
    ASSERT_TRUE(PlasticTensionStatData::GetText(t, text, 27));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(PlasticTensionStatData::GetText(t, text, 26));
    EXPECT_FALSE(PlasticTensionStatData::GetText(t, text, 28));
}

class PlasticTensionSeriesTest : public ::testing::Test {
protected:
    PlasticTensionSeriesTest()
    {
        RegisterStatisticsFamilies();
        list.Add(EntryA());
        list.Add(EntryB());
        list.Add(Entry("c.dat", 3, 700, false));
        TestResult_2 excluded = EntryA();
        excluded.FileName = "d.dat";
        excluded.Excluded = true;
        excluded.Result.PlasticTension.MaxForcePoint.Point.Force = 10000;
        list.Add(excluded);
        columns.TestTypeId = 21;
        for (int i = 0; i < 31; ++i)
            columns.ForCalcKind(0)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    }

    TestResultList list;
    TestResultStringsPtr columns;
    std::array<StringList, 31> lists;
};

TEST_F(PlasticTensionSeriesTest, BlocksSplitAlongAndAcrossAndRowsAsTexts)
{
    TestResultStatistics statistics;
    statistics.Calculate(&list, 21);
    struct Case {
        int block;
        int count;
        float mean;
    };
    const Case cases[] = {
        {0, 3, 600},   // (600 + 500 + 700) / 3; the excluded 10000 N left out
        {2, 2, 1},     // C measured no strain
        {4, 2, 350},   // (400 + 300) / 2
        {6, 1, 2},     // only A's break lies before a strain stop
        {8, 2, 1900},  // (2000 + 1800) / 2
        {9, 1, 600},   // along: A
        {18, 1, 500},  // across: B
        {13, 1, 400},
        {22, 1, 300},
        {3, 1, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const ResultStatistics* block = statistics.Block(0, c.block);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Count(), c.count);
        float v = 0;
        ASSERT_TRUE(block->GetValue(v, 0));
        EXPECT_FLOAT_EQ(v, c.mean);
    }
    EXPECT_EQ(statistics.Block(0, 26)->Count(), 1);
    EXPECT_EQ(statistics.Block(0, 7)->Count(), 1);

    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 21, 0, &units, &force, false);
    statistics.WriteStatisticRow(&columns, 21, 2, &units, &force, true);
    statistics.WriteCvRow(&columns, 21, 5, false);
    statistics.WriteCvSzRow(&columns, 21, 7, false);
    const auto cell = [&](int slot, int row) { return lists[static_cast<std::size_t>(slot)][row]; };
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 4) << i;
    EXPECT_EQ(lists[30].Count(), 0);  // the sizes column gets no statistics
    EXPECT_EQ(cell(0, 0), "Среднее значение");
    EXPECT_EQ(cell(0, 2), "Коэф. вариации, %");
    EXPECT_EQ(cell(0, 3), "Коэф. вариации СЗ, %");
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(cell(3, 0), "600");     // Pmax (value 0 in slot 3)
    EXPECT_EQ(cell(3, 1), "700 Н");   // the maximum row with the unit
    EXPECT_EQ(cell(4, 1), "35 МПа");  // σmax: 700 / 20
    EXPECT_EQ(cell(11, 0), "1900");   // E
    EXPECT_EQ(cell(12, 0), "600");    // along
    EXPECT_EQ(cell(21, 0), "500");    // across
    EXPECT_FALSE(cell(3, 2).empty());  // three values: a coefficient of variation
    EXPECT_EQ(cell(12, 2), "");        // one value: none
}

}  // namespace
