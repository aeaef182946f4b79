/*
 * Checks the result rows of the paper tension types 35, 36 and 37, each reading its own record.
 * Each test sets only part of a record and compares the whole table, so every row with nothing set
 * must show a dash.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

ResultGridWindow PaperWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    return w;
}

}  // namespace

TEST(ResultRowsPaper, Iso1924_1)
{
    ResultGridWindow w = PaperWindow(35);
    Iso1924_1Result& r = w.form.testResult.Iso1924_1;
    // The point's strain 2.5 gives Δδ as 2,5 мм, with one decimal.
    r.MaxForcePoint.Set(TestPoint_2{12, 123.4f, 3, 2.5f});
    r.Stretch.Set(3.46f);
    r.TensileStrength.Set(5.5f);
    r.TensileStress.Set(45.67f);
    r.BreakingLength.Set(5.4321f);
    r.TensileIndex.Set(45.6f);
    // Stretch 3.46 rounds to 3,5 % and TensileStress 45.67 to 46 МПа; BreakingLength 5.4321 shows
    // in км as 5,43.
    ResultGridRows rows = {
        {"Разрушающее усилие при растяжении F", "123 Н"},
        {"Удлинение в момент разрушения Δδ", "2,5 мм"},
        {"Относительное удлинение в момент разрушения δ", "3,5 %"},
        {"Прочность при растяжении S", "5,5 кН/м"},
        {"Предел прочности при растяжении σ", "46 МПа"},
        {"Разрывная длина Lb", "5,43 км"},
        {"Индекс прочности при растяжении I", "45,6 Н·м/г"},
    };
    ExpectResultRows(w.Fill(), rows);
    // Without strain measurement only the elongation from the strain channel goes.
    w.form.startConfig.StrainMeasMode = 0;
    rows[1].second = "-";
    ExpectResultRows(w.Fill(), rows);
}

TEST(ResultRowsPaper, Iso1924_2)
{
    ResultGridWindow w = PaperWindow(36);
    Iso1924_2Result& r = w.form.testResult.Iso1924_2;
    // No max force point is set, so F shows a dash, while Elongation 1.234 keeps three decimals.
    r.Elongation.Set(1.234f);
    r.Stretch.Set(2.34f);
    r.TensileStrength.Set(5.5f);
    r.TensileIndex.Set(45.6f);
    r.MaxSlope.Set(123.4f);
    r.Work.Set(56.78f);
    r.TensileEnergyAbsorption.Set(12.3f);
    r.TensileEnergyAbsorptionIndex.Set(0.123f);
    // Modulus 2346 shows as 2350 МПа, MaxSlope 123.4 as 123 Н/мм, and Work 56.78 as 56,8.
    r.Modulus.Set(2346);
    ExpectResultRows(w.Fill(), {
        {"Максимальная сила растяжения F", "-"},
        {"Удлинение при разрыве δ", "1,234 мм"},
        {"Удлинение при разрыве ε", "2,3 %"},
        {"Прочность на разрыв S", "5,5 кН/м"},
        {"Индекс прочности при растяжении I", "45,6 Н·м/г"},
        {"Максимальный наклон кривой \"Усилие\"-\"Удлинение\" Smax", "123 Н/мм"},
        {"Работа E", "56,8 мДж"},
        {"Поглощение энергии растяжения Z", "12,3 Дж/м²"},
        {"Коэффициент поглощения энергии растяжения Iz", "0,123 мДж/г"},
        {"Модуль упругости E*", "2350 МПа"},
    });
}

TEST(ResultRowsPaper, Iso1924_3)
{
    ResultGridWindow w = PaperWindow(37);
    Iso1924_3Result& r = w.form.testResult.Iso1924_3;
    // Only the max force and four indices are set; the other seven rows show a dash.
    r.MaxForcePoint.Set(TestPoint_2{12, 800, 3, 2});
    r.TensileIndex.Set(45.6f);
    r.TensileEnergyAbsorptionIndex.Set(7.5f);
    r.TensileStiffness.Set(5.5f);
    r.TensileStiffnessIndex.Set(1.23f);
    ExpectResultRows(w.Fill(), {
        {"Максимальное усилие растяжения F", "800 Н"},
        {"Удлинение при разрушении δ", "-"},
        {"Деформация при разрушении ε", "-"},
        {"Предел прочности на растяжение σb", "-"},
        {"Показатель растяжения σw", "45,6 кН·м/кг"},
        {"Работа U", "-"},
        {"Поглощение энергии при растяжении Wb", "-"},
        {"Показатель поглощения энергии при растяжении Ww", "7,5 Дж/кг"},
        {"Максимальный наклон кривой \"Усилие\"-\"Удлинение\" Smax", "-"},
        {"Жесткость при растяжении Eb", "5,5 кН/м"},
        {"Показатель жесткости при растяжении Ew", "1,23 МН·м/кг"},
        {"Модуль упругости E", "-"},
    });
}
