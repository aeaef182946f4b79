/*
 * Writes four unrelated result tables: rubber tension, label peel, cracked-beam bending and metal
 * shear. Each builds a ResultRowWriter over the caption and value columns and writes rows in call
 * order. Rubber tension and cracked-beam bending take their units from dedicated unit sets in
 * resultUnits; label peel and metal shear use the writer's general units. ShearAreaOf lets the
 * metal shear table show a second area computed from the same specimen block.
 */
#include "foundation/Const.h"
#include "ui/testresult/Result_row_writer.h"

// The rows of rubber tension (id 29), label peel (id 34), cracked-beam bending (id 38) and metal
// shear (id 41).

namespace {

// Shear area of a metal shear specimen: the cross-section once or twice by the scheme.
struct ShearAreaOf {
    // Held by reference, so an instance is usable only while the specimen block lives.
    // FillResultRows41 builds it as a temporary inside the AreaRow call.
    const MetalsCutOst1_90148SpecimenStrParams& Block;
    // Exposes the block's GetInitialArea under the name GetArea, the only method this wrapper
    // offers to AreaRow.
    bool GetArea(long double& area) const { return Block.GetInitialArea(area); }
};

}  // namespace

void TFTestResult::FillResultRows29(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const RubberTensionTestUnits& u = resultUnits.RubberTensionGost270Units();
    const RubberTensionGost270Result& r = testResult.RubberTensionGost270;
    const PlasticTensionSpecimenStrParams& s = specimenParams.PlasticTensionParams;
    // L0 and the two lengths below use the unit set's Dimension unit, while the elongation row
    // further down uses the separate Length unit.
    w.Row("Начальная расчетная длина l0", w.Length(s.L0.Valid, s.L0.Value, u.Dimension));
    w.AreaRow("Начальная площадь поперечного сечения образца F0", s, ResultRowWriter::As::GeneralArea);
    w.Blank();
    w.Row("Расчетная длина при разрыве lр", w.Length(r.LengthAtMax.Valid, r.LengthAtMax.Value, u.Dimension));
    w.Row("Расчетная длина для сложенных вместе частей разорванного образца l1",
          w.Length(r.LengthAfterBreak.Valid, r.LengthAfterBreak.Value, u.Dimension));
    w.Blank();
    w.Row("Сила, вызывающая разрыв образца, (макс. сила) Pр",
          w.Force(r.MaxForcePoint, u.Force));
    w.Row("Условная прочность при растяжении fр", w.Strength(r.ConditionalStrength, u.Strength));
    w.Row("Истинная прочность при растяжении σр", w.Strength(r.TrueStrength, u.Strength));
    w.Row("Удлинение при разрыве Δlр", w.Length(r.Elongation, u.Length));
    w.Row("Относительное удлинение при разрыве εр", w.Percent(r.RelElongation, u.Percent));
    w.Row("Относительная остаточная деформация после разрыва Θ", w.Percent(r.RelResidualElongation, u.Percent));
}

void TFTestResult::FillResultRows34(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const Finat10Result& r = testResult.Finat10;
    w.Row("Ширина ленты", w.Typed(specimenParams.WidthParams.Width));
    w.Blank();
    w.Row("Усилие отслаивания", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Антиадгезионное усилие отслаивания", w.LinearForce(r.ReleaseForcePerWidth, u.LinearForce));
}

void TFTestResult::FillResultRows38(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const CrackedBeamTestUnits& u = resultUnits.CrackedBeamUnits();
    const NerithBendingResult& r = testResult.NerithBending;
    const int environment = specimenParams.Common.Environment;
    // Environment picks the suffix for both captions. 0 gives " (KQc)" and " (σc)", 1 gives "
    // (KQscc)" and " (σscc)", and any other value leaves both captions bare.
    const char* kqSuffix = environment == 0 ? " (KQc)" : environment == 1 ? " (KQscc)" : "";
    const char* sigmaSuffix = environment == 0 ? " (σc)" : environment == 1 ? " (σscc)" : "";
    w.Row("Максимальная нагрузка Pmax", w.Force(r.MaxPointValid, r.MaxPoint.Force, u.Common.Force));
    w.Blank();
    w.Row("Нагрузка при разрушении Pf", w.Force(testResult.BreakPointSet, testResult.BreakPoint.Force, u.Common.Force));
    w.Row("Разрушающий консольный момент Mf", w.Moment(r.FractureMoment, u.Moment));
    // std::string is needed so the literal can be joined to the char pointer suffix with +.
    w.Row(std::string("Критический коэф. интенсивности напряжений KQразр") + kqSuffix,
          w.WithUnitText(r.StressIntensityFactor, u.StressIntensityFactor));
    w.Row(std::string("Номинальное разрушающее напряжение σразр") + sigmaSuffix,
          w.Strength(r.FractureStress, u.Common.Strength));
    w.Row("Работа разрушения Wразр", w.Energy(r.Work, u.FractureWork));
    w.Blank();
    // The three curve areas are energies in the CurveArea unit, which is distinct from the
    // FractureWork unit of the work row above.
    w.Row("Площадь под кривой P(f) от начала до точки с макс. силой S1", w.Energy(r.WorkToMax, u.CurveArea));
    w.Row("Площадь под кривой P(f) от точки с макс. силой до точки разрыва S2",
          w.Energy(r.WorkMaxToBreak, u.CurveArea));
    w.Row("Площадь под кривой P(f) от начала до точки разрыва S3=S1+S2", w.Energy(r.WorkToBreak, u.CurveArea));
}

void TFTestResult::FillResultRows41(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter w(*this, captions, values);
    const TestTypeUnits& u = w.Units();
    const PlasticCutResult& r = testResult.PlasticCut;
    const MetalsCutOst1_90148SpecimenStrParams& s = specimenParams.MetalsCutOst1_90148Params;
    // Two area rows come from one block: the cross-section from the block itself, and the shear
    // area through the ShearAreaOf wrapper.
    w.AreaRow("Площадь поперечного сечения образца F", s, ResultRowWriter::As::GeneralArea);
    w.AreaRow("Площадь среза Fср", ShearAreaOf{s}, ResultRowWriter::As::GeneralArea);
    // The scheme name appears only when the scheme is valid for test 41. Otherwise the value cell
    // is an empty string rather than the writer's not-available marker.
    w.Row("Схема испытания", IsTestSchemeValid(41, s.TestScheme) ? TestSchemeName(s.TestScheme) : "");
    w.Blank();
    w.Row("Максимальная нагрузка при срезе Pmax", w.Force(r.MaxForcePoint, u.Force));
    w.Row("Сопротивление срезу τср", w.Strength(r.CutStress, u.Strength));
}
