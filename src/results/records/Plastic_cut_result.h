#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a plastics or metals cut test: the maximum force and the cutting strength.
struct PlasticCutResult {
    OptionalPoint MaxForcePoint;
    OptionalValue CutStress;  // MPa

    void Reset() { *this = PlasticCutResult(); }
};
