/*
 * Tests the nail and screw withdrawal kind in three areas. The calculation chooses a resistance
 * formula from the specimen's fastener field and withholds the resistance for missing, zero,
 * negative or infinite sizes. Both test types 77 and 78 recompute from their saved file the same
 * resistances as during the live run. The series rows format the nail and screw columns. Fastener
 * fills and parses the specimen texts, Pull builds one force curve, and NailLive feeds every curve
 * point through Init, AddPoint, Calculate and GetResult in that order.
 */
#include "kinds/materials/Nail_withdrawal_gost10637_calc.h"

#include <array>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "kinds/Statistics_families.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

void Fastener(AllSpecimenParams& s, int fastener, const char* d, const char* l, const char* screw)
{
    // Reset clears the values of an earlier case, and Parse runs after all three texts are set so
    // that the numeric sizes follow them.
    NailWithdrawalGost10637SpecimenStrParams& p = s.NailWithdrawalGost10637Params;
    p.Reset();
    p.Fastener = fastener;
    p.NailDiameter.Text = d;
    p.NailLength.Text = l;
    p.WoodScrewLength.Text = screw;
    p.Parse();
}

// Up to 1500 N [0..15], down to 0 [25].
TensionCurveBuilder Pull()
{
    TensionCurveBuilder c;
    // The peak of 1500 N falls at tick 15, which the main-road test checks as the tick of the
    // maximum.
    c.To(1.5, 1500, 15).To(2.5, 0, 10);
    return c;
}

NailWithdrawalGost10637Result NailLive(const AllSpecimenParams& specimen)
{
    // Only the test type of the config is set; the sizes come from the specimen.
    StartTestConfig config;
    config.TestTypeId = 77;
    const TensionCurveBuilder c = Pull();
    NailWithdrawalGost10637Calc calc;
    // Init comes before the points, and Calculate runs once after the last point, before GetResult
    // copies the values out.
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : c.Data().GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    NailWithdrawalGost10637Result r;
    calc.GetResult(r);
    return r;
}

// A float read from a damaged file may be infinite: the resistance over it would be a finite 0,
// but a size that is not finite gives none.
TEST(NailWithdrawalCalc, AnInfiniteSizeGivesNoResistance)
{
    // Each slot overwrites one parsed size after Parse: 0 the nail diameter, 1 the nail length,
    // and 2 the screw length with a screw fastener.
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    for (int slot : {0, 1, 2}) {
        SCOPED_TRACE(slot);
        AllSpecimenParams specimen;
        Fastener(specimen, slot == 2 ? 1 : 0, "2,5", "40", "20");
        NailWithdrawalGost10637SpecimenStrParams& p = specimen.NailWithdrawalGost10637Params;
        (slot == 0 ? p.NailDiameter : slot == 1 ? p.NailLength : p.WoodScrewLength).Value = inf;
        const NailWithdrawalGost10637Result r = NailLive(specimen);
        // The maximum force is still found; only the resistances are withheld.
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_FALSE(r.NailResistance.Valid);
        EXPECT_FALSE(r.ScrewResistance.Valid);
    }
}

