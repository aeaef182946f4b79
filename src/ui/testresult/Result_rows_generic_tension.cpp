/*
 * Each method builds its own writer and reads one result record: PlasticTension for types 21 and
 * 33, Tension for 22, 28 and 39. Rows marked Force, Strength, Length or Percent follow the shown
 * type's descriptor. WindowForce, GeneralArea and ValueArea rows keep their fixed formats.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of the tension types that show a few values of a general tension calculation
// (ids 21, 22, 28, 39) and of metals compression by GOST 25.503 (id 33).

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows21(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticTensionResult& r = testResult.PlasticTension;
    rows.AreaRow("Начальная площадь поперечного сечения образца", specimenParams.PlasticTensionParams, As::ValueArea);
    rows.Blank();
    rows.Value("Максимальное усилие при растяжении", As::Force, r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force);
    rows.Value("Временное сопротивление", As::Strength, r.StrengthAtMax);
    // The record's ElongAtMax is shown under a relative-elongation caption with the percent entry.
    rows.Value("Относительное равномерное удлинение (при макс. усилии)", As::Percent, r.ElongAtMax);
    rows.Value("Относительное удлинение после разрыва", As::Percent, r.ElongAtBreak);
}

void TFTestResult::FillResultRows22(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    // Type 22 shows just this one row, in the window's newtons.
    rows.Value("Разрывная (максимальная) нагрузка", As::WindowForce, r.MaxPointValid, r.MaxPoint.Force);
}

void TFTestResult::FillResultRows28(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    const TestPoint_2& brk = testResult.BreakPoint;
    rows.Value("Разрывная нагрузка Pр", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    // The break elongation is read from the break point's strain channel. StrainShown requires the
    // break point to be set, strain to have been measured and, with the strain-stop check, the
    // point not to lie after the strain-stop point.
    rows.Value("Удлинение при разрыве Δlр", As::Length, rows.StrainShown(testResult.BreakPointSet, brk), brk.Strain);
    rows.Value("Удлинение при разрыве εр", As::Percent, r.RelElongAtBreak);
}

// Compression captions over the values of the plastics tension calculation.
void TFTestResult::FillResultRows33(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticTensionResult& r = testResult.PlasticTension;
    long double area = 0;
    // The area comes from the compression block, although the values below come from the plastics
    // tension record.
    const bool areaOk = specimenParams.PlasticCompressionParams.GetArea(area);
    rows.Value("Начальная площадь поперечного сечения образца", As::GeneralArea, areaOk,
               static_cast<float>(area));
    rows.Blank();
    rows.Value("Максимальная нагрузка при сжатии", As::Force, r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force);
    rows.Value("Предел прочности при сжатии", As::Strength, r.StrengthAtMax);
    rows.Value("Относительная деформация сжатия при максимальной нагрузке", As::Percent, r.ElongAtMax);
}

void TFTestResult::FillResultRows39(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    // The default As::Area uses the descriptor's area entry, unlike the ValueArea of type 21.
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticTensionParams);
    rows.Blank();
    rows.Value("Максимальная нагрузка при растяжении Pmax", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Предел прочности при растяжении σmax", As::Strength, r.StressAtMax);
    // Length converts ElongAtMax from millimetres into the descriptor's length unit.
    rows.Value("Удлинение при максимальной нагрузке Δlм", As::Length, r.ElongAtMax);
    rows.Value("Относительное удлинение при максимальной нагрузке εм", As::Percent, r.RelElongAtMax);
    rows.Blank();
    // The break force comes from the test result's break point and is gated by BreakPointSet, not
    // by a flag in the Tension record.
    rows.Value("Нагрузка при разрыве Pр", As::Force, testResult.BreakPointSet, testResult.BreakPoint.Force);
    rows.Value("Прочность при разрыве σр", As::Strength, r.StressAtBreak);
    rows.Value("Удлинение при разрыве Δlр", As::Length, r.ElongAtBreak);
    rows.Value("Относительное удлинение при разрыве εр", As::Percent, r.RelElongAtBreak);
}
