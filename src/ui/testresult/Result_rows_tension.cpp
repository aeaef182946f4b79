#include <cmath>

#include "foundation/Const.h"
#include "link/Value_texts.h"
#include "ui/testresult/Test_result_form.h"

// The rows of tension (id 8) and compression (id 9).

namespace {

const char* const kNotAvailable = "-";

bool Available(const OptionalValue& v)
{
    return v.Valid && std::isfinite(v.Value);
}

bool Available(bool valid, float value)
{
    return valid && std::isfinite(value);
}

void Row(TFTestResult::ResultColumn& captions, TFTestResult::ResultColumn& values, const std::string& caption,
         const std::string& value)
{
    captions.Append(caption);
    values.Append(value);
}

void Blank(TFTestResult::ResultColumn& captions, TFTestResult::ResultColumn& values)
{
    Row(captions, values, "", "");
}

}  // namespace

void TFTestResult::FillResultRows8(ResultColumn& captions, ResultColumn& values) const
{
    const CNumConverter conv;
    const int id = startConfig.TestTypeId;
    const TestTypeUnits& u = resultUnits.ForTestType(id);
    const TensionResult& r = testResult.Tension;
    auto area = [&](bool ok, long double a) { return ok && std::isfinite(a) ? AreaToText(a, conv, u.Area, true) : kNotAvailable; };
    auto force = [&](bool ok, float f) {
        return Available(ok, f) ? ::ForceToText(f, conv, pointRound, u.Force.Format, u.Force.Unit, true) : kNotAvailable;
    };
    auto strength = [&](const OptionalValue& v, const UnitFormat& e) {
        return Available(v) ? StrengthToText(v.Value, conv, e.Format, e.Unit, true) : kNotAvailable;
    };
    auto length = [&](const OptionalValue& v) {
        return Available(v) ? LengthToText(v.Value, conv, u.Length.Format, u.Length.Unit, true, true) : kNotAvailable;
    };
    auto percent = [&](const OptionalValue& v, const NumFormat& format) {
        return Available(v) ? PercentToText(v.Value, conv, format, true) : kNotAvailable;
    };
    auto linear = [&](const OptionalValue& v, const UnitFormat& e) {
        return Available(v) ? LinearForceToText(v.Value, conv, e.Format, e.Unit, true) : kNotAvailable;
    };
    const NumFormat psiFormat = MakeNumFormat(3, 4, 4);

    long double a0 = 0;
    const bool a0Ok = specimenParams.PlasticTensionParams.GetArea(a0);
    Row(captions, values, "Начальная площадь поперечного сечения образца F0", area(a0Ok, a0));
    long double ak = 0;
    const bool akOk = r.EndSpecimenParams.GetArea(ak);
    Row(captions, values, "Площадь поперечного сечения образца после разрыва Fк", area(akOk, ak));
    Blank(captions, values);
    Row(captions, values, "Максимальное усилие при растяжении Pmax", force(r.MaxPointValid, r.MaxPoint.Force));
    Row(captions, values, "Временное сопротивление (предел прочности) σmax", strength(r.StressAtMax, u.Strength));
    Blank(captions, values);
    Row(captions, values, "Усилие при верхнем пределе текучести Pтв",
        force(r.UpperYieldPoint.Valid, r.UpperYieldPoint.Point.Force));
    Row(captions, values, "Верхний предел текучести σтв", strength(r.UpperYieldStress, u.Strength));
    Blank(captions, values);
    Row(captions, values, "Усилие при нижнем/физическом пределе текучести Pт",
        force(r.LowerYieldPoint.Valid, r.LowerYieldPoint.Point.Force));
    Row(captions, values, "Нижний/физический предел текучести σт", strength(r.LowerYieldStress, u.Strength));
    Blank(captions, values);
    float offset = 0;
    const std::string offsetText =
        r.GetYieldPlasticOffset(id, offset) ? PercentToText(offset, conv, psiFormat, false) : std::string("у");
    Row(captions, values, "Усилие при условном пределе текучести P" + offsetText,
        force(r.ProofPoint.Valid, r.ProofPoint.Point.Force));
    Row(captions, values, "Условный предел текучести σ" + offsetText, strength(r.ProofStress, u.Strength));
    Blank(captions, values);
    Row(captions, values, "Равномерное удлинение Δlр", length(r.ElongAtMax));
    Row(captions, values, "Относительное равномерное удлинение δр", percent(r.RelElongAtMax, u.Percent));
    Blank(captions, values);
    Row(captions, values, "Относительное удлинение после разрыва δ", percent(r.ElongAfterFracture, u.Percent));
    Row(captions, values, "Относительное сужение после разрыва ψ", percent(r.AreaReduction, psiFormat));
    Blank(captions, values);
    Row(captions, values, "Наклон кривой \"Усилие\"-\"Деформация\" на участке упругой деформации",
        linear(r.TangentSlope, u.LinearForce2));
    Row(captions, values, "Модуль упругости E", strength(r.Modulus, u.Strength2));
    Blank(captions, values);
    Row(captions, values, "Усилие в точке разрыва Pразр", force(testResult.BreakPointSet, testResult.BreakPoint.Force));
    Row(captions, values, "Прочность в точке разрыва σразр", strength(r.StressAtBreak, u.Strength));
    Row(captions, values, "Удлинение в точке разрыва Δlразр (определяется по диаграмме)", length(r.ElongAtBreak));
    Row(captions, values, "Относительное удлинение в точке разрыва δразр (определяется по диаграмме)",
        percent(r.RelElongAtBreak, u.Percent));
    Blank(captions, values);
    Row(captions, values, "Максимальная нагрузка на ширину amax", linear(r.ForcePerWidthAtMax, u.LinearForce));
    Row(captions, values, "Нагрузка на ширину при разрыве aразр", linear(r.ForcePerWidthAtBreak, u.LinearForce));
}

