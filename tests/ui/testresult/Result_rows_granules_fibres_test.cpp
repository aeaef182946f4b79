/*
 * Checks the result grid rows of the granule compression type 73, the fibre tension types 74 and
 * 75, and type 80. Each test builds a window through GranulesWindow and types specimen sizes with
 * TypeSlot. It then writes values straight into the test record and compares Fill() with the
 * caption/value pairs it must give. Values show with a decimal comma and a unit. A separator row
 * parts the specimen sizes from the results.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Every window in this file gets the same force range of 50000, so the force texts of all its
// tests round alike.
ResultGridWindow GranulesWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    return w;
}

}  // namespace

TEST(ResultRowsGranulesFibres, Granules)
{
    ResultGridWindow w = GranulesWindow(73);
    PlasticCompressionSpecimenStrParams& s = w.form.specimenParams.PlasticCompressionParams;
    s.SpecimenShape = 1;
    // Diameter 4 gives the cross-section π·4²/4 = 12,566 мм², shown with three decimals in the
    // first row.
    TypeSlot(s.RoundShape.Diameter, "4");
    w.form.testResult.Compression.MaxPointValid = true;
    w.form.testResult.Compression.MaxPoint = TestPoint_2{5, 120, 1, 1};
    w.form.testResult.Compression.Strength.Set(9.549f);
    ExpectResultRows(w.Fill(), {
        {"Площадь поперечного сечения гранулы S", "12,566 мм²"},
        kSeparatorRow,
        {"Сила, вызывающая разрушение гранулы, (максимальная сила) Pmax", "120 Н"},
        {"Статическая прочность гранулы X", "9,549 МПа"},
    });
}

TEST(ResultRowsGranulesFibres, Fibres)
{
    ResultGridWindow w74 = GranulesWindow(74);
    ResultGridWindow w75 = GranulesWindow(75);
    // Both windows get the same record; only the break point and break values added to w75 further
    // down tell them apart.
    for (ResultGridWindow* w : {&w74, &w75}) {
        TypeSlot(w->form.specimenParams.FiberTensionParams.LinDensity, "0,5");
        TypeSlot(w->form.specimenParams.FiberTensionParams.L0, "10");
        FiberTensionResult& r = w->form.testResult.FiberTension;
        r.MaxForcePoint.Set(TestPoint_2{8, 12, 1, 1});
        r.SpecificLoadAtMax.Set(0.2345f);
        r.LengthChangeAtMax.Set(1.25f);
        r.ElongAtMax.Set(12.5f);
        // Without strain measurement the record's elongations come from the crosshead.
        w->form.startConfig.StrainMeasMode = 0;
    }
    // w74 has no break point and so shows no break block; SpecificLoadAtMax 0.2345 shows as 234,5
    // мН/текс, a factor of 1000.
    ExpectResultRows(w74.Fill(), {
        {"Линейная плотность T", "0,5 текс"},
        {"Расстояние между зажимами L0", "10 мм"},
        kSeparatorRow,
        {"Фактическая разрывная (максимальная) нагрузка Pф", "12 Н"},
        {"Удельная разрывная нагрузка Pу", "234,5 мН/текс"},
        {"Изменение длины при разрыве Δl", "1,250 мм"},
        {"Удлинение при разрыве L", "12,5 %"},
    });
    // With a break point set, type 75 renames the maximum rows and adds a block of four break
    // rows; no relative elongation at break is set, and that row shows a dash.
    TestPoint_2 brk{9, 10, 1.3f, 0};
    w75.form.testResult.SetBreakPoint(&brk);
    w75.form.testResult.FiberTension.SpecificLoadAtBreak.Set(0.2f);
    w75.form.testResult.FiberTension.LengthChangeAtBreak.Set(1.3f);
    ExpectResultRows(w75.Fill(), {
        {"Линейная плотность T", "0,5 текс"},
        {"Расстояние между зажимами L0", "10 мм"},
        kSeparatorRow,
        {"Разрывная (максимальная) нагрузка P", "12 Н"},
        {"Удельная разрывная нагрузка Pу", "234,5 мН/текс"},
        {"Удлинение при разрыве Δl", "1,250 мм"},
        {"Относительное удлинение при разрыве ε", "12,5 %"},
        kSeparatorRow,
        {"Разрывная нагрузка при разрушении Pр", "10 Н"},
        {"Удельная разрывная нагрузка при разрушении Pур", "200 мН/текс"},
        {"Удлинение при разрушении Δlр", "1,300 мм"},
        {"Относительное удлинение при разрушении εр", "-"},
    });
}

TEST(ResultRowsGranulesFibres, PaperByGost13525)
{
    ResultGridWindow w = GranulesWindow(80);
    Iso1924SpecimenStrParams& s = w.form.specimenParams.Iso1924Params;
    TypeSlot(s.Width, "15");
    TypeSlot(s.Thickness, "0,1");
    TypeSlot(s.WLen, "100");
    TypeSlot(s.MassPerArea, "80");
    Iso1924_1Result& r = w.form.testResult.Iso1924_1;
    r.MaxForcePoint.Set(TestPoint_2{11, 60, 2, 1.75f});
    r.TensileStrength.Set(4);
    r.TensileIndex.Set(50);
    r.TensileStress.Set(40.4f);
    r.BreakingLength.Set(5.4321f);
    r.Stretch.Set(1.75f);
    ResultGridRows rows = {
        {"Ширина образца b", "15 мм"},
        {"Толщина образца h", "0,1 мм"},
        {"Расстояние между зажимами l0", "100 мм"},
        {"Масса материала площадью 1 м² ma", "80 г"},
        kSeparatorRow,
        {"Разрушающее усилие F", "60 Н"},
        {"Удельное сопротивление разрыву Fуд", "4 кН/м"},
        {"Индекс прочности при растяжении IF", "50 Н·м/г"},
        {"Предел прочности при растяжении σ", "40 МПа"},
        {"Разрывная длина L", "5430 м"},
        {"Удлинение при растяжении Δl", "1,75 мм"},
        {"Относительное удлинение при растяжении δ", "1,8 %"},
    };
    // The first fill keeps the window's starting strain mode: Δl at rows[10] comes from the strain
    // 1.75 of MaxForcePoint, Stretch 1.75 rounds to 1,8 %, and BreakingLength 5.4321 shows as 5430
    // м.
    ExpectResultRows(w.Fill(), rows);
    // Once strain is no longer measured, only Δl turns into a dash; every other row keeps its
    // text.
    w.form.startConfig.StrainMeasMode = 0;
    rows[10].second = "-";
    ExpectResultRows(w.Fill(), rows);
}
