/*
 * Writes the caption and value rows of two plastics compression result tables into a pair of
 * columns, with one ResultRowWriter per call. Both tables open with the same area, maximum-load
 * and break blocks from MaxAndBreakRows and share the set-deformation block. Id 46 adds yield and
 * offset-yield blocks and ends with a plain modulus row. Id 50 ends with a modulus row that also
 * carries a method setting. Rows appear in call order, so moving a call moves that row in the
 * table.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of plastics compression by GOST 4651 (ids 46 and 50) in the descriptor's formats,
// whose units stay Н and МПа. Id 50 leaves out the yield and proof-stress blocks and names how
// its modulus was found.

using As = ResultRowWriter::As;

namespace {

// Fills the area row, then the maximum and break blocks, each followed by a blank separator row.
void MaxAndBreakRows(const TFTestResult& form, ResultRowWriter& rows)
{
    const PlasticComprGost4651Result& r = form.testResult.PlasticComprGost4651;
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", form.specimenParams.PlasticCompressionParams);
    rows.Blank();
    rows.Value("Максимальная нагрузка при сжатии Pmax", As::Force, r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force);
    rows.Value("Максимальное напряжение при сжатии σmax", As::Strength, r.StrengthAtMax);
    rows.Value("Уменьшение высоты (деформация) при максимальной нагрузке Δhм", As::Length, r.DeformAtMax);
    rows.Value("Относительная деформация сжатия при максимальной нагрузке εм", As::Percent, r.RelDeformAtMax);
    rows.Blank();
    // The maximum load takes its flag from the compression result's own point. The break load
    // reads the form-wide BreakPointSet and BreakPoint instead.
    rows.Value("Нагрузка при разрушении Pр", As::Force, form.testResult.BreakPointSet,
               form.testResult.BreakPoint.Force);
    rows.Value("Разрушающее напряжение при сжатии σр", As::Strength, r.StrengthAtBreak);
    rows.Value("Уменьшение высоты (деформация) при разрушении Δhр", As::Length, r.DeformAtBreak);
    rows.Value("Относительная деформация сжатия при разрушении εр", As::Percent, r.RelDeformAtBreak);
    rows.Blank();
}

// The set deformation is a setting: shown whenever it is valid, reached or not.
void SetDeformationRows(const PlasticComprGost4651Result& r, ResultRowWriter& rows)
{
    const FloatParam& ed = r.CalcStrParams.Ed;
    rows.Value("Заданная относительная деформация εд", As::FinePercent, ed.Valid, ed.Value);
    rows.Value("Нагрузка при заданной относительной деформации Pд", As::Force, r.SpecifiedDeformPoint.Valid,
               r.SpecifiedDeformPoint.Point.Force);
    rows.Value("Напряжение сжатия при заданной относительной деформации σд", As::Strength, r.StressAtSpecifiedDeform);
    rows.Blank();
}

}  // namespace

void TFTestResult::FillResultRows46(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticComprGost4651Result& r = testResult.PlasticComprGost4651;
    MaxAndBreakRows(*this, rows);
    rows.Value("Нагрузка при пределе текучести Pт", As::Force, r.YieldPoint.Valid, r.YieldPoint.Point.Force);
    rows.Value("Предел текучести при сжатии σт", As::Strength, r.YieldStrength);
    rows.Value("Уменьшение высоты (деформация) при пределе текучести Δhт", As::Length, r.DeformAtYield);
    rows.Value("Относительная деформация сжатия при пределе текучести εт", As::Percent, r.RelDeformAtYield);
    rows.Blank();
    const FloatParam& offset = r.CalcStrParams.YieldPlasticOffset;
    // Built once from the offset setting and its validity, then appended to both captions, so the
    // load row and the stress row always name the same offset.
    const std::string offsetText = rows.OffsetText(offset.Valid, offset.Value);
    rows.Value("Нагрузка при условном пределе текучести P" + offsetText, As::Force, r.OffsetYieldPoint.Valid,
               r.OffsetYieldPoint.Point.Force);
    rows.Value("Условный предел текучести σ" + offsetText, As::Strength, r.OffsetYieldStrength);
    rows.Blank();
    SetDeformationRows(r, rows);
    rows.Value("Модуль упругости E", As::Modulus, r.Modulus);
}

// Has the same leading blocks as id 46, but goes straight from the break block to the
// set-deformation block.
void TFTestResult::FillResultRows50(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticComprGost4651Result& r = testResult.PlasticComprGost4651;
    MaxAndBreakRows(*this, rows);
    SetDeformationRows(r, rows);
    // Unlike id 46, passes the ModuleGost9550 setting along with the modulus value to
    // MethodModulus rather than writing a plain Value row.
    rows.MethodModulus(r.Modulus, r.CalcStrParams.ModuleGost9550);
}
