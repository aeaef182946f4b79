#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// A window whose calc kind 0 record has a maximum force of 5000 N and a strength there.
ResultGridWindow Window(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    w.form.testResult.PlasticTension.MaxForcePoint.Set(TestPoint_2{20, 5000, 3, 5.5f});
    w.form.testResult.PlasticTension.StrengthAtMax.Set(12.346f);
    return w;
}

}  // namespace

TEST(ResultRowsRoofingAdhesives, GluedJointsOfRoofing)
{
    ResultGridWindow w101 = Window(101);
    SetTyped(w101.form.specimenParams.WidthParams.Width, "50", 50);
    PeelResistanceGost32315_1Result& r = w101.form.testResult.PeelResistanceGost32315_1;
    r.MaxForcePoint.Set(TestPoint_2{9, 300, 1, 1});
    r.ZoneMeanForce.Set(250.4f);
    w101.ExpectRows({
        {"Ширина образца", "50 мм"},
        Sep(),
        {"Максимальное значение сопротивления раздиру клеевого соединения", "300 Н"},
        {"Среднее значение сопротивления раздиру клеевого соединения", "250 Н"},
    });

    ResultGridWindow w102 = Window(102);
    SetTyped(w102.form.specimenParams.ShearResistanceGost32316_1Params.Width, "25", 25);
    SetTyped(w102.form.specimenParams.ShearResistanceGost32316_1Params.GlueWidth, "12,5", 12.5L);
    w102.ExpectRows({
        {"Ширина образца", "25 мм"},
        {"Ширина клеевого соединения", "12,5 мм"},
        Sep(),
        {"Прочность на сдвиг клеевого соединения", "5000 Н"},
    });
}

TEST(ResultRowsRoofingAdhesives, MasticTensionWithAndWithoutBreak)
{
    ResultGridWindow w = Window(103);
    WtlSpecimenStrParams& s = w.form.specimenParams.WtlParams;
    SetTyped(s.Width, "10", 10);
    SetTyped(s.Thickness, "2", 2);
    SetTyped(s.Length, "50", 50);
    PlasticTensionResult& r = w.form.testResult.PlasticTension;
    r.StrengthAtBreak.Set(3.456f);
    r.ElongAtBreak.Set(245.67f);  // three significant digits, one fixed decimal
    r.ElongAtMax.Set(200);
    TestPoint_2 brk{30, 700, 4, 6};
    w.form.testResult.SetBreakPoint(&brk);
    ResultGridWindow::Rows rows = {
        {"Ширина образца b", "10 мм"},
        {"Толщина образца h", "2 мм"},
        {"Расстояние между установочными метками до испытания l", "50 мм"},
        {"Площадь поперечного сечения образца S", "20 мм²"},
        Sep(),
        {"Разрывная сила Pр", "700 Н"},
        {"Условная прочность σр", "3,46 МПа"},
        Sep(),
        {"Максимальная сила при растяжении Pε", "5000 Н"},
        {"Условное напряжение σε", "12,35 МПа"},
        Sep(),
        {"Относительное удлинение в момент разрыва ε", "246,0 %"},
        {"Относительное удлинение при максимальной силе ε", "200,0 %"},
    };
    w.ExpectRows(rows);
    w.form.testResult.SetBreakPoint(nullptr);
    r.StrengthAtBreak.Valid = false;
    rows[5].second = "-";
    rows[6].second = "-";
    w.ExpectRows(rows);
}

