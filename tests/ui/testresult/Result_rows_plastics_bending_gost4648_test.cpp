/*
 * Checks the caption and value rows that the result grid builds for test kinds 51 and 52. Each
 * test builds a ResultGridWindow for a kind, types specimen sizes as text through TypeSlot, and
 * fills result fields through Set. It then calls Fill and compares the rows, either all at once
 * with ExpectResultRows or at fixed indexes. BendingWindow is the shared kind 51 baseline. The
 * case-driven tests change one setting on it before Fill, so their indexes depend on the 30-row
 * layout that BendingRows spells out.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Builds the baseline for kind 51. Its points are ordered by tick: the set-deflection point at 45,
// the maximum at 50 and the break at 60. The gating tests rely on that order. Fields never set
// here, such as the load at the set strain, show as "-".
ResultGridWindow BendingWindow()
{
    ResultGridWindow w(51);
    PlasticBendingSpecimenStrParams& s = w.form.specimenParams.PlasticBendingParams;
    s.TestScheme = 1;
    // The width is typed with a comma decimal, and the row echoes it as "10,50 мм" rather than
    // reformatting it.
    TypeSlot(s.Width, "10,50");
    TypeSlot(s.Thickness, "4");
    TypeSlot(s.Distance, "64");
    PlasticBendingGost4648Result& r = w.form.testResult.PlasticBendingGost4648;
    // BendingRows expects the second field of this point as the load "250 Н" (250.4 rounded to a
    // whole number) and the fourth as the deflection "5,500 мм" (three decimals).
    r.MaxForcePoint.Set(TestPoint_2{50, 250.4f, 4, 5.5f});
    r.StressAtMax.Set(60.12f);
    r.StressAtMaxH.Set(61.23f);
    r.StrainAtMax.Set(3.2f);
    r.StressAtBreak.Set(50.5f);
    r.StrainAtBreak.Set(4);
    r.SetDeflection.Set(6);
    r.StrainAtSetDeflection.Set(3.5f);
    r.SetDeflectionPoint.Set(TestPoint_4{45, 240.2f, 5, 6});
    r.StressAtSetDeflection.Set(55.56f);
    r.StressAtSetDeflectionH.Set(56.66f);
    r.SetStrain.Set(3.5f);
    r.DeflectionAtSetStrain.Set(6);
    // 2345.6 is expected as "2346 МПа", rounded to a whole number.
    r.Modulus.Set(2345.6f);
    TestPoint_2 brk{60, 200.4f, 6, 7};
    w.form.testResult.SetBreakPoint(&brk);
    return w;
}

}  // namespace

TEST(ResultRowsPlasticsBendingGost4648, BendingRows)
{
    ResultGridWindow w = BendingWindow();
    // Scheme 1 shows as "4-точечная". Each group of rows ends with kSeparatorRow. Values that were
    // never set, such as the stress at break with the horizontal component, show as "-".
    ExpectResultRows(w.Fill(), {
        {"Схема испытания", "4-точечная"},
        {"Ширина b", "10,50 мм"},
        {"Толщина h", "4 мм"},
        {"Расстояние между опорами Lv", "64 мм"},
        kSeparatorRow,
        {"Максимальная нагрузка при изгибе Pmax", "250 Н"},
        {"Напряжение при максимальной нагрузке σmax", "60,12 МПа"},
        {"Напряжение при максимальной нагрузке с учетом горизонтальной составляющей σmax", "61,23 МПа"},
        {"Прогиб при максимальной нагрузке zм", "5,500 мм"},
        {"Отн. деформация крайних волокон при максимальной нагрузке εм", "3,2 %"},
        kSeparatorRow,
        {"Нагрузка при разрушении Pр", "200 Н"},
        {"Напряжение при разрушении σр", "50,5 МПа"},
        {"Напряжение при разрушении с учетом горизонтальной составляющей σр", "-"},
        {"Прогиб при разрушении zр", "7,000 мм"},
        {"Отн. деформация крайних волокон при разрушении εр", "4 %"},
        kSeparatorRow,
        {"Заданная величина прогиба zп (по ГОСТ 4648 = 1,5 толщины образца)", "6,000 мм"},
        {"Отн. деформация крайних волокон при заданном прогибе εп", "3,5 %"},
        {"Нагрузка при заданном прогибе Pп", "240 Н"},
        {"Напряжение при заданном прогибе σп", "55,56 МПа"},
        {"Напряжение при заданном прогибе с учетом горизонтальной составляющей σп", "56,66 МПа"},
        kSeparatorRow,
        {"Заданная относительная деформация крайних волокон εд", "3,5 %"},
        {"Прогиб при заданной отн. деформации крайних волокон zд", "6,000 мм"},
        {"Нагрузка при заданной отн. деформации крайних волокон Pд", "-"},
        {"Напряжение при заданной отн. деформации крайних волокон σд", "-"},
        {"Напряжение при заданной отн. деформации крайних волокон с учетом горизонтальной составляющей σд", "-"},
        kSeparatorRow,
        {"Модуль упругости E (определен на прямолинейном участке диаграммы)", "2346 МПа"},
    });
}

// Only the deflection values of the maximum and break points depend on the strain mode and the
// strain-stop tick. Mode 0 hides both. With mode 2 and a stop at 55, the maximum at tick 50 stays
// and the break at tick 60 is hidden. A stop at 45 hides both. With mode 1 and a stop at 60, both
// stay, because a point at the stop tick still counts.
TEST(ResultRowsPlasticsBendingGost4648, OnlyTheDeflectionsOfPointsAreGated)
{
    struct Case {
        int strainMode;
        uint32_t stopTick;  // 0: no strain-stop point
        const char* atMax;
        const char* atBreak;
    };
    const Case cases[] = {{0, 0, "-", "-"}, {2, 55, "5,500 мм", "-"}, {2, 45, "-", "-"}, {1, 60, "5,500 мм", "7,000 мм"}};
    for (const Case& c : cases) {
        ResultGridWindow w = BendingWindow();
        w.form.startConfig.StrainMeasMode = c.strainMode;
        if (c.stopTick != 0) {
            TestPoint_2 stop{c.stopTick, 200, 5, 6};
            w.form.testResult.SetStrainStopPoint(&stop);
        }
        const ResultGridRows rows = w.Fill();
        // Indexes follow the 30 rows of BendingRows. Row 8 is the deflection at the maximum, 14
        // the deflection at break, 11 the break load, 17 the set deflection and 24 the deflection
        // at the set strain.
        ASSERT_EQ(rows.size(), 30u);
        EXPECT_EQ(rows[8].second, c.atMax) << c.strainMode << " " << c.stopTick;
        EXPECT_EQ(rows[14].second, c.atBreak) << c.strainMode << " " << c.stopTick;
        // These three rows keep the same value in every case, which shows the gate touches only
        // the point deflections.
        EXPECT_EQ(rows[11].second, "200 Н");
        EXPECT_EQ(rows[17].second, "6,000 мм");
        EXPECT_EQ(rows[24].second, "6,000 мм");
    }
}

// Scheme 0 is named "3-точечная". Scheme 9 gives a single space rather than "-". zdGost4648
// decides whether the row 17 caption carries its bracketed note. ModuleGost9550 picks which method
// the row 29 modulus caption names.
TEST(ResultRowsPlasticsBendingGost4648, CaptionsAndSchemeFromTheSettings)
{
    struct Case {
        int scheme;
        bool zdGost4648;
        bool gost9550;
        const char* schemeName;
        const char* deflectionCaption;
        const char* modulusCaption;
    };
    const Case cases[] = {
        {0, false, true, "3-точечная", "Заданная величина прогиба zп", "Модуль упругости E (определен по ГОСТ 9550)"},
        {9, true, false, " ", "Заданная величина прогиба zп (по ГОСТ 4648 = 1,5 толщины образца)",
         "Модуль упругости E (определен на прямолинейном участке диаграммы)"},
    };
    for (const Case& c : cases) {
        ResultGridWindow w = BendingWindow();
        w.form.specimenParams.PlasticBendingParams.TestScheme = c.scheme;
        w.form.testResult.PlasticBendingGost4648.Params.zdGost4648 = c.zdGost4648;
        w.form.testResult.PlasticBendingGost4648.Params.ModuleGost9550 = c.gost9550;
        const ResultGridRows rows = w.Fill();
        ASSERT_EQ(rows.size(), 30u);
        EXPECT_EQ(rows[0].second, c.schemeName);
        EXPECT_EQ(rows[17].first, c.deflectionCaption);
        EXPECT_EQ(rows[29].first, c.modulusCaption);
    }
}

// Kind 52 reads its own specimen and result records, and it gives 14 rows instead of 30. The
// strain stop at tick 55 falls between the maximum (tick 50) and the break (tick 60). So the
// deformation at the maximum shows "5,500 мм" while the deformation at break is "-".
TEST(ResultRowsPlasticsBendingGost4648, MethodTestRows)
{
    ResultGridWindow w(52);
    PlasticMethod24prSpecimenStrParams& s = w.form.specimenParams.PlasticMethod24prParams;
    TypeSlot(s.Width, "10");
    // A thickness that is not a number makes its row show "-".
    TypeSlot(s.Thickness, "x");
    TypeSlot(s.Distance, "64");
    TypeSlot(s.ForceDist, "16");
    PlasticMethod24prResult& r = w.form.testResult.PlasticMethod24pr;
    r.MaxForcePoint.Set(TestPoint_2{50, 250.4f, 4, 5.5f});
    r.StrengthAtMax.Set(60.12f);
    r.Modulus.Set(2345.6f);
    TestPoint_2 brk{60, 200.4f, 6, 7};
    w.form.testResult.SetBreakPoint(&brk);
    TestPoint_2 stop{55, 220, 5, 6};
    w.form.testResult.SetStrainStopPoint(&stop);
    ExpectResultRows(w.Fill(), {
        {"Ширина b", "10 мм"},
        {"Толщина h", "-"},
        {"Расстояние между опорами Lv", "64 мм"},
        {"Расстояние от опоры до точки приложения нагрузки c", "16 мм"},
        kSeparatorRow,
        {"Максимальное усилие Pmax", "250 Н"},
        {"Прочность при максимальном усилии σmax", "60,12 МПа"},
        {"Деформация при максимальном усилии lм", "5,500 мм"},
        kSeparatorRow,
        {"Усилие при разрушении Pр", "200 Н"},
        {"Прочность при разрушении σр", "-"},
        {"Деформация при разрушении lр", "-"},
        kSeparatorRow,
        {"Модуль упругости E", "2346 МПа"},
    });
}
