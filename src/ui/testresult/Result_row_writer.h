#pragma once
#include <cmath>
#include <string>

#include "foundation/Num_converter.h"
#include "foundation/Optional_int.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Test_point_2.h"
#include "foundation/Test_type_units.h"
#include "ui/testresult/Test_result_form.h"

// Appends the rows of one fill of the result table: a caption and its value text side by side.
// A value that is not available (flag off, or not a finite number) shows "-". One converter
// formats every value of the fill. A value takes its unit and format from the descriptor entry
// named at the call; the shown test type's descriptor (Units) serves where no other is named.
class ResultRowWriter {
public:
    // How a value is shown by Value. The first group follows the shown test type's descriptor
    // entries; the others have fixed formats.
    enum class As {
        Force,               // force entry
        Strength,            // strength entry
        Modulus,             // modulus entry
        Length,              // length entry, from mm
        Percent,             // percent entry, " %"
        Area,                // area entry, " мм²"
        GeneralArea,         // 5 significant digits, at most 6 decimals, " мм²"
        ValueArea,           // the general value text and the grid's area unit
        WindowForce,         // the window's newtons
        WindowStrain,        // the window's millimetres of deformation
        WindowDisplacement,  // the window's millimetres of crosshead travel
        MPa,                 // 3 significant digits, at most 4 decimals, " МПа"
        FixedPercent,        // 3 significant digits, at most 3 decimals, " %"
        FinePercent,         // 4 significant digits, at most 4 decimals, " %"
        FineNumber,          // 4 significant digits, at most 4 decimals, no unit
    };

    ResultRowWriter(const TFTestResult& form, TFTestResult::ResultColumn& captions, TFTestResult::ResultColumn& values);

    void Row(const std::string& caption, const std::string& value);
    // A separator: a blank in both cells.
    void Blank();
    void Value(const std::string& caption, As as, bool valid, long double value);
    void Value(const std::string& caption, As as, const OptionalValue& v) { Value(caption, as, v.Valid, v.Value); }
    // "Модуль упругости E" naming how a valid modulus was found: by GOST 9550 or on the straight
    // portion of the diagram.
    void MethodModulus(const OptionalValue& modulus, bool byGost9550);
    // A specimen size as typed, followed by " мм".
    void SpecimenText(const std::string& caption, const ExtendedParam& size) { Row(caption, Typed(size)); }

    // The shown test type's descriptor.
    const TestTypeUnits& Units() const { return units_; }

    // Value texts in the unit and format of a descriptor entry.
    std::string Force(bool valid, long double newtons, const UnitFormat& entry) const;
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
    std::string Strength(bool valid, long double value, const UnitFormat& entry) const;
    std::string Strength(const OptionalValue& v, const UnitFormat& entry) const
    {
        return Strength(v.Valid, v.Value, entry);
    }
    // Converted from millimetres.
    std::string Length(bool valid, long double mm, const UnitFormat& entry) const;
    std::string Length(const OptionalValue& v, const UnitFormat& entry) const
    {
        return Length(v.Valid, v.Value, entry);
    }
    std::string Percent(bool valid, long double value, const NumFormat& format) const;
    std::string Percent(const OptionalValue& v, const NumFormat& format) const
    {
        return Percent(v.Valid, v.Value, format);
    }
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
    // The area a specimen block gives: by default in the descriptor's area format.
    template <class Block>
    void AreaRow(const std::string& caption, const Block& block, As as = As::Area)
    {
        long double area = 0;
        const bool ok = block.GetArea(area);
        Value(caption, as, ok, area);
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
    // The flag on and a finite number.
    static bool Available(bool valid, long double value) { return valid && std::isfinite(value); }
    static bool Available(const OptionalValue& v) { return Available(v.Valid, v.Value); }
    // A deformation read from a point counts only when strain was measured in the test and,
    // with the strain-stop check, the point does not lie after the strain-stop point.
    bool StrainMeasured() const;
    bool StrainShown(bool pointValid, const TestPoint_2& point) const;

    // The plastic offset of a proof-stress caption ("0,2"), or "у" without one.
    std::string OffsetText(bool valid, float offset) const;

    const TFTestResult& Form;
    const CNumConverter Conv;

private:
    std::string Text(As as, long double value) const;

    const TestTypeUnits& units_;
    TFTestResult::ResultColumn& captions_;
    TFTestResult::ResultColumn& values_;
};
