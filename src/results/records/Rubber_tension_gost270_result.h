#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Str_param_slot.h"

// Result of a rubber tension test by GOST 270. The three gauge lengths are typed values: the first
// two are computed at the end of the test (the first may be corrected by the operator), the third is
// entered after the test.
class RubberTensionGost270Result {
public:
    void Reset();
    void ResetEnteredLengths();
    // The texts of the length at maximum and of the length after the break into their values;
    // true when both converted. The length at the break point is left alone.
    bool ParseEnteredLengths();
    // 0; 1 when the length at maximum is typed but bad or below 1; else 2 when the length after
    // the break is; an empty text passes.
    int ValidateEnteredLengths() const;
    // The texts of the length at maximum and of the length after the break from their values, in
    // the shortest form that reads back as the stored value; empty when invalid.
    void FormatEnteredLengths();

    OptionalPoint MaxForcePoint;
    OptionalValue ConditionalStrength;      // MPa
    OptionalValue TrueStrength;             // MPa
    OptionalValue Elongation;               // mm
    OptionalValue RelElongation;            // %
    OptionalValue BreakPointStrength;       // MPa
    OptionalValue BreakPointTrueStrength;   // MPa
    OptionalValue BreakPointElongation;     // mm
    OptionalValue BreakPointRelElongation;  // %
    OptionalValue ResidualElongation;       // mm
    OptionalValue RelResidualElongation;    // %
    FloatParam LengthAtMax;                 // mm
    FloatParam LengthAtBreakPoint;          // mm, computed only: its text stays empty
    FloatParam LengthAfterBreak;            // mm
};
