#include "kinds/plastics/Plastic_tension_calc.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Text_grid.h"
#include "kinds/Statistics_families.h"
#include "measure/Start_test_config.h"
#include "results/statistics/Plastic_tension_specimen_params_strings.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_main_road.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"

namespace {

// The plastics curve of the tests, one point per tick, ticks in brackets:
//   elastic        (0, 0) .. (0.2, 200)     [1..8]    steps of 0.025 mm and 25 N, 1000 N/mm
//   hardening      .. (1.0, 600)            [9..18]   the first 600 N at tick 18
//   plateau        .. (1.5, 600)            [19..23]  equal maxima
//   softening      .. (2.0, 400)            [24..33]  the break at 33
//   fracture       .. (2.05, 0)             [34, 35]
// With L0 = 40 mm: 0.1 % is 0.04 mm and 0.3 % is 0.12 mm, so the modulus points are tick 2
// (0.05 mm, 50 N; 0.125 %) and tick 5 (0.125 mm, 125 N; 0.3125 %).
TensionCurveBuilder PlasticsCurve()
{
    TensionCurveBuilder b;
    b.To(0.2, 200, 8).To(1.0, 600, 10).To(1.5, 600, 5).To(2.0, 400, 10).To(2.05, 0, 2);
    return b;
}
constexpr uint32_t kPlasticMaxTick = 18;
constexpr uint32_t kPlasticBreakTick = 33;

template <class T>
void SetSize(StrParamSlot<T>& slot, long double value)
{
    slot.Valid = true;
    slot.Value = static_cast<T>(value);
}

// Rectangle 2 x 10 mm (S0 = 20 mm²), L0 = 40 mm.
void TensionSpecimen(AllSpecimenParams& s)
{
    FillRect(s.PlasticTensionParams, "2", "10", "40", "60");
}

class PlasticTensionCalcTest : public ::testing::Test {
protected:
    PlasticTensionCalcTest()
    {
        config.TestTypeId = 21;
        config.StrainMeasMode = 1;
        config.Version = 21;
        TensionSpecimen(specimen);
    }

    // The live road of one test: every point up to the break fed, then the end.
    PlasticTensionResult Live(const TestPoint_2* stop = nullptr, uint32_t breakTick = kPlasticBreakTick)
    {
        calc.Init(&specimen, &config);
        for (const TestPoint_2& p : curve.Data().GetPoints())
            if (p.Tick <= breakTick)
                calc.AddPoint(p);
        const TestPoint_2 brk = curve.Point(breakTick);
        calc.SetBreakPoint(&brk);
        calc.SetStrainStopPoint(stop);
        calc.PrepareParams();
        calc.Calculate();
        PlasticTensionResult r;
        calc.GetResult(r);
        return r;
    }

    AllSpecimenParams specimen;
    StartTestConfig config;
    PlasticTensionCalc calc;
    TensionCurveBuilder curve = PlasticsCurve();
};

constexpr float kPlasticTensionTol = 1e-5f;

#define EXPECT_PLASTIC_VALUE(opt, expected)                                                      \
    do {                                                                                 \
        EXPECT_TRUE((opt).Valid) << #opt;                                                \
        EXPECT_NEAR((opt).Value, (expected), std::fabs(expected) * kPlasticTensionTol + 1e-6) << #opt; \
    } while (0)

TEST_F(PlasticTensionCalcTest, ValuesOfThePlasticsCurve)
{
    const PlasticTensionResult r = Live();
    // Of the equal maxima 600 N at ticks 18..23 the first stays.
    ASSERT_TRUE(r.MaxForcePoint.Valid);
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, kPlasticMaxTick);
    EXPECT_PLASTIC_VALUE(r.StrengthAtMax, 30.0f);    // 600 / 20
    EXPECT_PLASTIC_VALUE(r.ElongAtMax, 2.5f);        // 1.0 / 40 x 100
    EXPECT_PLASTIC_VALUE(r.StrengthAtBreak, 20.0f);  // 400 / 20
    EXPECT_PLASTIC_VALUE(r.ElongAtBreak, 5.0f);      // 2.0 / 40 x 100
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 2u);
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 5u);
    // (125 - 50) x 40 / 20 / (0.125 - 0.05) = 2000
    EXPECT_PLASTIC_VALUE(r.Modulus, 2000.0f);
}

