#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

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

    void Reset() { *this = PlasticBendingGost4648Result(); }
};
