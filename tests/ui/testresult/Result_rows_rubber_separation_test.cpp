/*
 * Checks the separation grids of windows 55, 56 and 57, which read the same
 * RubberSeparationGost6768 record but differ in captions and in which rows appear.
 * SeparationWindow fills that record and the width and thickness slots once. SeparationRows lays
 * the 21 expected rows around 17 captions and a dimension text, so the first two tests differ only
 * in wording and in whether width or thickness heads the grid. The peel test lists its shorter
 * grid in full.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// A separation record of 17 peaks, 9 of them in the interval.
ResultGridWindow SeparationWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    TypeSlot(w.form.specimenParams.WidthParams.Width, "25");
    // The thickness is typed with a comma, and the tear grid shows it exactly as typed, 2,0 мм.
    TypeSlot(w.form.specimenParams.ThicknessParams.Thickness, "2,0");
    RubberSeparationGost6768Result& r = w.form.testResult.RubberSeparationGost6768;
    // Of this point only the force, 60, is checked: it is the 60 Н shown as the maximum over the
    // whole time.
    r.MaxForcePoint.Set(TestPoint_2{70, 60, 80, 0});
    r.MaxForcePerWidth.Set(2.4f);
    r.PeakCount.Set(17);
    r.ZonePeakCount.Set(9);
    // 12.34 s shows with one decimal as 12,3 с, and the displacement of 25 as 25,000 мм.
    r.ZoneDuration.Set(12.34f);
    r.ZoneDisplacement.Set(25);
    r.PeakMedian.Set(40);
    r.PeakMedianPerWidth.Set(1.6f);
    r.ZoneMeanForce.Set(41);
    r.ZoneMeanPerWidth.Set(1.64f);
    r.ZoneMinForce.Set(30);
    r.ZoneMinPerWidth.Set(1.2f);
    r.ZoneMaxForce.Set(55);
    r.ZoneMaxPerWidth.Set(2.2f);
    // TotalTime fills the 60 с row; no total displacement is set, so the last row reads "-".
    r.TotalTime.Set(60);
    return w;
}

// The 21 rows of separation and tear: the captions given, the values of the record above.
ResultGridRows SeparationRows(const std::vector<std::string>& c, const std::string& dimension)
{
    // c must hold at least 17 captions, indexed 0 to 16.
    return {
        {c[0], dimension},    kSeparatorRow,
        {c[1], "17"},         {c[2], "9"},
        {c[3], "12,3 с"},     {c[4], "25,000 мм"},
        kSeparatorRow,
        {c[5], "40 Н"},       {c[6], "1,6 Н/мм"},
        kSeparatorRow,
        {c[7], "41 Н"},       {c[8], "1,64 Н/мм"},
        {c[9], "30 Н"},       {c[10], "1,2 Н/мм"},
        {c[11], "55 Н"},      {c[12], "2,2 Н/мм"},
        kSeparatorRow,
        {c[13], "60 Н"},      {c[14], "2,4 Н/мм"},
        {c[15], "60 с"},      {c[16], "-"},
    };
}

}  // namespace

TEST(ResultRowsRubberSeparation, SeparationMeanBeforeMinimumAndMaximum)
{
    ResultGridWindow w = SeparationWindow(55);
    ExpectResultRows(w.Fill(), SeparationRows(
        {
            "Ширина образца",
            "Общее кол-во пиков при расслоении",
            "Кол-во пиков в расчетном интервале расслоения",
            "Длительность интервала расслоения",
            "Перемещение в интервале расслоения",
            "Медиана пиков усилия в интервале расслоения Pмед",
            "Медиана пиков прочности связи в интервале расслоения Rмед",
            "Среднее усилие в интервале расслоения Pср",
            "Средняя прочность связи в интервале расслоения Rср",
            "Минимальное усилие в интервале расслоения Pмин",
            "Минимальная прочность связи в интервале расслоения Rмин",
            "Максимальное усилие в интервале расслоения Pмакс",
            "Максимальная прочность связи в интервале расслоения Rмакс",
            "Максимальное усилие за полное время расслоения Pмакс.п",
            "Максимальная прочность связи за полное время расслоения Rмакс.п",
            "Полное время расслоения",
            "Перемещение за полное время расслоения",
        },
        "25 мм"));
}

TEST(ResultRowsRubberSeparation, TearShowsTheThickness)
{
    ResultGridWindow w = SeparationWindow(56);
    ExpectResultRows(w.Fill(), SeparationRows(
        {
            "Толщина образца",
            "Общее кол-во пиков при раздире",
            "Кол-во пиков в расчетном интервале раздира",
            "Длительность расчетного интервала раздира",
            "Перемещение в расчетном интервале раздира",
            "Медиана пиков усилия в расчетном интервале Pмед",
            "Медиана пиков сопротивления раздиру в расчетном интервале Tмед",
            "Среднее усилие в расчетном интервале Pср",
            "Среднее сопротивление раздиру в расчетном интервале Tср",
            "Минимальное усилие в расчетном интервале Pмин",
            "Минимальное сопротивление раздиру в расчетном интервале Tмин",
            "Максимальное усилие в расчетном интервале Pмакс",
            "Максимальное сопротивление раздиру в расчетном интервале Tмакс",
            "Максимальное усилие за полное время раздира Pмакс.п",
            "Максимальное сопротивление раздиру за полное время раздира Tмакс.п",
            "Полное время раздира",
            "Перемещение за полное время раздира",
        },
        "2,0 мм"));
}

TEST(ResultRowsRubberSeparation, PeelShowsFourteenRows)
{
    ResultGridWindow w = SeparationWindow(57);
    // Clearing the width flag turns its row into "-", while a peak count of zero still prints as 0
    // rather than "-".
    w.form.specimenParams.WidthParams.Width.Valid = false;
    w.form.testResult.RubberSeparationGost6768.PeakCount.Set(0);
    // Peel drops the median rows, the minimum and maximum per width, the total time and the total
    // displacement, which leaves 14 rows with σ captions.
    ExpectResultRows(w.Fill(), {
        {"Ширина образца", "-"},
        kSeparatorRow,
        {"Общее кол-во пиков при отслаивании", "0"},
        {"Кол-во пиков в расчетном интервале отслаивания", "9"},
        {"Длительность интервала отслаивания", "12,3 с"},
        {"Перемещение в интервале отслаивания", "25,000 мм"},
        kSeparatorRow,
        {"Среднее усилие в интервале отслаивания Pср", "41 Н"},
        {"Средняя прочность связи в интервале отслаивания σср", "1,64 Н/мм"},
        {"Минимальное усилие в интервале отслаивания Pмин", "30 Н"},
        {"Максимальное усилие в интервале отслаивания Pмакс", "55 Н"},
        kSeparatorRow,
        {"Максимальное усилие за полное время отслаивания Pмакс.п", "60 Н"},
        {"Максимальная прочность связи за полное время отслаивания σмакс.п", "2,4 Н/мм"},
    });
}
