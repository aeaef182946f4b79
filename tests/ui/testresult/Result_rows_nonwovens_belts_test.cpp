/*
 * Checks the result rows of the nonwovens types 23 to 27 and 32 and the belt types 30 and 31, then
 * the rule that hides strain values. NonwovensBeltsTest only lends its static window builder.
 * Point builds a point whose third field is always 1. The last test reads grid cells directly
 * after FillResultGrid instead of the rows from Fill().
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

struct NonwovensBeltsTest : testing::Test {
    // A window of the type whose forces take no decimals (a 50 kN force range).
    static ResultGridWindow NonwovensWindow(int id)
    {
        ResultGridWindow w(id);
        w.form.pointRound.SetForceRange(50000);
        return w;
    }
};

TestPoint_2 Point(uint32_t tick, float force, float strain)
{
    return TestPoint_2{tick, force, 1, strain};
}

}  // namespace

TEST_F(NonwovensBeltsTest, Nonwovens)
{
    ResultGridWindow w23 = NonwovensWindow(23);
    TensionGostR53226Result& r23 = w23.form.testResult.TensionGostR53226;
    r23.MaxForcePoint.Set(Point(10, 1234.4f, 3));
    r23.BreakLoadPerWidth.Set(0.5f);
    r23.ElongAtBreak.Set(23.456f);
    r23.BreakWork.Set(1234);
    r23.SpecificBreakLoad.Set(12.345f);
    // The break point strain 12.3456 gives l as 12,346 мм; ElongAtBreak 23.456 gives l1 as 23,5 %;
    // BreakWork 1234 shows as 123 Н·см.
    TestPoint_2 brk = Point(20, 1000, 12.3456f);
    w23.form.testResult.SetBreakPoint(&brk);
    ExpectResultRows(w23.Fill(), {
        {"Разрывная (максимальная) нагрузка Pр", "1234 Н"},
        {"Разрывная (максимальная) нагрузка на ширину αр", "0,5 кН/м"},
        {"Удлинение при разрыве l", "12,346 мм"},
        {"Удлинение при разрыве l1", "23,5 %"},
        {"Работа разрыва R", "123 Н·см"},
        {"Удельная разрывная нагрузка Pуд", "12,35 Н·м/г"},
    });

    ResultGridWindow w24 = NonwovensWindow(24);
    w24.form.testResult.Compression.MaxPointValid = true;
    w24.form.testResult.Compression.MaxPoint = Point(5, 500, 1);
    ExpectResultRows(w24.Fill(), {{"Прочность при продавливании", "500 Н"}});

    ResultGridWindow w25 = NonwovensWindow(25);
    ResultGridWindow w32 = NonwovensWindow(32);
    // Types 25 and 32 read the same record yet differ in captions and units: 1.23456 shows as 1235
    // сН/см for type 25 and as 1,23 Н/мм for type 32.
    for (ResultGridWindow* w : {&w25, &w32}) {
        w->form.testResult.DelaminationGostR53226.MeanForce.Set(12.4f);
        w->form.testResult.DelaminationGostR53226.MeanForcePerWidth.Set(1.23456f);
    }
    ExpectResultRows(w25.Fill(), {{"Средняя нагрузка Pср", "12 Н"}, {"Прочность при расслаивании P0", "1235 сН/см"}});
    ExpectResultRows(w32.Fill(),
                     {{"Средняя сила расслоения", "12 Н"}, {"Прочность связи при расслоении", "1,23 Н/мм"}});

    ResultGridWindow w26 = NonwovensWindow(26);
    // Type 26 has a single row, and with nothing set it shows a dash.
    ExpectResultRows(w26.Fill(), {{"Прочность при раздирании (раздирающая нагрузка)", "-"}});

    ResultGridWindow w27 = NonwovensWindow(27);
    FiberFixingGostR53226Result& r27 = w27.form.testResult.FiberFixingGostR53226;
    r27.MaxForcePoint.Set(Point(3, 55.4f, 0));
    // 1.234 shows as 123,4 сН; the single-fibre value is not set and shows a dash.
    r27.BundleFixingStrength.Set(1.234f);
    ExpectResultRows(w27.Fill(), {
        {"Максимальная нагрузка Pmax", "55 Н"},
        {"Прочность закрепления пучка волокон Pп", "123,4 сН"},
        {"Прочность закрепления одиночного волокна Pв", "-"},
    });
}

TEST_F(NonwovensBeltsTest, Belts)
{
    ResultGridWindow w30 = NonwovensWindow(30);
    w30.form.testResult.Tension.MaxPointValid = true;
    w30.form.testResult.Tension.MaxPoint = Point(7, 2000, 1);
    w30.form.testResult.Tension.ForcePerWidthAtMax.Set(40.5f);
    ExpectResultRows(w30.Fill(), {
        {"Прочность при разрыве образца (максимальная нагрузка)", "2000 Н"},
        {"Прочность при разрыве ширины прокладки", "40,5 Н/мм"},
    });

    ResultGridWindow w31 = NonwovensWindow(31);
    // The point's strain 5.25 shows as 5,250 мм.
    w31.form.testResult.Force10Pct.ForcePoint.Set(Point(30, 1000, 5.25f));
    w31.form.testResult.Force10Pct.ElongAtForce.Set(2.5f);
    ExpectResultRows(w31.Fill(), {
        {"Нагрузка для определения удлинения", "1000 Н"},
        {"Удлинение", "5,250 мм"},
        {"Относительное удлинение", "2,5 %"},
    });
}

// The strain channel of a point shows only while strain is measured and the point does not lie
// after the strain stop; the elongation at the break of id 23 obeys the same rule.
TEST_F(NonwovensBeltsTest, StrainRowsFollowTheMeasurementAndTheStrainStop)
{
    struct Case {
        int strainMode;
        uint32_t stopTick;  // 0: no strain stop
        bool shown;
    };
    // A stop at tick 40 equals the point's tick and still shows the value, while a stop at 39 lies
    // before it and hides it; modes 1 and 2 both show, and mode 0 hides.
    const Case cases[] = {{2, 0, true}, {0, 0, false}, {1, 40, true}, {2, 40, true}, {2, 39, false}};
    for (const Case& c : cases) {
        for (int id : {23, 31}) {
            ResultGridWindow w = NonwovensWindow(id);
            w.form.startConfig.StrainMeasMode = c.strainMode;
            const TestPoint_2 p = Point(40, 100, 2);
            w.form.testResult.SetBreakPoint(&p);
            w.form.testResult.Force10Pct.ForcePoint.Set(p);
            if (c.stopTick > 0) {
                const TestPoint_2 stop = Point(c.stopTick, 90, 1.5f);
                w.form.testResult.SetStrainStopPoint(&stop);
            }
            w.form.FillResultGrid();
            // Cell rows sit one below the Fill() indices: row 3 of type 23 is its l row (index 2),
            // and row 2 of type 31 is its elongation row (index 1); column 1 holds the values.
            const int row = id == 23 ? 3 : 2;
            EXPECT_EQ(w.form.sgTestResult.Cell(1, row), c.shown ? "2,000 мм" : "-")
                << id << " mode " << c.strainMode << " stop " << c.stopTick;
        }
    }
}
