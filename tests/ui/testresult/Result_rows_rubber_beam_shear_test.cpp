/*
 * Checks the result rows that windows 29, 34, 38 and 41 build for rubber tension, label peel,
 * cracked beam bending and metal shear. Each test builds its window through RubberWindow, types
 * specimen sizes into slots and sets fields of the result record. It then compares the caption and
 * value pairs that Fill returns, with kSeparatorRow standing for the blank rows. In these cases a
 * value that is not held valid shows as "-", and numbers use a comma as the decimal sign.
 */
#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

namespace {

// Every test here starts from this window, so the force rounding the rows expect, such as 150 Н
// and 12 Н, is checked under the same force range of 50000.
ResultGridWindow RubberWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    return w;
}

}  // namespace

TEST(ResultRowsRubberBeamShear, RubberTension)
{
    ResultGridWindow w = RubberWindow(29);
    PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
    TypeSlot(s.L0, "25");
    s.SpecimenShape = 0;
    TypeSlot(s.RectShape.Thickness, "2");
    TypeSlot(s.RectShape.Width, "10");
    RubberTensionGost270Result& r = w.form.testResult.RubberTensionGost270;
    // LengthAtMax is filled by its flag and value directly, with no typed text, and still shows as
    // 30,5 мм.
    r.LengthAtMax.Valid = true;
    r.LengthAtMax.Value = 30.5f;
    r.LengthAfterBreak.Text = "3x";  // typed but did not parse
    r.MaxForcePoint.Set(TestPoint_2{9, 150, 1, 1});
    // 12.345 shows as 12,35 МПа, 200.4 and 12.6 below show as 200 % and 13 %, and an elongation of
    // 50 shows with three decimals as 50,000 мм; thickness 2 by width 10 gives F0 = 20 мм².
    r.ConditionalStrength.Set(12.345f);
    r.Elongation.Set(50);
    r.RelElongation.Set(200.4f);
    r.RelResidualElongation.Set(12.6f);
    ExpectResultRows(w.Fill(), {
        {"Начальная расчетная длина l0", "25 мм"},
        {"Начальная площадь поперечного сечения образца F0", "20 мм²"},
        kSeparatorRow,
        {"Расчетная длина при разрыве lр", "30,5 мм"},
        {"Расчетная длина для сложенных вместе частей разорванного образца l1", "-"},
        kSeparatorRow,
        {"Сила, вызывающая разрыв образца, (макс. сила) Pр", "150 Н"},
        {"Условная прочность при растяжении fр", "12,35 МПа"},
        {"Истинная прочность при растяжении σр", "-"},
        {"Удлинение при разрыве Δlр", "50,000 мм"},
        {"Относительное удлинение при разрыве εр", "200 %"},
        {"Относительная остаточная деформация после разрыва Θ", "13 %"},
    });
}

TEST(ResultRowsRubberBeamShear, LabelPeelShowsTheWidthAsTyped)
{
    ResultGridWindow w = RubberWindow(34);
    // The width row keeps the text as typed, 25.0 with a point, rather than a reformatted number.
    TypeSlot(w.form.specimenParams.WidthParams.Width, "25.0");
    w.form.testResult.Finat10.MaxForcePoint.Set(TestPoint_2{4, 12.34f, 1, 1});
    // 0.123 appears as 123 Н/м, so the value is scaled by 1000 for that unit.
    w.form.testResult.Finat10.ReleaseForcePerWidth.Set(0.123f);
    ResultGridRows rows = {
        {"Ширина ленты", "25.0 мм"},
        kSeparatorRow,
        {"Усилие отслаивания", "12 Н"},
        {"Антиадгезионное усилие отслаивания", "123 Н/м"},
    };
    ExpectResultRows(w.Fill(), rows);
    // Clearing only the flag, with the text still present, turns the width row into "-" and leaves
    // every other row as it was.
    w.form.specimenParams.WidthParams.Width.Valid = false;
    rows[0].second = "-";
    ExpectResultRows(w.Fill(), rows);
}