TEST_F(PlasticTensionCalcTest, AFirstPointPastThreeTenthsIsTheFirstModulusPoint)
{
    // (0.15 mm, 150 N) is already 0.375 %: it becomes point 1, the next at or above 0.3 % point 2.
    TensionCurveBuilder b;
    b.To(0.15, 150, 1).To(0.3, 300, 1).To(0.6, 450, 1);
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : b.Data().GetPoints())
        calc.AddPoint(p);
    calc.Calculate();
    const PlasticTensionResult& r = calc.GetWorkingResult();
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 1u);
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 2u);
    // (300 - 150) x 40 / 20 / (0.3 - 0.15) = 2000
    EXPECT_PLASTIC_VALUE(r.Modulus, 2000.0f);
}

TEST_F(PlasticTensionCalcTest, TheModulusNeedsRisingForceAndDeformation)
{
    struct Case {
        const char* name;
        float f2, x2;
    };
    for (const Case& c : {Case{"equal force", 100, 0.2f}, Case{"less force", 90, 0.2f},
                          Case{"equal deformation", 200, 0.1f}}) {
        SCOPED_TRACE(c.name);
        // Point 1 at 0.1 mm (0.25 %), point 2 by hand at 0.3 % or more or not past point 1.
        PlasticTensionResult stored;
        stored.ModulusPoint1.Set({1, 100, 0.2f, 0.1f});
        stored.ModulusPoint2.Set({2, c.f2, 0.4f, c.x2});
        calc.Init(&specimen, &config);
        calc.LoadResult(stored);
        const PlasticTensionResult& r = calc.GetWorkingResult();
        EXPECT_TRUE(r.ModulusPoint1.Valid);
        EXPECT_TRUE(r.ModulusPoint2.Valid);
        EXPECT_FALSE(r.Modulus.Valid);
    }
}

TEST_F(PlasticTensionCalcTest, AStrainStopBeforeTheBreakKeepsTheBreakStrengthOnly)
{
    const TestPoint_2 stop = curve.Point(28);
    PlasticTensionResult r = Live(&stop);
    EXPECT_PLASTIC_VALUE(r.ElongAtMax, 2.5f);  // tick 18 lies before the stop
    EXPECT_PLASTIC_VALUE(r.StrengthAtBreak, 20.0f);
    EXPECT_FALSE(r.ElongAtBreak.Valid);
    // A stop before the maximum: neither elongation; the modulus points are taken as fed.
    const TestPoint_2 early = curve.Point(10);
    r = Live(&early);
    EXPECT_FALSE(r.ElongAtMax.Valid);
    EXPECT_FALSE(r.ElongAtBreak.Valid);
    EXPECT_PLASTIC_VALUE(r.Modulus, 2000.0f);
}

TEST_F(PlasticTensionCalcTest, WithoutStrainMeasuredOnlyTheStrengths)
{
    config.StrainMeasMode = 0;
    const PlasticTensionResult r = Live();
    EXPECT_PLASTIC_VALUE(r.StrengthAtMax, 30.0f);
    EXPECT_PLASTIC_VALUE(r.StrengthAtBreak, 20.0f);
    EXPECT_FALSE(r.ElongAtMax.Valid);
    EXPECT_FALSE(r.ElongAtBreak.Valid);
    EXPECT_FALSE(r.ModulusPoint1.Valid);
    EXPECT_FALSE(r.ModulusPoint2.Valid);
    EXPECT_FALSE(r.Modulus.Valid);
}

TEST_F(PlasticTensionCalcTest, TheRescanIncludesTheBreakPointAndStopsAfterIt)
{
    // The break at tick 12 on the hardening part (0.2 + 4 x 0.08 = 0.52 mm, 200 + 4 x 40 = 360 N):
    // the later, higher points do not move the maximum; the break tick itself counts.
    const TestPoint_2 brk = curve.Point(12);
    calc.Init(&specimen, &config);
    calc.SetData(nullptr, &curve.Data());
    calc.SetBreakPoint(&brk);
    calc.LoadResult(PlasticTensionResult());
    const PlasticTensionResult& r = calc.GetWorkingResult();
    EXPECT_EQ(r.MaxForcePoint.Point.Tick, 12u);
    EXPECT_NEAR(r.MaxForcePoint.Point.Force, 360, 1e-3);
    EXPECT_PLASTIC_VALUE(r.StrengthAtMax, 18.0f);  // 360 / 20
    EXPECT_PLASTIC_VALUE(r.Modulus, 2000.0f);
    // No break point: the whole curve.
    calc.SetBreakPoint(nullptr);
    calc.LoadResult(PlasticTensionResult());
    EXPECT_EQ(calc.GetWorkingResult().MaxForcePoint.Point.Tick, kPlasticMaxTick);
    EXPECT_FALSE(calc.GetWorkingResult().StrengthAtBreak.Valid);
}

