#include "kinds/metals/Tension_stat_data.h"

#include <array>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "kinds/metals/Tension_texts.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Tension_curves.h"

namespace {

// Test A: Fmax 6000 N at 6 mm (position 12 mm), 300 N/mm², no break point, 5 mm/min, in air.
TestResult_2 TestA()
{
    TestResult_2 t;
    t.FileName = "a.dat";
    t.StartConfig.TestTypeId = 8;
    t.StartConfig.StrainMeasMode = 1;
    t.StartConfig.WorkSpeed = 5;
    t.SpecimenParams.Common.Environment = 0;
    TensionResult& r = t.Result.Tension;
    r.MaxPointValid = true;
    r.MaxPoint = {235, 6000, 12, 6};
    r.StressAtMax.Set(300);
    r.TensionParams.YieldPlasticOffset.Text = "0,2";
    r.TensionParams.Parse();
    r.ProofPoint.Set({115, 4000, 1.2f, 0.6f});
    r.ProofStress.Set(200);
    return t;
}

// Test B: Fmax 5000 N after a strain stop, 250 N/mm², a break point at 4000 N, 10 mm/min.
TestResult_2 TestB()
{
    TestResult_2 t;
    t.FileName = "b.dat";
    t.StartConfig.TestTypeId = 8;
    t.StartConfig.StrainMeasMode = 1;
    t.StartConfig.WorkSpeed = 10;
    TensionResult& r = t.Result.Tension;
    r.MaxPointValid = true;
    r.MaxPoint = {200, 5000, 10, 5};
    r.StressAtMax.Set(250);
    const TestPoint_2 stop{100, 3000, 4, 2};
    const TestPoint_2 brk{300, 4000, 14, 7};
    t.Result.SetStrainStopPoint(&stop);
    t.Result.SetBreakPoint(&brk);
    return t;
}

TEST(TensionStatData, ValuesByIndex)
{
    const TensionStatData source(nullptr, 0);
    struct Case {
        int index;
        bool a;
        float aValue;
        bool b;
        float bValue;
    };
    const Case cases[] = {
        {0, true, 6000, true, 5000},  // Fmax
        {1, true, 6, false, 0},       // B's maximum lies after its strain stop
        {2, true, 12, true, 10},      // position
        {3, true, 300, true, 250},
        {9, false, 0, true, 4000},    // A has no break point
        {10, false, 0, false, 0},     // B's break lies after its strain stop
        {11, false, 0, true, 14},
        {21, false, 0, false, 0},     // no yield markers
        {27, true, 0.2f, false, 0},   // the offset in force for the test type
        {28, true, 4000, false, 0},
        {29, true, 200, false, 0},
        {41, false, 0, false, 0},     // a text column
        {42, true, 5, true, 10},      // the working speed
        {43, false, 0, false, 0},
        {-1, false, 0, false, 0},
    };
    const TestResult_2 a = TestA();
    const TestResult_2 b = TestB();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        float v = -1;
        EXPECT_EQ(source.GetValue(a, v, c.index), c.a);
        if (c.a) {
            EXPECT_FLOAT_EQ(v, c.aValue);
        }
        EXPECT_EQ(source.GetValue(b, v, c.index), c.b);
        if (c.b) {
            EXPECT_FLOAT_EQ(v, c.bValue);
        }
    }
}

class TensionSeriesTest : public ::testing::Test {
protected:
    TensionSeriesTest()
    {
        RegisterStatisticsFamilies();
        list.Add(TestA());
        list.Add(TestB());
        TestResult_2 excluded = TestA();
        excluded.FileName = "c.dat";
        excluded.Excluded = true;
        excluded.Result.Tension.MaxPoint.Force = 1000;
        list.Add(excluded);
        columns.TestTypeId = 8;
        for (int i = 0; i < 51; ++i)
            columns.ForCalcKind(8)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    }

    TestResultList list;
    TestResultStringsPtr columns;
    std::array<StringList, 51> lists;
};

