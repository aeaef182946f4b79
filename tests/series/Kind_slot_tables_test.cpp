#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Result_table_fixture.h"
#include "foundation/Test_result_units.h"
#include "series/Fill_result_strings.h"
#include "series/Result_kind_filler.h"
#include "support/Stored_test_files.h"

// Each kind's value columns, one test whose every value differs, the texts worked out by hand from
// the kind's display record: a column that reads another value or formats it with another
// descriptor shows here. Force rounding of a 1000 N sensor: one decimal up to 6000 N.
namespace {

struct Cell {
    int Column;
    std::string Text;
};

TestPoint_2 ForcePoint(float force, float strain = 0)
{
    TestPoint_2 p;
    p.Tick = 10;
    p.Force = force;
    p.Strain = strain;
    return p;
}

// Fills the given cells' columns with units for a list of the one test and checks each, and that
// the cells name every value column of the kind.
void ExpectCells(int testTypeId, const TestResult_2& test, const std::vector<Cell>& cells)
{
    SCOPED_TRACE(testing::Message() << "test type " << testTypeId);
    const ResultKindFiller* filler = ResultKindFillerOf(TestTypeToCalcKind(testTypeId));
    ASSERT_NE(filler, nullptr);
    std::set<int> named;
    std::vector<int> columns;
    for (const Cell& cell : cells) {
        named.insert(cell.Column);
        columns.push_back(cell.Column);
    }
    for (const ResultColumnSlot& slot : filler->Slots)
        EXPECT_EQ(named.count(slot.Column), 1u) << "column " << slot.Column << " not checked";
    EXPECT_EQ(named.size(), filler->Slots.size());
    TestResultList list;
    TestResult_2 entry = test;
    entry.FileName = "a.dat";
    list.Add(entry);
    const TestResultUnits units;
    Table table(testTypeId, columns);
    FillResultStrings(list, table.ptr, false, Rounding(1000), units, true);
    for (const Cell& cell : cells)
        EXPECT_EQ(table.Column(cell.Column), Lines{cell.Text}) << "column " << cell.Column;
}

}  // namespace

// Plastics compression: fixed formatters, whatever the user's units; the area and height from the
// specimen (a round one of 10 mm across, 20 mm high).
TEST(KindSlotTables, PlasticsCompressionGost23206)
{
    TestResult_2 t;
    MakeCompressionSpecimen(t.SpecimenParams, 1, 1);
    auto& r = t.Result.PlasticComprGost23206;
    r.MaxForcePoint.Set(ForcePoint(1234.56f));
    r.StrengthAtMax.Set(45.678f);
    r.RelDeformAtMax.Set(5.4321f);
    r.Point10.Set(ForcePoint(234.56f));
    r.StressAt10.Set(8.7654f);
    ExpectCells(FirstTestTypeOfKind(11), t,
                {{4, "1234,6 Н"}, {5, "45,7 МПа"}, {6, "5,43 %"}, {7, "234,6 Н"}, {8, "8,77 МПа"},
                 {9, "78,54 мм²"}, {10, "20 мм"}});
}

TEST(KindSlotTables, CompressionToTenPercent)
{
    TestResult_2 t;
    MakeCompressionSpecimen(t.SpecimenParams, 1, 1);
    auto& r = t.Result.Compression10;
    r.PointFound = true;
    r.Point10 = ForcePoint(345.67f);
    r.Strength10.Set(12.345f);
    ExpectCells(FirstTestTypeOfKind(14), t, {{4, "345,7 Н"}, {5, "12,3 МПа"}, {6, "78,54 мм²"}, {7, "20 мм"}});
}

// Delamination: the strength per width in сН/см (1 Н/мм = 1000 сН/см), or for test type 32 in Н/мм
// with at most 2 decimals.
TEST(KindSlotTables, DelaminationPerTestType)
{
    TestResult_2 t;
    t.Result.DelaminationGostR53226.MeanForce.Set(56.78f);
    t.Result.DelaminationGostR53226.MeanForcePerWidth.Set(0.4567f);
    std::vector<int> ids;
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == 16)
            ids.push_back(id);
    ASSERT_EQ(ids.size(), 2u);
    for (int id : ids)
        ExpectCells(id, t, {{4, "56,8 Н"}, {5, id == 32 ? "0,46 Н/мм" : "456,7 сН/см"}});
}

