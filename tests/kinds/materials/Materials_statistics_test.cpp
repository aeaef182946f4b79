/*
 * Checks the statistics sources of three rubber and peel kinds in two ways: reading values from
 * one result record by index, and rendering a series table from a list of records. Each test first
 * queries the kind's StatData directly through GetValue or the static GetCount. It then calls
 * RegisterStatisticsFamilies and builds a StatisticsRows over a TestResultList. That object
 * computes the blocks and writes the mean, maximum, coefficient-of-variation and standard-error
 * rows into the column slots, and the cells are compared as text.
 */
#include <gtest/gtest.h>

#include "kinds/Statistics_families.h"
#include "kinds/materials/Peel_resistance_gost32315_1_stat_data.h"
#include "kinds/materials/Rubber_separation_gost6768_stat_data.h"
#include "kinds/materials/Rubber_tension_gost270_stat_data.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Statistics_family.h"
#include "support/Statistics_rows.h"
#include "support/Tension_curves.h"

namespace {

// GOST 270: A 60 N, 15 MPa, 550 %, a break point and Θ 7.5 %, a rectangle 2 x 3; B 40 N, 10 MPa,
// no break point, no entered length.
TEST(RubberTensionGost270Statistics, ValuesAndRows)
{
    // Record A fills the maximum, strength, elongation, residual elongation, a break point and a
    // rectangular cross-section, so it answers more indexes than B.
    TestResult_2 a;
    a.FileName = "a.dat";
    a.StartConfig.TestTypeId = 29;
    RubberTensionGost270Result& r = a.Result.RubberTensionGost270;
    r.MaxForcePoint.Set({110, 60, 220, 110});
    r.ConditionalStrength.Set(15);
    r.RelElongation.Set(550);
    r.RelResidualElongation.Set(7.5f);
    const TestPoint_2 brk{110, 60, 220, 110};
    a.Result.SetBreakPoint(&brk);
    // FillRect takes the texts 3, 2 and 20; index 11 reads back 2 and index 12 reads back 3.
    FillRect(a.SpecimenParams.PlasticTensionParams, "3", "2", "20");
    // B stores only a maximum and a strength, so it has no break point, residual elongation or
    // cross-section and returns false for indexes 5, 10, 11 and 12.
    TestResult_2 b;
    b.FileName = "b.dat";
    b.StartConfig.TestTypeId = 29;
    b.Result.RubberTensionGost270.MaxForcePoint.Set({50, 40, 100, 50});
    b.Result.RubberTensionGost270.ConditionalStrength.Set(10);

    const RubberTensionGost270StatData source(nullptr, 0);
    // Each case pairs an index with whether A has a value there, A's expected value, and whether B
    // has one; index 13 is past the end for both records.
    struct Case {
        int index;
        bool a;
        float value;
        bool b;
    };
    for (const Case& c : {Case{0, true, 60, true}, Case{1, true, 15, true}, Case{5, true, 60, false},
                          Case{10, true, 7.5f, false}, Case{11, true, 2, false}, Case{12, true, 3, false},
                          Case{13, false, 0, false}}) {
        // v is reset to -1 for each case, so a value left from the previous index cannot satisfy
        // the check.
        float v = -1;
        EXPECT_EQ(source.GetValue(a, v, c.index), c.a) << c.index;
        if (c.a) {
            EXPECT_FLOAT_EQ(v, c.value) << c.index;
        }
        EXPECT_EQ(source.GetValue(b, v, c.index), c.b) << c.index;
    }

    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(a);
    list.Add(b);
    // The rows are built for test type 29 and kind 18: 16 slots, each holding the 4 rows checked
    // below.
    const StatisticsRows rows(list, 29, 18);
    ASSERT_EQ(rows.Slots(), 16);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    // The mean force of A's 60 N and B's 40 N is (60 + 40) / 2 = 50.
    EXPECT_EQ(rows.Cell(3, 0), "50");
    // Row 1 carries units: the larger strength, A's 15, is shown as 15 МПа.
    EXPECT_EQ(rows.Cell(4, 1), "15 МПа");
    // Only A stores an elongation, so the mean is its 550 alone.
    EXPECT_EQ(rows.Cell(7, 0), "550");
    EXPECT_EQ(rows.Cell(0, 2), "Коэф. вариации, %");
    // Two forces give a standard deviation, so the force cell of the coefficient-of-variation row
    // is filled.
    EXPECT_FALSE(rows.Cell(3, 2).empty());
    EXPECT_EQ(rows.statistics.Block(18, 11)->Count(), 1);  // computed, never shown
    // Slots 14 and 15 stay blank in every row, including the mean row.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rows.Cell(14, row), "") << row;
        EXPECT_EQ(rows.Cell(15, row), "") << row;
    }
}

