#pragma once
#include <string>

#include "foundation/Optional_int.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Test_type_units.h"
#include "ui/testresult/Test_result_form.h"

// Appends the rows of one fill of the result table for the fillers whose values take their unit
// and format from a descriptor entry named at each call (the test kinds with descriptors of their
// own shape): the two columns, one converter, and the value texts with their unit, each "-" when
// the value is not available (its flag is off or it is no finite number).
class UnitEntryRowWriter {
public:
    UnitEntryRowWriter(const TFTestResult& form, TFTestResult::ResultColumn& captions,
                       TFTestResult::ResultColumn& values);

    void Row(const std::string& caption, const std::string& value);
    // A separator: a blank in both cells.
    void Blank();

    std::string Force(bool valid, float newtons, const UnitFormat& entry) const;
    std::string Force(const OptionalValue& v, const UnitFormat& entry) const { return Force(v.Valid, v.Value, entry); }
    // The force of a characteristic point: its flag and a recorded or interpolated point.
    template <class P>
        requires requires(const P& p) {
            p.Valid;
            p.Point.Force;
        }
    std::string Force(const P& p, const UnitFormat& entry) const
    {
        return Force(p.Valid, p.Point.Force, entry);
    }
    // Always newtons, with the decimals of the force range.
    std::string ForceN(bool valid, float newtons) const;
    std::string Strength(const OptionalValue& v, const UnitFormat& entry) const;
    // Converted from millimetres.
    std::string Length(bool valid, long double mm, const UnitFormat& entry) const;
    std::string Length(const OptionalValue& v, const UnitFormat& entry) const
    {
        return Length(v.Valid, v.Value, entry);
    }
    std::string Percent(const OptionalValue& v, const NumFormat& format) const;
    std::string LinearForce(const OptionalValue& v, const UnitFormat& entry) const;
    std::string Energy(const OptionalValue& v, const UnitFormat& entry) const;
    std::string Moment(const OptionalValue& v, const UnitFormat& entry) const;
    std::string LinearDensity(const OptionalValue& v, const UnitFormat& entry) const;
    std::string Seconds(const OptionalValue& v, const NumFormat& format) const;
    // The value as held, a blank and the entry's unit text.
    std::string WithUnitText(const OptionalValue& v, const TextUnitFormat& entry) const;
    std::string Count(const OptionalInt& v) const;
    // A breaking length held in the stored unit, shown in the display unit.
    std::string BreakingLength(const OptionalValue& v, const Iso1924_1TestUnits& u) const;
    // The area a specimen block gives, with " мм²".
    template <class Block>
    std::string Area(const Block& block, const NumFormat& format) const
    {
        long double area = 0;
        const bool ok = block.GetArea(area);
        return AreaText(ok, area, &format);
    }
    template <class Block>
    std::string Area(const Block& block) const
    {
        long double area = 0;
        const bool ok = block.GetArea(area);
        return AreaText(ok, area, nullptr);
    }
    // A specimen value exactly as typed, followed by the suffix.
    template <class T>
    std::string Typed(const StrParamSlot<T>& slot, const char* suffix = " мм") const
    {
        return slot.Valid ? slot.Text + suffix : kNotAvailable;
    }
    // The strain channel of a recorded point: only when strain was measured and the point does not
    // lie after the strain-stop point.
    std::string Strain(bool valid, const TestPoint_2& point, const UnitFormat& entry) const;
    // The same for an interpolated point by its fractional index.
    std::string StrainAtIndex(bool valid, double index, float strain, const UnitFormat& entry) const;
    // Names of the specimen direction and position; 0 gives a blank cell, an invalid code "-".
    std::string Direction() const;
    std::string Position() const;

    static constexpr const char* kNotAvailable = "-";
    static bool Available(bool valid, long double value) { return valid && std::isfinite(value); }
    static bool Available(const OptionalValue& v) { return Available(v.Valid, v.Value); }

    const TFTestResult& Form;
    const CNumConverter Conv;

private:
    std::string AreaText(bool ok, long double area, const NumFormat* format) const;

    TFTestResult::ResultColumn& captions_;
    TFTestResult::ResultColumn& values_;
};