TEST_F(PlasticTensionCalcTest, LoadResultRecomputesFromTheCurrentSizes)
{
    PlasticTensionResult stored = Live();
    stored.StrengthAtMax.Set(999);  // stored values are never taken over
    FillRect(specimen.PlasticTensionParams, "4", "10", "80", "60");  // S0 = 40, L0 = 80
    FillRect(stored.EndSpecimenParams, "1,5", "9", "45");
    // Without a curve the stored points stay, found with the old L0.
    calc.Init(&specimen, &config);
    const TestPoint_2 brk = curve.Point(kPlasticBreakTick);
    calc.SetBreakPoint(&brk);
    calc.LoadResult(stored);
    PlasticTensionResult r;
    calc.GetResult(r);
    EXPECT_PLASTIC_VALUE(r.StrengthAtMax, 15.0f);  // 600 / 40
    EXPECT_PLASTIC_VALUE(r.ElongAtMax, 1.25f);     // 1.0 / 80 x 100
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 2u);
    EXPECT_PLASTIC_VALUE(r.Modulus, 2000.0f);      // 75 x 80 / 40 / 0.075
    EXPECT_EQ(r.EndSpecimenParams.RectShape.Thickness.Text, "1,5");
    // With the curve the modulus points follow the new L0: 0.1 % = 0.08 mm gives tick 4 (0.1 mm,
    // 100 N), 0.3 % = 0.24 mm gives tick 9 (0.28 mm, 240 N): 140 x 80 / 40 / 0.18 = 1555.56.
    calc.SetData(nullptr, &curve.Data());
    calc.LoadResult(stored);
    calc.GetResult(r);
    EXPECT_EQ(r.ModulusPoint1.Point.Tick, 4u);
    EXPECT_EQ(r.ModulusPoint2.Point.Tick, 9u);
    EXPECT_PLASTIC_VALUE(r.Modulus, 140.0f * 2 / 0.18f);
}

TEST_F(PlasticTensionCalcTest, ADamagedSizeInvalidatesOnlyWhatDividesByIt)
{
    // Sizes as a damaged data file may give them: flagged valid but 0, negative, infinite or NaN.
    const long double bad[] = {0, -40, std::numeric_limits<long double>::infinity(),
                               std::numeric_limits<long double>::quiet_NaN()};
    for (long double v : bad) {
        SCOPED_TRACE(static_cast<double>(v));
        TensionSpecimen(specimen);
        SetSize(specimen.PlasticTensionParams.L0, v);
        PlasticTensionResult r = Live();
        EXPECT_PLASTIC_VALUE(r.StrengthAtMax, 30.0f);
        EXPECT_FALSE(r.ElongAtMax.Valid);
        EXPECT_FALSE(r.ModulusPoint1.Valid);
        EXPECT_FALSE(r.Modulus.Valid);

        TensionSpecimen(specimen);
        SetSize(specimen.PlasticTensionParams.RectShape.Width, v);
        r = Live();
        EXPECT_FALSE(r.StrengthAtMax.Valid);
        EXPECT_FALSE(r.StrengthAtBreak.Valid);
        EXPECT_PLASTIC_VALUE(r.ElongAtMax, 2.5f);
        EXPECT_FALSE(r.Modulus.Valid);
    }
}

// Sources of S0 and L0 by specimen kind, through the dispatcher, the data file and the
// recalculation of the read file. S0 and L0 are 0 where the kind gives none.
struct SourceCase {
    int testType;
    std::function<void(AllSpecimenParams&)> fill;
    long double s0, l0;
};

constexpr long double kPi = 3.14159265358979323846L;

