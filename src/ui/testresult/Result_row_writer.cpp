/*
 * Builds the caption and value rows of the test result window. Each row appends a caption to one
 * column and its text to the other, so the two columns grow together. Values are formatted with
 * the units picked by the window's test type when the writer is made. A value that is not
 * available, or a strain whose point lies past the strain stop, is written as kNotAvailable. Text
 * maps each As kind to its formatter, so Value and the typed helpers share one path.
 */
#include "ui/testresult/Result_row_writer.h"

#include "foundation/Const.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"

namespace {

NumFormat FineFormat()
{
    // One format serves the fine percent and fine number kinds and OffsetText.
    return MakeNumFormat(3, 4, 4);
}

}  // namespace

// The units are picked by the start config's test type at construction.
ResultRowWriter::ResultRowWriter(const TFTestResult& form, TFTestResult::ResultColumn& captions,
                                 TFTestResult::ResultColumn& values)
    : Form(form), units_(form.resultUnits.ForTestType(form.startConfig.TestTypeId)), captions_(captions),
      values_(values)
{
}

void ResultRowWriter::Row(const std::string& caption, const std::string& value)
{
    // Both columns take their entry together, so row k of the captions pairs with row k of the
    // values.
    captions_.Append(caption);
    values_.Append(value);
}

void ResultRowWriter::Blank()
{
    // A blank row still appends to both columns, which keeps them aligned.
    Row("", "");
}

void ResultRowWriter::Value(const std::string& caption, As as, bool valid, long double value)
{
    // Available checks the validity flag together with the value. Text is reached only when both
    // pass, otherwise the row shows kNotAvailable.
    Row(caption, Available(valid, value) ? Text(as, value) : kNotAvailable);
}

void ResultRowWriter::MethodModulus(const OptionalValue& modulus, bool byGost9550)
{
    std::string caption = "Модуль упругости E";
    // The method note is added only to an available modulus; an unavailable one keeps the bare
    // caption.
    if (Available(modulus))
        caption += byGost9550 ? " (определен по ГОСТ 9550)" : " (определен на прямолинейном участке диаграммы)";
    Value(caption, As::Modulus, modulus);
}

std::string ResultRowWriter::Force(bool valid, long double newtons, const UnitFormat& entry) const
{
    // Force also takes the form's point rounding, which the other length and strength helpers do
    // not use.
    return Available(valid, newtons) ? ForceToText(newtons, Conv, Form.pointRound, entry.Format, entry.Unit, true)
                                     : kNotAvailable;
}

std::string ResultRowWriter::ForceN(bool valid, float newtons) const
{
    return Available(valid, newtons) ? ForceNToText(newtons, Conv, Form.pointRound, true) : kNotAvailable;
}

std::string ResultRowWriter::Strength(bool valid, long double value, const UnitFormat& entry) const
{
    return Available(valid, value) ? StrengthToText(value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::Length(bool valid, long double mm, const UnitFormat& entry) const
{
    return Available(valid, mm) ? LengthToText(mm, Conv, entry.Format, entry.Unit, true, true) : kNotAvailable;
}

std::string ResultRowWriter::Percent(bool valid, long double value, const NumFormat& format) const
{
    return Available(valid, value) ? PercentToText(value, Conv, format, true) : kNotAvailable;
}

std::string ResultRowWriter::LinearForce(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? LinearForceToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::Energy(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? EnergyToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::Moment(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? MomentToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::LinearDensity(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? LinearDensityToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::Seconds(const OptionalValue& v, const NumFormat& format) const
{
    return Available(v) ? SecondsToText(v.Value, Conv, format, true) : kNotAvailable;
}

std::string ResultRowWriter::WithUnitText(const OptionalValue& v, const TextUnitFormat& entry) const
{
    return Available(v) ? Conv.FormatValueWithUnit(v.Value, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string ResultRowWriter::Count(const OptionalInt& v) const
{
    // Count checks only the Valid flag, not Available.
    return v.Valid ? std::to_string(v.Value) : kNotAvailable;
}

std::string ResultRowWriter::BreakingLength(const OptionalValue& v, const Iso1924_1TestUnits& u) const
{
    if (!Available(v))
        return kNotAvailable;
    // The stored value is converted from its stored unit into the shown unit before it is
    // formatted.
    const long double shown = ConvertLength(v.Value, u.BreakingLengthStoredUnit, u.BreakingLength.Unit);
    return LengthToText(shown, Conv, u.BreakingLength.Format, u.BreakingLength.Unit, true, false);
}

std::string ResultRowWriter::Strain(bool valid, const TestPoint_2& point, const UnitFormat& entry) const
{
    return Length(StrainShown(valid, point), point.Strain, entry);
}

std::string ResultRowWriter::StrainAtIndex(bool valid, double index, float strain, const UnitFormat& entry) const
{
    // The strain-stop check here goes by the point index rather than by a point.
    return Length(valid && StrainMeasured() && Form.testResult.IsBeforeStrainStopIndex(index), strain, entry);
}

std::string ResultRowWriter::Direction() const
{
    const int dir = Form.specimenParams.Common.SpecimenDir;
    // An invalid direction code shows kNotAvailable instead of a name; Position does the same for
    // positions.
    return IsSpecimenDirectionValid(dir) ? SpecimenDirectionName(dir) : kNotAvailable;
}

std::string ResultRowWriter::Position() const
{
    const int pos = Form.specimenParams.Common.SpecimenPos;
    return IsSpecimenPositionValid(pos) ? SpecimenPositionName(pos) : kNotAvailable;
}

bool ResultRowWriter::StrainMeasured() const
{
    return IsStrainMeasured(Form.startConfig.StrainMeasMode);
}

bool ResultRowWriter::StrainShown(bool pointValid, const TestPoint_2& point) const
{
    return pointValid && StrainMeasured() && Form.testResult.IsBeforeStrainStop(point);
}

std::string ResultRowWriter::OffsetText(bool valid, float offset) const
{
    // An unavailable offset shows "у" rather than kNotAvailable.
    return Available(valid, offset) ? PercentToText(offset, Conv, FineFormat(), false) : "у";
}

std::string ResultRowWriter::Text(As as, long double value) const
{
    const TestTypeUnits& u = units_;
    switch (as) {
    case As::Force:
        // Every case passes valid as true, because Value has already checked availability before
        // calling Text.
        return Force(true, value, u.Force);
    case As::Strength:
        return Strength(true, value, u.Strength);
    case As::Modulus:
        return Strength(true, value, u.Strength2);
    case As::Length:
        return Length(true, value, u.Length);
    case As::Percent:
        return Percent(true, value, u.Percent);
    case As::Area:
        // Area formats with the test type's area entry; GeneralArea formats without any entry.
        return AreaToText(value, Conv, u.Area, true);
    case As::GeneralArea:
        return AreaToText(value, Conv, true);
    case As::ValueArea:
        // The value is narrowed to float, and the grid's area unit text is appended to it.
        return ValueToText(static_cast<float>(value)) + TFTestResult::GridAreaUnit();
    case As::WindowForce:
        return Form.ForceToText(value, Conv);
    case As::WindowStrain:
        return Form.StrainToText(value, Conv);
    case As::WindowDisplacement:
        return Form.DisplacementToText(value, Conv);
    case As::MPa:
        return MPaToText(value, Conv, true);
    case As::FixedPercent:
        return PercentToText(value, Conv, true);
    case As::FinePercent:
        return Percent(true, value, FineFormat());
    case As::FineNumber:
        return Conv.FormatValue(value, FineFormat());
    }
    // Reached only for an As value that no case handles.
    return kNotAvailable;
}