TEST(ResultRowsRoofingAdhesives, AdhesionToBaseSizeRowsByMethod)
{
    for (int method : {0, 1, -1, 2}) {
        ResultGridWindow w = Window(104);
        AdhesionToBaseGost26589SpecimenStrParams& s = w.form.specimenParams.AdhesionToBaseGost26589Params;
        s.Method = method;
        SetTyped(s.Diameter, "20", 20);
        SetTyped(s.Width, "10", 10);
        SetTyped(s.Length, "30", 30);
        ResultGridWindow::Rows rows;
        if (method == 0)
            rows.push_back({"Диаметр площади склеивания", "20 мм"});
        if (method == 1) {
            rows.push_back({"Ширина площади склеивания", "10 мм"});
            rows.push_back({"Длина площади склеивания", "30 мм"});
        }
        const char* area = method == 0 ? "314,16 мм²" : method == 1 ? "300 мм²" : "-";
        const ResultGridWindow::Rows rest = {
            {"Площадь склеивания S", area},
            Sep(),
            {"Максимальное усилие разрыва P", "5000 Н"},
            {"Прочность сцепления с основанием Rсц", "12,35 МПа"},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        w.ExpectRows(rows);
    }
}

TEST(ResultRowsRoofingAdhesives, BondedAreasAndPeelZones)
{
    struct AreaCase {
        int id;
        const char* force;
        const char* strength;
    };
    for (const AreaCase& c : {AreaCase{105, "Максимальное усилие отрыва Pпр", "Прочность сцепления между слоями Rпр"},
                              AreaCase{110, "Максимальное усилие отрыва P", "Клеящая способность мастики σ"}}) {
        ResultGridWindow w = Window(c.id);
        SetTyped(w.form.specimenParams.AdhesionAreaParams.Width, "50", 50);
        SetTyped(w.form.specimenParams.AdhesionAreaParams.Length, "50", 50);
        w.ExpectRows({
            {"Ширина площади склеивания", "50 мм"},
            {"Длина площади склеивания", "50 мм"},
            {"Площадь склеивания S", "2500 мм²"},
            Sep(),
            {c.force, "5000 Н"},
            {c.strength, "12,35 МПа"},
        });
    }

    struct PeelCase {
        int id;
        const char* caption;
        const char* perWidth;
    };
    for (const PeelCase& c : {PeelCase{107, "Прочность связи герметика с металлом при отслаивании F", "500 Н/м"},
                              PeelCase{111, "Антиадгезионное усилие отслаивания A", "5 Н/см"}}) {
        ResultGridWindow w = Window(c.id);
        SetTyped(w.form.specimenParams.WidthParams.Width, "20", 20);
        PeelResistanceGost32315_1Result& r = w.form.testResult.PeelResistanceGost32315_1;
        r.ZoneMeanForce.Set(10);
        r.ZoneMeanPerWidth.Set(0.5f);
        r.ZoneMaxForce.Set(12);
        w.ExpectRows({
            {"Ширина образца b", "20 мм"},
            Sep(),
            {"Среднее усилие в интервале отслаивания Pср", "10 Н"},
            {c.caption, c.perWidth},
            Sep(),
            {"Минимальное усилие в интервале отслаивания Pмин", "-"},
            {"Максимальное усилие в интервале отслаивания Pмакс", "12 Н"},
        });
    }

    ResultGridWindow w106 = Window(106);
    SetTyped(w106.form.specimenParams.WidthParams.Width, "20", 20);
    w106.form.testResult.Tension.MaxPointValid = true;
    w106.form.testResult.Tension.MaxPoint.Force = 24.6f;
    w106.form.testResult.Tension.ForcePerWidthAtMax.Set(1.2346f);
    w106.ExpectRows({
        {"Ширина образца l", "20 мм"},
        Sep(),
        {"Максимальное усилие разрыва F", "25 Н"},
        {"Прочность на сдвиг клеевого соединения r", "1235 Н/м"},
    });
}

TEST(ResultRowsRoofingAdhesives, MetalBondPolymerSealantAndAdhesiveShear)
{
    ResultGridWindow w108 = Window(108);
    SetTyped(w108.form.specimenParams.DiameterParams.Diameter, "20", 20);
    w108.form.testResult.PlasticTension.StrengthAtMax.Set(0.1234f);
    w108.ExpectRows({
        {"Диаметр образца d", "20 мм"},
        {"Площадь образца S", "314,16 мм²"},
        Sep(),
        {"Нагрузка, при которой происходит отрыв, F", "5000 Н"},
        {"Прочность связи мастики с металлом при отрыве σ", "0,123 МПа"},
    });

    ResultGridWindow w109 = Window(109);
    LwhSpecimenStrParams& lwh = w109.form.specimenParams.LwhParams;
    SetTyped(lwh.Length, "50", 50);
    SetTyped(lwh.Width, "12", 12);
    SetTyped(lwh.Thickness, "12", 12);
    w109.form.testResult.PlasticTension.ElongAtMax.Set(45.6f);
    ResultGridWindow::Rows rows109 = {
        {"Длина образца l", "50 мм"},
        {"Ширина образца b", "12 мм"},
        {"Расстояние между подложками до испытания h", "12 мм"},
        {"Площадь поперечного сечения образца S", "600 мм²"},
        Sep(),
        {"Максимальная нагрузка при растяжении P", "5000 Н"},
        {"Предел прочности при растяжении Rp", "12,35 МПа"},
        Sep(),
        {"Удлинение при максимальной нагрузке Δl", "5,500 мм"},
        {"Относительное удлинение при максимальной нагрузке ε", "46 %"},
    };
    w109.ExpectRows(rows109);
    const TestPoint_2 stop{19, 4900, 3, 5};  // the maximum lies after it
    w109.form.testResult.SetStrainStopPoint(&stop);
    rows109[8].second = "-";
    w109.ExpectRows(rows109);

    ResultGridWindow w112 = Window(112);
    SetTyped(w112.form.specimenParams.LenParams.Length, "3", 3);
    w112.form.testResult.PlasticTension.ElongAtMax.Set(183.3f);
    w112.form.startConfig.StrainMeasMode = 0;
    w112.ExpectRows({
        {"Начальная толщина герметика l", "3 мм"},
        Sep(),
        {"Удлинение герметика в момент разрыва Δl", "-"},
        {"Относительное удлинение герметика в момент разрыва ε", "183 %"},
    });

    ResultGridWindow w114 = Window(114);
    SetTyped(w114.form.specimenParams.AdhesivesShearIso10123Params.Diameter, "10", 10);
    SetTyped(w114.form.specimenParams.AdhesivesShearIso10123Params.Height, "5", 5);
    w114.form.testResult.PlasticTension.StrengthAtMax.Set(31.83f);
    w114.ExpectRows({
        {"Внутренний диаметр втулки d", "10 мм"},
        {"Высота втулки h", "5 мм"},
        {"Площадь склеивания S", "157,08 мм²"},
        Sep(),
        {"Максимальная нагрузка F", "5000 Н"},
        {"Прочность при сдвиге τ", "31,83 МПа"},
    });
}

TEST(ResultRowsRoofingAdhesives, ParticleBoardSlopeKeepsNewtonsPerMillimetre)
{
    ResultGridWindow w = Window(113);
    w.form.specimenParams.Common.SpecimenDir = 0;
    w.form.specimenParams.Common.SpecimenPos = 2;
    BendingSpecimenStrParams& s = w.form.specimenParams.BendingParams;
    SetTyped(s.Width, "50", 50);
    SetTyped(s.Thickness, "16", 16);
    SetTyped(s.Distance, "320", 320);
    ParticleBoardsBendingGost10635Result& r = w.form.testResult.ParticleBoardsBendingGost10635;
    r.MaxForcePoint.Set(TestPoint_2{40, 900, 5, 4.25f});
    r.BendingStrength.Set(15.67f);
    r.ModulusLine.Set(123.456f, 0);
    r.Modulus.Set(2345.6f);
    UnitsConfig units;
    units.ForceUnit = 4;  // the operator's units do not reach this test type
    w.form.resultUnits.ApplyUnits(units);
    w.ExpectRows({
        {"Направление образца", " "},
        {"Положение образца", "Пласть вниз"},
        {"Ширина b", "50 мм"},
        {"Толщина h", "16 мм"},
        {"Расстояние между опорами l", "320 мм"},
        Sep(),
        {"Разрушающая нагрузка Fmax", "900 Н"},
        {"Предел прочности при изгибе σi", "15,7 МПа"},
        {"Прогиб при разрушении amax", "4,250 мм"},
        Sep(),
        {"Угловой коэффициент прямой k", "123,5 Н/мм"},
        {"Модуль упругости при изгибе Ei", "2350 МПа"},
    });
}