// Fibre fixing: the maximum force in newtons; the two strengths in сН, 6 significant digits and at
// most one decimal.
TEST(KindSlotTables, FibreFixing)
{
    TestResult_2 t;
    auto& r = t.Result.FiberFixingGostR53226;
    r.MaxForcePoint.Set(ForcePoint(12.34f));
    r.BundleFixingStrength.Set(0.5678f);
    r.FiberFixingStrength.Set(0.01234f);
    ExpectCells(FirstTestTypeOfKind(17), t, {{4, "12,3 Н"}, {5, "56,8 сН"}, {6, "1,2 сН"}});
}

// Force at 10 % elongation: its own record (percent with 2 decimals, length fixed with 3).
TEST(KindSlotTables, ForceAtTenPercentElongation)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    t.Result.Force10Pct.ForcePoint.Set(ForcePoint(123.46f, 3.4567f));
    t.Result.Force10Pct.ElongAtForce.Set(2.3456f);
    ExpectCells(FirstTestTypeOfKind(19), t, {{4, "123,5 Н"}, {5, "2,35 %"}, {6, "3,457 мм"}});
}

// Paper tension, first variant: the breaking length is stored and shown in km; test type 80 shows
// it in m to 4 significant digits and whole tens.
TEST(KindSlotTables, PaperTensionIso1924First)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    auto& r = t.Result.Iso1924_1;
    r.MaxForcePoint.Set(ForcePoint(45.67f, 1.2346f));
    r.Stretch.Set(2.345f);
    r.TensileStrength.Set(3.4567f);
    r.TensileStress.Set(45.678f);
    r.BreakingLength.Set(5.6789f);
    r.TensileIndex.Set(67.891f);
    std::vector<int> ids;
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == 22)
            ids.push_back(id);
    ASSERT_FALSE(ids.empty());
    for (int id : ids)
        ExpectCells(id, t,
                    {{4, "45,7 Н"}, {5, "1,235 мм"}, {6, "2,3 %"}, {7, "3,46 кН/м"}, {8, "46 МПа"},
                     {9, id == 80 ? "5680 м" : "5,68 км"}, {10, "67,9 Н·м/г"}});
}

// Paper tension, second variant: the fixed record, the work in мДж (1 Н·мм = 1 мДж).
TEST(KindSlotTables, PaperTensionIso1924Second)
{
    TestResult_2 t;
    auto& r = t.Result.Iso1924_2;
    r.MaxForcePoint.Set(ForcePoint(45.67f));
    r.Elongation.Set(1.2346f);
    r.Stretch.Set(2.345f);
    r.TensileStrength.Set(3.4567f);
    r.TensileIndex.Set(67.891f);
    r.Work.Set(123.45f);
    r.TensileEnergyAbsorption.Set(23.456f);
    r.TensileEnergyAbsorptionIndex.Set(0.34567f);
    r.MaxSlope.Set(12.345f);
    r.Modulus.Set(234.56f);
    ExpectCells(FirstTestTypeOfKind(23), t,
                {{4, "45,7 Н"}, {5, "1,235 мм"}, {6, "2,3 %"}, {7, "3,46 кН/м"}, {8, "67,9 Н·м/г"},
                 {9, "123 мДж"}, {10, "23,5 Дж/м²"}, {11, "0,346 мДж/г"}, {12, "12,3 Н/мм"}, {13, "235 МПа"}});
}

// Paper tension, third variant: as the second with the stiffness, its own index units and percent
// with 2 decimals.
TEST(KindSlotTables, PaperTensionIso1924Third)
{
    TestResult_2 t;
    auto& r = t.Result.Iso1924_3;
    r.MaxForcePoint.Set(ForcePoint(45.67f));
    r.Elongation.Set(1.2346f);
    r.Stretch.Set(2.3456f);
    r.TensileStrength.Set(3.4567f);
    r.TensileIndex.Set(67.891f);
    r.Work.Set(123.45f);
    r.TensileEnergyAbsorption.Set(23.456f);
    r.TensileEnergyAbsorptionIndex.Set(0.34567f);
    r.MaxSlope.Set(12.345f);
    r.TensileStiffness.Set(456.78f);
    r.TensileStiffnessIndex.Set(5.6789f);
    r.Modulus.Set(234.56f);
    ExpectCells(FirstTestTypeOfKind(24), t,
                {{4, "45,7 Н"}, {5, "1,235 мм"}, {6, "2,35 %"}, {7, "3,46 кН/м"}, {8, "67,9 кН·м/кг"},
                 {9, "123 мДж"}, {10, "23,5 Дж/м²"}, {11, "0,346 Дж/кг"}, {12, "12,3 Н/мм"}, {13, "457 кН/м"},
                 {14, "5,68 МН·м/кг"}, {15, "235 МПа"}});
}

