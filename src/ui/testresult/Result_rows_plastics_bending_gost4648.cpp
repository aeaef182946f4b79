/*
 * Writes the result rows for plastics bending by GOST 4648 and for the plastics method test. Both
 * methods show the typed specimen geometry, then the maximum-force and break blocks, where each
 * deflection row is gated by StrainShown on its point. Id 51 adds the set-deflection and
 * set-strain blocks and a modulus written through MethodModulus. Id 52 adds the load distance c
 * and a plain modulus row. Break values come from the form-wide break point and its BreakPointSet
 * flag; the others come from each test's own result record.
 */
#include "foundation/Const.h"
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of plastics bending by GOST 4648 (id 51) and of the plastics method test (id 52): the
// loading geometry as typed, then the results. Deflections read from a point need strain
// measured and the point before the strain stop.

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows51(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticBendingGost4648Result& r = testResult.PlasticBendingGost4648;
    const PlasticBendingSpecimenStrParams& s = specimenParams.PlasticBendingParams;
    const TestPoint_2& max = r.MaxForcePoint.Point;
    const TestPoint_2& brk = testResult.BreakPoint;
    const bool brkOk = testResult.BreakPointSet;
    const int id = startConfig.TestTypeId;
    // The scheme name is shown only when IsTestSchemeValid accepts it for this test type;
    // otherwise the value is "-".
    rows.Row("Схема испытания", IsTestSchemeValid(id, s.TestScheme) ? TestSchemeName(s.TestScheme) : "-");
    // SpecimenText shows the width as it was typed in the specimen parameters.
    rows.SpecimenText("Ширина b", s.Width);
    rows.SpecimenText("Толщина h", s.Thickness);
    rows.SpecimenText("Расстояние между опорами Lv", s.Distance);
    rows.Blank();
    rows.Value("Максимальная нагрузка при изгибе Pmax", As::Force, r.MaxForcePoint.Valid, max.Force);
    rows.Value("Напряжение при максимальной нагрузке σmax", As::Strength, r.StressAtMax);
    rows.Value("Напряжение при максимальной нагрузке с учетом горизонтальной составляющей σmax", As::Strength,
               r.StressAtMaxH);
    // The deflection at maximum goes through the StrainShown gate on the point and its Valid flag,
    // whereas the force row above uses only Valid.
    rows.Value("Прогиб при максимальной нагрузке zм", As::Length, rows.StrainShown(r.MaxForcePoint.Valid, max),
               max.Strain);
    rows.Value("Отн. деформация крайних волокон при максимальной нагрузке εм", As::Percent, r.StrainAtMax);
    rows.Blank();
    rows.Value("Нагрузка при разрушении Pр", As::Force, brkOk, brk.Force);
    rows.Value("Напряжение при разрушении σр", As::Strength, r.StressAtBreak);
    rows.Value("Напряжение при разрушении с учетом горизонтальной составляющей σр", As::Strength, r.StressAtBreakH);
    // The break deflection uses the same gate, applied to the form's break point.
    rows.Value("Прогиб при разрушении zр", As::Length, rows.StrainShown(brkOk, brk), brk.Strain);
    rows.Value("Отн. деформация крайних волокон при разрушении εр", As::Percent, r.StrainAtBreak);
    rows.Blank();
    // Only the caption depends on zdGost4648; the value written is the same in both cases.
    rows.Value(r.Params.zdGost4648 ? "Заданная величина прогиба zп (по ГОСТ 4648 = 1,5 толщины образца)"
                                   : "Заданная величина прогиба zп",
               As::Length, r.SetDeflection);
    rows.Value("Отн. деформация крайних волокон при заданном прогибе εп", As::Percent, r.StrainAtSetDeflection);
    rows.Value("Нагрузка при заданном прогибе Pп", As::Force, r.SetDeflectionPoint.Valid,
               r.SetDeflectionPoint.Point.Force);
    rows.Value("Напряжение при заданном прогибе σп", As::Strength, r.StressAtSetDeflection);
    rows.Value("Напряжение при заданном прогибе с учетом горизонтальной составляющей σп", As::Strength,
               r.StressAtSetDeflectionH);
    rows.Blank();
    // The set-strain block mirrors the set-deflection block: it gives the set strain, then the
    // deflection, force and stresses found at it in the record.
    rows.Value("Заданная относительная деформация крайних волокон εд", As::Percent, r.SetStrain);
    rows.Value("Прогиб при заданной отн. деформации крайних волокон zд", As::Length, r.DeflectionAtSetStrain);
    rows.Value("Нагрузка при заданной отн. деформации крайних волокон Pд", As::Force, r.SetStrainPoint.Valid,
               r.SetStrainPoint.Point.Force);
    rows.Value("Напряжение при заданной отн. деформации крайних волокон σд", As::Strength, r.StressAtSetStrain);
    rows.Value("Напряжение при заданной отн. деформации крайних волокон с учетом горизонтальной составляющей σд",
               As::Strength, r.StressAtSetStrainH);
    rows.Blank();
    // MethodModulus receives the ModuleGost9550 flag of the calculation parameters along with the
    // modulus.
    rows.MethodModulus(r.Modulus, r.Params.ModuleGost9550);
}

// Unlike 51, this shows no test scheme, no horizontal-component stresses and no set-value blocks.
void TFTestResult::FillResultRows52(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticMethod24prResult& r = testResult.PlasticMethod24pr;
    const PlasticMethod24prSpecimenStrParams& s = specimenParams.PlasticMethod24prParams;
    const TestPoint_2& max = r.MaxForcePoint.Point;
    const TestPoint_2& brk = testResult.BreakPoint;
    const bool brkOk = testResult.BreakPointSet;
    rows.SpecimenText("Ширина b", s.Width);
    rows.SpecimenText("Толщина h", s.Thickness);
    rows.SpecimenText("Расстояние между опорами Lv", s.Distance);
    // The distance from the support to the loading point is typed for this test only.
    rows.SpecimenText("Расстояние от опоры до точки приложения нагрузки c", s.ForceDist);
    rows.Blank();
    rows.Value("Максимальное усилие Pmax", As::Force, r.MaxForcePoint.Valid, max.Force);
    rows.Value("Прочность при максимальном усилии σmax", As::Strength, r.StrengthAtMax);
    rows.Value("Деформация при максимальном усилии lм", As::Length, rows.StrainShown(r.MaxForcePoint.Valid, max),
               max.Strain);
    rows.Blank();
    rows.Value("Усилие при разрушении Pр", As::Force, brkOk, brk.Force);
    rows.Value("Прочность при разрушении σр", As::Strength, r.StrengthAtBreak);
    rows.Value("Деформация при разрушении lр", As::Length, rows.StrainShown(brkOk, brk), brk.Strain);
    rows.Blank();
    // The modulus here is a plain Value row rather than MethodModulus.
    rows.Value("Модуль упругости E", As::Modulus, r.Modulus);
}