const SourceCase kSources[] = {
    {21, TensionSpecimen, 20, 40},  // rectangle 2 x 10, L0 40
    {63, TensionSpecimen, 20, 40},
    {33, [](AllSpecimenParams& s) {  // compression rectangle 2 x 10, H0 40
         auto& c = s.PlasticCompressionParams;
         c.SpecimenShape = 0;
         SetSize(c.RectShape.Thickness, 2);
         SetSize(c.RectShape.Width, 10);
         SetSize(c.H0, 40);
     }, 20, 40},
    {62, [](AllSpecimenParams& s) {  // b h² / L = 10 x 4 / 40, whatever the scheme; no length
         auto& b = s.PlasticBendingParams;
         b.TestScheme = 1;
         SetSize(b.Width, 10);
         SetSize(b.Thickness, 2);
         SetSize(b.Distance, 40);
     }, 1, 0},
    {59, [](AllSpecimenParams& s) {  // the single cross-section 10 x 2 for this type
         SetSize(s.PlasticCutParams.Width, 10);
         SetSize(s.PlasticCutParams.Thickness, 2);
     }, 20, 0},
    {99, [](AllSpecimenParams& s) { SetSize(s.WidthParams.Width, 10); }, 0, 0},
    {58, [](AllSpecimenParams& s) { SetSize(s.WLenParams.WLen, 40); }, 0, 0},
    {60, [](AllSpecimenParams& s) { SetSize(s.WoodShearParams.Width, 10); SetSize(s.WoodShearParams.Len, 2); }, 20, 0},
    {61, [](AllSpecimenParams& s) { SetSize(s.WoodShearParams.Width, 10); SetSize(s.WoodShearParams.Len, 2); }, 20, 0},
    {64, [](AllSpecimenParams& s) {
         SetSize(s.En205Params.Width, 10);
         SetSize(s.En205Params.Len, 2);
         SetSize(s.En205Params.Thickness, 1);
     }, 20, 0},
    {79, [](AllSpecimenParams& s) { SetSize(s.DiameterParams.Diameter, 10); }, 25 * kPi, 0},  // π 10² / 4
    {92, [](AllSpecimenParams& s) { SetSize(s.DiameterParams.Diameter, 10); }, 25 * kPi, 0},
    {108, [](AllSpecimenParams& s) { SetSize(s.DiameterParams.Diameter, 10); }, 25 * kPi, 0},
    {76, [](AllSpecimenParams& s) {
         SetSize(s.WidthLengthParams.Width, 10);
         SetSize(s.WidthLengthParams.Length, 2);
     }, 20, 0},
    {109, [](AllSpecimenParams& s) {  // length x width, the thickness as L0
         SetSize(s.LwhParams.Length, 2);
         SetSize(s.LwhParams.Width, 10);
         SetSize(s.LwhParams.Thickness, 40);
     }, 20, 40},
    {87, [](AllSpecimenParams& s) {
         SetSize(s.LaminatedWoodShearParams.Width, 10);
         SetSize(s.LaminatedWoodShearParams.Length, 2);
     }, 20, 0},
    {91, [](AllSpecimenParams& s) {
         SetSize(s.LaminatedWoodShearParams.Width, 10);
         SetSize(s.LaminatedWoodShearParams.Length, 2);
     }, 20, 0},
    {88, [](AllSpecimenParams& s) { SetSize(s.WtParams.Width, 10); SetSize(s.WtParams.Thickness, 2); }, 20, 0},
    {102, [](AllSpecimenParams& s) {
         SetSize(s.ShearResistanceGost32316_1Params.Width, 10);
         SetSize(s.ShearResistanceGost32316_1Params.GlueWidth, 2);
     }, 0, 0},
    {104, [](AllSpecimenParams& s) {  // method B: width x length
         s.AdhesionToBaseGost26589Params.Method = 1;
         SetSize(s.AdhesionToBaseGost26589Params.Width, 10);
         SetSize(s.AdhesionToBaseGost26589Params.Length, 2);
     }, 20, 0},
    {105, [](AllSpecimenParams& s) {
         SetSize(s.AdhesionAreaParams.Width, 10);
         SetSize(s.AdhesionAreaParams.Length, 2);
     }, 20, 0},
    {110, [](AllSpecimenParams& s) {
         SetSize(s.AdhesionAreaParams.Width, 10);
         SetSize(s.AdhesionAreaParams.Length, 2);
     }, 20, 0},
    {98, [](AllSpecimenParams& s) { SetSize(s.WlParams.Width, 10); SetSize(s.WlParams.Length, 40); }, 0, 40},
    {100, [](AllSpecimenParams& s) { SetSize(s.WlParams.Width, 10); SetSize(s.WlParams.Length, 40); }, 0, 40},
    {103, [](AllSpecimenParams& s) {
         SetSize(s.WtlParams.Width, 10);
         SetSize(s.WtlParams.Thickness, 2);
         SetSize(s.WtlParams.Length, 40);
     }, 20, 40},
    {112, [](AllSpecimenParams& s) { SetSize(s.LenParams.Length, 40); }, 0, 40},
    {114, [](AllSpecimenParams& s) {  // the bonded cylinder π d h = π 10 x 2; never a length
         SetSize(s.AdhesivesShearIso10123Params.Diameter, 10);
         SetSize(s.AdhesivesShearIso10123Params.Height, 2);
     }, 20 * kPi, 0},
};

