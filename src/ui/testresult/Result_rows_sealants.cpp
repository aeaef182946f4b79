/*
 * Writes the sealant result tables of ids 71, 83 and 84 as caption and value rows, with one
 * ResultRowWriter per call. Id 71 reads Tension together with the tension specimen block. Ids 83
 * and 84 show the length, width and thickness block through LwhRows and read Tension and
 * CreepTension respectively. HoldDurationText turns the hold time into text for the duration row
 * of id 84.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/testresult/Result_row_writer.h"

// The rows of the sealant tests (ids 71, 83 and 84).

namespace {

// The hold duration in whole seconds as hours, minutes and seconds; a negative or endless value
// (a damaged record) shows "-" and a huge one stops at the largest count of seconds.
std::string HoldDurationText(const OptionalValue& seconds)
{
    if (!ResultRowWriter::Available(seconds) || seconds.Value < 0)
        return ResultRowWriter::kNotAvailable;
    // The fraction is dropped and values above UINT32_MAX are clamped so the cast to uint32_t
    // fits; for example 3725.9 s becomes 3725.
    const double whole = std::min<double>(std::trunc(seconds.Value), UINT32_MAX);
    return TicksToDurationText(static_cast<uint32_t>(whole), 1000, 0);
}

void LwhRows(ResultRowWriter& w)
{
    // Shared by ids 83 and 84: three typed size rows with no blank after them, so each caller adds
    // its own.
    const LwhSpecimenStrParams& s = w.Form.specimenParams.LwhParams;
    w.Row("Длина", w.Typed(s.Length));
    w.Row("Ширина", w.Typed(s.Width));
    w.Row("Толщина", w.Typed(s.Thickness));
}

}  // namespace

void TFTestResult::FillResultRows71(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    const PlasticTensionSpecimenStrParams& s = specimenParams.PlasticTensionParams;
    // Only shape 0 supplies rectangular thickness and width; any other shape shows the
    // not-available marker in both rows.
    const bool rect = s.SpecimenShape == 0;
    w.Row("Начальная толщина образца h", rect ? w.Typed(s.RectShape.Thickness) : w.kNotAvailable);
    w.Row("Начальная ширина образца b", rect ? w.Typed(s.RectShape.Width) : w.kNotAvailable);
    w.Row("Начальная длина рабочего участка (расчетная длина) l0", w.Typed(s.L0));
    w.AreaRow("Начальная площадь поперечного сечения образца F0", s);
    w.Blank();
    w.Row("Сила, вызывающая разрыв образца, (максимальная сила) Pр",
          w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Условная прочность при растяжении fр", w.Strength(r.StressAtMax, u.Strength));
    w.Blank();
    w.Row("Длина рабочего участка (расчетная длина) в момент разрыва lр",
          w.Length(s.L0.Valid && r.ElongAtBreak.Valid, s.L0.Value + r.ElongAtBreak.Value, u.Length2));
    w.Row("Относительное удлинение в момент разрыва εр", w.Percent(r.RelElongAtBreak, u.Percent));
    w.Blank();
    // The length after break comes from the end-of-test specimen parameters stored in the result,
    // not from the form's specimen block.
    const ExtendedParam& l1 = r.EndSpecimenParams.L0;
    w.Row("Длина рабочего участка после разрыва l1", w.Length(l1.Valid, l1.Value, u.Length2));
    w.Row("Относительная остаточная деформация после разрыва Θ", w.Percent(r.ElongAfterFracture, u.Percent));
}

void TFTestResult::FillResultRows83(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    LwhRows(w);
    w.Blank();
    w.Row("Максимальное усилие при растяжении Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Напряжение при разрыве (при макс. усилии) σ", w.Strength(r.StressAtMax, u.Strength));
    w.Row("Относительная деформация при разрыве (при макс. усилии) ε", w.Percent(r.RelElongAtMax, u.Percent));
}

void TFTestResult::FillResultRows84(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const CreepTensionResult& r = testResult.CreepTension;
    LwhRows(w);
    // Id 84 adds an area row computed from the same size block, which id 83 leaves out.
    w.AreaRow("Площадь поперечного сечения", specimenParams.LwhParams);
    w.Blank();
    w.Row("Относительная деформация в конце испытания ε", w.Percent(r.BreakRelStrain, u.Percent));
    w.Row("Относительная деформация в интервале поддержания нагрузки εи", w.Percent(r.HoldRelStrain, u.Percent));
    w.Row("Длительность интервала поддержания нагрузки tи", HoldDurationText(r.HoldDuration));
    w.Row("Среднее усилие в интервале поддержания нагрузки Pср", w.Force(r.HoldMeanForce, u.Force));
    w.Row("Среднее напряжение в интервале поддержания нагрузки σср", w.Strength(r.HoldMeanStress, u.Strength));
}
