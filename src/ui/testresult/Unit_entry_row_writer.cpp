/*
 * Builds the rows of the result table. Row appends a caption and a value together, so both columns
 * keep the same length. Each formatter returns "-" unless Available holds, meaning the flag is on
 * and the value is finite; otherwise it converts the value with Conv, the entry's format and its
 * unit. The strain formatters also require measured strain and a point that does not lie after the
 * strain stop. Direction and Position are read from the form's specimen parameters.
 */
#include "ui/testresult/Unit_entry_row_writer.h"

#include "foundation/Const.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"

// Holds references to the form and both columns, so all three must outlive the writer.
UnitEntryRowWriter::UnitEntryRowWriter(const TFTestResult& form, TFTestResult::ResultColumn& captions,
                                       TFTestResult::ResultColumn& values)
    : Form(form), captions_(captions), values_(values)
{
}

void UnitEntryRowWriter::Row(const std::string& caption, const std::string& value)
{
    // Appended in step, so caption i always sits beside value i.
    captions_.Append(caption);
    values_.Append(value);
}

void UnitEntryRowWriter::Blank()
{
    Row("", "");
}

std::string UnitEntryRowWriter::Force(bool valid, float newtons, const UnitFormat& entry) const
{
    // Rounding uses the form's pointRound, whose force range HandOver sets from the force sensor's
    // nominal.
    return Available(valid, newtons) ? ForceToText(newtons, Conv, Form.pointRound, entry.Format, entry.Unit, true)
                                     : kNotAvailable;
}

std::string UnitEntryRowWriter::ForceN(bool valid, float newtons) const
{
    // Newtons regardless of the chosen force unit.
    return Available(valid, newtons) ? ForceNToText(newtons, Conv, Form.pointRound, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Strength(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? StrengthToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Length(bool valid, long double mm, const UnitFormat& entry) const
{
    return Available(valid, mm) ? LengthToText(mm, Conv, entry.Format, entry.Unit, true, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Percent(const OptionalValue& v, const NumFormat& format) const
{
    return Available(v) ? PercentToText(v.Value, Conv, format, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::LinearForce(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? LinearForceToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Energy(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? EnergyToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Moment(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? MomentToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::LinearDensity(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v) ? LinearDensityToText(v.Value, Conv, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Seconds(const OptionalValue& v, const NumFormat& format) const
{
    return Available(v) ? SecondsToText(v.Value, Conv, format, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::WithUnitText(const OptionalValue& v, const TextUnitFormat& entry) const
{
    return Available(v) ? Conv.FormatValueWithUnit(v.Value, entry.Format, entry.Unit, true) : kNotAvailable;
}

std::string UnitEntryRowWriter::Count(const OptionalInt& v) const
{
    // Only the flag is checked, because an integer cannot be non-finite.
    return v.Valid ? std::to_string(v.Value) : kNotAvailable;
}

std::string UnitEntryRowWriter::BreakingLength(const OptionalValue& v, const Iso1924_1TestUnits& u) const
{
    if (!Available(v))
        return kNotAvailable;
    // Unlike Length, which passes millimetres, the value is first converted from the stored unit
    // to the display unit, and the converted number is formatted.
    const long double shown = ConvertLength(v.Value, u.BreakingLengthStoredUnit, u.BreakingLength.Unit);
    return LengthToText(shown, Conv, u.BreakingLength.Format, u.BreakingLength.Unit, true, false);
}

std::string UnitEntryRowWriter::AreaText(bool ok, long double area, const NumFormat* format) const
{
    if (!Available(ok, area))
        return kNotAvailable;
    // A null format selects the overload without a format.
    return format ? AreaToText(area, Conv, *format, true) : AreaToText(area, Conv, true);
}

std::string UnitEntryRowWriter::Strain(bool valid, const TestPoint_2& point, const UnitFormat& entry) const
{
    // Either a cleared flag or a hidden point turns the cell into "-".
    const bool shown = IsStrainMeasured(Form.startConfig.StrainMeasMode) && Form.testResult.IsBeforeStrainStop(point);
    return Length(valid && shown, point.Strain, entry);
}

std::string UnitEntryRowWriter::StrainAtIndex(bool valid, double index, float strain, const UnitFormat& entry) const
{
    const bool shown =
        IsStrainMeasured(Form.startConfig.StrainMeasMode) && Form.testResult.IsBeforeStrainStopIndex(index);
    return Length(valid && shown, strain, entry);
}

std::string UnitEntryRowWriter::Direction() const
{
    const int dir = Form.specimenParams.Common.SpecimenDir;
    // An out-of-range code gives "-" instead of a name.
    return IsSpecimenDirectionValid(dir) ? SpecimenDirectionName(dir) : kNotAvailable;
}

std::string UnitEntryRowWriter::Position() const
{
    const int pos = Form.specimenParams.Common.SpecimenPos;
    return IsSpecimenPositionValid(pos) ? SpecimenPositionName(pos) : kNotAvailable;
}
