#pragma once
#include <cmath>
#include <string>

#include "foundation/Num_converter.h"
#include "foundation/Optional_int.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Test_point_2.h"
#include "foundation/Test_type_units.h"
#include "report/Test_report_source.h"

// Appends the key lines of one report data text and builds their value texts. A value that is
// not available (flag off, or not a finite number) is "-" and never carries a unit. Units follow
// UnitsInReport except in the fixed forms, which always name theirs. The shown test type's
// descriptor serves where no other entry is named.
class ReportKeyWriter {
public:
    ReportKeyWriter(const TestReportSource& source, std::string& text);

    // One line; its value is kept for Same.
    void Line(const std::string& key, const std::string& value);
    // A line with the value of the line before it.
    void Same(const std::string& key) { Line(key, last_); }

    // Specimen values: the text as held, with " мм" (or the unit) while units are on.
    template <class T>
    std::string Mm(const StrParamSlot<T>& slot) const
    {
        return slot.Valid ? slot.Text + UnitSuffix("мм") : kNotAvailable;
    }
    template <class T>
    std::string Held(const StrParamSlot<T>& slot) const
    {
        return slot.Valid ? slot.Text : kNotAvailable;
    }
    template <class T>
    std::string HeldWithUnit(const StrParamSlot<T>& slot, const char* unit) const
    {
        return slot.Valid ? slot.Text + UnitSuffix(unit) : kNotAvailable;
    }
    // The held text followed by " мм" always.
    template <class T>
    std::string Typed(const StrParamSlot<T>& slot) const
    {
        return slot.Valid ? slot.Text + " мм" : kNotAvailable;
    }
    // The parsed value in the descriptor's gauge-length format.
    std::string GaugeLength(const ExtendedParam& slot) const;
    // An area in the descriptor's area format, or in the general one.
    std::string Area(bool ok, long double area) const;
    std::string GeneralArea(bool ok, long double area) const;
    // The area a specimen block gives, in the descriptor's area format.
    template <class Block>
    std::string AreaOf(const Block& block) const
    {
        long double area = 0;
        const bool ok = block.GetArea(area);
        return Area(ok, area);
    }
    // A name, "-" when it is empty.
    static std::string Name(const std::string& name) { return name.empty() ? kNotAvailable : name; }

    // Result values in the unit and format of a descriptor entry.
    // withUnit off drops the unit whatever UnitsInReport says.
    std::string Force(bool valid, long double newtons, const UnitFormat& entry, bool withUnit = true) const;
    std::string Force(const OptionalValue& v, const UnitFormat& entry) const { return Force(v.Valid, v.Value, entry); }
    std::string Strength(bool valid, long double mpa, const UnitFormat& entry) const;
    std::string Strength(const OptionalValue& v, const UnitFormat& entry) const
    {
        return Strength(v.Valid, v.Value, entry);
    }
    std::string Length(bool valid, long double mm, const UnitFormat& entry) const;
    std::string Length(const OptionalValue& v, const UnitFormat& entry) const { return Length(v.Valid, v.Value, entry); }
    std::string Percent(bool valid, long double value, const NumFormat& format) const;
    std::string Percent(const OptionalValue& v, const NumFormat& format) const
    {
        return Percent(v.Valid, v.Value, format);
    }
    std::string LinearForce(bool valid, long double nPerMm, const UnitFormat& entry) const;
    std::string LinearForce(const OptionalValue& v, const UnitFormat& entry) const
    {
        return LinearForce(v.Valid, v.Value, entry);
    }
    std::string Energy(const OptionalValue& v, const UnitFormat& entry) const;
    std::string Moment(const OptionalValue& v, const UnitFormat& entry) const;
    std::string LinearDensity(const OptionalValue& v, const UnitFormat& entry) const;
    std::string Seconds(const OptionalValue& v, const NumFormat& format) const;
    // A breaking length held in the stored unit, written in the shown one.
    std::string BreakingLength(const OptionalValue& v, const Iso1924_1TestUnits& u) const;
    // The number and the entry's fixed unit text, no conversion.
    std::string Index(const OptionalValue& v, const TextUnitFormat& entry) const;
    // 4 significant digits, at most 4 decimals: with " %" while units are on (and withUnit), or
    // the bare number.
    std::string FinePercent(bool valid, long double value, bool withUnit = true) const;
    std::string FineNumber(const OptionalValue& v) const;
    // An integer in decimal, no unit.
    static std::string Count(const OptionalInt& v) { return v.Valid ? std::to_string(v.Value) : kNotAvailable; }
    // 3 significant digits, at most 3 decimals, " %" while units are on.
    std::string PlainPercent(const OptionalValue& v) const;
    // Newtons with the force range's decimals, " Н" while units are on.
    std::string ForceN(bool valid, long double newtons) const;
    // Fixed 3 decimals in a length unit, its name while units are on.
    std::string Deformation(bool valid, long double mm, int unit) const;

    // Fixed-unit forms that ignore the descriptor and UnitsInReport.
    std::string WindowForce(bool valid, long double newtons) const;
    std::string WindowStrain(const OptionalValue& v) const;
    std::string MPa(bool valid, long double mpa) const;
    std::string MPa(const OptionalValue& v) const { return MPa(v.Valid, v.Value); }
    std::string FixedPercent(const OptionalValue& v) const;
    // The general value text of an area and the report's area unit.
    std::string ValueArea(bool ok, long double area) const;
    template <class Block>
    std::string ValueAreaOf(const Block& block) const
    {
        long double area = 0;
        const bool ok = block.GetArea(area);
        return ValueArea(ok, area);
    }

    // The deformation of a point counts only when strain was measured and the point does not lie
    // after the strain-stop point.
    bool StrainShown(bool pointValid, const TestPoint_2& point) const;
    bool StrainShownAtIndex(bool pointValid, double index) const;
    // The strain-channel deformation of a point through that gate.
    std::string Strain(bool valid, const TestPoint_2& point, const UnitFormat& entry) const
    {
        return Length(StrainShown(valid, point), point.Strain, entry);
    }

    // " " and the unit while units are on, else nothing.
    std::string UnitSuffix(const char* unit) const;

    static bool Available(bool valid, long double value) { return valid && std::isfinite(value); }
    static constexpr const char* kNotAvailable = "-";

    const TestReportSource& Source;
    const TestTypeUnits& Units;
    const bool WithUnit;
    const CNumConverter Conv;

private:
    std::string& text_;
    std::string last_;
};
