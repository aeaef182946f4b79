/*
 * Checks the rows of roofing and adhesive test kinds 101 to 114. RoofingWindow sets a force range,
 * plus a maximum force and strength in the plastic tension record, which many of these kinds read
 * for their load and strength rows. Each test types sizes into the specimen record its kind reads
 * and fills any other result record it uses (peel, tension, particle board). It then compares the
 * full rows, and some tests compare again after changing the break or strain-stop state.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// A window whose calc kind 0 record has a maximum force of 5000 N and a strength there.
ResultGridWindow RoofingWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    // Each kind that reads this record expects "5000 Н", and 12.346 is shown as "12,35 МПа" (two
    // decimals) unless a test overrides it.
    w.form.testResult.PlasticTension.MaxForcePoint.Set(TestPoint_2{20, 5000, 3, 5.5f});
    w.form.testResult.PlasticTension.StrengthAtMax.Set(12.346f);
    return w;
}

}  // namespace

TEST(ResultRowsRoofingAdhesives, GluedJointsOfRoofing)
{
    ResultGridWindow w101 = RoofingWindow(101);
    TypeSlot(w101.form.specimenParams.WidthParams.Width, "50");
    // The peel maximum of 300 shows as "300 Н", and the zone mean of 250.4 as "250 Н".
    PeelResistanceGost32315_1Result& r = w101.form.testResult.PeelResistanceGost32315_1;
    r.MaxForcePoint.Set(TestPoint_2{9, 300, 1, 1});
    r.ZoneMeanForce.Set(250.4f);
    ExpectResultRows(w101.Fill(), {
        {"Ширина образца", "50 мм"},
        kSeparatorRow,
        {"Максимальное значение сопротивления раздиру клеевого соединения", "300 Н"},
        {"Среднее значение сопротивления раздиру клеевого соединения", "250 Н"},
    });

    ResultGridWindow w102 = RoofingWindow(102);
    TypeSlot(w102.form.specimenParams.ShearResistanceGost32316_1Params.Width, "25");
    TypeSlot(w102.form.specimenParams.ShearResistanceGost32316_1Params.GlueWidth, "12,5");
    // Kind 102 shows its shear strength row with the maximum force in newtons, "5000 Н", not a
    // stress. The glue width keeps its typed "12,5".
    ExpectResultRows(w102.Fill(), {
        {"Ширина образца", "25 мм"},
        {"Ширина клеевого соединения", "12,5 мм"},
        kSeparatorRow,
        {"Прочность на сдвиг клеевого соединения", "5000 Н"},
    });
}

// Area is 10 × 2 = 20 мм². The strength at break 3.456 gives "3,46 МПа". The break force, 700, is
// expected from the break point. After the break point is cleared and the break strength made
// invalid, only those two rows turn to "-".
TEST(ResultRowsRoofingAdhesives, MasticTensionWithAndWithoutBreak)
{
    ResultGridWindow w = RoofingWindow(103);
    WtlSpecimenStrParams& s = w.form.specimenParams.WtlParams;
    TypeSlot(s.Width, "10");
    TypeSlot(s.Thickness, "2");
    TypeSlot(s.Length, "50");
    PlasticTensionResult& r = w.form.testResult.PlasticTension;
    r.StrengthAtBreak.Set(3.456f);
    r.ElongAtBreak.Set(245.67f);  // three significant digits, one fixed decimal
    r.ElongAtMax.Set(200);
    TestPoint_2 brk{30, 700, 4, 6};
    w.form.testResult.SetBreakPoint(&brk);
    ResultGridRows rows = {
        {"Ширина образца b", "10 мм"},
        {"Толщина образца h", "2 мм"},
        {"Расстояние между установочными метками до испытания l", "50 мм"},
        {"Площадь поперечного сечения образца S", "20 мм²"},
        kSeparatorRow,
        {"Разрывная сила Pр", "700 Н"},
        {"Условная прочность σр", "3,46 МПа"},
        kSeparatorRow,
        {"Максимальная сила при растяжении Pε", "5000 Н"},
        {"Условное напряжение σε", "12,35 МПа"},
        kSeparatorRow,
        {"Относительное удлинение в момент разрыва ε", "246,0 %"},
        {"Относительное удлинение при максимальной силе ε", "200,0 %"},
    };
    ExpectResultRows(w.Fill(), rows);
    w.form.testResult.SetBreakPoint(nullptr);
    r.StrengthAtBreak.Valid = false;
    rows[5].second = "-";
    rows[6].second = "-";
    ExpectResultRows(w.Fill(), rows);
}

TEST(ResultRowsRoofingAdhesives, AdhesionToBaseSizeRowsByMethod)
{
    for (int method : {0, 1, -1, 2}) {
        ResultGridWindow w = RoofingWindow(104);
        AdhesionToBaseGost26589SpecimenStrParams& s = w.form.specimenParams.AdhesionToBaseGost26589Params;
        s.Method = method;
        TypeSlot(s.Diameter, "20");
        TypeSlot(s.Width, "10");
        TypeSlot(s.Length, "30");
        ResultGridRows rows;
        if (method == 0)
            rows.push_back({"Диаметр площади склеивания", "20 мм"});
        if (method == 1) {
            rows.push_back({"Ширина площади склеивания", "10 мм"});
            rows.push_back({"Длина площади склеивания", "30 мм"});
        }
        // Method 0 gives the circle area π·10² ≈ 314,16 мм², and method 1 gives 10 × 30 = 300 мм².
        // Methods -1 and 2 show no size rows and "-" for the area.
        const char* area = method == 0 ? "314,16 мм²" : method == 1 ? "300 мм²" : "-";
        const ResultGridRows rest = {
            {"Площадь склеивания S", area},
            kSeparatorRow,
            {"Максимальное усилие разрыва P", "5000 Н"},
            {"Прочность сцепления с основанием Rсц", "12,35 МПа"},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        ExpectResultRows(w.Fill(), rows);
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
        ResultGridWindow w = RoofingWindow(c.id);
        TypeSlot(w.form.specimenParams.AdhesionAreaParams.Width, "50");
        TypeSlot(w.form.specimenParams.AdhesionAreaParams.Length, "50");
        // Kinds 105 and 110 share the layout and differ only in captions. The area is 50 × 50 =
        // 2500 мм².
        ExpectResultRows(w.Fill(), {
            {"Ширина площади склеивания", "50 мм"},
            {"Длина площади склеивания", "50 мм"},
            {"Площадь склеивания S", "2500 мм²"},
            kSeparatorRow,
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
        ResultGridWindow w = RoofingWindow(c.id);
        TypeSlot(w.form.specimenParams.WidthParams.Width, "20");
        PeelResistanceGost32315_1Result& r = w.form.testResult.PeelResistanceGost32315_1;
        r.ZoneMeanForce.Set(10);
        // 0.5 is expected as "500 Н/м" for kind 107 and "5 Н/см" for kind 111, which is consistent
        // with a value per millimetre scaled by 1000 or by 10. The minimum zone force is never
        // set, so it shows "-".
        r.ZoneMeanPerWidth.Set(0.5f);
        r.ZoneMaxForce.Set(12);
        ExpectResultRows(w.Fill(), {
            {"Ширина образца b", "20 мм"},
            kSeparatorRow,
            {"Среднее усилие в интервале отслаивания Pср", "10 Н"},
            {c.caption, c.perWidth},
            kSeparatorRow,
            {"Минимальное усилие в интервале отслаивания Pмин", "-"},
            {"Максимальное усилие в интервале отслаивания Pмакс", "12 Н"},
        });
    }

    ResultGridWindow w106 = RoofingWindow(106);
    TypeSlot(w106.form.specimenParams.WidthParams.Width, "20");
    w106.form.testResult.Tension.MaxPointValid = true;
    w106.form.testResult.Tension.MaxPoint.Force = 24.6f;
    // The force 24.6 shows as "25 Н", and 1.2346 as "1235 Н/м", that is 1.2346 × 1000 rounded.
    w106.form.testResult.Tension.ForcePerWidthAtMax.Set(1.2346f);
    ExpectResultRows(w106.Fill(), {
        {"Ширина образца l", "20 мм"},
        kSeparatorRow,
        {"Максимальное усилие разрыва F", "25 Н"},
        {"Прочность на сдвиг клеевого соединения r", "1235 Н/м"},
    });
}

TEST(ResultRowsRoofingAdhesives, MetalBondPolymerSealantAndAdhesiveShear)
{
    ResultGridWindow w108 = RoofingWindow(108);
    TypeSlot(w108.form.specimenParams.DiameterParams.Diameter, "20");
    // Diameter 20 gives π·10² ≈ 314,16 мм². 0.1234 is expected as "0,123 МПа", keeping three
    // decimals.
    w108.form.testResult.PlasticTension.StrengthAtMax.Set(0.1234f);
    ExpectResultRows(w108.Fill(), {
        {"Диаметр образца d", "20 мм"},
        {"Площадь образца S", "314,16 мм²"},
        kSeparatorRow,
        {"Нагрузка, при которой происходит отрыв, F", "5000 Н"},
        {"Прочность связи мастики с металлом при отрыве σ", "0,123 МПа"},
    });

    ResultGridWindow w109 = RoofingWindow(109);
    LwhSpecimenStrParams& lwh = w109.form.specimenParams.LwhParams;
    TypeSlot(lwh.Length, "50");
    TypeSlot(lwh.Width, "12");
    TypeSlot(lwh.Thickness, "12");
    w109.form.testResult.PlasticTension.ElongAtMax.Set(45.6f);
    // Area is 50 × 12 = 600 мм². The fourth field of the maximum point, 5.5, is the elongation
    // "5,500 мм", and 45.6 is rounded to "46 %".
    ResultGridRows rows109 = {
        {"Длина образца l", "50 мм"},
        {"Ширина образца b", "12 мм"},
        {"Расстояние между подложками до испытания h", "12 мм"},
        {"Площадь поперечного сечения образца S", "600 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при растяжении P", "5000 Н"},
        {"Предел прочности при растяжении Rp", "12,35 МПа"},
        kSeparatorRow,
        {"Удлинение при максимальной нагрузке Δl", "5,500 мм"},
        {"Относительное удлинение при максимальной нагрузке ε", "46 %"},
    };
    ExpectResultRows(w109.Fill(), rows109);
    const TestPoint_2 stop{19, 4900, 3, 5};  // the maximum lies after it
    // The stop at tick 19 comes before the maximum at tick 20, so only the absolute elongation row
    // turns to "-". The relative elongation stays "46 %".
    w109.form.testResult.SetStrainStopPoint(&stop);
    rows109[8].second = "-";
    ExpectResultRows(w109.Fill(), rows109);

    ResultGridWindow w112 = RoofingWindow(112);
    TypeSlot(w112.form.specimenParams.LenParams.Length, "3");
    w112.form.testResult.PlasticTension.ElongAtMax.Set(183.3f);
    // With strain mode 0, the absolute elongation is "-" while the relative one, 183.3, still
    // shows as "183 %".
    w112.form.startConfig.StrainMeasMode = 0;
    ExpectResultRows(w112.Fill(), {
        {"Начальная толщина герметика l", "3 мм"},
        kSeparatorRow,
        {"Удлинение герметика в момент разрыва Δl", "-"},
        {"Относительное удлинение герметика в момент разрыва ε", "183 %"},
    });

    ResultGridWindow w114 = RoofingWindow(114);
    TypeSlot(w114.form.specimenParams.AdhesivesShearIso10123Params.Diameter, "10");
    TypeSlot(w114.form.specimenParams.AdhesivesShearIso10123Params.Height, "5");
    w114.form.testResult.PlasticTension.StrengthAtMax.Set(31.83f);
    // The bonded area is π·d·h = π·10·5 ≈ 157,08 мм².
    ExpectResultRows(w114.Fill(), {
        {"Внутренний диаметр втулки d", "10 мм"},
        {"Высота втулки h", "5 мм"},
        {"Площадь склеивания S", "157,08 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка F", "5000 Н"},
        {"Прочность при сдвиге τ", "31,83 МПа"},
    });
}

// Kind 113 reads the particle board record. Direction 0 shows " ". The strength 15.67 becomes
// "15,7 МПа", the modulus 2345.6 becomes "2350 МПа", and the fourth field, 4.25, is the deflection
// "4,250 мм". The first argument of ModulusLine, 123.456, shows as "123,5 Н/мм", and force unit 4
// does not change any row.
TEST(ResultRowsRoofingAdhesives, ParticleBoardSlopeKeepsNewtonsPerMillimetre)
{
    ResultGridWindow w = RoofingWindow(113);
    w.form.specimenParams.Common.SpecimenDir = 0;
    w.form.specimenParams.Common.SpecimenPos = 2;
    BendingSpecimenStrParams& s = w.form.specimenParams.BendingParams;
    TypeSlot(s.Width, "50");
    TypeSlot(s.Thickness, "16");
    TypeSlot(s.Distance, "320");
    ParticleBoardsBendingGost10635Result& r = w.form.testResult.ParticleBoardsBendingGost10635;
    r.MaxForcePoint.Set(TestPoint_2{40, 900, 5, 4.25f});
    r.BendingStrength.Set(15.67f);
    r.ModulusLine.Set(123.456f, 0);
    r.Modulus.Set(2345.6f);
    UnitsConfig units;
    units.ForceUnit = 4;  // the operator's units do not reach this test type
    w.form.resultUnits.ApplyUnits(units);
    ExpectResultRows(w.Fill(), {
        {"Направление образца", " "},
        {"Положение образца", "Пласть вниз"},
        {"Ширина b", "50 мм"},
        {"Толщина h", "16 мм"},
        {"Расстояние между опорами l", "320 мм"},
        kSeparatorRow,
        {"Разрушающая нагрузка Fmax", "900 Н"},
        {"Предел прочности при изгибе σi", "15,7 МПа"},
        {"Прогиб при разрушении amax", "4,250 мм"},
        kSeparatorRow,
        {"Угловой коэффициент прямой k", "123,5 Н/мм"},
        {"Модуль упругости при изгибе Ei", "2350 МПа"},
    });
}
