/*
 * Fills the caption and value columns of the result table for shock-absorber compression and load
 * holding (47, 48) and adhesive shear and pull-off (53, 54), one method per test type. Each method
 * wraps the form and both columns in a ResultRowWriter and appends rows in the order they appear.
 * The rows read one member of testResult and, for the adhesive types, one member of
 * specimenParams. Blank separates the sizes from the forces.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of shock-absorber compression and load holding by GOST 17053.1 (ids 47, 48), which
// show the load set for the procedure, and of adhesive joints in shear by GOST 14759 and pull-off
// by GOST 14760 (ids 53, 54), which show the joint's sizes as typed.

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows47(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const ComprGost17053_1Result& r = testResult.ComprGost17053_1;
    // The force comes from the test parameters the procedure was started with, not from a measured
    // point, so it is the same for every specimen of the run.
    rows.Value("Максимальная рабочая нагрузка при сжатии Pmax", As::Force, r.TestParams.MaxForce.Valid,
               r.TestParams.MaxForce.Value);
    rows.Blank();
    // The long caption is split over two rows: this row carries its first half with an empty
    // value, and the next row carries the rest and the deformation.
    rows.Row("Деформация амортизаторов при статическом сжатии под", "");
    rows.Value("воздействием максимальной рабочей нагрузки Δl", As::Length, r.Deformation);
}

void TFTestResult::FillResultRows48(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const CreepComprGost17053_1Result& r = testResult.CreepComprGost17053_1;
    rows.Value("Предельная нагрузка амортизаторов при сжатии Pmax", As::Force, r.TestParams.MaxForce.Valid,
               r.TestParams.MaxForce.Value);
    rows.Blank();
}

void TFTestResult::FillResultRows53(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const AdhesiveShearResult& r = testResult.AdhesiveShear;
    const AdhesiveShearSpecimenStrParams& s = specimenParams.AdhesiveShearParams;
    // The sizes are shown as the operator typed them in the specimen parameters, not recomputed
    // from the result.
    rows.SpecimenText("Ширина нахлестки", s.OverlapWidth);
    rows.SpecimenText("Длина нахлестки", s.OverlapLen);
    rows.SpecimenText("Толщина образца", s.Thickness);
    // AreaRow is given the whole parameter set rather than a number, so the area row follows the
    // same specimen data as the size rows above it.
    rows.AreaRow("Площадь склеивания", s);
    rows.Blank();
    // The validity flag of the maximum-force point travels with its force, so an unset point is
    // left to the writer to handle instead of showing a stale force.
    rows.Value("Разрушающая нагрузка при сдвиге P", As::Force, r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force);
    rows.Value("Разрушающее напряжение при сдвиге τ", As::Strength, r.Strength);
}

void TFTestResult::FillResultRows54(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const AdhesiveTensionResult& r = testResult.AdhesiveTension;
    const AdhesiveTensionSpecimenStrParams& s = specimenParams.AdhesiveTensionParams;
    rows.SpecimenText("Диаметр образца", s.Diameter);
    rows.SpecimenText("Толщина клеевого шва", s.Thickness);
    rows.AreaRow("Площадь склеивания", s);
    rows.Blank();
    rows.Value("Разрушающая (максимальная) нагрузка при отрыве P", As::Force, r.MaxForcePoint.Valid,
               r.MaxForcePoint.Point.Force);
    rows.Value("Предел прочности при отрыве σотр", As::Strength, r.Strength);
}