// The force and strength columns follow the operator's units, the elongation stays in mm: two
// tests of 60 N, 15 MPa, 110 mm: mean 60 N = 0,060 кН (a 10 kN range gives 3 decimals);
// 15 MPa = 15 / 9.8 = 1.5306 кгс/мм², 4 significant digits 1,531; the elongation 110,000 мм in
// its fixed format of 3 decimals.
TEST(RubberTensionGost270Statistics, ForceAndStrengthInTheOperatorsUnits)
{
    // Both tests are identical, so each mean equals the single value and only the units and the
    // formatting are under test.
    TestResultList list;
    for (const char* name : {"a.dat", "b.dat"}) {
        TestResult_2 t;
        t.FileName = name;
        t.StartConfig.TestTypeId = 29;
        RubberTensionGost270Result& r = t.Result.RubberTensionGost270;
        r.MaxForcePoint.Set({110, 60, 220, 110});
        r.ConditionalStrength.Set(15);
        r.Elongation.Set(110);
        list.Add(t);
    }
    RegisterStatisticsFamilies();
    TestResultStatistics statistics;
    statistics.Calculate(&list, 29);
    TestResultStringsPtr columns;
    columns.TestTypeId = 29;
    // Lists are bound to the 16 columns of kind 18 so that WriteStatisticRow fills them directly,
    // without StatisticsRows.
    std::vector<StringList> lists(16);
    ResultColumnSet* set = columns.ForCalcKind(18);
    for (int i = 0; i < 16; ++i)
        set->Bind(i, &lists[static_cast<std::size_t>(i)]);
    // ApplyUnits switches force to кН and strength to кгс/мм² before the row is written; with the
    // last argument true the cells carry unit texts.
    TestResultUnits units;
    UnitsConfig chosen;
    chosen.ForceUnit = 3;     // кН
    chosen.StrengthUnit = 4;  // кгс/мм²
    units.ApplyUnits(chosen);
    TestPointRound force;
    // The force range sets the decimals of force cells: with 10000, 60 N is shown as 0,060 кН with
    // 3 decimals.
    force.SetForceRange(10000);
    statistics.WriteStatisticRow(&columns, 29, 0, &units, &force, true);
    EXPECT_EQ(lists[3][0], "0,060 кН");
    EXPECT_EQ(lists[4][0], "1,531 кгс/мм²");
    EXPECT_EQ(lists[6][0], "110,000 мм");
}

