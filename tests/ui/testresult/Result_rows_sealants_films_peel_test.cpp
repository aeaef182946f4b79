/*
 * Checks the result grids of sealant tension and load holding (windows 71, 83 and 84), film
 * tension (81 and 82) and the peel windows 72, 85 and 93. RectangleOf and LwhOf type fixed
 * specimen sizes, so the expected areas can be worked from them. Each test then sets the result
 * record, calls Fill and compares rows, or reads one grid cell when only a single value matters.
 * The hold duration test feeds edge values to check how seconds become hours, minutes and seconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/Result_grid_window.h"

namespace {

ResultGridWindow SealantsWindow(int id)
{
    ResultGridWindow w(id);
    w.form.pointRound.SetForceRange(50000);
    return w;
}

// Types all three sizes whatever the shape, so the shape alone decides which rows appear.
// Thickness 2 by width 10 gives 20 мм² for shape 0, and diameter 4 gives π·4²/4 ≈ 12,566 мм² for
// shape 1.
void RectangleOf(PlasticTensionSpecimenStrParams& s, int shape)
{
    s.SpecimenShape = shape;
    TypeSlot(s.RectShape.Thickness, "2");
    TypeSlot(s.RectShape.Width, "10");
    TypeSlot(s.RoundShape.Diameter, "4");
}

// Length 50, width 12 and thickness 3; window 84 shows an area of 600 мм², which is the length
// times the width.
void LwhOf(LwhSpecimenStrParams& s)
{
    TypeSlot(s.Length, "50");
    TypeSlot(s.Width, "12");
    TypeSlot(s.Thickness, "3");
}

}  // namespace

TEST(ResultRowsSealants, TensionByGost21751)
{
    ResultGridWindow w = SealantsWindow(71);
    PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
    RectangleOf(s, 0);
    // L0 of 50 plus ElongAtBreak of 12.25 gives the 62,25 мм length at break, and the end L0 of 60
    // fills l1.
    TypeSlot(s.L0, "50");
    TensionResult& r = w.form.testResult.Tension;
    r.MaxPointValid = true;
    r.MaxPoint.Force = 150;
    r.StressAtMax.Set(7.5f);
    r.ElongAtBreak.Set(12.25f);
    r.RelElongAtBreak.Set(24.5f);
    TypeSlot(r.EndSpecimenParams.L0, "60");
    r.ElongAfterFracture.Set(20);
    ResultGridRows rows = {
        {"Начальная толщина образца h", "2 мм"},
        {"Начальная ширина образца b", "10 мм"},
        {"Начальная длина рабочего участка (расчетная длина) l0", "50 мм"},
        {"Начальная площадь поперечного сечения образца F0", "20 мм²"},
        kSeparatorRow,
        {"Сила, вызывающая разрыв образца, (максимальная сила) Pр", "150 Н"},
        {"Условная прочность при растяжении fр", "7,5 МПа"},
        kSeparatorRow,
        {"Длина рабочего участка (расчетная длина) в момент разрыва lр", "62,25 мм"},
        {"Относительное удлинение в момент разрыва εр", "24,5 %"},
        kSeparatorRow,
        {"Длина рабочего участка после разрыва l1", "60 мм"},
        {"Относительная остаточная деформация после разрыва Θ", "20 %"},
    };
    ExpectResultRows(w.Fill(), rows);

    // A circle has no thickness and width; without L0 there is no length at the break.
    s.SpecimenShape = 1;
    s.L0.Valid = false;
    rows[0].second = "-";
    rows[1].second = "-";
    rows[2].second = "-";
    rows[3].second = "12,566 мм²";
    // Without L0 the sum 50 + 12.25 cannot be formed, so only the length at break goes "-"; the
    // 24,5 % comes from its own field and stays.
    rows[8].second = "-";
    ExpectResultRows(w.Fill(), rows);
}

TEST(ResultRowsSealants, TensionAndLoadHolding)
{
    ResultGridWindow w83 = SealantsWindow(83);
    LwhOf(w83.form.specimenParams.LwhParams);
    w83.form.testResult.Tension.MaxPointValid = true;
    w83.form.testResult.Tension.MaxPoint.Force = 90;
    // 1.2345 shows as 1,23 МПа and 150.6 as 151 %.
    w83.form.testResult.Tension.StressAtMax.Set(1.2345f);
    w83.form.testResult.Tension.RelElongAtMax.Set(150.6f);
    ExpectResultRows(w83.Fill(), {
        {"Длина", "50 мм"},
        {"Ширина", "12 мм"},
        {"Толщина", "3 мм"},
        kSeparatorRow,
        {"Максимальное усилие при растяжении Pmax", "90 Н"},
        {"Напряжение при разрыве (при макс. усилии) σ", "1,23 МПа"},
        {"Относительная деформация при разрыве (при макс. усилии) ε", "151 %"},
    });

    ResultGridWindow w84 = SealantsWindow(84);
    LwhOf(w84.form.specimenParams.LwhParams);
    CreepTensionResult& r = w84.form.testResult.CreepTension;
    // No strain over the hold interval is set, so εи reads "-".
    r.BreakRelStrain.Set(45.6f);
    // 3725.9 s becomes 1ч 2м 5с, since 3725 = 3600 + 2·60 + 5 with the fraction dropped; 0.1667
    // shows as 0,167 МПа.
    r.HoldDuration.Set(3725.9f);
    r.HoldMeanForce.Set(100);
    r.HoldMeanStress.Set(0.1667f);
    ExpectResultRows(w84.Fill(), {
        {"Длина", "50 мм"},
        {"Ширина", "12 мм"},
        {"Толщина", "3 мм"},
        {"Площадь поперечного сечения", "600 мм²"},
        kSeparatorRow,
        {"Относительная деформация в конце испытания ε", "45,6 %"},
        {"Относительная деформация в интервале поддержания нагрузки εи", "-"},
        {"Длительность интервала поддержания нагрузки tи", "1ч 2м 5с"},
        {"Среднее усилие в интервале поддержания нагрузки Pср", "100 Н"},
        {"Среднее напряжение в интервале поддержания нагрузки σср", "0,167 МПа"},
    });
}

// A duration from a damaged record is never cut into a number it does not hold.
TEST(ResultRowsSealants, HoldDurationIsCutToWholeSecondsWithinBounds)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float seconds;
        const char* text;
    };
    // Negative, infinite and NaN durations give "-", and 59.9 is cut to 59с rather than rounded.
    // 1e30 is capped at 4294967295 s, which splits as 1193046·3600 + 28·60 + 15.
    const Case cases[] = {{59.9f, "59с"},     {0, "0с"}, {3725.9f, "1ч 2м 5с"}, {-1, "-"},
                          {-0.5f, "-"},       {inf, "-"}, {std::numeric_limits<float>::quiet_NaN(), "-"},
                          {1e30f, "1193046ч 28м 15с"}};
    for (const Case& c : cases) {
        ResultGridWindow w = SealantsWindow(84);
        w.form.testResult.CreepTension.HoldDuration.Set(c.seconds);
        // Grid rows run one ahead of the indexes of the list Fill returns: row 8 of column 1 is
        // the hold duration, which is index 7 in the rows of window 84.
        w.form.FillResultGrid();
        EXPECT_EQ(w.form.sgTestResult.Cell(1, 8), c.text) << c.seconds;
    }
}

TEST(ResultRowsFilms, SizeRowsOnlyForTheRectangleAndCaptionsByTheWayOfDetermination)
{
    // Shape 0 is the rectangle and the only one with thickness and width rows; 1 is the circle,
    // and -1 an unknown shape whose area reads "-".
    for (int shape : {0, 1, -1}) {
        for (bool byLk : {false, true}) {
            ResultGridWindow w81 = SealantsWindow(81);
            ResultGridWindow w82 = SealantsWindow(82);
            // Windows 81 and 82 get identical data, so their expected lists share the head rows
            // and the Δlр and εр rows and differ only in the rows between.
            for (ResultGridWindow* w : {&w81, &w82}) {
                PlasticTensionSpecimenStrParams& s = w->form.specimenParams.PlasticTensionParams;
                RectangleOf(s, shape);
                TypeSlot(s.L0, "50");
                TensionResult& r = w->form.testResult.Tension;
                r.MaxPointValid = true;
                r.MaxPoint.Force = 40;
                r.StressAtMax.Set(23.46f);
                r.ElongAtBreak.Set(122.8f);
                r.RelElongAtBreak.Set(245.6f);
                // Setting ElongAfterFracture switches the suffix of the Δlр and εр captions to the
                // final gauge length lk; the expected values are the same in both modes.
                if (byLk)
                    r.ElongAfterFracture.Set(245.6f);
            }
            const std::string how =
                byLk ? " (определено по конечной расчетной длине lk)" : " (определено по диаграмме)";
            ResultGridRows head;
            if (shape == 0)
                head = {{"Начальная толщина образца", "2 мм"}, {"Начальная ширина образца", "10 мм"}};
            const char* area = shape == 0 ? "20 мм²" : shape == 1 ? "12,566 мм²" : "-";
            head.push_back({"Начальная расчетная длина образца l0", "50 мм"});
            head.push_back({"Начальная площадь поперечного сечения образца F0", area});
            head.push_back(kSeparatorRow);
            head.push_back({"Максимальная нагрузка при растяжении Pmax", "40 Н"});

            ResultGridRows rows81 = head;
            // 23.46 shows as 23,5 МПа, 122.8 as 122,800 мм and 245.6 as 250 %.
            rows81.insert(rows81.end(), {
                                            {"Прочность при растяжении σmax", "23,5 МПа"},
                                            kSeparatorRow,
                                            {"Удлинение при разрыве Δlр" + how, "122,800 мм"},
                                            {"Относительное удлинение при разрыве εр" + how, "250 %"},
                                        });
            ExpectResultRows(w81.Fill(), rows81);

            ResultGridRows rows82 = head;
            // Window 82 also lists the maximum-load, yield, offset-yield and break rows, all "-"
            // because the record sets none of them.
            rows82.insert(rows82.end(), {
                                            {"Прочность при растяжении (при максимальной нагрузке) σmax", "23,5 МПа"},
                                            {"Удлинение при максимальной нагрузке Δlм", "-"},
                                            {"Относительное удлинение при максимальной нагрузке εм", "-"},
                                            kSeparatorRow,
                                            {"Нагрузка при пределе текучести Pт", "-"},
                                            {"Предел текучести σт", "-"},
                                            {"Удлинение при пределе текучести Δlт", "-"},
                                            {"Относительное удлинение при пределе текучести εт", "-"},
                                            kSeparatorRow,
                                            {"Нагрузка при условном пределе текучести Pту", "-"},
                                            {"Условный предел текучести σту", "-"},
                                            kSeparatorRow,
                                            {"Нагрузка при разрыве Pр", "-"},
                                            {"Прочность при разрыве σр", "-"},
                                            {"Удлинение при разрыве Δlр" + how, "122,800 мм"},
                                            {"Относительное удлинение при разрыве εр" + how, "250 %"},
                                        });
            ExpectResultRows(w82.Fill(), rows82);
        }
    }
}

TEST(ResultRowsPeel, SealantPeel)
{
    ResultGridWindow w = SealantsWindow(72);
    TypeSlot(w.form.specimenParams.WidthParams.Width, "50");
    RubberSeparationGost6768Result& r = w.form.testResult.RubberSeparationGost6768;
    // A peak count of 0 prints as 0 while the unset counts, durations and extremes print "-". 22.8
    // shows as 23 Н, and 0.4567 as 456,7 Н/м under this caption.
    r.PeakCount.Set(0);
    r.ZoneMeanForce.Set(22.8f);
    r.ZoneMeanPerWidth.Set(0.4567f);
    ExpectResultRows(w.Fill(), {
        {"Ширина образца", "50 мм"},
        kSeparatorRow,
        {"Общее кол-во пиков при отслаивании", "0"},
        {"Кол-во пиков в расчетном интервале отслаивания", "-"},
        {"Длительность интервала отслаивания", "-"},
        {"Перемещение в интервале отслаивания", "-"},
        kSeparatorRow,
        {"Среднее усилие в интервале отслаивания Pср", "23 Н"},
        {"Прочность связи при отслаивании F", "456,7 Н/м"},
        kSeparatorRow,
        {"Минимальное усилие в интервале отслаивания Pмин", "-"},
        {"Максимальное усилие в интервале отслаивания Pмакс", "-"},
    });
}

TEST(ResultRowsPeel, TapeAndFinatDifferOnlyByUnits)
{
    struct Case {
        int id;
        const char* perWidth;
    };
    // 85 shows the per-width value in Н/мм to three decimals, 0,457, while 93 scales it by 1000
    // into 457 Н/м; every other row matches.
    for (const Case& c : {Case{85, "0,457 Н/мм"}, Case{93, "457 Н/м"}}) {
        ResultGridWindow w = SealantsWindow(c.id);
        TypeSlot(w.form.specimenParams.WidthParams.Width, "25");
        RubberSeparationGost6768Result& r = w.form.testResult.RubberSeparationGost6768;
        r.ZoneMeanForce.Set(11.4f);
        r.ZoneMeanPerWidth.Set(0.4567f);
        r.ZoneMaxForce.Set(15);
        ExpectResultRows(w.Fill(), {
            {"Ширина ленты", "25 мм"},
            kSeparatorRow,
            {"Среднее усилие в расчетном интервале Pср", "11 Н"},
            {"Минимальное усилие в расчетном интервале Pмин", "-"},
            {"Максимальное усилие в расчетном интервале Pмакс", "15 Н"},
            kSeparatorRow,
            {"Средняя прочность связи в расчетном интервале σср", c.perWidth},
            {"Минимальная прочность связи в расчетном интервале σмин", "-"},
            {"Максимальная прочность связи в расчетном интервале σмакс", "-"},
        });
    }
}
