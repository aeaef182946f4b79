/*
 * Writes the result rows for the peel tests of sealants and tapes from the rubber separation
 * record. That record holds peak counts and force statistics over the calculation interval. Id 72
 * shows the counts, the interval's duration and displacement, and the mean, minimum and maximum
 * force. Id 85 shows those forces together with their values per width.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of the peel tests of sealants and tapes (ids 72, 85 and 93).

void TFTestResult::FillResultRows72(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const RubberSeparationGost6768Result& r = testResult.RubberSeparationGost6768;
    w.Row("Ширина образца", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    // Peak counts are integers and go through Count, without a unit.
    w.Row("Общее кол-во пиков при отслаивании", w.Count(r.PeakCount));
    w.Row("Кол-во пиков в расчетном интервале отслаивания", w.Count(r.ZonePeakCount));
    // The interval duration is printed in the time unit of the test type's units.
    w.Row("Длительность интервала отслаивания", w.Seconds(r.ZoneDuration, u.Time));
    w.Row("Перемещение в интервале отслаивания", w.Length(r.ZoneDisplacement, u.Length));
    w.Blank();
    w.Row("Среднее усилие в интервале отслаивания Pср", w.Force(r.ZoneMeanForce, u.Force));
    // The bond strength is the mean interval force per width, shown in the linear-force unit.
    w.Row("Прочность связи при отслаивании F", w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Blank();
    w.Row("Минимальное усилие в интервале отслаивания Pмин", w.Force(r.ZoneMinForce, u.Force));
    w.Row("Максимальное усилие в интервале отслаивания Pмакс", w.Force(r.ZoneMaxForce, u.Force));
}

// Ids 85 and 93 alike; only their descriptors differ.
void TFTestResult::FillResultRows85(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const RubberSeparationGost6768Result& r = testResult.RubberSeparationGost6768;
    w.Row("Ширина ленты", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    // Unlike 72, no peak counts or interval length are shown; instead the minimum and maximum are
    // also given per width below.
    w.Row("Среднее усилие в расчетном интервале Pср", w.Force(r.ZoneMeanForce, u.Force));
    w.Row("Минимальное усилие в расчетном интервале Pмин", w.Force(r.ZoneMinForce, u.Force));
    w.Row("Максимальное усилие в расчетном интервале Pмакс", w.Force(r.ZoneMaxForce, u.Force));
    w.Blank();
    w.Row("Средняя прочность связи в расчетном интервале σср", w.LinearForce(r.ZoneMeanPerWidth, u.LinearForce));
    w.Row("Минимальная прочность связи в расчетном интервале σмин", w.LinearForce(r.ZoneMinPerWidth, u.LinearForce));
    w.Row("Максимальная прочность связи в расчетном интервале σмакс", w.LinearForce(r.ZoneMaxPerWidth, u.LinearForce));
}
