/*
 * Checks the rows of the laminated wood bending types 86 and 90 from one shared full record.
 * LaminatedWoodWindow fills the specimen and the GOST 9625 record, and Expected() gives the
 * seventeen rows that record yields. The second test alters a few inputs and patches only the rows
 * those inputs change.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// A laminated wood bending window (id 86, or 90 with the same rows) with a full record.
ResultGridWindow LaminatedWoodWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    w.form.specimenParams.Common.SpecimenDir = 1;
    w.form.specimenParams.Common.SpecimenPos = 0;
    LaminatedWoodBendingSpecimenStrParams& s = w.form.specimenParams.LaminatedWoodBendingParams;
    TypeSlot(s.Width, "20");
    TypeSlot(s.Thickness, "10,0");
    TypeSlot(s.Distance, "150");
    s.NumOfLayers.Valid = true;
    s.NumOfLayers.Text = "7";
    s.NumOfLayers.Value = 7;
    TypeSlot(s.K, "0,95");
    LaminatedWoodBendingGost9625Result& r = w.form.testResult.LaminatedWoodBendingGost9625;
    r.MaxForcePoint.Set(TestPoint_2{50, 2500, 5, 4.5f});
    r.BendingStrength.Set(123.45f);
    r.Modulus.Set(987.65f);
    r.ModulusPoint1.Set(TestPoint_4{10.5, 250, 1, 0.4f});
    r.ModulusPoint2.Set(TestPoint_4{30.25, 1000, 2, 1.6f});
    // k1 and k2 are both valid, so the load captions carry their numbers, 0,1·Pmax and 0,4·Pmax.
    r.CalcStrParams.k1.Valid = true;
    r.CalcStrParams.k1.Text = "0,1";
    r.CalcStrParams.k2.Valid = true;
    r.CalcStrParams.k2.Text = "0,4";
    return w;
}

ResultGridRows Expected()
{
    // SpecimenDir 1 shows as Вдоль and SpecimenPos 0 as a single space; BendingStrength 123.45 and
    // Modulus 987.65 round to whole МПа.
    return {
        {"Направление шпона", "Вдоль"},
        {"Положение образца", " "},
        {"Ширина b", "20 мм"},
        {"Толщина h", "10,0 мм"},
        {"Расстояние между опорами l", "150 мм"},
        {"Число слоев шпона N", "7"},
        {"Коэф. пересчета на кондиционирование Кк", "0,95"},
        kSeparatorRow,
        {"Максимальная разрушающая нагрузка Pmax", "2500 Н"},
        {"Предел прочности при изгибе σизг", "123 МПа"},
        {"Прогиб при разрушении (при макс. нагрузке) amax", "4,500 мм"},
        kSeparatorRow,
        {"Модуль упругости при изгибе Em", "988 МПа"},
        {"Нагрузка P1=0,1·Pmax", "250 Н"},
        {"Нагрузка P2=0,4·Pmax", "1000 Н"},
        {"Прогиб a1 при нагрузке P1=0,1·Pmax", "0,400 мм"},
        {"Прогиб a2 при нагрузке P2=0,4·Pmax", "1,600 мм"},
    };
}

}  // namespace

TEST(ResultRowsLaminatedWood, FullRecordOfGost9625AndEn310)
{
    for (int id : {86, 90}) {
        ResultGridWindow w = LaminatedWoodWindow(id);
        ExpectResultRows(w.Fill(), Expected());
    }
}

TEST(ResultRowsLaminatedWood, CaptionsFallBackToTheLettersAndDeflectionsToDashes)
{
    ResultGridWindow w = LaminatedWoodWindow(86);
    // The out-of-range direction 5 and position -1 both show a dash.
    w.form.specimenParams.Common.SpecimenDir = 5;
    w.form.specimenParams.Common.SpecimenPos = -1;
    // With k1 invalid, the P1 captions fall back to k1·Pmax, while k2 keeps its number.
    w.form.testResult.LaminatedWoodBendingGost9625.CalcStrParams.k1.Valid = false;
    const TestPoint_2 stop{20, 900, 2, 1};  // between the two load levels
    w.form.testResult.SetStrainStopPoint(&stop);
    // The stop at 20 lies after ModulusPoint1 (10.5) but before ModulusPoint2 (30.25) and the max
    // point (50), so a1 keeps its deflection while a2 and amax show dashes.
    ResultGridRows rows = Expected();
    rows[0].second = "-";
    rows[1].second = "-";
    rows[10].second = "-";
    rows[13].first = "Нагрузка P1=k1·Pmax";
    rows[15] = {"Прогиб a1 при нагрузке P1=k1·Pmax", "0,400 мм"};
    rows[16].second = "-";
    ExpectResultRows(w.Fill(), rows);

    // Without strain measurement, a1 also turns into a dash.
    w.form.startConfig.StrainMeasMode = 0;
    rows[15].second = "-";
    ExpectResultRows(w.Fill(), rows);
}
