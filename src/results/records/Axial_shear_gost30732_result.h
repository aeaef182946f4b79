#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of an axial shear test of an insulated pipe: the maximum force and the axial shear strength.
struct AxialShearGost30732Result {
    OptionalPoint MaxForcePoint;
    OptionalValue AxialShearStrength;  // MPa

    void Reset() { *this = AxialShearGost30732Result(); }
};