// Separation: the counts are whole numbers and never shown in statistics rows; the columns of
// values 2..7 stay empty in every row, also in the coefficient-of-variation rows.
TEST(RubberSeparationGost6768Statistics, CountsAndRows)
{
    // A stores peak counts 4 and 3. B copies A and then changes the force to 90 and the peak count
    // to 6.
    TestResult_2 a;
    a.FileName = "a.dat";
    a.StartConfig.TestTypeId = 55;
    RubberSeparationGost6768Result& r = a.Result.RubberSeparationGost6768;
    r.MaxForcePoint.Set({30, 110, 6, 3});
    r.MaxForcePerWidth.Set(5.5f);
    r.PeakCount.Set(4);
    r.ZonePeakCount.Set(3);
    r.ZoneDuration.Set(3.5f);
    r.PeakMedian.Set(97.5f);
    TestResult_2 b = a;
    b.FileName = "b.dat";
    b.Result.RubberSeparationGost6768.MaxForcePoint.Point.Force = 90;
    b.Result.RubberSeparationGost6768.PeakCount.Set(6);

    // GetCount gives whole numbers for count indexes 2 and 3 and fails for index 8, which GetValue
    // serves as a float (the median 97.5).
    int count = 0;
    EXPECT_TRUE(RubberSeparationGost6768StatData::GetCount(a, count, 2));
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(RubberSeparationGost6768StatData::GetCount(a, count, 3));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(RubberSeparationGost6768StatData::GetCount(a, count, 8));
    const RubberSeparationGost6768StatData source(nullptr, 0);
    float v = 0;
    // GetValue also serves the count at index 2, as the float 4.
    EXPECT_TRUE(source.GetValue(a, v, 2));
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_TRUE(source.GetValue(a, v, 8));
    EXPECT_FLOAT_EQ(v, 97.5f);
    // Index 16 is past the end.
    EXPECT_FALSE(source.GetValue(a, v, 16));

    RegisterStatisticsFamilies();
    // Registration binds the family of kind 30 to this StatData's static GetCount.
    EXPECT_EQ(GetStatisticsFamily(30)->GetCount, &RubberSeparationGost6768StatData::GetCount);
    TestResultList list;
    list.Add(a);
    list.Add(b);
    // 19 slots, each with the 4 rows of mean, maximum and the two variation rows.
    const StatisticsRows rows(list, 55, 30);
    ASSERT_EQ(rows.Slots(), 19);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    // Both tests store a peak count (4 and 6), so the block for index 2 counts 2.
    EXPECT_EQ(rows.statistics.Block(30, 2)->Count(), 2);
    // The mean force is (110 + 90) / 2 = 100.
    EXPECT_EQ(rows.Cell(3, 0), "100");
    // Slots 5 to 10 hold no text in any of the four rows.
    for (int row = 0; row < 4; ++row)
        for (int slot = 5; slot <= 10; ++slot)
            EXPECT_EQ(rows.Cell(slot, row), "") << slot << " " << row;
    EXPECT_FALSE(rows.Cell(3, 2).empty());
    EXPECT_FALSE(rows.Cell(3, 3).empty());
    EXPECT_EQ(rows.Cell(11, 1), "98 Н");  // the median as a force, no decimals for a 10 kN range
    EXPECT_EQ(rows.Cell(12, 0), "");         // no median per width
}

// Peel: the point count counts only in the evenly spaced mode; columns 5..7 stay empty.
TEST(PeelResistanceGost32315_1Statistics, CountsAndRows)
{
    // A computes its zone mean over 3 evenly spaced points. B later resets ZonePointCount to an
    // empty OptionalInt, which marks the all-points mode.
    TestResult_2 a;
    a.FileName = "a.dat";
    a.StartConfig.TestTypeId = 101;
    PeelResistanceGost32315_1Result& r = a.Result.PeelResistanceGost32315_1;
    r.MaxForcePoint.Set({50, 60, 10, 5});
    r.MaxForcePerWidth.Set(6);
    r.ZonePointCount.Set(3);
    r.ZoneDuration.Set(5);
    r.ZoneMeanForce.Set(54.5f);
    r.ZoneMeanPerWidth.Set(5.45f);
    TestResult_2 b = a;
    b.FileName = "b.dat";
    b.Result.PeelResistanceGost32315_1.ZonePointCount = OptionalInt();  // all points
    b.Result.PeelResistanceGost32315_1.ZoneMeanForce.Set(55.5f);

    // GetCount reports the count only while ZonePointCount is set, so B fails.
    int count = 0;
    EXPECT_TRUE(PeelResistanceGost32315_1StatData::GetCount(a, count, 2));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(PeelResistanceGost32315_1StatData::GetCount(b, count, 2));
    const PeelResistanceGost32315_1StatData source(nullptr, 0);
    float v = 0;
    // Index 7 reads the zone mean force, 54.5; index 11 is past the end.
    EXPECT_TRUE(source.GetValue(a, v, 7));
    EXPECT_FLOAT_EQ(v, 54.5f);
    EXPECT_FALSE(source.GetValue(a, v, 11));

    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(a);
    list.Add(b);
    const StatisticsRows rows(list, 101, 38);
    ASSERT_EQ(rows.Slots(), 14);
    for (int slot = 0; slot < rows.Slots(); ++slot)
        ASSERT_EQ(rows.Rows(slot), 4) << slot;
    // Only A stores a point count, so block 2 counts 1.
    EXPECT_EQ(rows.statistics.Block(38, 2)->Count(), 1);
    for (int row = 0; row < 4; ++row)
        for (int slot = 5; slot <= 7; ++slot)
            EXPECT_EQ(rows.Cell(slot, row), "") << slot << " " << row;
    // The zone mean force in slot 10 is (54.5 + 55.5) / 2 = 55.
    EXPECT_EQ(rows.Cell(10, 0), "55");
    EXPECT_FALSE(rows.Cell(11, 1).empty());
    EXPECT_FALSE(rows.Cell(10, 2).empty());
}

}  // namespace
