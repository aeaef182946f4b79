/*
 * Checks the tension rows of the pipe type 44 and the plastics types 45 and 49 from one record
 * built by TensionWindow. The record holds two yield offsets, 0.2 in TensionParams and 0.5 in
 * Gost11262CalcParams, so the caption a type shows tells which copy it reads. MaxRows gives the
 * opening block that the two plastics types share, and each test appends or checks the rows that
 * follow it. The last test applies a unit setting and checks which types follow it.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

ResultGridWindow TensionWindow(int testType)
{
    ResultGridWindow w(testType);
    PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
    s.SpecimenShape = 1;
    TypeSlot(s.RoundShape.Diameter, "5");
    TensionResult& r = w.form.testResult.Tension;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{60, 12345.6f, 14, 12};
    r.StressAtMax.Set(628.77f);
    r.ElongAtMax.Set(12.3456f);
    r.RelElongAtMax.Set(24.69f);
    r.UpperYieldPoint.Valid = true;
    r.UpperYieldPoint.Point.Force = 9000.4f;
    r.UpperYieldStress.Set(458.4f);
    r.ElongAtUpperYield.Set(2.5f);
    r.RelElongAtUpperYield.Set(5);
    r.ProofPoint.Set(TestPoint_4{30.5, 8500.2f, 3, 2});
    r.ProofStress.Set(432.9f);
    // The pipe reads the 0.2 copy and shows P0,2; type 45 reads the 0.5 copy and shows P0,5.
    r.Gost11262CalcParams.YieldPlasticOffset.Valid = true;
    r.Gost11262CalcParams.YieldPlasticOffset.Value = 0.5f;
    r.TensionParams.YieldPlasticOffset.Valid = true;
    r.TensionParams.YieldPlasticOffset.Value = 0.2f;
    r.ElongAfterFracture.Set(30.5f);
    r.AreaReduction.Set(35.98765f);
    r.StressAtBreak.Set(560.3f);
    r.ElongAtBreak.Set(15.25f);
    r.RelElongAtBreak.Set(30.5f);
    r.Modulus.Set(2345.6f);
    // With this flag on, the modulus caption of type 45 names ГОСТ 9550.
    r.Gost11262CalcParams.ModuleGost9550 = true;
    TestPoint_2 brk{100, 11000.4f, 20, 15};
    w.form.testResult.SetBreakPoint(&brk);
    return w;
}

ResultGridRows MaxRows()
{
    return {
        {"Начальная площадь поперечного сечения образца F0", "19,63 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при растяжении Pmax", "12346 Н"},
        {"Прочность при растяжении (при максимальной нагрузке) σmax", "628,8 МПа"},
        {"Удлинение при максимальной нагрузке Δlм", "12,346 мм"},
        {"Относительное удлинение при максимальной нагрузке εм", "24,69 %"},
        kSeparatorRow,
    };
}

}  // namespace

TEST(ResultRowsPipeAndPlasticsTension, PipeTensionRows)
{
    ResultGridWindow w = TensionWindow(44);
    // Without a proof point, the P0,2 force is a dash, yet σ0,2 still shows ProofStress.
    w.form.testResult.Tension.ProofPoint.Valid = false;
    // The pipe keeps the metals layout and shows neither the elongations at maximum and at the
    // upper yield nor the modulus, though the record holds them.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "19,63 мм²"},
        {"Площадь поперечного сечения образца после разрыва Fк", "-"},
        kSeparatorRow,
        {"Максимальное усилие Pmax", "12346 Н"},
        {"Временное сопротивление σв", "628,8 МПа"},
        kSeparatorRow,
        {"Усилие при верхнем пределе текучести Pтв", "9000 Н"},
        {"Верхний предел текучести σтв", "458,4 МПа"},
        kSeparatorRow,
        {"Усилие при нижнем/физическом пределе текучести Pт", "-"},
        {"Нижний/физический предел текучести σт", "-"},
        kSeparatorRow,
        {"Усилие при условном пределе текучести P0,2", "-"},
        {"Условный предел текучести σ0,2", "432,9 МПа"},
        kSeparatorRow,
        {"Относительное удлинение после разрыва δ", "30,5 %"},
        {"Относительное сужение после разрыва ψ", "35,99 %"},
        kSeparatorRow,
        {"Усилие в точке разрыва Pразр", "11000 Н"},
        {"Прочность в точке разрыва σразр", "560,3 МПа"},
        {"Удлинение в точке разрыва Δlразр (определяется по диаграмме)", "15,250 мм"},
        {"Относительное удлинение в точке разрыва δразр (определяется по диаграмме)", "30,5 %"},
    });
}

TEST(ResultRowsPipeAndPlasticsTension, PlasticsTensionRows)
{
    // Type 45 adds the yield block with its elongations, the proof block, the break block and the
    // modulus.
    ResultGridWindow w = TensionWindow(45);
    ResultGridRows expected = MaxRows();
    expected.insert(expected.end(), {
        {"Нагрузка при пределе текучести Pт", "9000 Н"},
        {"Предел текучести при растяжении σт", "458,4 МПа"},
        {"Удлинение при пределе текучести Δlт", "2,500 мм"},
        {"Относительное удлинение при пределе текучести εт", "5 %"},
        kSeparatorRow,
        {"Нагрузка при условном пределе текучести P0,5", "8500 Н"},
        {"Условный предел текучести σ0,5", "432,9 МПа"},
        kSeparatorRow,
        {"Нагрузка при разрыве Pр", "11000 Н"},
        {"Прочность при разрыве σр", "560,3 МПа"},
        {"Удлинение при разрыве Δlр (определено по конечной расчетной длине lk)", "15,250 мм"},
        {"Относительное удлинение при разрыве εр (определено по конечной расчетной длине lk)", "30,5 %"},
        kSeparatorRow,
        {"Модуль упругости E (определен по ГОСТ 9550)", "2346 МПа"},
    });
    ExpectResultRows(w.Fill(), expected);
}

TEST(ResultRowsPipeAndPlasticsTension, ShorterPlasticsTensionRowsWithoutTheYieldBlocks)
{
    ResultGridWindow w = TensionWindow(49);
    TensionResult& r = w.form.testResult.Tension;
    r.ElongAfterFracture.Valid = false;
    r.Gost11262CalcParams.ModuleGost9550 = false;
    // Compared with type 45, the break captions here name the diagram instead of the final gauge
    // length, and with ModuleGost9550 off the modulus caption names the straight part of the
    // diagram.
    ResultGridRows expected = MaxRows();
    expected.insert(expected.end(), {
        {"Нагрузка при разрыве Pр", "11000 Н"},
        {"Прочность при разрыве σр", "560,3 МПа"},
        {"Удлинение при разрыве Δlр (определено по диаграмме)", "15,250 мм"},
        {"Относительное удлинение при разрыве εр (определено по диаграмме)", "30,5 %"},
        kSeparatorRow,
        {"Модуль упругости E (определен на прямолинейном участке диаграммы)", "2346 МПа"},
    });
    ExpectResultRows(w.Fill(), expected);

    // An invalid modulus shows a bare caption and a dash, even with ModuleGost9550 back on.
    r.Modulus.Valid = false;
    r.Gost11262CalcParams.ModuleGost9550 = true;
    const ResultGridRows rows = w.Fill();
    EXPECT_EQ(rows.back(), (ResultGridRow{"Модуль упругости E", "-"}));
}

TEST(ResultRowsPipeAndPlasticsTension, PlasticsTensionFollowsTheChosenUnitsButNotInItsModulus)
{
    UnitsConfig units;
    units.ForceUnit = 3;     // кН
    units.StrengthUnit = 4;  // кгс/мм²
    // Type 44 keeps newtons and its own strength unit; types 45 and 49 convert 12345.6 N to 12,346
    // кН.
    for (int id : {44, 45, 49}) {
        ResultGridWindow w = TensionWindow(id);
        w.form.resultUnits.ApplyUnits(units);
        const ResultGridRows rows = w.Fill();
        const bool follows = id != 44;
        const std::size_t force = follows ? 2 : 3;  // the pipe shows the area after the break first
        EXPECT_EQ(rows[force].second, follows ? "12,346 кН" : "12346 Н") << id;
        const std::string& strength = rows[force + 1].second;
        // Only the presence of the strength unit is checked, not the converted number.
        EXPECT_EQ(strength.find("кгс/мм²") != std::string::npos, follows) << id << ": " << strength;
        if (follows) {
            // The modulus stays in МПа whatever strength unit is chosen.
            EXPECT_EQ(rows.back().second, "2346 МПа") << id;
        }
    }
}
