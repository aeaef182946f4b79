/*
 * Appends key and value lines to a report data text that the caller owns, formatting each measured
 * value in the units chosen for the source's test type. Each formatting method first asks
 * Available about the validity flag and the value, and returns kNotAvailable when it refuses.
 * Otherwise it hands the value to a unit-specific text helper, along with the shared Conv.
 * WithUnit comes from the source's UnitsInReport and decides whether the unit is written. The
 * StrainShown methods decide whether a point's strain-based values apply at all.
 */
#include "report/Report_key_writer.h"

#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "link/Value_texts.h"
#include "measure/Start_test_config.h"
#include "report/Test_report_data.h"
#include "results/records/Test_result.h"

namespace {

// Built anew on each call, and shared by FinePercent and FineNumber so that both use one
// precision.
NumFormat FineFormat()
{
    return MakeNumFormat(3, 4, 4);
}

}  // namespace

// Units is picked once here for the test type in StartConfig, and every formatter uses that
// choice.
ReportKeyWriter::ReportKeyWriter(const TestReportSource& source, std::string& text)
    : Source(source), Units(source.Units.ForTestType(source.StartConfig.TestTypeId)), WithUnit(source.UnitsInReport),
      text_(text)
{
}

void ReportKeyWriter::Line(const std::string& key, const std::string& value)
{
    // last_ keeps the value just written, kNotAvailable included.
    TestReportData::AddLine(text_, key, value);
    last_ = value;
}

std::string ReportKeyWriter::UnitSuffix(const char* unit) const
{
    // The unit follows after one blank, for example " мм", and the result is empty when units are
    // off.
    return WithUnit ? std::string(" ") + unit : std::string();
}

std::string ReportKeyWriter::GaugeLength(const ExtendedParam& slot) const
{
    // The number uses the Length2 format, but the suffix is always "мм", whatever unit Length2
    // names.
    return Available(slot.Valid, slot.Value) ? Conv.FormatValue(slot.Value, Units.Length2.Format) + UnitSuffix("мм")
                                             : kNotAvailable;
}

