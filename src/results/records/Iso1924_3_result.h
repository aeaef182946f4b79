#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"

// Result of a paper tension test by ISO 1924-3: as ISO 1924-2 with the tensile stiffness besides.
struct Iso1924_3Result {
    OptionalPoint MaxForcePoint;
    OptionalValue TensileStrength;               // N/mm
    OptionalValue TensileIndex;                  // N·m/g
    OptionalValue Elongation;                    // mm
    OptionalValue Stretch;                       // %
    OptionalValue Work;                          // N·mm
    OptionalValue TensileEnergyAbsorption;       // J/m²
    OptionalValue TensileEnergyAbsorptionIndex;  // J/kg
    OptionalValue MaxSlope;                      // N/mm
    OptionalValue TensileStiffness;              // N/mm
    OptionalValue TensileStiffnessIndex;         // kN·m/g
    OptionalValue Modulus;                       // MPa
    TangentLine SlopeLine;
    OptionalPoint ZeroPoint;

    void Reset() { *this = Iso1924_3Result(); }
};
