/*
 * Writes the result rows for the nonwoven tests and the belt tests, one fill method per test type.
 * Each method builds a ResultRowWriter, takes the unit set for its test from resultUnits or the
 * writer, and reads its values from that test's result record. Several tests share a record: the
 * tension record serves 26 and 30, and the delamination record serves 25 and 32. Id 23 formats two
 * of its values itself instead of through a writer helper.
 */
#include "link/Value_texts.h"
#include "ui/testresult/Result_row_writer.h"

// The rows of the nonwovens (ids 23 to 27) and of the belts (ids 30 to 32).

void TFTestResult::FillResultRows23(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const NonwovenTestUnits& u = resultUnits.NonwovenUnits();
    const TensionGostR53226Result& r = testResult.TensionGostR53226;
    // ForceN takes no unit argument, unlike the Force rows elsewhere; the row is gated by the
    // point's Valid flag.
    w.Row("Разрывная (максимальная) нагрузка Pр", w.ForceN(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Row("Разрывная (максимальная) нагрузка на ширину αр", w.LinearForce(r.BreakLoadPerWidth, u.BreakLoadPerWidth));
    // A strain after the strain stop is a frozen value, not the elongation at the break.
    const TestPoint_2& b = testResult.BreakPoint;
    // The strain is shown only when the writer's strain gate for the break point passes and the
    // strain value itself is available; otherwise the row holds kNotAvailable.
    const bool strainOk = w.Available(w.StrainShown(testResult.BreakPointSet, b), b.Strain);
    // The text is built here with DeformationToText in the nonwoven deformation length unit,
    // rather than by a writer helper.
    w.Row("Удлинение при разрыве l",
          strainOk ? DeformationToText(b.Strain, w.Conv, u.DeformationLengthUnit, true) : w.kNotAvailable);
    // l1 is the relative elongation at break from the result record, printed in a format fixed
    // here rather than taken from a unit set.
    w.Row("Удлинение при разрыве l1", w.Percent(r.ElongAtBreak, MakeNumFormat(3, 3, 3)));
    w.Row("Работа разрыва R", w.Energy(r.BreakWork, resultUnits.WorkOfRupture()));
    // The specific break load borrows the number format of the specific-work report field and is
    // formatted here, falling back to kNotAvailable.
    const NumFormat specific = resultUnits.ReportFields().SpecificWork.Format;
    w.Row("Удельная разрывная нагрузка Pуд", w.Available(r.SpecificBreakLoad)
                                                 ? SpecificWorkToText(r.SpecificBreakLoad.Value, w.Conv, specific, true)
                                                 : w.kNotAvailable);
}

void TFTestResult::FillResultRows24(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const CompressionResult& r = testResult.Compression;
    // The bursting strength shown is the maximum force of the compression record.
    w.Row("Прочность при продавливании", w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units().Force));
}

void TFTestResult::FillResultRows25(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    // The delamination units are chosen by test id, so 25 and 32 read the same record but may
    // print it with different units.
    const DelaminationTestUnits& u = resultUnits.DelaminationUnits(25);
    const DelaminationGostR53226Result& r = testResult.DelaminationGostR53226;
    w.Row("Средняя нагрузка Pср", w.Force(r.MeanForce, u.Force));
    w.Row("Прочность при расслаивании P0", w.LinearForce(r.MeanForcePerWidth, u.LinearForce));
}

void TFTestResult::FillResultRows26(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    // The tear strength shown is the maximum force of the tension record.
    w.Row("Прочность при раздирании (раздирающая нагрузка)",
          w.Force(r.MaxPointValid, r.MaxPoint.Force, w.Units().Force));
}

void TFTestResult::FillResultRows27(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const FiberFixingGostR53226Result& r = testResult.FiberFixingGostR53226;
    w.Row("Максимальная нагрузка Pmax", w.ForceN(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force));
    w.Row("Прочность закрепления пучка волокон Pп", w.Force(r.BundleFixingStrength, resultUnits.BundleFixingForce()));
    w.Row("Прочность закрепления одиночного волокна Pв",
          w.Force(r.FiberFixingStrength, resultUnits.FiberFixingForce()));
}

void TFTestResult::FillResultRows30(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const TensionResult& r = testResult.Tension;
    w.Row("Прочность при разрыве образца (максимальная нагрузка)", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Force));
    w.Row("Прочность при разрыве ширины прокладки", w.LinearForce(r.ForcePerWidthAtMax, u.LinearForce));
}

void TFTestResult::FillResultRows31(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const BeltElongationTestUnits& u = resultUnits.BeltElongationUnits();
    const Force10PctResult& r = testResult.Force10Pct;
    w.Row("Нагрузка для определения удлинения", w.Force(r.ForcePoint, u.Force));
    // The elongation is the strain of the same point whose force is shown above, under the same
    // Valid flag.
    w.Row("Удлинение", w.Strain(r.ForcePoint.Valid, r.ForcePoint.Point, u.Length));
    w.Row("Относительное удлинение", w.Percent(r.ElongAtForce, u.Percent));
}

void TFTestResult::FillResultRows32(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const DelaminationTestUnits& u = resultUnits.DelaminationUnits(32);
    const DelaminationGostR53226Result& r = testResult.DelaminationGostR53226;
    w.Row("Средняя сила расслоения", w.Force(r.MeanForce, u.Force));
    w.Row("Прочность связи при расслоении", w.LinearForce(r.MeanForcePerWidth, u.LinearForce));
}
