#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "results/test_specimens/End_plastic_tension_specimen_str_params.h"

// Result of a plastics tension test: the values at the maximum force and at the break, and the
// modulus between the points of 0.1 % and 0.3 % elongation, with the sizes measured after the test.
struct PlasticTensionResult {
    OptionalPoint MaxForcePoint;
    OptionalValue StrengthAtMax;    // MPa
    OptionalValue ElongAtMax;       // %
    OptionalValue StrengthAtBreak;  // MPa
    OptionalValue ElongAtBreak;     // %
    OptionalPoint ModulusPoint1;
    OptionalPoint ModulusPoint2;
    OptionalValue Modulus;  // MPa
    EndPlasticTensionSpecimenStrParams EndSpecimenParams;

    void Reset() { *this = PlasticTensionResult(); }
    void ResetParams() { EndSpecimenParams.Reset(); }
    void FormatParams() { EndSpecimenParams.Format(); }
};
