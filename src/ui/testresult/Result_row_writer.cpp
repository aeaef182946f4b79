#include "ui/testresult/Result_row_writer.h"

#include <cmath>

#include "foundation/Const.h"
#include "link/Value_texts.h"

namespace {

const char* const kNotAvailable = "-";

NumFormat FineFormat()
{
    return MakeNumFormat(3, 4, 4);
}

}  // namespace

ResultRowWriter::ResultRowWriter(const TFTestResult& form, TFTestResult::ResultColumn& captions,
                                 TFTestResult::ResultColumn& values)
    : form_(form), units_(form.resultUnits.ForTestType(form.startConfig.TestTypeId)), captions_(captions),
      values_(values)
{
}

void ResultRowWriter::Row(const std::string& caption, const std::string& value)
{
    captions_.Append(caption);
    values_.Append(value);
}

void ResultRowWriter::Blank()
{
    Row("", "");
}

void ResultRowWriter::Value(const std::string& caption, As as, bool valid, long double value)
{
    Row(caption, valid && std::isfinite(value) ? Text(as, value) : kNotAvailable);
}

void ResultRowWriter::MethodModulus(const OptionalValue& modulus, bool byGost9550)
{
    std::string caption = "Модуль упругости E";
    if (Available(modulus))
        caption += byGost9550 ? " (определен по ГОСТ 9550)" : " (определен на прямолинейном участке диаграммы)";
    Value(caption, As::Modulus, modulus);
}

void ResultRowWriter::SpecimenText(const std::string& caption, const ExtendedParam& size)
{
    Row(caption, size.Valid ? AppendMmUnit(size.Text, true) : kNotAvailable);
}

bool ResultRowWriter::Available(const OptionalValue& v)
{
    return v.Valid && std::isfinite(v.Value);
}

bool ResultRowWriter::StrainMeasured() const
{
    return IsStrainMeasured(form_.startConfig.StrainMeasMode);
}

bool ResultRowWriter::StrainShown(bool pointValid, const TestPoint_2& point) const
{
    return pointValid && StrainMeasured() && form_.testResult.IsBeforeStrainStop(point);
}

std::string ResultRowWriter::OffsetText(bool valid, float offset) const
{
    return valid && std::isfinite(offset) ? PercentToText(offset, converter_, FineFormat(), false) : "у";
}

std::string ResultRowWriter::Text(As as, long double value) const
{
    const TestTypeUnits& u = units_;
    switch (as) {
    case As::Force:
        return ::ForceToText(value, converter_, form_.pointRound, u.Force.Format, u.Force.Unit, true);
    case As::Strength:
        return StrengthToText(value, converter_, u.Strength.Format, u.Strength.Unit, true);
    case As::Modulus:
        return StrengthToText(value, converter_, u.Strength2.Format, u.Strength2.Unit, true);
    case As::Length:
        return LengthToText(value, converter_, u.Length.Format, u.Length.Unit, true, true);
    case As::Percent:
        return PercentToText(value, converter_, u.Percent, true);
    case As::Area:
        return AreaToText(value, converter_, u.Area, true);
    case As::GeneralArea:
        return AreaToText(value, converter_, true);
    case As::ValueArea:
        return ValueToText(static_cast<float>(value)) + TFTestResult::GridAreaUnit();
    case As::WindowForce:
        return form_.ForceToText(value, converter_);
    case As::WindowStrain:
        return form_.StrainToText(value, converter_);
    case As::WindowDisplacement:
        return form_.DisplacementToText(value, converter_);
    case As::MPa:
        return MPaToText(value, converter_, true);
    case As::FixedPercent:
        return PercentToText(value, converter_, true);
    case As::FinePercent:
        return PercentToText(value, converter_, FineFormat(), true);
    case As::FineNumber:
        return converter_.FormatValue(value, FineFormat());
    }
    return kNotAvailable;
}