TEST(PlasticTensionCalcSources, EveryOfferedTypeOnTheMainRoadAndRecalculatedFromItsFile)
{
    TempDir dir;
    const TensionCurveBuilder curve = PlasticsCurve();
    const TestPoint_2 stop = curve.Point(28);
    for (const SourceCase& c : kSources) {
        SCOPED_TRACE(c.testType);
        AllSpecimenParams specimen;
        c.fill(specimen);
        StartTestConfig config;
        config.TestTypeId = c.testType;
        config.StrainMeasMode = 1;
        config.Version = 21;
        PlasticTensionCalc probe;
        probe.Init(&specimen, &config);
        long double s0 = 0;
        long double l0 = 0;
        ASSERT_EQ(probe.GetArea(s0), c.s0 > 0);
        ASSERT_EQ(probe.GetInitialLength(l0), c.l0 > 0);
        if (c.s0 > 0) {
            EXPECT_NEAR(static_cast<double>(s0), static_cast<double>(c.s0), 1e-9);
        }
        if (c.l0 > 0) {
            EXPECT_NEAR(static_cast<double>(l0), static_cast<double>(c.l0), 1e-9);
        }

        KindMainRoad road;
        road.Run(dir.File("t" + std::to_string(c.testType) + ".dat"), specimen, config, curve.Data(), kPlasticBreakTick,
                 &stop);
        const PlasticTensionResult& r = road.live.PlasticTension;
        EXPECT_EQ(r.MaxForcePoint.Point.Tick, kPlasticMaxTick);
        EXPECT_EQ(r.StrengthAtMax.Valid, c.s0 > 0);
        EXPECT_EQ(r.StrengthAtBreak.Valid, c.s0 > 0);
        if (c.s0 > 0) {
            EXPECT_FLOAT_EQ(r.StrengthAtMax.Value, static_cast<float>(600 / c.s0));
            EXPECT_FLOAT_EQ(r.StrengthAtBreak.Value, static_cast<float>(400 / c.s0));
        }
        // The maximum lies before the strain stop at tick 28, the break after it.
        EXPECT_EQ(r.ElongAtMax.Valid, c.l0 > 0);
        if (c.l0 > 0) {
            EXPECT_FLOAT_EQ(r.ElongAtMax.Value, 2.5f);  // 1.0 / 40 x 100
        }
        EXPECT_FALSE(r.ElongAtBreak.Valid);
        EXPECT_EQ(r.Modulus.Valid, c.s0 > 0 && c.l0 > 0);
        if (r.Modulus.Valid) {
            EXPECT_FLOAT_EQ(r.Modulus.Value, static_cast<float>(3000 / 0.075L / c.s0));  // 75 x 40 / S0 / 0.075
        }

        const PlasticTensionResult& again = road.recalc.PlasticTension;
        for (const auto member : {&PlasticTensionResult::StrengthAtMax, &PlasticTensionResult::ElongAtMax,
                                  &PlasticTensionResult::StrengthAtBreak, &PlasticTensionResult::ElongAtBreak,
                                  &PlasticTensionResult::Modulus}) {
            EXPECT_EQ(again.*member, r.*member);
            EXPECT_EQ(road.stored.PlasticTension.*member, r.*member);
        }
        EXPECT_EQ(again.MaxForcePoint.Point.Tick, r.MaxForcePoint.Point.Tick);
        EXPECT_EQ(again.ModulusPoint1.Valid, r.ModulusPoint1.Valid);
        EXPECT_EQ(again.ModulusPoint2.Point.Tick, r.ModulusPoint2.Point.Tick);
    }
}

}  // namespace

