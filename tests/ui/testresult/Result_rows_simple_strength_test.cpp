/*
 * Checks the result grids of the strength tests with one load and one strength, windows 58 to 64
 * and 76 to 79. StrengthWindow gives each window the same maximum force of 5000 and strength of
 * 50.123, so the tests differ mostly in the sizes typed and the captions expected. Most tests
 * check the areas worked from the typed sizes. The tension tests also vary the strain mode, the
 * break point and the force unit.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// A window whose calc kind 0 record has a maximum force of 5000 N and a strength there.
ResultGridWindow StrengthWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    // The force 5000 fills the Pmax rows, and the last field, 1.5, shows as Δlм 1,500 мм in window
    // 63.
    w.form.testResult.PlasticTension.MaxForcePoint.Set(TestPoint_2{20, 5000, 3, 1.5f});
    // 50.123 prints as 50,12 МПа under most captions here.
    w.form.testResult.PlasticTension.StrengthAtMax.Set(50.123f);
    return w;
}

}  // namespace

TEST(ResultRowsSimpleStrength, FlaxFibreShowsOneRow)
{
    ResultGridWindow w = StrengthWindow(58);
    ExpectResultRows(w.Fill(), {{"Разрывная нагрузка Pmax", "5000 Н"}});
}

TEST(ResultRowsSimpleStrength, TimberGlueAndWood)
{
    ResultGridWindow w59 = StrengthWindow(59);
    // Width 20,0 times thickness 5 gives the 100 мм² area, and the width keeps its typed form.
    TypeSlot(w59.form.specimenParams.PlasticCutParams.Width, "20,0");
    TypeSlot(w59.form.specimenParams.PlasticCutParams.Thickness, "5");
    ExpectResultRows(w59.Fill(), {
        {"Ширина образца b", "20,0 мм"},
        {"Толщина образца s", "5 мм"},
        {"Площадь поперечного сечения образца F", "100 мм²"},
        kSeparatorRow,
        {"Разрушающая (максимальная) нагрузка Pразр", "5000 Н"},
        {"Предел прочности при растяжении σ", "50,12 МПа"},
    });

    // Windows 60 and 61 share sizes and values and differ only in the area caption; 20 × 30 gives
    // 600 мм².
    for (int id : {60, 61}) {
        ResultGridWindow w = StrengthWindow(id);
        TypeSlot(w.form.specimenParams.WoodShearParams.Width, "20");
        TypeSlot(w.form.specimenParams.WoodShearParams.Len, "30");
        ExpectResultRows(w.Fill(), {
            {"Ширина площади скалывания b", "20 мм"},
            {"Длина площади скалывания l", "30 мм"},
            {id == 60 ? "Площадь скалывания (площадь поперечного сечения образца) F" : "Площадь скалывания F",
             "600 мм²"},
            kSeparatorRow,
            {"Разрушающая (максимальная) нагрузка Pразр", "5000 Н"},
            {"Предел прочности при скалывании τ", "50,12 МПа"},
        });
    }

    ResultGridWindow w62 = StrengthWindow(62);
    TypeSlot(w62.form.specimenParams.PlasticBendingParams.Width, "40");
    w62.form.specimenParams.PlasticBendingParams.Thickness.Text = "4";  // typed, but its flag is off
    TypeSlot(w62.form.specimenParams.PlasticBendingParams.Distance, "100");
    // With no valid strength the σ row reads "-", while Pmax still comes from the force point.
    w62.form.testResult.PlasticTension.StrengthAtMax.Valid = false;
    ExpectResultRows(w62.Fill(), {
        {"Ширина образца b", "40 мм"},
        {"Толщина образца h", "-"},
        {"Расстояние между опорами l", "100 мм"},
        kSeparatorRow,
        {"Максимальная разрушающая нагрузка Pmax", "5000 Н"},
        {"Предел прочности при изгибе σ", "-"},
    });

    ResultGridWindow w64 = StrengthWindow(64);
    TypeSlot(w64.form.specimenParams.En205Params.Width, "25");
    // 25 × 12.5 gives A = 312,5 мм², the unset glue layer reads "-", and 12.34 shows as 12,3
    // Н/мм².
    TypeSlot(w64.form.specimenParams.En205Params.Len, "12,5");
    w64.form.testResult.PlasticTension.StrengthAtMax.Set(12.34f);
    ExpectResultRows(w64.Fill(), {
        {"Ширина образца b", "25 мм"},
        {"Длина соединения внахлестку l", "12,5 мм"},
        {"Толщина слоя клея a", "-"},
        {"Площадь соединения внахлестку A", "312,5 мм²"},
        kSeparatorRow,
        {"Максимальное усилие Fmax", "5000 Н"},
        {"Прочность склеивания T", "12,3 Н/мм²"},
    });
}

TEST(ResultRowsSimpleStrength, TensionWithAndWithoutStrainAndBreak)
{
    ResultGridWindow w = StrengthWindow(63);
    PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
    s.SpecimenShape = 0;
    TypeSlot(s.RectShape.Thickness, "2");
    TypeSlot(s.RectShape.Width, "10");
    PlasticTensionResult& r = w.form.testResult.PlasticTension;
    r.ElongAtMax.Set(3.456f);
    r.StrengthAtBreak.Set(45);
    // The break point gives Pр 900 Н and, from its last field, Δlр 2,500 мм; εр is never set and
    // stays "-".
    TestPoint_2 brk{30, 900, 4, 2.5f};
    w.form.testResult.SetBreakPoint(&brk);
    ResultGridRows rows = {
        {"Начальная площадь поперечного сечения образца F0", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при растяжении Pmax", "5000 Н"},
        {"Предел прочности при растяжении σmax", "50,12 МПа"},
        {"Удлинение при максимальной нагрузке Δlм", "1,500 мм"},
        {"Относительное удлинение при максимальной нагрузке εм", "3,456 %"},
        kSeparatorRow,
        {"Нагрузка при разрыве Pр", "900 Н"},
        {"Прочность при разрыве σр", "45 МПа"},
        {"Удлинение при разрыве Δlр", "2,500 мм"},
        {"Относительное удлинение при разрыве εр", "-"},
    };
    ExpectResultRows(w.Fill(), rows);

    // Strain mode 0 blanks both elongations, Δlм and Δlр, while the relative εм of 3,456 % stays.
    w.form.startConfig.StrainMeasMode = 0;
    rows[4].second = "-";
    rows[9].second = "-";
    ExpectResultRows(w.Fill(), rows);

    // In mode 2 Δlм returns. With no break point Pр goes "-" and Δlр also reads "-", while σр
    // still comes from its own field.
    w.form.startConfig.StrainMeasMode = 2;
    w.form.testResult.SetBreakPoint(nullptr);
    rows[4].second = "1,500 мм";
    rows[7].second = "-";
    ExpectResultRows(w.Fill(), rows);
}

TEST(ResultRowsSimpleStrength, TensionForcesFollowTheChosenUnit)
{
    ResultGridWindow w = StrengthWindow(63);
    UnitsConfig units;
    units.ForceUnit = 3;  // кН
    w.form.resultUnits.ApplyUnits(units);
    w.form.FillResultGrid();
    const std::string& force = w.form.sgTestResult.Cell(1, 3);
    // " кН" is five bytes in UTF-8, a space and two two-byte letters, so the check reads the tail
    // of grid row 3, which is the Pmax row.
    EXPECT_EQ(force.substr(force.size() - 5), " кН") << force;
}

TEST(ResultRowsParticleBoards, AllFour)
{
    ResultGridWindow w76 = StrengthWindow(76);
    // 50 × 50 gives the 2500 мм² area.
    TypeSlot(w76.form.specimenParams.WidthLengthParams.Width, "50");
    TypeSlot(w76.form.specimenParams.WidthLengthParams.Length, "50");
    ExpectResultRows(w76.Fill(), {
        {"Ширина образца b", "50 мм"},
        {"Длина образца l", "50 мм"},
        {"Площадь поперечного сечения образца F", "2500 мм²"},
        kSeparatorRow,
        {"Максимальная разрушающая нагрузка Pmax", "5000 Н"},
        {"Предел прочности при растяжении перпендикулярно пласти плиты σt", "50,12 МПа"},
    });

    // A nail test whose block names a screw has no nail resistance; the screw test likewise.
    ResultGridWindow w77 = StrengthWindow(77);
    ResultGridWindow w78 = StrengthWindow(78);
    for (ResultGridWindow* w : {&w77, &w78}) {
        NailWithdrawalGost10637SpecimenStrParams& s = w->form.specimenParams.NailWithdrawalGost10637Params;
        TypeSlot(s.NailDiameter, "2,5");
        TypeSlot(s.NailLength, "30");
        TypeSlot(s.WoodScrewLength, "20");
        w->form.testResult.NailWithdrawalGost10637.MaxForcePoint.Set(TestPoint_2{5, 800, 1, 1});
    }
    w77.form.testResult.NailWithdrawalGost10637.ScrewResistance.Set(40);
    ExpectResultRows(w77.Fill(), {
        {"Диаметр гвоздя d", "2,5 мм"},
        {"Длина забитой части гвоздя l", "30 мм"},
        kSeparatorRow,
        {"Наибольшая нагрузка Pmax", "800 Н"},
        {"Удельное сопротивление выдергиванию гвоздей qг", "-"},
    });
    // 12.5 prints as 12,5 Н/мм; the nail diameter and length typed into the same block give no
    // rows in window 78.
    w78.form.testResult.NailWithdrawalGost10637.ScrewResistance.Set(12.5f);
    ExpectResultRows(w78.Fill(), {
        {"Длина несущей резьбовой части шурупа l", "20 мм"},
        kSeparatorRow,
        {"Наибольшая нагрузка Pmax", "800 Н"},
        {"Удельное сопротивление выдергиванию шурупов qш", "12,5 Н/мм"},
    });

    ResultGridWindow w79 = StrengthWindow(79);
    // Diameter 50 gives a head area of π·50²/4 ≈ 1963,5 мм².
    TypeSlot(w79.form.specimenParams.DiameterParams.Diameter, "50");
    ExpectResultRows(w79.Fill(), {
        {"Диаметр испытательной головки d", "50 мм"},
        {"Рабочая площадь испытательной головки F", "1963,5 мм²"},
        kSeparatorRow,
        {"Наибольшая нагрузка при отрыве Pmax", "5000 Н"},
        {"Удельное сопротивление нормальному отрыву наружного слоя σуд", "50,12 МПа"},
    });
}
