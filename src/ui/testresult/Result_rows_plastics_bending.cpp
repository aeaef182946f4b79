/*
 * Writes the result rows for plastics static bending. Two local lambdas hold the repeated
 * patterns. One writes a stress and its variant with the horizontal component of the bending
 * moment under one validity flag. The other writes either the force or the deflection of an
 * optional point. Rows cover the set deflection, failure before it and the maximum before and
 * after it, then the modulus block for the test scheme used.
 */
#include "foundation/Const.h"
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of plastics static bending (id 2) around the set deflection of 1.5 thicknesses, in
// fixed formats; deflections are the strain channel and need no strain gate here.

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows2(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const PlasticBendingResult& r = testResult.PlasticBending;
    const PlasticBendingSpecimenStrParams& s = specimenParams.PlasticBendingParams;
    const char* const withHorizontal = "Изгибающее напряжение с учетом горизонтальной составляющей изгибающего момента";
    // Both rows share pair.Valid, so a stress and its horizontal-component variant are shown or
    // hidden together.
    auto stresses = [&](const std::string& caption, const PlasticBendingResult::StressPair& pair) {
        rows.Value(caption, As::MPa, pair.Valid, pair.Stress);
        rows.Value(withHorizontal, As::MPa, pair.Valid, pair.StressH);
    };
    auto point = [&](const std::string& caption, const OptionalPoint& p, As as) {
        // Any As other than WindowForce reads the strain, so the same point gives both its force
        // row and its deflection row.
        rows.Value(caption, as, p.Valid, as == As::WindowForce ? p.Point.Force : p.Point.Strain);
    };

    rows.Value("Заданная величина прогиба = 1,5 толщины образца", As::WindowStrain, r.SetDeflection);
    // The area row is passed As::ValueArea as its format.
    rows.AreaRow("Начальная площадь поперечного сечения образца", s, As::ValueArea);
    rows.Blank();
    stresses("Изгибающее напряжение при разрушении до достижения заданной величины прогиба", r.BreakStressBeforeSet);
    rows.Value("Прогиб при разрушении до достижения заданной величины прогиба", As::WindowStrain,
               r.BreakDeflectionBeforeSet);
    rows.Blank();
    stresses("Изгибающее напряжение при заданном значении прогиба", r.SetDeflectionStress);
    rows.Blank();
    // Long captions are split over two rows: the first row carries an empty value, and the
    // indented row below carries the values.
    rows.Row("Изгибающее напряжение при максимальной нагрузке, если до достижения", "");
    stresses("    заданной величины прогиба нагрузка проходит через максимум", r.MaxStressBeforeSet);
    rows.Blank();
    rows.Row("Изгибающее напряжение при максимальной нагрузке, когда прогиб превышает", "");
    stresses("    заданное значение прогиба", r.MaxStressAfterSet);
    rows.Value("Прогиб при максимальной нагрузке, когда прогиб превышает заданное значение прогиба", As::WindowStrain,
               r.MaxDeflectionAfterSet);
    rows.Blank();
    point("Максимальная нагрузка до заданной величины прогиба", r.MaxBeforeSetPoint, As::WindowForce);
    point("Прогиб при максимальной нагрузке до заданной величины прогиба", r.MaxBeforeSetPoint, As::WindowStrain);
    point("Нагрузка при заданной величине прогиба", r.SetDeflectionPoint, As::WindowForce);
    point("Максимальная нагрузка после заданной величины прогиба", r.MaxAfterSetPoint, As::WindowForce);
    point("Прогиб при максимальной нагрузке после заданной величины прогиба", r.MaxAfterSetPoint, As::WindowStrain);
    rows.Blank();
    // For a scheme other than 0 or 1, only this name row appears, with no modulus row under it.
    rows.Row("Схема испытания для определения модуля упругости при изгибе", TestSchemeName(s.TestScheme));
    // Only the modulus of the scheme the test was made with.
    if (s.TestScheme == 0)
        rows.Value("Модуль упругости при изгибе", As::MPa, r.Modulus3Point);
    else if (s.TestScheme == 1)
        rows.Value("Модуль упругости при изгибе", As::MPa, r.Modulus4Point);
    rows.Blank();
    // Each of the two modulus points gives a force row and a deflection row.
    point("Нагрузка в 1-й точке для расчета модуля упругости", r.ModulusPoint1, As::WindowForce);
    point("Прогиб образца в 1-й точке для расчета модуля упругости", r.ModulusPoint1, As::WindowStrain);
    point("Нагрузка во 2-й точке для расчета модуля упругости", r.ModulusPoint2, As::WindowForce);
    point("Прогиб образца во 2-й точке для расчета модуля упругости", r.ModulusPoint2, As::WindowStrain);
}
