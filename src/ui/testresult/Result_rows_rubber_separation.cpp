/*
 * Writes the rubber separation, tear and peel result tables, all from the single
 * RubberSeparationGost6768 result. Separation and tear share one row layout, FillSeparationRows,
 * which takes a caption array and the specimen size to show first. The two tables therefore differ
 * only in wording and in showing width or thickness. Peel has its own shorter layout with no peak
 * medians and no per-width zone minimum or maximum. Each table is written in call order through
 * one ResultRowWriter.
 */
#include <array>

#include "ui/testresult/Result_row_writer.h"

// The rows of rubber separation (id 55), tear (id 56) and peel (id 57).

namespace {

// The captions of the 21 rows that separation and tear share; blank rows have none.
using SeparationCaptions = std::array<const char*, 17>;

// Captions by index: 0 is the specimen size, 1 to 4 are the counts and interval, 5 and 6 the
// medians, 7 to 12 the mean, minimum and maximum pairs, and 13 to 16 the full-run values.
const SeparationCaptions kSeparation = {
    "Ширина образца",
    "Общее кол-во пиков при расслоении",
    "Кол-во пиков в расчетном интервале расслоения",
    "Длительность интервала расслоения",
    "Перемещение в интервале расслоения",
    "Медиана пиков усилия в интервале расслоения Pмед",
    "Медиана пиков прочности связи в интервале расслоения Rмед",
    "Среднее усилие в интервале расслоения Pср",
    "Средняя прочность связи в интервале расслоения Rср",
    "Минимальное усилие в интервале расслоения Pмин",
    "Минимальная прочность связи в интервале расслоения Rмин",
    "Максимальное усилие в интервале расслоения Pмакс",
    "Максимальная прочность связи в интервале расслоения Rмакс",
    "Максимальное усилие за полное время расслоения Pмакс.п",
    "Максимальная прочность связи за полное время расслоения Rмакс.п",
    "Полное время расслоения",
    "Перемещение за полное время расслоения",
};

// Must stay index-aligned with kSeparation, because FillSeparationRows pairs each index with a
// fixed result value.
const SeparationCaptions kTear = {
    "Толщина образца",
    "Общее кол-во пиков при раздире",
    "Кол-во пиков в расчетном интервале раздира",
    "Длительность расчетного интервала раздира",
    "Перемещение в расчетном интервале раздира",
    "Медиана пиков усилия в расчетном интервале Pмед",
    "Медиана пиков сопротивления раздиру в расчетном интервале Tмед",
    "Среднее усилие в расчетном интервале Pср",
    "Среднее сопротивление раздиру в расчетном интервале Tср",
    "Минимальное усилие в расчетном интервале Pмин",
    "Минимальное сопротивление раздиру в расчетном интервале Tмин",
    "Максимальное усилие в расчетном интервале Pмакс",
    "Максимальное сопротивление раздиру в расчетном интервале Tмакс",
    "Максимальное усилие за полное время раздира Pмакс.п",
    "Максимальное сопротивление раздиру за полное время раздира Tмакс.п",
    "Полное время раздира",
    "Перемещение за полное время раздира",
};

// The dimension row is the only value that differs between the two tests. After it, each force row
// is followed by its per-width counterpart in the linear force unit.
void FillSeparationRows(ResultRowWriter& w, const SeparationCaptions& c, const ExtendedParam& dimension)
{
    const TestTypeUnits& u = w.Units();
    const RubberSeparationGost6768Result& r = w.Form.testResult.RubberSeparationGost6768;
    w.Row(c[0], w.Typed(dimension));
    w.Blank();
    // Counts are written without a unit. Durations use the Time unit and displacements the Length
    // unit.
    w.Row(c[1], w.Count(r.PeakCount));
    w.Row(c[2], w.Count(r.ZonePeakCount));
    w.Row(c[3], w.Seconds(r.ZoneDuration, u.Time));
    w.Row(c[4], w.Length(r.ZoneDisplacement, u.Length));
    w.Blank();
    w.Row(c[5], w.Force(r.PeakMedian, u.Force));
    w.Row(c[6], w.LinearForce(r.PeakMedianPerWidth, u.LinearForce));
    w.Blank();
    w.Row(c[7], w.Force(r.ZoneMeanForce, u.Force));
    w.Row(c[8], w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Row(c[9], w.Force(r.ZoneMinForce, u.Force));
    w.Row(c[10], w.LinearForce(r.ZoneMinPerWidth, u.LinearForce));
    w.Row(c[11], w.Force(r.ZoneMaxForce, u.Force));
    w.Row(c[12], w.LinearForce(r.ZoneMaxPerWidth, u.LinearForce));
    w.Blank();
    w.Row(c[13], w.Force(r.MaxForcePoint, u.Force));
    w.Row(c[14], w.LinearForce(r.MaxForcePerWidth, u.LinearForce));
    w.Row(c[15], w.Seconds(r.TotalTime, u.Time));
    w.Row(c[16], w.Length(r.TotalDisplacement, u.Length));
}

}  // namespace

void TFTestResult::FillResultRows55(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // Separation shows the width first, with the kSeparation captions.
    FillSeparationRows(w, kSeparation, specimenParams.WidthParams.Width);
}

void TFTestResult::FillResultRows56(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // Tear shows the thickness first, with the kTear captions, against the same result values.
    FillSeparationRows(w, kTear, specimenParams.ThicknessParams.Thickness);
}

// Peel gives per-width values only for the zone mean and the full-run maximum. It has no peak
// medians and no full-run time or displacement rows.
void TFTestResult::FillResultRows57(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const RubberSeparationGost6768Result& r = testResult.RubberSeparationGost6768;
    w.Row("Ширина образца", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    w.Row("Общее кол-во пиков при отслаивании", w.Count(r.PeakCount));
    w.Row("Кол-во пиков в расчетном интервале отслаивания", w.Count(r.ZonePeakCount));
    w.Row("Длительность интервала отслаивания", w.Seconds(r.ZoneDuration, u.Time));
    w.Row("Перемещение в интервале отслаивания", w.Length(r.ZoneDisplacement, u.Length));
    w.Blank();
    w.Row("Среднее усилие в интервале отслаивания Pср", w.Force(r.ZoneMeanForce, u.Force));
    w.Row("Средняя прочность связи в интервале отслаивания σср", w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Row("Минимальное усилие в интервале отслаивания Pмин", w.Force(r.ZoneMinForce, u.Force));
    w.Row("Максимальное усилие в интервале отслаивания Pмакс", w.Force(r.ZoneMaxForce, u.Force));
    w.Blank();
    w.Row("Максимальное усилие за полное время отслаивания Pмакс.п",
          w.Force(r.MaxForcePoint, u.Force));
    w.Row("Максимальная прочность связи за полное время отслаивания σмакс.п",
          w.LinearForce(r.MaxForcePerWidth, u.LinearForce));
}