void TFTestResult::FillResultRows9(ResultColumn& captions, ResultColumn& values) const
{
    const CNumConverter conv;
    const TestTypeUnits& u = resultUnits.ForTestType(startConfig.TestTypeId);
    const CompressionResult& r = testResult.Compression;
    long double a0 = 0;
    const bool a0Ok = specimenParams.PlasticCompressionParams.GetArea(a0) && std::isfinite(a0);
    Row(captions, values, "Начальная площадь поперечного сечения образца F0",
        a0Ok ? AreaToText(a0, conv, u.Area, true) : kNotAvailable);
    Blank(captions, values);
    const bool maxOk = Available(r.MaxPointValid, r.MaxPoint.Force);
    Row(captions, values, "Максимальная нагрузка при сжатии Pmax",
        maxOk ? ::ForceToText(r.MaxPoint.Force, conv, pointRound, u.Force.Format, u.Force.Unit, true) : kNotAvailable);
    Row(captions, values, "Предел прочности при сжатии σmax",
        Available(r.Strength) ? StrengthToText(r.Strength.Value, conv, u.Strength.Format, u.Strength.Unit, true)
                              : kNotAvailable);
    const bool strainOk = r.MaxPointValid && std::isfinite(r.MaxPoint.Strain) &&
                          IsStrainMeasured(startConfig.StrainMeasMode) && testResult.IsBeforeStrainStop(r.MaxPoint);
    Row(captions, values, "Деформация сжатия при максимальной нагрузке Δhм",
        strainOk ? LengthToText(r.MaxPoint.Strain, conv, u.Length.Format, u.Length.Unit, true, true) : kNotAvailable);
    Row(captions, values, "Относительная деформация сжатия при максимальной нагрузке εм",
        Available(r.RelDeformation) ? PercentToText(r.RelDeformation.Value, conv, u.Percent, true) : kNotAvailable);
}
