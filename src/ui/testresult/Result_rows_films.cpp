/*
 * Both film types open with the rows of FilmSpecimenRows and close with the two break rows of
 * ElongationAtBreakRows. Type 82 adds groups for the maximum, yield, proof and break points in
 * between, and each group ends with a blank. Values take units from the shown type's descriptor
 * through Units(), so a chosen force, stress, length or percent format changes them.
 */
#include <string>

#include "ui/testresult/Result_row_writer.h"

// The rows of the film tension tests (ids 81 and 82).

namespace {

// The size rows, of which thickness and width only for a rectangular cross-section.
void FilmSpecimenRows(ResultRowWriter& w)
{
    const PlasticTensionSpecimenStrParams& s = w.Form.specimenParams.PlasticTensionParams;
    // Any other shape code skips thickness and width and goes straight to l0 and the area, so the
    // table is two rows shorter.
    if (s.SpecimenShape == 0) {
        w.Row("Начальная толщина образца", w.Typed(s.RectShape.Thickness));
        w.Row("Начальная ширина образца", w.Typed(s.RectShape.Width));
    }
    w.Row("Начальная расчетная длина образца l0", w.Typed(s.L0));
    // The default As::Area uses the descriptor's area entry, unlike the ValueArea used by other
    // types.
    w.AreaRow("Начальная площадь поперечного сечения образца F0", s);
    w.Blank();
}

// The elongations at break, captioned by how they were determined.
void ElongationAtBreakRows(ResultRowWriter& w, const TestTypeUnits& u, const TensionResult& r)
{
    // A valid elongation after fracture means the final gauge length was used, so both break rows
    // name lk; otherwise they name the diagram. The suffix changes only the captions; the values
    // shown are the same either way.
    const std::string how = r.ElongAfterFracture.Valid ? " (определено по конечной расчетной длине lk)"
                                                       : " (определено по диаграмме)";
    w.Row("Удлинение при разрыве Δlр" + how, w.Length(r.ElongAtBreak, u.Length));
    w.Row("Относительное удлинение при разрыве εр" + how, w.Percent(r.RelElongAtBreak, u.Percent));
}

}  // namespace

void TFTestResult::FillResultRows81(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    FilmSpecimenRows(w);
    w.Row("Максимальная нагрузка при растяжении Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Прочность при растяжении σmax", w.Strength(r.StressAtMax, u.Strength));
    w.Blank();
    ElongationAtBreakRows(w, u, r);
}

void TFTestResult::FillResultRows82(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    FilmSpecimenRows(w);
    w.Row("Максимальная нагрузка при растяжении Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Прочность при растяжении (при максимальной нагрузке) σmax", w.Strength(r.StressAtMax, u.Strength));
    w.Row("Удлинение при максимальной нагрузке Δlм", w.Length(r.ElongAtMax, u.Length));
    w.Row("Относительное удлинение при максимальной нагрузке εм", w.Percent(r.RelElongAtMax, u.Percent));
    w.Blank();
    w.Row("Нагрузка при пределе текучести Pт", w.Force(r.UpperYieldPoint, u.Force));
    w.Row("Предел текучести σт", w.Strength(r.UpperYieldStress, u.Strength));
    w.Row("Удлинение при пределе текучести Δlт", w.Length(r.ElongAtUpperYield, u.Length));
    w.Row("Относительное удлинение при пределе текучести εт", w.Percent(r.RelElongAtUpperYield, u.Percent));
    w.Blank();
    w.Row("Нагрузка при условном пределе текучести Pту", w.Force(r.ProofPoint, u.Force));
    w.Row("Условный предел текучести σту", w.Strength(r.ProofStress, u.Strength));
    w.Blank();
    // The break point is kept on the test result itself, with its BreakPointSet flag, not in the
    // Tension record.
    w.Row("Нагрузка при разрыве Pр", w.Force(testResult.BreakPointSet, testResult.BreakPoint.Force, u.Force));
    w.Row("Прочность при разрыве σр", w.Strength(r.StressAtBreak, u.Strength));
    ElongationAtBreakRows(w, u, r);
}