TEST_F(TensionSeriesTest, StatisticsRowsComeOutAsTexts)
{
    TestResultStatistics statistics;
    statistics.Calculate(&list, 8);
    // Fmax of A and B (the excluded test left out): mean 5500, sample deviation 707.1.
    float v = 0;
    ASSERT_TRUE(statistics.Block(8, 0)->GetValue(v, 0));
    EXPECT_FLOAT_EQ(v, 5500);
    EXPECT_EQ(statistics.Block(8, 1)->Count(), 1);  // B's deformation at Fmax does not count
    EXPECT_EQ(statistics.Block(8, 9)->Count(), 1);  // only B has a break point
    EXPECT_EQ(statistics.Block(8, 21)->Count(), 0);

    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 8, 0, &units, &force, false);
    statistics.WriteStatisticRow(&columns, 8, 2, &units, &force, true);
    statistics.WriteCvRow(&columns, 8, 5, false);
    statistics.WriteCvSzRow(&columns, 8, 7, false);
    // Every column up to the duration gets one text per row, the five after the values empty;
    // the two size texts get none.
    for (int i = 0; i < 49; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 4) << i;
    EXPECT_EQ(lists[49].Count(), 0);
    EXPECT_EQ(lists[50].Count(), 0);
    const auto cell = [&](int slot, int row) { return lists[static_cast<std::size_t>(slot)][row]; };
    EXPECT_EQ(cell(0, 0), "Среднее значение");
    EXPECT_EQ(cell(0, 1), "Максимум");
    EXPECT_EQ(cell(0, 2), "Коэф. вариации, %");
    EXPECT_EQ(cell(0, 3), "Коэф. вариации СЗ, %");
    EXPECT_EQ(cell(1, 0), "");
    // Value 0 (slot 3): a force with the decimals of a 10 kN range (none above 6000 N); value 3
    // (slot 6) a stress in 4 significant digits; the maximum row with the unit names.
    EXPECT_EQ(cell(3, 0), "5500");
    EXPECT_EQ(cell(3, 1), "6000 Н");
    EXPECT_EQ(cell(6, 0), "275");
    EXPECT_EQ(cell(6, 1), "300 МПа");
    EXPECT_EQ(cell(4, 0), "6,000");  // the deformation of A alone
    EXPECT_EQ(cell(24, 0), "");      // no yield markers
    EXPECT_EQ(cell(30, 0), "0,2");   // the offset, fine percent
    EXPECT_FALSE(cell(3, 2).empty());  // two values have a coefficient of variation
    EXPECT_EQ(cell(4, 2), "");         // one value has none
    EXPECT_FALSE(cell(3, 3).empty());
    EXPECT_EQ(cell(4, 3), "");
    for (int slot = 44; slot < 49; ++slot)
        EXPECT_EQ(cell(slot, 0), "") << slot;
}

TEST(TensionTexts, TextColumns)
{
    TestResult_2 t = TestA();
    t.StartConfig.StartTime = 45000.5;  // 15 March 2023, noon
    t.StartConfig.DeviceCountPeriod = 100;
    t.Result.LastPointIndex = 900;  // 90 s at 100 ms
    FillRect(t.SpecimenParams.PlasticTensionParams, "2", "", "50", "60");
    auto& end = t.Result.Tension.EndSpecimenParams;
    end.SpecimenShape = 1;
    end.RoundShape.Diameter.Text = "5,5";
    end.L0.Text = "58";
    end.Parse();
    struct Case {
        int index;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {41, true, "Воздух"},
        {43, true, "15.03.2023 12:00:00"},
        {44, false, ""},  // never stopped
        {45, true, "1м 30с"},
        // The blank width is left out.
        {46, true, "Толщина = 2 мм; Расч. длина = 50 мм; Раб. длина = 60 мм"},
        {47, true, "Диаметр = 5,5 мм; Расч. длина = 58 мм"},
        {42, false, ""},
        {48, false, ""},
    };
    for (const Case& c : cases) {
        std::string text = "x";
        EXPECT_EQ(GetTensionText(t, text, c.index), c.found) << c.index;
        EXPECT_EQ(text, c.text) << c.index;
    }
    t.SpecimenParams.Common.Environment = 1;
    std::string text;
    ASSERT_TRUE(GetTensionText(t, text, 41));
    EXPECT_EQ(text, "Коррозионная среда");
    t.SpecimenParams.Common.Environment = -1;
    EXPECT_FALSE(GetTensionText(t, text, 41));
    // A section given directly; nothing valid at all gives an empty text.
    auto& p = t.SpecimenParams.PlasticTensionParams;
    p.Reset();
    p.SpecimenShape = 4;
    p.SectionShape.Area.Text = "12,5";
    p.Parse();
    ASSERT_TRUE(FormatTensionInitialSizes(t, text));
    EXPECT_EQ(text, "Сечение = 12,5 мм²");
    p.Reset();
    ASSERT_TRUE(FormatTensionInitialSizes(t, text));
    EXPECT_EQ(text, "");
}

}  // namespace
