#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics static bending test around the set deflection of 1.5 thicknesses. It has no
// maximum-force point of its own: the maximum is split at the set deflection.
struct PlasticBendingResult {
    // A bending stress without and with the horizontal component of the moment, under one flag.
    struct StressPair {
        bool Valid = false;
        float Stress = 0;   // MPa
        float StressH = 0;  // MPa
    };

    OptionalValue SetDeflection;  // mm
    OptionalPoint MaxBeforeSetPoint;
    OptionalPoint SetDeflectionPoint;
    OptionalPoint MaxAfterSetPoint;
    StressPair BreakStressBeforeSet;
    OptionalValue BreakDeflectionBeforeSet;  // mm
    StressPair SetDeflectionStress;
    StressPair MaxStressBeforeSet;
    StressPair MaxStressAfterSet;
    OptionalValue MaxDeflectionAfterSet;  // mm
    OptionalPoint ModulusPoint1;
    OptionalPoint ModulusPoint2;
    OptionalValue Modulus3Point;  // MPa
    OptionalValue Modulus4Point;  // MPa

    void Reset() { *this = PlasticBendingResult(); }
};
