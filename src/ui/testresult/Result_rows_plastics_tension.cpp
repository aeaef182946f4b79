/*
 * Writes the plastics tension and creep tension result tables as caption and value rows, with one
 * ResultRowWriter per call over the two columns. Each table opens with the area row, then a
 * maximum-load block and a break block. The break values come from the form-wide BreakPoint and
 * BreakPointSet rather than from the test's own result. Strain rows do not use a point's validity
 * directly: their flag comes from StrainShown, which is given both the flag and the point.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of plastics tension (id 0) and creep tension (id 10): descriptor formats, whose
// units stay Н, МПа and мм whatever the operator chose.

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows0(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticTensionResult& r = testResult.PlasticTension;
    const TestPoint_2& max = r.MaxForcePoint.Point;
    const TestPoint_2& brk = testResult.BreakPoint;
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticTensionParams,
                 As::GeneralArea);
    rows.Blank();
    rows.Value("Максимальная нагрузка при растяжении Pmax", As::Force, r.MaxForcePoint.Valid, max.Force);
    rows.Value("Прочность при растяжении (при максимальной нагрузке) σmax", As::Strength, r.StrengthAtMax);
    // StrainShown receives the whole point as well as its flag. Whether the strain is shown can
    // therefore depend on the point, not only on the Valid flag that the force row above uses.
    rows.Value("Удлинение (деформация) при максимальной нагрузке ΔlPmax", As::Length,
               rows.StrainShown(r.MaxForcePoint.Valid, max), max.Strain);
    rows.Value("Относительное удлинение при максимальной нагрузке εPmax", As::Percent, r.ElongAtMax);
    rows.Blank();
    rows.Value("Нагрузка, при которой образец разрушился Pр", As::Force, testResult.BreakPointSet, brk.Force);
    rows.Value("Прочность при разрыве σр", As::Strength, r.StrengthAtBreak);
    rows.Value("Удлинение (деформация) при разрыве Δlр", As::Length, rows.StrainShown(testResult.BreakPointSet, brk),
               brk.Strain);
    rows.Value("Относительное удлинение при разрыве εр", As::Percent, r.ElongAtBreak);
    rows.Blank();
    rows.Value("Модуль упругости при растяжении E", As::Modulus, r.Modulus);
    // The modulus points are shown as recorded, in newtons and millimetres.
    rows.Value("Нагрузка в 1-й точке для расчета модуля упругости", As::WindowForce, r.ModulusPoint1.Valid,
               r.ModulusPoint1.Point.Force);
    // Each modulus point gates its force row and its strain row with the same Valid flag, so the
    // two rows of a point share one validity.
    rows.Value("Удлинение в 1-й точке для расчета модуля упругости", As::WindowStrain, r.ModulusPoint1.Valid,
               r.ModulusPoint1.Point.Strain);
    rows.Value("Нагрузка во 2-й точке для расчета модуля упругости", As::WindowForce, r.ModulusPoint2.Valid,
               r.ModulusPoint2.Point.Force);
    rows.Value("Удлинение во 2-й точке для расчета модуля упругости", As::WindowStrain, r.ModulusPoint2.Valid,
               r.ModulusPoint2.Point.Strain);
}

// Creep tension keeps its maximum point and its validity flag directly in CreepTensionResult. It
// adds a crosshead position row after each strain row.
void TFTestResult::FillResultRows10(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const CreepTensionResult& r = testResult.CreepTension;
    const TestPoint_2& brk = testResult.BreakPoint;
    // Cached because the break force, strain and position rows all gate on this one flag.
    const bool brkOk = testResult.BreakPointSet;
    rows.AreaRow("Начальная площадь поперечного сечения образца", specimenParams.PlasticTensionParams, As::GeneralArea);
    rows.Blank();
    rows.Value("Максимальная нагрузка", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Удлинение (деформация) при максимальной нагрузке", As::Length,
               rows.StrainShown(r.MaxPointValid, r.MaxPoint), r.MaxPoint.Strain);
    // The position row uses the plain flag, not StrainShown, so its validity follows the force row
    // rather than the strain row.
    rows.Value("Перемещение подвижной траверсы при максимальной нагрузке", As::Length, r.MaxPointValid,
               r.MaxPoint.Position);
    rows.Value("Прочность при максимальной нагрузке", As::Strength, r.MaxStress);
    rows.Value("Относительное удлинение при максимальной нагрузке", As::Percent, r.MaxRelStrain);
    rows.Blank();
    rows.Value("Нагрузка при разрушении", As::Force, brkOk, brk.Force);
    rows.Value("Удлинение (деформация) при разрушении", As::Length, rows.StrainShown(brkOk, brk), brk.Strain);
    rows.Value("Перемещение подвижной траверсы при разрушении", As::Length, brkOk, brk.Position);
    rows.Value("Прочность при разрушении", As::Strength, r.BreakStress);
    rows.Value("Относительное удлинение при разрушении", As::Percent, r.BreakRelStrain);
}
