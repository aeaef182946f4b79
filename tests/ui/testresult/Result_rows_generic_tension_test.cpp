/*
 * Checks tables of types 21, 22, 28, 33 and 39, which show tension values under another
 * procedure's captions or in a reduced form. FillTension and FillPlasticTension fill the two
 * tension records with fixed values, and each test pins which record and which point a row reads
 * and how it rounds. The cases of type 28 trace when the elongation at break comes from the break
 * point's strain and when it is hidden.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Shape 1 is round; diameter 5 gives π·5²/4 ≈ 19,635 mm².
void RoundOf5(PlasticTensionSpecimenStrParams& s)
{
    s.SpecimenShape = 1;
    TypeSlot(s.RoundShape.Diameter, "5");
}

void FillTension(TensionResult& r)
{
    r.MaxPointValid = true;
    // Maximum force 12345.6 shows as "12346 Н" in the tables below.
    r.MaxPoint = TestPoint_2{60, 12345.6f, 14, 12};
    r.StressAtMax.Set(628.77f);
    r.ElongAtMax.Set(12.3456f);
    r.RelElongAtMax.Set(24.69f);
    r.StressAtBreak.Set(560.3f);
    r.ElongAtBreak.Set(15.25f);
    r.RelElongAtBreak.Set(30.5f);
}

void FillPlasticTension(PlasticTensionResult& r)
{
    r.MaxForcePoint.Set(TestPoint_2{60, 12345.6f, 14, 12});
    r.StrengthAtMax.Set(628.77f);
    r.ElongAtMax.Set(24.69f);
}

}  // namespace

TEST(ResultRowsGenericTension, MetalsTensionWithPlasticsValues)
{
    ResultGridWindow w(21);
    RoundOf5(w.form.specimenParams.PlasticTensionParams);
    FillPlasticTension(w.form.testResult.PlasticTension);
    // Plastics values under metals captions: ElongAtMax 24.69 fills the relative uniform
    // elongation row, and the after-break row stays a dash.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "19,635 мм²"},
        kSeparatorRow,
        {"Максимальное усилие при растяжении", "12346 Н"},
        {"Временное сопротивление", "628,8 МПа"},
        {"Относительное равномерное удлинение (при макс. усилии)", "24,69 %"},
        {"Относительное удлинение после разрыва", "-"},
    });
}

TEST(ResultRowsGenericTension, BreakingLoadOnlyInTheWindowsNewtons)
{
    ResultGridWindow w(22);
    // Force range 0 gives the force one decimal, and type 22's table holds this single row.
    w.form.pointRound.SetForceRange(0);
    FillTension(w.form.testResult.Tension);
    w.form.testResult.Tension.MaxPoint.Force = 1234.4f;
    ExpectResultRows(w.Fill(), {{"Разрывная (максимальная) нагрузка", "1234,4 Н"}});
}

TEST(ResultRowsGenericTension, ElongationAtBreakFromTheBreakPointsStrain)
{
    struct Case {
        int strainMode;
        bool breakPoint;
        uint32_t stopTick;  // 0: no strain-stop point
        const char* elongation;
    };
    // The break point's strain 15 shows as "15,000 мм", not ElongAtBreak's 15.25; strain mode 0
    // hides it; a stop at tick 90, before the break at tick 100, hides it while one at tick 100
    // does not; no break point leaves a dash.
    const Case cases[] = {
        {2, true, 0, "15,000 мм"},
        {0, true, 0, "-"},
        {2, true, 90, "-"},
        {2, true, 100, "15,000 мм"},
        {2, false, 0, "-"},
    };
    for (const Case& c : cases) {
        ResultGridWindow w(28);
        FillTension(w.form.testResult.Tension);
        w.form.startConfig.StrainMeasMode = c.strainMode;
        if (c.breakPoint) {
            TestPoint_2 brk{100, 11000.4f, 20, 15};
            w.form.testResult.SetBreakPoint(&brk);
        }
        if (c.stopTick != 0) {
            TestPoint_2 stop{c.stopTick, 900, 2, 1};
            w.form.testResult.SetStrainStopPoint(&stop);
        }
        // The break load row shows the maximum force 12346, not the break point's 11000.4, and the
        // relative elongation comes from RelElongAtBreak.
        ExpectResultRows(w.Fill(), {
            {"Разрывная нагрузка Pр", "12346 Н"},
            {"Удлинение при разрыве Δlр", c.elongation},
            {"Удлинение при разрыве εр", "30,5 %"},
        });
    }
}

TEST(ResultRowsGenericTension, MetalsCompressionCaptionsOverPlasticsTensionValues)
{
    ResultGridWindow w(33);
    PlasticCompressionSpecimenStrParams& s = w.form.specimenParams.PlasticCompressionParams;
    s.SpecimenShape = 1;
    TypeSlot(s.RoundShape.Diameter, "5");
    FillPlasticTension(w.form.testResult.PlasticTension);
    // Compression captions over the plastics tension record, with a round compression specimen of
    // diameter 5 for the area.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца", "19,635 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при сжатии", "12346 Н"},
        {"Предел прочности при сжатии", "628,8 МПа"},
        {"Относительная деформация сжатия при максимальной нагрузке", "24,69 %"},
    });
}

TEST(ResultRowsGenericTension, MaximumAndBreakRowsWithoutAStrainGate)
{
    ResultGridWindow w(39);
    RoundOf5(w.form.specimenParams.PlasticTensionParams);
    FillTension(w.form.testResult.Tension);
    // Strain mode 0, yet the elongations still show: this table has no strain gate.
    w.form.startConfig.StrainMeasMode = 0;
    TestPoint_2 brk{100, 11000.4f, 20, 15};
    w.form.testResult.SetBreakPoint(&brk);
    // The break rows take the break point's force, 11000.4 as "11000 Н", but the record's
    // elongation 15.25 as "15,250 мм", unlike type 28.
    ExpectResultRows(w.Fill(), {
        {"Начальная площадь поперечного сечения образца F0", "19,635 мм²"},
        kSeparatorRow,
        {"Максимальная нагрузка при растяжении Pmax", "12346 Н"},
        {"Предел прочности при растяжении σmax", "628,8 МПа"},
        {"Удлинение при максимальной нагрузке Δlм", "12,346 мм"},
        {"Относительное удлинение при максимальной нагрузке εм", "24,69 %"},
        kSeparatorRow,
        {"Нагрузка при разрыве Pр", "11000 Н"},
        {"Прочность при разрыве σр", "560,3 МПа"},
        {"Удлинение при разрыве Δlр", "15,250 мм"},
        {"Относительное удлинение при разрыве εр", "30,5 %"},
    });
}
