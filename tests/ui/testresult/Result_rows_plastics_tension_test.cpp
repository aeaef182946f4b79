/*
 * Checks the rows of plastic tension (kind 0) and creep tension (kind 10). RectangleOf20 types a 2
 * × 10 rectangle, so the area row reads "20 мм²". PlasticTensionWindow fills a kind 0 result with
 * the maximum at tick 50 and the break at tick 80. The tests compare full row lists, show which
 * deformation values the strain mode and the strain stop hide, show that chosen units leave these
 * rows unchanged, and show that creep keeps crosshead travel after the strain stop.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/Result_grid_window.h"

namespace {

void RectangleOf20(AllSpecimenParams& s)
{
    s.PlasticTensionParams.SpecimenShape = 0;
    TypeSlot(s.PlasticTensionParams.RectShape.Thickness, "2");
    TypeSlot(s.PlasticTensionParams.RectShape.Width, "10");
}

ResultGridWindow PlasticTensionWindow()
{
    ResultGridWindow w(0);
    RectangleOf20(w.form.specimenParams);
    PlasticTensionResult& r = w.form.testResult.PlasticTension;
    r.MaxForcePoint.Set(TestPoint_2{50, 1234.4f, 3, 1.5f});
    r.StrengthAtMax.Set(61.72f);
    r.ElongAtMax.Set(3);
    r.StrengthAtBreak.Set(50);
    r.ElongAtBreak.Set(4.5f);
    r.Modulus.Set(2345.6f);
    // Only the first modulus point is set. The expected rows show its load 100.25 as "100 Н" and
    // its fourth field as "0,050 мм", while the second point's rows are "-".
    r.ModulusPoint1.Set(TestPoint_2{10, 100.25f, 0.5f, 0.05f});
    TestPoint_2 brk{80, 1000, 5, 2.25f};
    w.form.testResult.SetBreakPoint(&brk);
    return w;
}

}  // namespace

TEST(ResultRowsPlasticsTension, PlasticsTensionRows)
{
    ResultGridWindow w = PlasticTensionWindow();
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при растяжении Pmax", "1234 Н"},
        {"Прочность при растяжении (при максимальной нагрузке) σmax", "61,72 МПа"},
        {"Удлинение (деформация) при максимальной нагрузке ΔlPmax", "1,500 мм"},
        {"Относительное удлинение при максимальной нагрузке εPmax", "3 %"},
        kSeparatorRow,
        {"Нагрузка, при которой образец разрушился Pр", "1000 Н"},
        {"Прочность при разрыве σр", "50 МПа"},
        {"Удлинение (деформация) при разрыве Δlр", "2,250 мм"},
        {"Относительное удлинение при разрыве εр", "4,5 %"},
        kSeparatorRow,
        {"Модуль упругости при растяжении E", "2346 МПа"},
        {"Нагрузка в 1-й точке для расчета модуля упругости", "100 Н"},
        {"Удлинение в 1-й точке для расчета модуля упругости", "0,050 мм"},
        {"Нагрузка во 2-й точке для расчета модуля упругости", "-"},
        {"Удлинение во 2-й точке для расчета модуля упругости", "-"},
    });
}

// Mode 2 with no stop shows both deformations, and modes 0 and -1 hide both. With mode 1 and a
// stop at 60, the maximum (tick 50) stays and the break (tick 80) goes. With mode 3 and a stop at
// 40, both go. With mode 2 and a stop exactly at 50, the maximum still shows.
TEST(ResultRowsPlasticsTension, DeformationsNeedStrainAndThePointBeforeTheStrainStop)
{
    struct Case {
        int strainMode;
        uint32_t stopTick;  // 0: no strain-stop point
        const char* atMax;
        const char* atBreak;
    };
    const Case cases[] = {
        {2, 0, "1,500 мм", "2,250 мм"},
        {0, 0, "-", "-"},
        {-1, 0, "-", "-"},
        {1, 60, "1,500 мм", "-"},
        {3, 40, "-", "-"},
        {2, 50, "1,500 мм", "-"},  // the stop itself counts as before
    };
    for (const Case& c : cases) {
        ResultGridWindow w = PlasticTensionWindow();
        w.form.startConfig.StrainMeasMode = c.strainMode;
        if (c.stopTick != 0) {
            TestPoint_2 stop{c.stopTick, 900, 2, 1};
            w.form.testResult.SetStrainStopPoint(&stop);
        }
        const ResultGridRows rows = w.Fill();
        // Row 4 is the elongation at the maximum, 9 the elongation at break and 14 the elongation
        // at the first modulus point.
        ASSERT_EQ(rows.size(), 17u);
        EXPECT_EQ(rows[4].second, c.atMax) << c.strainMode << " " << c.stopTick;
        EXPECT_EQ(rows[9].second, c.atBreak) << c.strainMode << " " << c.stopTick;
        // The modulus points are not gated.
        EXPECT_EQ(rows[14].second, "0,050 мм");
    }
}

// Force and strength units 4 are applied, yet the load and strength rows keep "1234 Н" and "61,72
// МПа".
TEST(ResultRowsPlasticsTension, ChosenUnitsDoNotReachPlasticsTension)
{
    ResultGridWindow w = PlasticTensionWindow();
    UnitsConfig units;
    units.ForceUnit = 4;
    units.StrengthUnit = 4;
    w.form.resultUnits.ApplyUnits(units);
    const ResultGridRows rows = w.Fill();
    EXPECT_EQ(rows[2].second, "1234 Н");
    EXPECT_EQ(rows[3].second, "61,72 МПа");
}

// Creep marks its maximum through MaxPointValid and a plain assignment instead of Set. The
// expected rows show the third field, 3, as crosshead travel "3,000 мм" and the fourth, 1.5, as
// elongation "1,500 мм". With no break point, the break load, elongation and travel rows are "-".
// The NaN strain also shows "-".
TEST(ResultRowsPlasticsTension, CreepTensionRows)
{
    ResultGridWindow w(10);
    RectangleOf20(w.form.specimenParams);
    CreepTensionResult& r = w.form.testResult.CreepTension;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{50, 1234.4f, 3, 1.5f};
    r.MaxStress.Set(61.72f);
    r.MaxRelStrain.Set(3);
    r.BreakStress.Set(50);
    r.BreakRelStrain.Set(std::numeric_limits<float>::quiet_NaN());  // a failed computation
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "20 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка", "1234 Н"},
        {"Удлинение (деформация) при максимальной нагрузке", "1,500 мм"},
        {"Перемещение подвижной траверсы при максимальной нагрузке", "3,000 мм"},
        {"Прочность при максимальной нагрузке", "61,72 МПа"},
        {"Относительное удлинение при максимальной нагрузке", "3 %"},
        kSeparatorRow,
        {"Нагрузка при разрушении", "-"},
        {"Удлинение (деформация) при разрушении", "-"},
        {"Перемещение подвижной траверсы при разрушении", "-"},
        {"Прочность при разрушении", "50 МПа"},
        {"Относительное удлинение при разрушении", "-"},
    });
}

// No specimen sizes are typed, so the area is "-". The strain stop at tick 40 comes before the
// maximum (50) and the break (80). That hides the elongations in rows 3 and 9, but the travel rows
// 4 and 10 keep "3,000 мм" and "5,000 мм".
TEST(ResultRowsPlasticsTension, CreepTensionKeepsTheTravelAfterTheStrainStop)
{
    ResultGridWindow w(10);
    CreepTensionResult& r = w.form.testResult.CreepTension;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{50, 1234.4f, 3, 1.5f};
    TestPoint_2 stop{40, 900, 2, 1};
    w.form.testResult.SetStrainStopPoint(&stop);
    TestPoint_2 brk{80, 1000, 5, 2.25f};
    w.form.testResult.SetBreakPoint(&brk);
    const ResultGridRows rows = w.Fill();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].second, "-");  // no area
    EXPECT_EQ(rows[3].second, "-");
    EXPECT_EQ(rows[4].second, "3,000 мм");
    EXPECT_EQ(rows[8].second, "1000 Н");
    EXPECT_EQ(rows[9].second, "-");
    EXPECT_EQ(rows[10].second, "5,000 мм");
}