TEST(ResultRowsRubberBeamShear, CrackedBeamCaptionsFollowTheEnvironment)
{
    struct Case {
        int environment;
        const char* kq;
        const char* sigma;
    };
    // Environment 0 and 1 add the c and scc suffixes to the KQ and σ captions, while -1 and 2
    // leave both captions bare.
    const Case cases[] = {{0, " (KQc)", " (σc)"}, {1, " (KQscc)", " (σscc)"}, {-1, "", ""}, {2, "", ""}};
    for (const Case& c : cases) {
        ResultGridWindow w = RubberWindow(38);
        w.form.specimenParams.Common.Environment = c.environment;
        NerithBendingResult& r = w.form.testResult.NerithBending;
        r.MaxPointValid = true;
        r.MaxPoint.Force = 100;
        TestPoint_2 brk{30, 90, 1, 1};
        // The break point supplies Pf, and its force of 90 becomes 90 Н; Pmax comes from MaxPoint
        // instead.
        w.form.testResult.SetBreakPoint(&brk);
        // 12346 shows as 12,35 Н·м and Work 1500 as 1,5 Дж, both divided by 1000; WorkToMax 100
        // stays 100 Н·мм, and S2 and S3 read "-" even though Work is set.
        r.FractureMoment.Set(12346);
        r.StressIntensityFactor.Set(1.5f);
        r.FractureStress.Set(123.4f);
        r.Work.Set(1500);
        r.WorkToMax.Set(100);
        ExpectResultRows(w.Fill(), {
            {"Максимальная нагрузка Pmax", "100 Н"},
            kSeparatorRow,
            {"Нагрузка при разрушении Pf", "90 Н"},
            {"Разрушающий консольный момент Mf", "12,35 Н·м"},
            {std::string("Критический коэф. интенсивности напряжений KQразр") + c.kq, "1,5 МПа·√м"},
            {std::string("Номинальное разрушающее напряжение σразр") + c.sigma, "123,4 МПа"},
            {"Работа разрушения Wразр", "1,5 Дж"},
            kSeparatorRow,
            {"Площадь под кривой P(f) от начала до точки с макс. силой S1", "100 Н·мм"},
            {"Площадь под кривой P(f) от точки с макс. силой до точки разрыва S2", "-"},
            {"Площадь под кривой P(f) от начала до точки разрыва S3=S1+S2", "-"},
        });
    }
}

TEST(ResultRowsRubberBeamShear, MetalShearSchemeOnlyWhenUsable)
{
    struct Case {
        int scheme;
        const char* shearArea;
        const char* name;
    };
    // Scheme 6 is single shear over the section area π·10²/4 = 78,54 мм², and scheme 7 doubles
    // that to 157,08 мм². Any other scheme, such as 3, leaves the area "-" and the name a single
    // space.
    const Case cases[] = {{6, "78,54 мм²", "Одинарный срез"}, {7, "157,08 мм²", "Двойной срез"}, {3, "-", " "}};
    for (const Case& c : cases) {
        ResultGridWindow w = RubberWindow(41);
        MetalsCutOst1_90148SpecimenStrParams& s = w.form.specimenParams.MetalsCutOst1_90148Params;
        s.TestScheme = c.scheme;
        TypeSlot(s.Diameter, "10");
        w.form.testResult.PlasticCut.MaxForcePoint.Set(TestPoint_2{5, 1000, 1, 1});
        w.form.testResult.PlasticCut.CutStress.Set(6.366f);
        ExpectResultRows(w.Fill(), {
            {"Площадь поперечного сечения образца F", "78,54 мм²"},
            {"Площадь среза Fср", c.shearArea},
            {"Схема испытания", c.name},
            kSeparatorRow,
            {"Максимальная нагрузка при срезе Pmax", "1000 Н"},
            {"Сопротивление срезу τср", "6,366 МПа"},
        });
    }
}
