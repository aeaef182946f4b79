/*
 * Fills the result rows for tension (8) and compression (9) through a ResultRowWriter that appends
 * caption and value pairs in call order. Tension walks through areas before and after fracture,
 * then force-and-stress pairs for the maximum, upper yield, lower yield and proof point. It then
 * shows uniform and post-fracture elongation, the elastic slope and modulus, the break point, and
 * force per width. Compression shows the area, the maximum force, the strength and the deformation
 * at the maximum. Blank rows separate the groups.
 */
#include "ui/testresult/Result_row_writer.h"

// The rows of tension (id 8) and compression (id 9).

using As = ResultRowWriter::As;

void TFTestResult::FillResultRows8(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const TestTypeUnits& u = rows.Units();
    const TensionResult& r = testResult.Tension;
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticTensionParams);
    // The area after fracture comes from the result's end-of-test specimen parameters, not from
    // the typed specimen parameters used for F0.
    rows.AreaRow("Площадь поперечного сечения образца после разрыва Fк", r.EndSpecimenParams);
    rows.Blank();
    rows.Value("Максимальное усилие при растяжении Pmax", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Временное сопротивление (предел прочности) σmax", As::Strength, r.StressAtMax);
    rows.Blank();
    rows.Value("Усилие при верхнем пределе текучести Pтв", As::Force, r.UpperYieldPoint.Valid,
               r.UpperYieldPoint.Point.Force);
    rows.Value("Верхний предел текучести σтв", As::Strength, r.UpperYieldStress);
    rows.Blank();
    rows.Value("Усилие при нижнем/физическом пределе текучести Pт", As::Force, r.LowerYieldPoint.Valid,
               r.LowerYieldPoint.Point.Force);
    rows.Value("Нижний/физический предел текучести σт", As::Strength, r.LowerYieldStress);
    rows.Blank();
    // The offset is set to 0 before the call so it has a defined value even when
    // GetYieldPlasticOffset reports failure through offsetOk.
    float offset = 0;
    const bool offsetOk = r.GetYieldPlasticOffset(startConfig.TestTypeId, offset);
    // The same offset suffix is appended to both the force and the stress caption, so P and σ of
    // the proof point always name the same offset.
    const std::string offsetText = rows.OffsetText(offsetOk, offset);
    rows.Value("Усилие при условном пределе текучести P" + offsetText, As::Force, r.ProofPoint.Valid,
               r.ProofPoint.Point.Force);
    rows.Value("Условный предел текучести σ" + offsetText, As::Strength, r.ProofStress);
    rows.Blank();
    rows.Value("Равномерное удлинение Δlр", As::Length, r.ElongAtMax);
    rows.Value("Относительное равномерное удлинение δр", As::Percent, r.RelElongAtMax);
    rows.Blank();
    rows.Value("Относительное удлинение после разрыва δ", As::Percent, r.ElongAfterFracture);
    // Area reduction uses FinePercent, unlike the other percent rows of this table.
    rows.Value("Относительное сужение после разрыва ψ", As::FinePercent, r.AreaReduction);
    rows.Blank();
    rows.Row("Наклон кривой \"Усилие\"-\"Деформация\" на участке упругой деформации",
             rows.LinearForce(r.TangentSlope, u.LinearForce2));
    rows.Value("Модуль упругости E", As::Modulus, r.Modulus);
    rows.Blank();
    // The break force comes from the form-wide break point and its set flag, not from
    // TensionResult. The stress and elongations at break below do come from TensionResult.
    rows.Value("Усилие в точке разрыва Pразр", As::Force, testResult.BreakPointSet, testResult.BreakPoint.Force);
    rows.Value("Прочность в точке разрыва σразр", As::Strength, r.StressAtBreak);
    rows.Value("Удлинение в точке разрыва Δlразр (определяется по диаграмме)", As::Length, r.ElongAtBreak);
    rows.Value("Относительное удлинение в точке разрыва δразр (определяется по диаграмме)", As::Percent,
               r.RelElongAtBreak);
    rows.Blank();
    rows.Row("Максимальная нагрузка на ширину amax", rows.LinearForce(r.ForcePerWidthAtMax, u.LinearForce));
    rows.Row("Нагрузка на ширину при разрыве aразр", rows.LinearForce(r.ForcePerWidthAtBreak, u.LinearForce));
}

void TFTestResult::FillResultRows9(ResultColumn& captions, ResultColumn& values) const
{
    ResultRowWriter rows(*this, captions, values);
    const CompressionResult& r = testResult.Compression;
    rows.AreaRow("Начальная площадь поперечного сечения образца F0", specimenParams.PlasticCompressionParams);
    rows.Blank();
    rows.Value("Максимальная нагрузка при сжатии Pmax", As::Force, r.MaxPointValid, r.MaxPoint.Force);
    rows.Value("Предел прочности при сжатии σmax", As::Strength, r.Strength);
    // The validity of the deformation row is worked out by StrainShown from the max-point flag and
    // the point itself, rather than taken directly from MaxPointValid.
    rows.Value("Деформация сжатия при максимальной нагрузке Δhм", As::Length,
               rows.StrainShown(r.MaxPointValid, r.MaxPoint), r.MaxPoint.Strain);
    rows.Value("Относительная деформация сжатия при максимальной нагрузке εм", As::Percent, r.RelDeformation);
}