// Nail withdrawal: the test type's own record (force, strength with 4 significant digits, force
// per length with at most 2 decimals).
TEST(KindSlotTables, NailWithdrawal)
{
    TestResult_2 t;
    auto& r = t.Result.NailWithdrawalGost10637;
    r.MaxForcePoint.Set(ForcePoint(456.78f));
    r.NailResistance.Set(3.45678f);
    r.ScrewResistance.Set(12.345f);
    const int id = FirstTestTypeOfKind(35);
    const TestResultUnits units;
    ASSERT_EQ(units.ForTestType(id).LinearForce.Unit, 0);
    ASSERT_EQ(units.ForTestType(id).Strength.Format, (NumFormat{3, 4, 4}));
    ASSERT_EQ(units.ForTestType(id).LinearForce.Format, (NumFormat{3, 4, 2}));
    ExpectCells(id, t, {{4, "456,8 Н"}, {5, "3,457 МПа"}, {6, "12,35 Н/мм"}});
}

// Rubber tension: the fixed record (percent whole, lengths fixed with 3 decimals), the force and
// the stress at the rupture from the break point, the sizes of a rectangular specimen with the
// fixed 7 significant digits and at most 3 decimals.
TEST(KindSlotTables, RubberTensionGost270)
{
    TestResult_2 t;
    auto& r = t.Result.RubberTensionGost270;
    r.MaxForcePoint.Set(ForcePoint(234.56f));
    r.ConditionalStrength.Set(123.456f);
    r.TrueStrength.Set(234.56f);
    r.Elongation.Set(45.678f);
    r.RelElongation.Set(456.78f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = ForcePoint(210.98f);
    r.BreakPointStrength.Set(111.22f);
    r.BreakPointTrueStrength.Set(222.33f);
    r.BreakPointElongation.Set(44.556f);
    r.BreakPointRelElongation.Set(445.67f);
    r.RelResidualElongation.Set(12.34f);
    auto& s = t.SpecimenParams.PlasticTensionParams;
    s.SpecimenShape = 0;
    s.RectShape.Width.Valid = true;
    s.RectShape.Width.Value = 6.5L;
    s.RectShape.Thickness.Valid = true;
    s.RectShape.Thickness.Value = 2.0456L;
    ExpectCells(FirstTestTypeOfKind(18), t,
                {{4, "234,6 Н"}, {5, "123,5 МПа"}, {6, "234,6 МПа"}, {7, "45,678 мм"}, {8, "457 %"},
                 {9, "211,0 Н"}, {10, "111,2 МПа"}, {11, "222,3 МПа"}, {12, "44,556 мм"}, {13, "446 %"},
                 {14, "12 %"}, {15, "6,5 мм"}, {16, "2,046 мм"}});
}

// Bending of a cracked beam: the fixed record, the moment in Н·м and the work in Дж from Н·мм, the
// environment's name, the sizes in the second length's format.
TEST(KindSlotTables, CrackedBeamBending)
{
    TestResult_2 t;
    auto& r = t.Result.NerithBending;
    r.MaxPointValid = true;
    r.MaxPoint = ForcePoint(345.67f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = ForcePoint(300.12f);
    r.FractureMoment.Set(12345.6f);
    r.StressIntensityFactor.Set(1.23456f);
    r.FractureStress.Set(56.789f);
    r.Work.Set(2345.6f);
    t.SpecimenParams.Common.Environment = 1;
    auto& s = t.SpecimenParams.NerithBendingParams;
    for (auto [slot, value] : {std::pair{&s.Height, 20.25L}, {&s.Width, 10.125L}, {&s.CrackLen, 5.5L}}) {
        slot->Valid = true;
        slot->Value = value;
    }
    r.EndSpecimenParams.EndCrackLen.Valid = true;
    r.EndSpecimenParams.EndCrackLen.Value = 7.0626L;
    ExpectCells(FirstTestTypeOfKind(20), t,
                {{4, "345,7 Н"}, {5, "300,1 Н"}, {6, "12,35 Н·м"}, {7, "1,235 МПа·√м"}, {8, "56,79 МПа"},
                 {9, "2,346 Дж"}, {10, "Коррозионная среда"}, {11, "20,25 мм"}, {12, "10,125 мм"}, {13, "5,5 мм"},
                 {14, "7,063 мм"}});
}

namespace {

TestPoint_2 FullPoint(float force, float position, float strain)
{
    TestPoint_2 p;
    p.Tick = 20;
    p.Force = force;
    p.Position = position;
    p.Strain = strain;
    return p;
}

TestPoint_4 FullPoint4(float force, float strain)
{
    TestPoint_4 p;
    p.Tick = 5;
    p.Force = force;
    p.Strain = strain;
    return p;
}

// The first test type of the kind whose own record keeps the common defaults the cells below are
// worked out with: force in Н fixed by the rounding, strength and second strength in МПа to 4
// significant digits, length in мм fixed with 3 decimals, percent to 4 significant digits.
int CommonTypeOfKind(int calcKind)
{
    const TestResultUnits units;
    for (int id = 0; id < 115; ++id) {
        if (TestTypeToCalcKind(id) != calcKind)
            continue;
        const TestTypeUnits& u = units.ForTestType(id);
        const TestTypeUnits common;
        const auto same = [](const UnitFormat& a, const UnitFormat& b) { return a.Unit == b.Unit && a.Format == b.Format; };
        if (same(u.Force, common.Force) && same(u.Strength, common.Strength) && same(u.Length, common.Length) &&
            u.Percent == common.Percent && same(u.LinearForce, common.LinearForce) &&
            same(u.Strength2, common.Strength2) && u.Time == common.Time)
            return id;
    }
    return -1;
}

}  // namespace

// Plastics by method 24: the maximum and the break with their deformation and displacement, the
// modulus in the second strength.
TEST(KindSlotTables, PlasticsMethod24)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    auto& r = t.Result.PlasticMethod24pr;
    r.MaxForcePoint.Set(FullPoint(456.78f, 2.3457f, 1.2346f));
    r.StrengthAtMax.Set(34.567f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = FullPoint(400.12f, 2.6667f, 1.5556f);
    r.StrengthAtBreak.Set(30.123f);
    r.Modulus.Set(1234.56f);
    const int id = CommonTypeOfKind(29);
    ASSERT_GE(id, 0);
    ExpectCells(id, t,
                {{4, "456,8 Н"}, {5, "1,235 мм"}, {6, "2,346 мм"}, {7, "34,57 МПа"}, {8, "400,1 Н"},
                 {9, "1,556 мм"}, {10, "2,667 мм"}, {11, "30,12 МПа"}, {12, "1235 МПа"}});
}

// Board bending, the parts both kinds share: the maximum, the strength, the two ends of the
// modulus range with their forces and deformations.
template <class Result>
void FillBoardBendingResult(TestResult_2& t, Result& r)
{
    t.StartConfig.StrainMeasMode = 1;
    r.MaxForcePoint.Set(FullPoint(456.78f, 0, 1.2346f));
    r.BendingStrength.Set(12.3456f);
    r.ModulusPoint1.Set(FullPoint4(100.12f, 0.1234f));
    r.ModulusPoint2.Set(FullPoint4(200.34f, 0.2346f));
    r.Modulus.Set(2345.67f);
}

// Both kinds' test types show the strength to 3 significant digits and at most 1 decimal, the
// modulus (second strength) to 3 significant digits and whole.
const std::vector<Cell> BoardBendingCells = {{4, "456,8 Н"}, {5, "12,3 МПа"}, {6, "1,235 мм"}, {7, "100,1 Н"},
                                             {8, "200,3 Н"}, {9, "0,123 мм"}, {10, "0,235 мм"}};

void ExpectBoardBendingRecord(int id)
{
    const TestResultUnits units;
    const TestTypeUnits& u = units.ForTestType(id);
    EXPECT_EQ(u.Strength.Format, (NumFormat{3, 3, 1})) << id;
    EXPECT_EQ(u.Strength2.Format, (NumFormat{3, 3, 0})) << id;
}

// Particle boards: the slope of the modulus line in Н/мm to 4 significant digits.
TEST(KindSlotTables, ParticleBoardsBending)
{
    TestResult_2 t;
    auto& r = t.Result.ParticleBoardsBendingGost10635;
    FillBoardBendingResult(t, r);
    r.ModulusLine.Set(1234.56f, 0);
    std::vector<Cell> cells = BoardBendingCells;
    cells.push_back({11, "1235 Н/мм"});
    cells.push_back({12, "2350 МПа"});
    const int id = FirstTestTypeOfKind(39);
    ExpectBoardBendingRecord(id);
    ExpectCells(id, t, cells);
}

// Laminated wood: the two factors of the calculation, plain numbers to 4 significant digits.
TEST(KindSlotTables, LaminatedWoodBending)
{
    TestResult_2 t;
    auto& r = t.Result.LaminatedWoodBendingGost9625;
    FillBoardBendingResult(t, r);
    r.CalcStrParams.k1.Valid = true;
    r.CalcStrParams.k1.Value = 0.98766f;
    r.CalcStrParams.k2.Valid = true;
    r.CalcStrParams.k2.Value = 1.23456f;
    std::vector<Cell> cells = BoardBendingCells;
    cells.push_back({11, "0,9877"});
    cells.push_back({12, "1,235"});
    cells.push_back({13, "2350 МПа"});
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == 36) {
            ExpectBoardBendingRecord(id);
            ExpectCells(id, t, cells);
        }
}

// Compression by GOST 17053.1: the set load of the test parameters and the deformation; the creep
// variant has the load only.
TEST(KindSlotTables, ComprGost17053)
{
    TestResult_2 t;
    t.Result.ComprGost17053_1.TestParams.MaxForce.Valid = true;
    t.Result.ComprGost17053_1.TestParams.MaxForce.Value = 1234.5L;
    t.Result.ComprGost17053_1.Deformation.Set(0.12345f);
    t.Result.CreepComprGost17053_1.TestParams.MaxForce.Valid = true;
    t.Result.CreepComprGost17053_1.TestParams.MaxForce.Value = 987.65L;
    const int compression = CommonTypeOfKind(26);
    const int creep = CommonTypeOfKind(27);
    ASSERT_GE(compression, 0);
    ASSERT_GE(creep, 0);
    ExpectCells(compression, t, {{4, "1234,5 Н"}, {5, "0,123 мм"}});
    ExpectCells(creep, t, {{4, "987,7 Н"}});
}

// Fibre tension: the specific load in мН/текс from Н/текс, at the maximum and at the break.
TEST(KindSlotTables, FibreTension)
{
    TestResult_2 t;
    auto& r = t.Result.FiberTension;
    r.MaxForcePoint.Set(ForcePoint(5.678f));
    r.SpecificLoadAtMax.Set(0.012345f);
    r.LengthChangeAtMax.Set(3.4567f);
    r.ElongAtMax.Set(4.5678f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = ForcePoint(4.321f);
    r.SpecificLoadAtBreak.Set(0.0098767f);
    r.LengthChangeAtBreak.Set(3.9876f);
    r.ElongAtBreak.Set(5.4321f);
    std::vector<int> ids;
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == 34)
            ids.push_back(id);
    ASSERT_FALSE(ids.empty());
    for (int id : ids)
        ExpectCells(id, t,
                    {{4, "5,7 Н"}, {5, "12,35 мН/текс"}, {6, "3,457 мм"}, {7, "4,568 %"}, {8, "4,3 Н"},
                     {9, "9,877 мН/текс"}, {10, "3,988 мм"}, {11, "5,432 %"}});
}

// Peel resistance: the counted points a whole number without a unit, the zone's duration in
// whole seconds, forces per width in Н/мм with at most 2 decimals.
TEST(KindSlotTables, PeelResistance)
{
    TestResult_2 t;
    auto& r = t.Result.PeelResistanceGost32315_1;
    r.MaxForcePoint.Set(ForcePoint(56.78f));
    r.MaxForcePerWidth.Set(2.3456f);
    r.ZonePointCount.Valid = true;
    r.ZonePointCount.Value = 1234;
    r.ZoneDuration.Set(75.4f);
    r.ZoneDisplacement.Set(12.3456f);
    r.ZoneMinForce.Set(10.12f);
    r.ZoneMinPerWidth.Set(0.4567f);
    r.ZoneMeanForce.Set(20.34f);
    r.ZoneMeanPerWidth.Set(0.8912f);
    r.ZoneMaxForce.Set(30.56f);
    r.ZoneMaxPerWidth.Set(1.2345f);
    const int id = CommonTypeOfKind(38);
    ASSERT_GE(id, 0);
    ExpectCells(id, t,
                {{4, "56,8 Н"}, {5, "2,35 Н/мм"}, {6, "1234"}, {7, "75 с"}, {8, "12,346 мм"}, {9, "10,1 Н"},
                 {10, "0,46 Н/мм"}, {11, "20,3 Н"}, {12, "0,89 Н/мм"}, {13, "30,6 Н"}, {14, "1,23 Н/мм"}});
}

// Rubber separation: both counts, the zone's and the whole test's duration and displacement, the
// median of the peaks and the zone's forces, each with its force per width. Test type 55 keeps
// the common record but for the time, shown with one decimal.
TEST(KindSlotTables, RubberSeparation)
{
    TestResult_2 t;
    auto& r = t.Result.RubberSeparationGost6768;
    r.MaxForcePoint.Set(ForcePoint(56.78f));
    r.MaxForcePerWidth.Set(2.3456f);
    r.PeakCount.Valid = true;
    r.PeakCount.Value = 321;
    r.ZonePeakCount.Valid = true;
    r.ZonePeakCount.Value = 123;
    r.ZoneDuration.Set(75.4f);
    r.ZoneDisplacement.Set(12.3456f);
    r.TotalTime.Set(120.6f);
    r.TotalDisplacement.Set(23.4567f);
    r.PeakMedian.Set(40.78f);
    r.PeakMedianPerWidth.Set(1.6789f);
    r.ZoneMinForce.Set(10.12f);
    r.ZoneMinPerWidth.Set(0.4567f);
    r.ZoneMeanForce.Set(20.34f);
    r.ZoneMeanPerWidth.Set(0.8912f);
    r.ZoneMaxForce.Set(30.56f);
    r.ZoneMaxPerWidth.Set(1.2345f);
    const int id = 55;
    ASSERT_EQ(TestTypeToCalcKind(id), 30);
    EXPECT_EQ(TestResultUnits().ForTestType(id).Time, (NumFormat{3, 6, 1}));
    ExpectCells(id, t,
                {{4, "56,8 Н"}, {5, "2,35 Н/мм"}, {6, "321"}, {7, "123"}, {8, "75,4 с"}, {9, "12,346 мм"},
                 {10, "120,6 с"}, {11, "23,457 мм"}, {12, "40,8 Н"}, {13, "1,68 Н/мм"}, {14, "10,1 Н"},
                 {15, "0,46 Н/мм"}, {16, "20,3 Н"}, {17, "0,89 Н/мм"}, {18, "30,6 Н"}, {19, "1,23 Н/мм"}});
}

// Springs, compression and tension alike: the maximum force, the specimen's height (entered with
// the specimen, or the grip distance measured at the first step), then the five stages' forces,
// deflections and heights. Their test types show forces to 6 significant digits within the
// force rounding.
template <class Result>
void FillSprings(Result& r)
{
    r.MaxPointValid = true;
    r.MaxPoint = ForcePoint(567.89f);
    for (std::size_t i = 0; i < 5; ++i) {
        r.StageForces[i].Set(100.12f + 10.0f * static_cast<float>(i));
        r.StageDeflections[i].Set(0.1234f + static_cast<float>(i));
        r.StageHeights[i].Set(50.5678f + static_cast<float>(i));
    }
}

TEST(KindSlotTables, Springs)
{
    const std::vector<Cell> stages = {
        {6, "100,1 Н"},   {7, "110,1 Н"},   {8, "120,1 Н"},   {9, "130,1 Н"},   {10, "140,1 Н"},
        {11, "0,123 мм"}, {12, "1,123 мм"}, {13, "2,123 мм"}, {14, "3,123 мм"}, {15, "4,123 мм"},
        {16, "50,568 мм"}, {17, "51,568 мм"}, {18, "52,568 мм"}, {19, "53,568 мм"}, {20, "54,568 мм"}};
    for (int kind : {37, 40}) {
        TestResult_2 t;
        t.SpecimenParams.SpringsGost16118Params.Height.Valid = true;
        t.SpecimenParams.SpringsGost16118Params.Height.Value = 45.678L;
        FillSprings(t.Result.SpringsGost16118);
        FillSprings(t.Result.SpringsTensionGost16118);
        std::vector<Cell> cells = {{4, "567,9 Н"}, {5, "45,678 мм"}};
        cells.insert(cells.end(), stages.begin(), stages.end());
        const int id = FirstTestTypeOfKind(kind);
        ASSERT_GE(id, 0);
        ExpectCells(id, t, cells);
        // Measured at the first step: the grip distance.
        t.Result.SpringsGost16118.TestParams.SpringHeightMeas = 0;
        t.Result.SpringsGost16118.MeasuredHeight.Set(44.321f);
        t.Result.SpringsTensionGost16118.TestParams.SpringHeightMeas = 0;
        t.Result.SpringsTensionGost16118.MeasuredHeight.Set(44.321f);
        cells[1].Text = "44,321 мм";
        ExpectCells(id, t, cells);
    }
}

// Plastics bending by GOST 4648: the maximum, the break, the set deflection and the set strain,
// each with its deformation, displacement, stresses (also by the actual height) and strain.
TEST(KindSlotTables, PlasticsBendingGost4648)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    auto& r = t.Result.PlasticBendingGost4648;
    r.MaxForcePoint.Set(FullPoint(456.78f, 2.3457f, 1.2346f));
    r.StressAtMax.Set(34.567f);
    r.StressAtMaxH.Set(35.678f);
    r.StrainAtMax.Set(3.4567f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = FullPoint(400.12f, 2.6667f, 1.5556f);
    r.StressAtBreak.Set(30.123f);
    r.StressAtBreakH.Set(31.234f);
    r.StrainAtBreak.Set(4.5678f);
    r.SetDeflectionPoint.Set(FullPoint4(300.45f, 0));
    r.SetDeflection.Set(6.789f);
    r.StrainAtSetDeflection.Set(2.3456f);
    r.StressAtSetDeflection.Set(25.678f);
    r.StressAtSetDeflectionH.Set(26.789f);
    r.SetStrainPoint.Set(FullPoint4(250.67f, 0));
    r.SetStrain.Set(1.5f);
    r.DeflectionAtSetStrain.Set(5.4321f);
    r.StressAtSetStrain.Set(20.456f);
    r.StressAtSetStrainH.Set(21.567f);
    r.Modulus.Set(2345.67f);
    const int id = CommonTypeOfKind(28);
    ASSERT_GE(id, 0);
    ExpectCells(id, t,
                {{4, "456,8 Н"},   {5, "1,235 мм"},  {6, "2,346 мм"},  {7, "34,57 МПа"}, {8, "35,68 МПа"},
                 {9, "3,457 %"},   {10, "400,1 Н"},  {11, "1,556 мм"}, {12, "2,667 мм"}, {13, "30,12 МПа"},
                 {14, "31,23 МПа"}, {15, "4,568 %"}, {16, "300,5 Н"},  {17, "6,789 мм"}, {18, "2,346 %"},
                 {19, "25,68 МПа"}, {20, "26,79 МПа"}, {21, "250,7 Н"}, {22, "1,5 %"},   {23, "5,432 мм"},
                 {24, "20,46 МПа"}, {25, "21,57 МПа"}, {26, "2346 МПа"}});
}

// Nonwovens tension: the six values of every test, again in the group of its cutting direction
// (along or across) and a dash in the other; the surface density for a specimen given by it, the
// number of fibres and the linear density for one given by those.
TEST(KindSlotTables, NonwovensTension)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    auto& r = t.Result.TensionGostR53226;
    r.MaxForcePoint.Set(ForcePoint(456.78f));
    r.BreakLoadPerWidth.Set(1.2345f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = ForcePoint(400.0f, 2.3456f);
    r.ElongAtBreak.Set(34.567f);
    r.BreakWork.Set(12345.6f);
    r.SpecificBreakLoad.Set(5.6789f);
    auto& s = t.SpecimenParams.TensionGostR53226Params;
    s.SurfDensity.Valid = true;
    s.SurfDensity.Value = 123.456L;
    s.NumOfFibers.Valid = true;
    s.NumOfFibers.Value = 40;
    s.LinDensity.Valid = true;
    s.LinDensity.Value = 12.3456L;
    // Force per width in кН/м (from Н/мм, the same number), work of rupture in Н·см (from Н·мм).
    const std::vector<std::string> group = {"456,8 Н", "1,2 кН/м", "2,346 мм", "34,6 %", "1235 Н·см", "5,679 Н·м/г"};
    const int id = FirstTestTypeOfKind(15);
    for (const int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        t.SpecimenParams.Common.SpecimenDir = direction;
        s.DensityType = direction;  // along with the surface density, across with the linear one
        std::vector<Cell> cells;
        for (int k = 0; k < 6; ++k) {
            cells.push_back({4 + k, group[static_cast<std::size_t>(k)]});
            cells.push_back({10 + k, direction == 1 ? group[static_cast<std::size_t>(k)] : "-"});
            cells.push_back({16 + k, direction == 2 ? group[static_cast<std::size_t>(k)] : "-"});
        }
        cells.push_back({22, direction == 1 ? "123,5 г/м²" : "-"});
        cells.push_back({23, direction == 2 ? "40" : "-"});
        cells.push_back({24, direction == 2 ? "12,35 текс" : "-"});
        ExpectCells(id, t, cells);
    }
}

// Plastics compression by GOST 4651: the maximum, the break, the three yield points and the offset
// one with their strengths and deformations, the settings' offset and set deformation (percent to
// 4 significant digits), the set deformation's point, the slope, the modulus and the sizes text.
TEST(KindSlotTables, PlasticsCompressionGost4651)
{
    TestResult_2 t;
    t.StartConfig.StrainMeasMode = 1;
    MakeCompressionSpecimen(t.SpecimenParams, 1, 1);
    auto& r = t.Result.PlasticComprGost4651;
    r.MaxForcePoint.Set(FullPoint(456.78f, 2.3457f, 1.2346f));
    r.StrengthAtMax.Set(34.567f);
    r.DeformAtMax.Set(3.4567f);
    r.RelDeformAtMax.Set(4.5678f);
    r.ForcePerWidthAtMax.Set(12.345f);
    t.Result.BreakPointSet = true;
    t.Result.BreakPoint = FullPoint(400.12f, 2.6667f, 1.5556f);
    r.StrengthAtBreak.Set(30.123f);
    r.DeformAtBreak.Set(3.9876f);
    r.RelDeformAtBreak.Set(5.4321f);
    r.ForcePerWidthAtBreak.Set(10.987f);
    r.YieldPoint.Set(ForcePoint(350.12f));
    r.UpperYieldPoint.Set(ForcePoint(360.23f));
    r.LowerYieldPoint.Set(ForcePoint(340.34f));
    r.YieldStrength.Set(26.789f);
    r.UpperYieldStrength.Set(27.891f);
    r.LowerYieldStrength.Set(25.678f);
    r.CalcStrParams.YieldPlasticOffset.Valid = true;
    r.CalcStrParams.YieldPlasticOffset.Value = 0.2f;
    r.OffsetYieldPoint.Set(FullPoint4(330.45f, 0));
    r.OffsetYieldStrength.Set(24.567f);
    r.DeformAtYield.Set(1.1111f);
    r.RelDeformAtYield.Set(2.2222f);
    r.DeformAtUpperYield.Set(1.3333f);
    r.RelDeformAtUpperYield.Set(2.4444f);
    r.DeformAtLowerYield.Set(1.5557f);
    r.RelDeformAtLowerYield.Set(2.6666f);
    r.CalcStrParams.Ed.Valid = true;
    r.CalcStrParams.Ed.Value = 1.5f;
    r.SpecifiedDeformPoint.Set(FullPoint4(280.67f, 0));
    r.StressAtSpecifiedDeform.Set(22.346f);
    r.TangentSlope.Set(1234.56f);
    r.Modulus.Set(2345.67f);
    const int id = CommonTypeOfKind(25);
    ASSERT_GE(id, 0);
    ExpectCells(id, t,
                {{4, "456,8 Н"},    {5, "1,235 мм"},   {6, "2,346 мм"},   {7, "34,57 МПа"},  {8, "3,457 мм"},
                 {9, "4,568 %"},    {10, "12,35 Н/мм"}, {11, "400,1 Н"},   {12, "1,556 мм"},  {13, "2,667 мм"},
                 {14, "30,12 МПа"}, {15, "3,988 мм"},  {16, "5,432 %"},   {17, "10,99 Н/мм"}, {18, "350,1 Н"},
                 {19, "360,2 Н"},   {20, "340,3 Н"},   {21, "26,79 МПа"}, {22, "27,89 МПа"}, {23, "25,68 МПа"},
                 {24, "0,2 %"},     {25, "330,5 Н"},   {26, "24,57 МПа"}, {27, "1,111 мм"},  {28, "2,222 %"},
                 {29, "1,333 мм"},  {30, "2,444 %"},   {31, "1,556 мм"},  {32, "2,667 %"},   {33, "1,5 %"},
                 {34, "280,7 Н"},   {35, "22,35 МПа"}, {36, "1235 Н/мм"}, {37, "2346 МПа"},
                 {38, "Диаметр = 10 мм; Высота = 20 мм"}});
}
