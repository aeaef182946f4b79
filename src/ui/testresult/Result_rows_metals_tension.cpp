/*
 * Writes the result rows for metals tension, wire and thin-sheet tension, all read from the one
 * tension record of the form. Small helpers emit the blocks the three fill methods share: areas,
 * the strength block with its yield and proof stresses, uniform elongation and the break block.
 * Captions used by more than one method sit in shared constants. Each fill method calls these
 * helpers in its own order with blank separator rows, so the three tables differ only in which
 * blocks and extra rows they include. Values go through ResultRowWriter::Value, either with an
 * explicit validity flag and number or with a single result value.
 */
#include "ui/testresult/Result_row_writer.h"
#include "ui/testresult/Test_result_form.h"

// The rows of metals tension by GOST 1497 (id 40), wire by GOST 10446 (id 42) and thin sheets by
// GOST 11701 (id 43), all from the tension record in the descriptor's formats. The values derived
// from strain come ready from the record, so no row is gated here.

using As = ResultRowWriter::As;

namespace {

// The initial area is computed by the writer from the plastic-tension specimen parameters, not
// read from a result.
void AreaRow(const TFTestResult& form, ResultRowWriter& rows)
{
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", form.specimenParams.PlasticTensionParams);
}

// The area after break comes from the end-specimen parameters stored in the tension record; thin
// sheets (43) leave this row out.
void AreaAfterBreakRow(const TFTestResult& form, ResultRowWriter& rows)
{
    rows.AreaRow("Площадь поперечного сечения образца после разрыва Fк", form.testResult.Tension.EndSpecimenParams);
}

// Maximum, upper, lower and proof-stress blocks, each followed by a separator.
void StrengthRows(const TFTestResult& form, ResultRowWriter& rows, const char* strengthCaption)
{
    // strengthCaption lets each test name the ultimate strength its own way, while the force row
    // stays the same.
    const TensionResult& r = form.testResult.Tension;
    rows.Value("Максимальное усилие Pmax", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value(strengthCaption, As::Strength, r.StressAtMax);
    rows.Blank();
    rows.Value("Усилие при верхнем пределе текучести Pтв", As::Force, r.UpperYieldPoint.Valid,
               r.UpperYieldPoint.Point.Force);
    rows.Value("Верхний предел текучести σтв", As::Strength, r.UpperYieldStress);
    rows.Blank();
    rows.Value("Усилие при нижнем/физическом пределе текучести Pт", As::Force, r.LowerYieldPoint.Valid,
               r.LowerYieldPoint.Point.Force);
    rows.Value("Нижний/физический предел текучести σт", As::Strength, r.LowerYieldStress);
    rows.Blank();
    // offset starts at zero so it has a defined value when the lookup for this test type fails;
    // the success flag goes to OffsetText along with it.
    float offset = 0;
    const bool offsetOk = r.GetYieldPlasticOffset(form.startConfig.TestTypeId, offset);
    // One offset text is appended to both the force caption and the stress caption, so the pair
    // names the same proof offset.
    const std::string offsetText = rows.OffsetText(offsetOk, offset);
    rows.Value("Усилие при условном пределе текучести P" + offsetText, As::Force, r.ProofPoint.Valid,
               r.ProofPoint.Point.Force);
    rows.Value("Условный предел текучести σ" + offsetText, As::Strength, r.ProofStress);
    rows.Blank();
}

void UniformElongationRows(const TensionResult& r, ResultRowWriter& rows)
{
    rows.Value("Равномерное удлинение Δlр", As::Length, r.ElongAtMax);
    rows.Value("Относительное равномерное удлинение δр", As::Percent, r.RelElongAtMax);
}

void BreakRows(const TFTestResult& form, ResultRowWriter& rows)
{
    const TensionResult& r = form.testResult.Tension;
    // The break force is gated by the form-wide BreakPointSet flag and read from the form's
    // BreakPoint, not from the tension record.
    rows.Value("Усилие в точке разрыва Pразр", As::Force, form.testResult.BreakPointSet,
               form.testResult.BreakPoint.Force);
    rows.Value("Прочность в точке разрыва σразр", As::Strength, r.StressAtBreak);
    rows.Value("Удлинение в точке разрыва Δlразр (определяется по диаграмме)", As::Length, r.ElongAtBreak);
    rows.Value("Относительное удлинение в точке разрыва δразр (определяется по диаграмме)", As::Percent,
               r.RelElongAtBreak);
}

// These captions are shared so the three tests show identical text for these rows.
const char* const kElongAfterFracture = "Относительное удлинение после разрыва δ";
const char* const kAreaReduction = "Относительное сужение после разрыва ψ";
const char* const kModulus = "Модуль упругости E";

}  // namespace

void TFTestResult::FillResultRows40(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    AreaRow(*this, rows);
    AreaAfterBreakRow(*this, rows);
    rows.Blank();
    StrengthRows(*this, rows, "Временное сопротивление (предел прочности) σв");
    UniformElongationRows(r, rows);
    rows.Blank();
    rows.Value(kElongAfterFracture, As::Percent, r.ElongAfterFracture);
    // Area reduction is written with As::FinePercent, while the elongation after fracture above
    // uses As::Percent.
    rows.Value(kAreaReduction, As::FinePercent, r.AreaReduction);
    rows.Value(kModulus, As::Modulus, r.Modulus);
    rows.Blank();
    BreakRows(*this, rows);
}

// Wire shows neither the uniform elongation nor the modulus.
void TFTestResult::FillResultRows42(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    AreaRow(*this, rows);
    AreaAfterBreakRow(*this, rows);
    rows.Blank();
    StrengthRows(*this, rows, "Временное сопротивление σв");
    rows.Value(kElongAfterFracture, As::Percent, r.ElongAfterFracture);
    rows.Value(kAreaReduction, As::FinePercent, r.AreaReduction);
    rows.Blank();
    BreakRows(*this, rows);
}

void TFTestResult::FillResultRows43(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TensionResult& r = testResult.Tension;
    // e1 and e2 are the configured relative deformations of the thin-sheet calculation. They are
    // shown under their own Valid flags, separate from the points found at them.
    const FloatParam& e1 = r.Gost11701CalcParams.e1;
    const FloatParam& e2 = r.Gost11701CalcParams.e2;
    AreaRow(*this, rows);
    rows.Blank();
    StrengthRows(*this, rows, "Временное сопротивление σв");
    UniformElongationRows(r, rows);
    rows.Value(kElongAfterFracture, As::Percent, r.ElongAfterFracture);
    rows.Value(kModulus, As::Modulus, r.Modulus);
    rows.Blank();
    // R and n are dimensionless and are written with As::FineNumber.
    rows.Value("Коэффициент пластической анизотропии R", As::FineNumber, r.AnisotropyR);
    rows.Value("Показатель деформационного упрочнения n", As::FineNumber, r.HardeningN);
    rows.Value("Неравномерность пластической деформации A", As::FinePercent, r.PlasticNonUniformity);
    // δ1 and δ2 are the calculation's settings, shown even when no force was found at them.
    rows.Value("Относительная деформация δ1", As::FinePercent, e1.Valid, e1.Value);
    rows.Value("Усилие при относительной деформации δ1", As::Force, r.Gost11701Point1.Valid,
               r.Gost11701Point1.Point.Force);
    rows.Value("Относительная деформация δ2", As::FinePercent, e2.Valid, e2.Value);
    rows.Value("Усилие при относительной деформации δ2", As::Force, r.Gost11701Point2.Valid,
               r.Gost11701Point2.Point.Force);
    rows.Blank();
    BreakRows(*this, rows);
}
