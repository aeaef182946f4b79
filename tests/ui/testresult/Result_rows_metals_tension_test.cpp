/*
 * Checks the result rows of the metals tension types 40, 42 and 43 from one tension record filled
 * by MetalsTensionWindow. kUpperForce and the other row constants hold the lines the three types
 * share. Each test changes a few inputs to show how a type drops blocks, swaps captions or changes
 * units. The round specimen with a starting diameter of 5 and an end diameter of 4 yields the two
 * areas. The break force comes from the point passed to SetBreakPoint.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Sets both the flag and the value, as the offsets and thin-sheet deformations below need a valid
// parameter for their captions and rows.
void SetParam(FloatParam& p, float value)
{
    p.Valid = true;
    p.Value = value;
}

ResultGridWindow MetalsTensionWindow(int testType)
{
    ResultGridWindow w(testType);
    PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
    s.SpecimenShape = 1;
    TypeSlot(s.RoundShape.Diameter, "5");
    TensionResult& r = w.form.testResult.Tension;
    // The end shape and diameter give the area after fracture, π·4²/4 ≈ 12,57 мм², against 19,63
    // мм² for the starting diameter 5.
    r.EndSpecimenParams.SpecimenShape = 1;
    TypeSlot(r.EndSpecimenParams.RoundShape.Diameter, "4");
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{60, 12345.6f, 14, 12};
    r.StressAtMax.Set(628.77f);
    r.UpperYieldPoint.Valid = true;
    r.UpperYieldPoint.Point.Force = 9000.4f;
    r.UpperYieldStress.Set(458.4f);
    r.ProofPoint.Set(TestPoint_4{30.5, 8500.2f, 3, 2});
    r.ProofStress.Set(432.9f);
    // This generic offset of 0.2 gives the P0,2 and σ0,2 captions of type 40.
    SetParam(r.TensionParams.YieldPlasticOffset, 0.2f);
    r.ElongAtMax.Set(12.3456f);
    r.RelElongAtMax.Set(24.69f);
    r.ElongAfterFracture.Set(30.5f);
    r.AreaReduction.Set(35.98765f);
    r.Modulus.Set(205000);
    r.StressAtBreak.Set(560.3f);
    r.ElongAtBreak.Set(15.25f);
    r.RelElongAtBreak.Set(30.5f);
    TestPoint_2 brk{100, 11000.4f, 20, 15};
    w.form.testResult.SetBreakPoint(&brk);
    return w;
}

const ResultGridRow kUpperForce{"Усилие при верхнем пределе текучести Pтв", "9000 Н"};
const ResultGridRow kUpperStress{"Верхний предел текучести σтв", "458,4 МПа"};
// No lower yield point is set, so both of its rows show a dash in every type.
const ResultGridRow kLowerForce{"Усилие при нижнем/физическом пределе текучести Pт", "-"};
const ResultGridRow kLowerStress{"Нижний/физический предел текучести σт", "-"};
// The break point force 11000.4 rounds to 11000 Н.
const ResultGridRow kBreakForce{"Усилие в точке разрыва Pразр", "11000 Н"};
const ResultGridRow kBreakStress{"Прочность в точке разрыва σразр", "560,3 МПа"};
const ResultGridRow kBreakElong{"Удлинение в точке разрыва Δlразр (определяется по диаграмме)", "15,250 мм"};
const ResultGridRow kBreakRelElong{"Относительное удлинение в точке разрыва δразр (определяется по диаграмме)", "30,5 %"};

}  // namespace

TEST(ResultRowsMetalsTension, MetalsTensionRows)
{
    ResultGridWindow w = MetalsTensionWindow(40);
    // AreaReduction 35.98765 shows two decimals as 35,99; ElongAtMax 12.3456 shows three as 12,346
    // мм; 12345.6 rounds to 12346 Н.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "19,63 мм²"},
        {"Площадь поперечного сечения образца после разрыва Fк", "12,57 мм²"},
        kSeparatorRow,
        {"Максимальное усилие Pmax", "12346 Н"},
        {"Временное сопротивление (предел прочности) σв", "628,8 МПа"},
        kSeparatorRow,
        kUpperForce,
        kUpperStress,
        kSeparatorRow,
        kLowerForce,
        kLowerStress,
        kSeparatorRow,
        {"Усилие при условном пределе текучести P0,2", "8500 Н"},
        {"Условный предел текучести σ0,2", "432,9 МПа"},
        kSeparatorRow,
        {"Равномерное удлинение Δlр", "12,346 мм"},
        {"Относительное равномерное удлинение δр", "24,69 %"},
        kSeparatorRow,
        {"Относительное удлинение после разрыва δ", "30,5 %"},
        {"Относительное сужение после разрыва ψ", "35,99 %"},
        {"Модуль упругости E", "205000 МПа"},
        kSeparatorRow,
        kBreakForce,
        kBreakStress,
        kBreakElong,
        kBreakRelElong,
    });
}

TEST(ResultRowsMetalsTension, WireLeavesOutTheUniformElongationAndTheModulus)
{
    ResultGridWindow w = MetalsTensionWindow(42);
    // With no end shape, the area after fracture shows a dash; with the offset invalid, the proof
    // captions become Pу and σу.
    w.form.testResult.Tension.EndSpecimenParams.SpecimenShape = -1;
    w.form.testResult.Tension.TensionParams.YieldPlasticOffset.Valid = false;
    // Type 42 lists no uniform elongation and no modulus, though the record holds both.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "19,63 мм²"},
        {"Площадь поперечного сечения образца после разрыва Fк", "-"},
        kSeparatorRow,
        {"Максимальное усилие Pmax", "12346 Н"},
        {"Временное сопротивление σв", "628,8 МПа"},
        kSeparatorRow,
        kUpperForce,
        kUpperStress,
        kSeparatorRow,
        kLowerForce,
        kLowerStress,
        kSeparatorRow,
        {"Усилие при условном пределе текучести Pу", "8500 Н"},
        {"Условный предел текучести σу", "432,9 МПа"},
        kSeparatorRow,
        {"Относительное удлинение после разрыва δ", "30,5 %"},
        {"Относительное сужение после разрыва ψ", "35,99 %"},
        kSeparatorRow,
        kBreakForce,
        kBreakStress,
        kBreakElong,
        kBreakRelElong,
    });
}

TEST(ResultRowsMetalsTension, ThinSheetRowsTakeTheirOwnSettings)
{
    ResultGridWindow w = MetalsTensionWindow(43);
    TensionResult& r = w.form.testResult.Tension;
    // R 0.87654 shows four decimals as 0,8765.
    r.AnisotropyR.Set(0.87654f);
    r.HardeningN.Set(0.2f);
    SetParam(r.Gost11701CalcParams.e1, 10);
    SetParam(r.Gost11701CalcParams.e2, 20);
    // e2 gets a point and e1 none, so only the δ2 force row shows a number; the δ1 force shows a
    // dash.
    r.Gost11701Point2.Set(TestPoint_4{70.5, 9500.4f, 10, 8});
    // Without a break point, the break force shows a dash, while the stress and elongations at
    // break still come from the record.
    w.form.testResult.SetBreakPoint(nullptr);
    // The generic tension copy holds 0.2; the thin-sheet copy has no offset.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "19,63 мм²"},
        kSeparatorRow,
        {"Максимальное усилие Pmax", "12346 Н"},
        {"Временное сопротивление σв", "628,8 МПа"},
        kSeparatorRow,
        kUpperForce,
        kUpperStress,
        kSeparatorRow,
        kLowerForce,
        kLowerStress,
        kSeparatorRow,
        {"Усилие при условном пределе текучести Pу", "8500 Н"},
        {"Условный предел текучести σу", "432,9 МПа"},
        kSeparatorRow,
        {"Равномерное удлинение Δlр", "12,346 мм"},
        {"Относительное равномерное удлинение δр", "24,69 %"},
        {"Относительное удлинение после разрыва δ", "30,5 %"},
        {"Модуль упругости E", "205000 МПа"},
        kSeparatorRow,
        {"Коэффициент пластической анизотропии R", "0,8765"},
        {"Показатель деформационного упрочнения n", "0,2"},
        {"Неравномерность пластической деформации A", "-"},
        {"Относительная деформация δ1", "10 %"},
        {"Усилие при относительной деформации δ1", "-"},
        {"Относительная деформация δ2", "20 %"},
        {"Усилие при относительной деформации δ2", "9500 Н"},
        kSeparatorRow,
        {"Усилие в точке разрыва Pразр", "-"},
        kBreakStress,
        kBreakElong,
        kBreakRelElong,
    });
    // With its own offset set to 0.25, the thin-sheet proof captions at rows 11 and 12 follow it.
    SetParam(r.Gost11701CalcParams.YieldPlasticOffset, 0.25f);
    const ResultGridRows rows = w.Fill();
    EXPECT_EQ(rows[11].first, "Усилие при условном пределе текучести P0,25");
    EXPECT_EQ(rows[12].first, "Условный предел текучести σ0,25");
}

TEST(ResultRowsMetalsTension, MetalsTensionFollowsTheChosenForceUnit)
{
    ResultGridWindow w = MetalsTensionWindow(40);
    UnitsConfig units;
    units.ForceUnit = 3;  // кН
    // Only the force unit changes: 12345.6 N reads 12,346 кН at rows[3], with three decimals,
    // while the modulus at rows[20] stays in МПа.
    w.form.resultUnits.ApplyUnits(units);
    const ResultGridRows rows = w.Fill();
    EXPECT_EQ(rows[3].second, "12,346 кН");
    EXPECT_EQ(rows[20].second, "205000 МПа");
}
