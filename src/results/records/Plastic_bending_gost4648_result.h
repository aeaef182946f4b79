#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "results/calc_params/Plastic_bending_gost4648_calc_str_params.h"

// Result of a plastics bending test by GOST 4648: the values at the maximum force, at the break,
// at the set deflection and at the set strain, and the modulus.
struct PlasticBendingGost4648Result {
    OptionalPoint MaxForcePoint;
    OptionalValue StressAtMax;     // MPa
    OptionalValue StressAtMaxH;    // MPa
    OptionalValue StrainAtMax;     // %
    OptionalValue StressAtBreak;   // MPa
    OptionalValue StressAtBreakH;  // MPa
    OptionalValue StrainAtBreak;   // %
    OptionalPoint4 SetDeflectionPoint;
    OptionalValue SetDeflection;           // mm
    OptionalValue StrainAtSetDeflection;   // %
    OptionalValue StressAtSetDeflection;   // MPa
    OptionalValue StressAtSetDeflectionH;  // MPa
    OptionalPoint4 SetStrainPoint;
    OptionalValue SetStrain;              // %
    OptionalValue DeflectionAtSetStrain;  // mm
    OptionalValue StressAtSetStrain;      // MPa
    OptionalValue StressAtSetStrainH;     // MPa
    OptionalPoint4 ModulusPoint1;
    OptionalPoint4 ModulusPoint2;
    OptionalValue Modulus;  // MPa
    TangentLine Tangent;
    TangentLine ModulusLine;
    PlasticBendingGost4648CalcStrParams Params;  // the settings the values were computed with

    void Reset() { *this = PlasticBendingGost4648Result(); }
    void ResetParams() { Params.Reset(); }
    void FormatParams() { Params.Format(); }
};