namespace {

// Three recorded tests of type 21 as a series: rectangles 2 x 10 (along), 4 x 10 (across) and an
// excluded 1 x 10 (along), all with L0 40 and the plastics curve.
TEST(PlasticTensionCalcSeries, RecordedTestsGiveTheirStatisticsRowsAndSizeColumns)
{
    RegisterStatisticsFamilies();
    TempDir dir;
    const TensionCurveBuilder curve = PlasticsCurve();
    struct Entry {
        const char* thickness;
        int direction;
        bool excluded;
    };
    TestResultList list;
    for (const Entry& e : {Entry{"2", 1, false}, Entry{"4", 2, false}, Entry{"1", 1, true}}) {
        AllSpecimenParams specimen;
        FillRect(specimen.PlasticTensionParams, e.thickness, "10", "40", "60");
        specimen.Common.SpecimenDir = e.direction;
        StartTestConfig config;
        config.TestTypeId = 21;
        config.StrainMeasMode = 1;
        config.Version = 21;
        KindMainRoad road;
        road.Run(dir.File(std::string(e.thickness) + ".dat"), specimen, config, curve.Data(), kPlasticBreakTick, nullptr);
        TestResult_2 t;
        t.FileName = std::string(e.thickness) + ".dat";
        t.StartConfig.TestTypeId = 21;
        t.StartConfig.StrainMeasMode = 1;
        t.SpecimenParams = specimen;
        t.Result = road.recalc;
        t.Excluded = e.excluded;
        list.Add(t);
    }
    TestResultStatistics statistics;
    statistics.Calculate(&list, 21);
    float v = 0;
    // σmax 600 / 20 = 30 and 600 / 40 = 15; the excluded 600 / 10 = 60 is left out.
    ASSERT_TRUE(statistics.Block(0, 1)->GetValue(v, 0));
    EXPECT_FLOAT_EQ(v, 22.5f);
    ASSERT_TRUE(statistics.Block(0, 10)->GetValue(v, 0));  // along
    EXPECT_FLOAT_EQ(v, 30);
    ASSERT_TRUE(statistics.Block(0, 19)->GetValue(v, 0));  // across
    EXPECT_FLOAT_EQ(v, 15);
    // E: 75 x 40 / 20 / 0.075 = 2000 and 75 x 40 / 40 / 0.075 = 1000.
    ASSERT_TRUE(statistics.Block(0, 8)->GetValue(v, 0));
    EXPECT_FLOAT_EQ(v, 1500);

    TestResultStringsPtr columns;
    columns.TestTypeId = 21;
    std::array<StringList, 31> lists;
    for (int i = 0; i < 31; ++i)
        columns.ForCalcKind(0)->Bind(i, &lists[static_cast<std::size_t>(i)]);
    statistics.WriteStatisticRow(&columns, 21, 1, nullptr, nullptr, false);
    EXPECT_EQ(lists[0][0], "Минимум");
    EXPECT_EQ(lists[4][0], "15");  // σmax
    EXPECT_EQ(lists[13][0], "30");  // σmax along

    // The size columns: one row per test, the excluded one included.
    PlasticTensionSpecimenParamsStrings sizes;
    sizes.AddEmptyRow(true, false);
    sizes.Fill(false, &list, nullptr, false, true);
    TextGrid grid(3, 4);
    sizes.BindGridColumn(2, grid, 1);
    sizes.CopyToGrid(true);
    EXPECT_EQ(grid.Cell(1, 0), " ");  // the title row's empty text, as the grid stores it
    EXPECT_EQ(grid.Cell(1, 1), "20");
    EXPECT_EQ(grid.Cell(1, 2), "40");
    EXPECT_EQ(grid.Cell(1, 3), "10");
    EXPECT_EQ(sizes.GetCell(4, 3), "1");
}

}  // namespace
