#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

// Result of a paper tension test by ISO 1924-2: values at the maximum force, the work and the
// energy absorption counted from the zero point of the steepest line, and the modulus.
struct Iso1924_2Result {
    OptionalPoint MaxForcePoint;
    OptionalValue Elongation;                    // mm
    OptionalValue Stretch;                       // %
    OptionalValue TensileStrength;               // N/mm
    OptionalValue TensileIndex;                  // N·m/g
    OptionalValue Work;                          // N·mm
    OptionalValue TensileEnergyAbsorption;       // J/m²
    OptionalValue TensileEnergyAbsorptionIndex;  // J/kg
    OptionalValue MaxSlope;                      // N/mm
    OptionalValue Modulus;                       // MPa
    TangentLine SlopeLine;
    OptionalPoint ZeroPoint;

    void Reset() { *this = Iso1924_2Result(); }
};
