#pragma once
#include <string>

#include "foundation/Num_converter.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"
#include "foundation/Test_point_2.h"
#include "foundation/Test_type_units.h"
#include "ui/testresult/Test_result_form.h"

// Appends the rows of one fill of the result table: a caption and its value text side by side.
// A value that is not available (flag off, or not a finite number) shows "-". One converter
// formats every value of the fill.
class ResultRowWriter {
public:
    // How a value is shown. The first group follows the test type's descriptor entries; the
    // others have fixed formats.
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
    void SpecimenText(const std::string& caption, const ExtendedParam& size);

    // The flag on and a finite number.
    static bool Available(const OptionalValue& v);
    // A deformation read from a point counts only when strain was measured in the test and,
    // with the strain-stop check, the point does not lie after the strain-stop point.
    bool StrainMeasured() const;
    bool StrainShown(bool pointValid, const TestPoint_2& point) const;

    // The plastic offset of a proof-stress caption ("0,2"), or "у" without one.
    std::string OffsetText(bool valid, float offset) const;

private:
    std::string Text(As as, long double value) const;

    const TFTestResult& form_;
    const TestTypeUnits& units_;
    TFTestResult::ResultColumn& captions_;
    TFTestResult::ResultColumn& values_;
    const CNumConverter converter_;
};