std::string ReportKeyWriter::Area(bool ok, long double area) const
{
    return Available(ok, area) ? AreaToText(area, Conv, Units.Area, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::GeneralArea(bool ok, long double area) const
{
    // Unlike Area, no unit entry from Units is passed here, so the area helper chooses its own
    // unit.
    return Available(ok, area) ? AreaToText(area, Conv, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::Force(bool valid, long double newtons, const UnitFormat& entry, bool withUnit) const
{
    // The unit is written only when both the report setting and the caller's withUnit allow it;
    // PointRound comes from the source.
    return Available(valid, newtons)
               ? ForceToText(newtons, Conv, Source.PointRound, entry.Format, entry.Unit, WithUnit && withUnit)
               : kNotAvailable;
}

std::string ReportKeyWriter::BreakingLength(const OptionalValue& v, const Iso1924_1TestUnits& u) const
{
    if (!Available(v.Valid, v.Value))
        return kNotAvailable;
    // Stored values are converted from BreakingLengthStoredUnit into the shown unit before
    // formatting; the last argument is false here, whereas Length passes true.
    const long double shown = ConvertLength(v.Value, u.BreakingLengthStoredUnit, u.BreakingLength.Unit);
    return LengthToText(shown, Conv, u.BreakingLength.Format, u.BreakingLength.Unit, WithUnit, false);
}

std::string ReportKeyWriter::Strength(bool valid, long double mpa, const UnitFormat& entry) const
{
    return Available(valid, mpa) ? StrengthToText(mpa, Conv, entry.Format, entry.Unit, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::Length(bool valid, long double mm, const UnitFormat& entry) const
{
    return Available(valid, mm) ? LengthToText(mm, Conv, entry.Format, entry.Unit, WithUnit, true) : kNotAvailable;
}

std::string ReportKeyWriter::Percent(bool valid, long double value, const NumFormat& format) const
{
    return Available(valid, value) ? PercentToText(value, Conv, format, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::LinearForce(bool valid, long double nPerMm, const UnitFormat& entry) const
{
    return Available(valid, nPerMm) ? LinearForceToText(nPerMm, Conv, entry.Format, entry.Unit, WithUnit)
                                    : kNotAvailable;
}

std::string ReportKeyWriter::Energy(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v.Valid, v.Value) ? EnergyToText(v.Value, Conv, entry.Format, entry.Unit, WithUnit)
                                       : kNotAvailable;
}

std::string ReportKeyWriter::Moment(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v.Valid, v.Value) ? MomentToText(v.Value, Conv, entry.Format, entry.Unit, WithUnit)
                                       : kNotAvailable;
}

std::string ReportKeyWriter::LinearDensity(const OptionalValue& v, const UnitFormat& entry) const
{
    return Available(v.Valid, v.Value) ? LinearDensityToText(v.Value, Conv, entry.Format, entry.Unit, WithUnit)
                                       : kNotAvailable;
}

std::string ReportKeyWriter::Seconds(const OptionalValue& v, const NumFormat& format) const
{
    return Available(v.Valid, v.Value) ? SecondsToText(v.Value, Conv, format, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::Index(const OptionalValue& v, const TextUnitFormat& entry) const
{
    return Available(v.Valid, v.Value) ? Conv.FormatValueWithUnit(v.Value, entry.Format, entry.Unit, WithUnit)
                                       : kNotAvailable;
}

std::string ReportKeyWriter::FinePercent(bool valid, long double value, bool withUnit) const
{
    // The same double gate as Force: the unit appears only when WithUnit and withUnit are both
    // true.
    return Available(valid, value) ? PercentToText(value, Conv, FineFormat(), WithUnit && withUnit) : kNotAvailable;
}

std::string ReportKeyWriter::FineNumber(const OptionalValue& v) const
{
    return Available(v.Valid, v.Value) ? Conv.FormatValue(v.Value, FineFormat()) : kNotAvailable;
}

std::string ReportKeyWriter::PlainPercent(const OptionalValue& v) const
{
    return Available(v.Valid, v.Value) ? PercentToText(v.Value, Conv, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::ForceN(bool valid, long double newtons) const
{
    return Available(valid, newtons) ? ForceNToText(newtons, Conv, Source.PointRound, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::Deformation(bool valid, long double mm, int unit) const
{
    return Available(valid, mm) ? DeformationToText(mm, Conv, unit, WithUnit) : kNotAvailable;
}

std::string ReportKeyWriter::WindowForce(bool valid, long double newtons) const
{
    // Unlike ForceN, no unit flag is passed, so WithUnit has no effect here or in WindowStrain.
    return Available(valid, newtons) ? ForceToText(newtons, Conv, Source.PointRound) : kNotAvailable;
}

std::string ReportKeyWriter::WindowStrain(const OptionalValue& v) const
{
    return Available(v.Valid, v.Value) ? StrainToText(v.Value, Conv) : kNotAvailable;
}

std::string ReportKeyWriter::MPa(bool valid, long double mpa) const
{
    // MPa and FixedPercent pass true where the other methods pass WithUnit, so the report setting
    // does not change them.
    return Available(valid, mpa) ? MPaToText(mpa, Conv, true) : kNotAvailable;
}

std::string ReportKeyWriter::FixedPercent(const OptionalValue& v) const
{
    return Available(v.Valid, v.Value) ? PercentToText(v.Value, Conv, true) : kNotAvailable;
}

std::string ReportKeyWriter::ValueArea(bool ok, long double area) const
{
    // The area is narrowed to float, and ReportAreaUnit is always appended, whatever WithUnit
    // says.
    return Available(ok, area) ? ValueToText(static_cast<float>(area)) + TestReportData::ReportAreaUnit()
                               : kNotAvailable;
}

bool ReportKeyWriter::StrainShown(bool pointValid, const TestPoint_2& point) const
{
    // All three conditions must hold: the point is valid, the start mode measures strain, and the
    // point comes before the strain stop.
    return pointValid && IsStrainMeasured(Source.StartConfig.StrainMeasMode) && Source.Result.IsBeforeStrainStop(point);
}

bool ReportKeyWriter::StrainShownAtIndex(bool pointValid, double index) const
{
    // Same test as StrainShown, but the point is given by a fractional index, checked against the
    // strain stop.
    return pointValid && IsStrainMeasured(Source.StartConfig.StrainMeasMode) &&
           Source.Result.IsBeforeStrainStopIndex(index);
}
