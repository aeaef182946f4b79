/*
 * Every method builds one writer and opens with the shared area row and blank from AreaRows, then
 * adds the force, deformation and stress rows of its own result record. Types 11 and 15 both read
 * the Compression record and differ only in captions and in which rows they show. A deformation at
 * the maximum point needs both the point's flag and StrainMeasured; the crosshead travel and the
 * modulus points need only their point's flag.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of the compression tests of ids 1, 11, 12, 14 and 15: fixed formats, so a chosen
// force or stress unit does not change them. Deformations need strain measured; none of these
// rows looks at the strain-stop point.

using As = ResultRowWriter::As;

namespace {

// The area always comes from the compression block, whatever result record follows. If GetArea
// fails, the row shows "-".
void AreaRows(const TFTestResult& form, ResultRowWriter& rows)
{
    rows.AreaRow("Начальная площадь поперечного сечения образца", form.specimenParams.PlasticCompressionParams,
                 As::ValueArea);
    rows.Blank();
}

}  // namespace

void TFTestResult::FillResultRows1(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticCompressionResult& r = testResult.PlasticCompression;
    // The flag is read once because it gates the force, deformation and travel rows of the same
    // point.
    const bool maxOk = r.MaxForcePoint.Valid;
    const TestPoint_2& max = r.MaxForcePoint.Point;
    AreaRows(*this, rows);
    rows.Value("Максимальная нагрузка при сжатии", As::WindowForce, maxOk, max.Force);
    // Without a measured strain channel this row reads "-" even when the maximum point exists.
    rows.Value("Деформация при максимальной нагрузке", As::WindowStrain, maxOk && rows.StrainMeasured(), max.Strain);
    // The crosshead travel is taken from the point's Position, so it depends only on the point's
    // flag.
    rows.Value("Перемещение подвижной траверсы при максимальной нагрузке", As::WindowDisplacement, maxOk,
               max.Position);
    rows.Value("Разрушающее напряжение при сжатии (при максимальной нагрузке)", As::MPa, r.StrengthAtMax);
    rows.Value("Относительная деформация сжатия при разрушении (при максимальной нагрузке)", As::FixedPercent,
               r.RelDeformAtMax);
    rows.Blank();
    rows.Value("Модуль упругости при сжатии", As::MPa, r.Modulus);
    // These four rows show the two points the modulus was taken between. Each height change is
    // read from the point's Strain but gated only by that point's own flag.
    rows.Value("Нагрузка в 1-й точке для расчета модуля упругости", As::WindowForce, r.ModulusPoint1.Valid,
               r.ModulusPoint1.Point.Force);
    rows.Value("Изменение высоты в 1-й точке для расчета модуля упругости", As::WindowStrain, r.ModulusPoint1.Valid,
               r.ModulusPoint1.Point.Strain);
    rows.Value("Нагрузка во 2-й точке для расчета модуля упругости", As::WindowForce, r.ModulusPoint2.Valid,
               r.ModulusPoint2.Point.Force);
    rows.Value("Изменение высоты во 2-й точке для расчета модуля упругости", As::WindowStrain, r.ModulusPoint2.Valid,
               r.ModulusPoint2.Point.Strain);
}

void TFTestResult::FillResultRows11(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const CompressionResult& r = testResult.Compression;
    AreaRows(*this, rows);
    rows.Value("Максимальная нагрузка при сжатии", As::WindowForce, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Деформация при максимальной нагрузке", As::WindowStrain, r.MaxPointValid && rows.StrainMeasured(),
               r.MaxPoint.Strain);
    rows.Value("Перемещение подвижной траверсы при максимальной нагрузке", As::WindowDisplacement, r.MaxPointValid,
               r.MaxPoint.Position);
    rows.Value("Прочность при сжатии (при максимальной нагрузке)", As::MPa, r.Strength);
    rows.Value("Относительная деформация сжатия при максимальной нагрузке", As::FixedPercent, r.RelDeformation);
}

void TFTestResult::FillResultRows12(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticComprGost23206Result& r = testResult.PlasticComprGost23206;
    const bool maxOk = r.MaxForcePoint.Valid;
    AreaRows(*this, rows);
    rows.Value("Максимальная нагрузка, соответствующая разрушению образца", As::WindowForce, maxOk,
               r.MaxForcePoint.Point.Force);
    rows.Value("Разрушающее напряжение при сжатии", As::MPa, r.StrengthAtMax);
    // The deformation row follows the stress row here, unlike in types 1 and 11.
    rows.Value("Деформация сжатия при разрушении", As::WindowStrain, maxOk && rows.StrainMeasured(),
               r.MaxForcePoint.Point.Strain);
    rows.Value("Относительная деформация сжатия при разрушении", As::FixedPercent, r.RelDeformAtMax);
    rows.Blank();
    // The 10% point has its own flag, independent of the maximum-force point.
    rows.Value("Нагрузка при 10% деформации сжатия", As::WindowForce, r.Point10.Valid, r.Point10.Point.Force);
    rows.Value("Напряжение сжатия при 10% деформации", As::MPa, r.StressAt10);
}

void TFTestResult::FillResultRows14(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const Compression10Result& r = testResult.Compression10;
    AreaRows(*this, rows);
    // The Compression10 record marks its point with PointFound rather than an OptionalPoint.
    rows.Value("Усилие при 10% линейной деформации", As::WindowForce, r.PointFound, r.Point10.Force);
    rows.Value("Прочность на сжатие при 10% линейной деформации", As::MPa, r.Strength10);
}

void TFTestResult::FillResultRows15(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const CompressionResult& r = testResult.Compression;
    AreaRows(*this, rows);
    rows.Value("Разрушающее (максимальное) усилие", As::WindowForce, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Предел прочности при сжатии", As::MPa, r.Strength);
    rows.Value("Относительная деформация сжатия при максимальном усилии", As::FixedPercent, r.RelDeformation);
}