TEST(NailWithdrawalCalc, TheFastenerChoosesTheFormula)
{
    // nail and screwValid say which resistance must be valid, and value is compared with whichever
    // one is.
    struct Case {
        const char* name;
        int fastener;
        const char* d;
        const char* l;
        const char* screw;
        bool nail, screwValid;
        float value;
    } cases[] = {
        // 1500 × 0,31830988618379068 / (2,5 × 40) = 4,774648 N/mm².
        {"nail", 0, "2,5", "40", "", true, false, 4.774648f},
        // 1500 / 20 = 75 N/mm; the nail sizes are there but not used.
        {"screw", 1, "2,5", "40", "20", false, true, 75},
        {"no fastener", -1, "2,5", "40", "20", false, false, 0},
        // A fastener not set is stored as the byte 255 and read back so.
        {"fastener 255 read from a file", 255, "2,5", "40", "20", false, false, 0},
        {"nail of length 0", 0, "2,5", "0", "", false, false, 0},
        {"nail without diameter", 0, "", "40", "", false, false, 0},
        {"screw of negative length", 1, "", "", "-20", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllSpecimenParams specimen;
        Fastener(specimen, c.fastener, c.d, c.l, c.screw);
        // Every case, valid or not, finds the 1500 N maximum; only the validity of the resistances
        // depends on the fastener and the sizes.
        const NailWithdrawalGost10637Result r = NailLive(specimen);
        EXPECT_TRUE(r.MaxForcePoint.Valid);
        EXPECT_FLOAT_EQ(r.MaxForcePoint.Point.Force, 1500);
        EXPECT_EQ(r.NailResistance.Valid, c.nail);
        EXPECT_EQ(r.ScrewResistance.Valid, c.screwValid);
        if (c.nail) {
            EXPECT_FLOAT_EQ(r.NailResistance.Value, c.value);
        }
        if (c.screwValid) {
            EXPECT_FLOAT_EQ(r.ScrewResistance.Value, c.value);
        }
    }
}

TEST(NailWithdrawalMainRoad, BothTestTypesRecalculatedFromTheirFile)
{
    // TempDir provides the file that the road writes and then reads back.
    TempDir dir;
    const TensionCurveBuilder curve = Pull();
    for (int type : {77, 78}) {
        SCOPED_TRACE(type);
        AllSpecimenParams specimen;
        // Type 77 runs with a nail fastener and type 78 with a screw, each with all three sizes
        // entered.
        Fastener(specimen, type == 77 ? 0 : 1, "2,5", "40", "20");
        StartTestConfig config;
        config.TestTypeId = type;
        config.Version = 21;
        KindMainRoad road;
        // The road keeps the result computed during the run in live and the one recomputed from
        // the file in recalc, and the two are compared below.
        road.Run(dir.File("pull.dat"), specimen, config, curve.Data(), 25, nullptr);
        const NailWithdrawalGost10637Result& r = road.live.NailWithdrawalGost10637;
        EXPECT_TRUE(type == 77 ? r.NailResistance.Valid : r.ScrewResistance.Valid);
        EXPECT_EQ(road.recalc.NailWithdrawalGost10637.NailResistance, r.NailResistance);
        EXPECT_EQ(road.recalc.NailWithdrawalGost10637.ScrewResistance, r.ScrewResistance);
        // The recomputed maximum lies at tick 15, the peak of Pull.
        EXPECT_EQ(road.recalc.NailWithdrawalGost10637.MaxForcePoint.Point.Tick, 15u);
    }
}

TestResult_2 PulledNail(const char* name, float fmax, float nail)
{
    // A stored record of type 77 with only the maximum force and qг set, and no curve.
    TestResult_2 t;
    t.FileName = name;
    t.StartConfig.TestTypeId = 77;
    NailWithdrawalGost10637Result& r = t.Result.NailWithdrawalGost10637;
    r.MaxForcePoint.Set({15, fmax, 3, 1.5f});
    r.NailResistance.Set(nail);
    return t;
}

// Two nail tests (1000 N, 3 N/mm²) and (1200 N, 5 N/mm²): means 1100 N and 4 N/mm²; no screw
// values, so the qш column stays empty; the Cv row shows 2 / 4 × √2 × 100 = 35,4 % for qг.
TEST(NailWithdrawalSeries, RowsAsTexts)
{
    // Bind attaches a StringList to each of the 6 columns of kind 35. Each of the three Write
    // calls adds one row, which gives 3 entries per list.
    RegisterStatisticsFamilies();
    TestResultList list;
    list.Add(PulledNail("a.dat", 1000, 3));
    list.Add(PulledNail("b.dat", 1200, 5));
    TestResultStatistics statistics;
    statistics.Calculate(&list, 77);
    TestResultStringsPtr columns;
    columns.TestTypeId = 77;
    std::array<StringList, 6> lists;
    for (int i = 0; i < 6; ++i)
        columns.ForCalcKind(35)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    // Written with false, the cells are numbers without units, for example 1100.
    statistics.WriteStatisticRow(&columns, 77, 0, &units, &force, false);
    statistics.WriteCvRow(&columns, 77, 5, false);
    statistics.WriteCvSzRow(&columns, 77, 7, false);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(lists[static_cast<std::size_t>(i)].Count(), 3) << i;
    EXPECT_EQ(lists[3][0], "1100");
    EXPECT_EQ(lists[4][0], "4");
    EXPECT_EQ(lists[5][0], "");
    EXPECT_EQ(lists[0][1], "Коэф. вариации, %");
    // Values 3 and 5 give a mean of 4 and s = √2 = 1.414; 1.414 / 4 × 100 = 35,36, shown as 35,4.
    EXPECT_EQ(lists[4][1], "35,4");
    EXPECT_EQ(lists[5][1], "");
    EXPECT_EQ(lists[0][2], "Коэф. вариации СЗ, %");
}

// Two screw tests with qш 1,2 and 1,2691 N/mm: the mean 1,23455 N/mm in the force-per-length format
// of the test type (4 significant digits, at most 2 decimals): 1,23 Н/мм; the qг column stays empty.
TEST(NailWithdrawalSeries, TheScrewColumnInTheForcePerLengthFormat)
{
    RegisterStatisticsFamilies();
    TestResultList list;
    // Each record is turned into type 78: qг is cleared by assigning an empty OptionalValue and qш
    // is set.
    for (const auto& [name, q] : {std::pair{"a.dat", 1.2f}, std::pair{"b.dat", 1.2691f}}) {
        TestResult_2 t = PulledNail(name, 1000, 0);
        t.StartConfig.TestTypeId = 78;
        t.Result.NailWithdrawalGost10637.NailResistance = OptionalValue();
        t.Result.NailWithdrawalGost10637.ScrewResistance.Set(q);
        list.Add(t);
    }
    TestResultStatistics statistics;
    statistics.Calculate(&list, 78);
    TestResultStringsPtr columns;
    columns.TestTypeId = 78;
    std::array<StringList, 6> lists;
    for (int i = 0; i < 6; ++i)
        columns.ForCalcKind(35)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    const TestResultUnits units;
    TestPointRound force;
    force.SetForceRange(10000);
    // Written with true, so the cell carries the unit text Н/мм.
    statistics.WriteStatisticRow(&columns, 78, 0, &units, &force, true);
    EXPECT_EQ(lists[4][0], "");
    EXPECT_EQ(lists[5][0], "1,23 Н/мм");
}

}  // namespace
