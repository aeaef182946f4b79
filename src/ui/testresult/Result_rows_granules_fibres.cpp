/*
 * Granule type 73 reads the Compression record with the shown type's descriptor. Fibre types 74
 * and 75 share the size rows of FiberSpecimenRows and look up their units by id through
 * resultUnits.FiberTensionUnits. Paper type 80 takes its units from
 * resultUnits.Iso1924_1Units(80). Each method builds one writer and appends rows in caption order,
 * with blanks between groups.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of the granule (id 73), fibre (ids 74 and 75) and paper (id 80) tests.

namespace {

void FiberSpecimenRows(ResultRowWriter& w)
{
    const FiberTensionSpecimenStrParams& s = w.Form.specimenParams.FiberTensionParams;
    // The linear density is shown as typed, with " текс" in place of the default " мм".
    w.Row("Линейная плотность T", w.Typed(s.LinDensity, " текс"));
    w.Row("Расстояние между зажимами L0", w.Typed(s.L0));
    w.Blank();
}

}  // namespace

void TFTestResult::FillResultRows73(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const CompressionResult& r = testResult.Compression;
    // The granule area is read from the compression block in the descriptor's area format; if
    // GetArea fails, the row shows "-".
    w.AreaRow("Площадь поперечного сечения гранулы S", specimenParams.PlasticCompressionParams);
    w.Blank();
    w.Row("Сила, вызывающая разрушение гранулы, (максимальная сила) Pmax",
          w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Статическая прочность гранулы X", w.Strength(r.Strength, u.Strength));
}

void TFTestResult::FillResultRows74(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // Units are looked up by type id, so types 74 and 75 can show the same record in different
    // chosen units.
    const FiberTensionTestUnits& u = resultUnits.FiberTensionUnits(74);
    const FiberTensionResult& r = testResult.FiberTension;
    FiberSpecimenRows(w);
    w.Row("Фактическая разрывная (максимальная) нагрузка Pф",
          w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удельная разрывная нагрузка Pу", w.LinearDensity(r.SpecificLoadAtMax, u.LinearDensity));
    w.Row("Изменение длины при разрыве Δl", w.Length(r.LengthChangeAtMax, u.Length));
    w.Row("Удлинение при разрыве L", w.Percent(r.ElongAtMax, u.Percent));
}

void TFTestResult::FillResultRows75(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const FiberTensionTestUnits& u = resultUnits.FiberTensionUnits(75);
    const FiberTensionResult& r = testResult.FiberTension;
    FiberSpecimenRows(w);
    w.Row("Разрывная (максимальная) нагрузка P", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удельная разрывная нагрузка Pу", w.LinearDensity(r.SpecificLoadAtMax, u.LinearDensity));
    w.Row("Удлинение при разрыве Δl", w.Length(r.LengthChangeAtMax, u.Length));
    w.Row("Относительное удлинение при разрыве ε", w.Percent(r.ElongAtMax, u.Percent));
    w.Blank();
    // The break force comes from the test result's break point and BreakPointSet, not from the
    // fibre record.
    w.Row("Разрывная нагрузка при разрушении Pр",
          w.Force(testResult.BreakPointSet, testResult.BreakPoint.Force, u.Force));
    w.Row("Удельная разрывная нагрузка при разрушении Pур", w.LinearDensity(r.SpecificLoadAtBreak, u.LinearDensity));
    w.Row("Удлинение при разрушении Δlр", w.Length(r.LengthChangeAtBreak, u.Length));
    w.Row("Относительное удлинение при разрушении εр", w.Percent(r.ElongAtBreak, u.Percent));
}

void TFTestResult::FillResultRows80(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const Iso1924_1TestUnits& u = resultUnits.Iso1924_1Units(80);
    const Iso1924_1Result& r = testResult.Iso1924_1;
    const Iso1924SpecimenStrParams& s = specimenParams.Iso1924Params;
    w.Row("Ширина образца b", w.Typed(s.Width));
    w.Row("Толщина образца h", w.Typed(s.Thickness));
    w.Row("Расстояние между зажимами l0", w.Typed(s.WLen));
    // The mass per area is shown as typed, with " г".
    w.Row("Масса материала площадью 1 м² ma", w.Typed(s.MassPerArea, " г"));
    w.Blank();
    w.Row("Разрушающее усилие F", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Удельное сопротивление разрыву Fуд", w.LinearForce(r.TensileStrength, u.LinearForce));
    // The tensile index is shown as held, followed by the entry's unit text.
    w.Row("Индекс прочности при растяжении IF", w.WithUnitText(r.TensileIndex, u.TensileIndex));
    w.Row("Предел прочности при растяжении σ", w.Strength(r.TensileStress, u.Strength));
    w.Row("Разрывная длина L", w.BreakingLength(r.BreakingLength, u));
    // Unlike the rows around it, the elongation is read from the maximum point's strain channel
    // rather than from a computed value. It is therefore shown only when strain was measured and
    // the point does not lie after the strain-stop point.
    w.Row("Удлинение при растяжении Δl", w.Strain(r.MaxForcePoint.Valid, r.MaxForcePoint.Point, u.Length));
    w.Row("Относительное удлинение при растяжении δ", w.Percent(r.Stretch, u.Percent));
}
