/*
 * Fills the result rows of the simple strength tests, ids 58 to 64, each through a ResultRowWriter
 * built over the form and the two columns. Two local helpers hold the row sequences the types
 * share. MaxForceRows always appends the maximum-force and strength rows. SimpleWoodShearRows adds
 * the shear-area sizes in front of them. Both helpers and every method here read
 * testResult.PlasticTension, so each of these types must keep its results in that member. The
 * order of Row, AreaRow and Blank calls is the order of the rows on screen.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of the simple strength tests (ids 58 to 64).

namespace {

// The maximum force and the strength there, the last two rows of most of these test types.
void MaxForceRows(ResultRowWriter& w, const char* forceCaption, const char* strengthCaption)
{
    const TestTypeUnits& u = w.Units();
    // Whatever the test type, the numbers come from PlasticTension. The caller only chooses the
    // two captions.
    const PlasticTensionResult& r = w.Form.testResult.PlasticTension;
    w.Row(forceCaption, w.Force(r.MaxForcePoint, u.Force));
    w.Row(strengthCaption, w.Strength(r.StrengthAtMax, u.Strength));
}

void SimpleWoodShearRows(ResultRowWriter& w, const char* areaCaption)
{
    // Ids 60 and 61 share these size and force rows and differ only in the caption of the area
    // row.
    const WoodShearSpecimenStrParams& s = w.Form.specimenParams.WoodShearParams;
    w.Row("Ширина площади скалывания b", w.Typed(s.Width));
    w.Row("Длина площади скалывания l", w.Typed(s.Len));
    w.AreaRow(areaCaption, s);
    w.Blank();
    MaxForceRows(w, "Разрушающая (максимальная) нагрузка Pразр", "Предел прочности при скалывании τ");
}

}  // namespace

void TFTestResult::FillResultRows58(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const PlasticTensionResult& r = testResult.PlasticTension;
    // Type 58 shows only the breaking force: no specimen sizes, no area and no strength row.
    w.Row("Разрывная нагрузка Pmax",
          w.Force(r.MaxForcePoint, w.Units().Force));
}

void TFTestResult::FillResultRows59(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const PlasticCutSpecimenStrParams& s = specimenParams.PlasticCutParams;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Толщина образца s", w.Typed(s.Thickness));
    w.AreaRow("Площадь поперечного сечения образца F", s);
    w.Blank();
    MaxForceRows(w, "Разрушающая (максимальная) нагрузка Pразр", "Предел прочности при растяжении σ");
}

void TFTestResult::FillResultRows60(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    SimpleWoodShearRows(w, "Площадь скалывания (площадь поперечного сечения образца) F");
}

void TFTestResult::FillResultRows61(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    SimpleWoodShearRows(w, "Площадь скалывания F");
}

void TFTestResult::FillResultRows62(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const PlasticBendingSpecimenStrParams& s = specimenParams.PlasticBendingParams;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Толщина образца h", w.Typed(s.Thickness));
    w.Row("Расстояние между опорами l", w.Typed(s.Distance));
    w.Blank();
    MaxForceRows(w, "Максимальная разрушающая нагрузка Pmax", "Предел прочности при изгибе σ");
}

void TFTestResult::FillResultRows63(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticTensionResult& r = testResult.PlasticTension;
    // The area row reads the tension specimen parameters, while the force rows read PlasticTension
    // results.
    w.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticTensionParams);
    w.Blank();
    // The max-force rows come before the elongation at that same point. The elongation is drawn
    // from MaxForcePoint together with its validity flag.
    MaxForceRows(w, "Максимальная нагрузка при растяжении Pmax", "Предел прочности при растяжении σmax");
    w.Row("Удлинение при максимальной нагрузке Δlм", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Row("Относительное удлинение при максимальной нагрузке εм", w.Percent(r.ElongAtMax, u.Percent));
    w.Blank();
    // The break rows use the form-wide break point and its set flag, which the operator can place
    // by hand. They do not use a point stored in PlasticTension. The strength and relative
    // elongation at break still come from PlasticTension.
    const bool broke = testResult.BreakPointSet;
    w.Row("Нагрузка при разрыве Pр", w.Force(broke, testResult.BreakPoint.Force, u.Force));
    w.Row("Прочность при разрыве σр", w.Strength(r.StrengthAtBreak, u.Strength));
    w.Row("Удлинение при разрыве Δlр", w.Strain(broke, testResult.BreakPoint, u.Length));
    w.Row("Относительное удлинение при разрыве εр", w.Percent(r.ElongAtBreak, u.Percent));
}

void TFTestResult::FillResultRows64(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const En205SpecimenStrParams& s = specimenParams.En205Params;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Длина соединения внахлестку l", w.Typed(s.Len));
    w.Row("Толщина слоя клея a", w.Typed(s.Thickness));
    // As in the other types, the area row is fed the whole parameter set whose width, length and
    // thickness were shown just above.
    w.AreaRow("Площадь соединения внахлестку A", s);
    w.Blank();
    MaxForceRows(w, "Максимальное усилие Fmax", "Прочность склеивания T");
}
