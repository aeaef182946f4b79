#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"

// Result of a FINAT 10 release test: the maximum force and the release force per width.
struct Finat10Result {
    OptionalPoint MaxForcePoint;
    OptionalValue ReleaseForcePerWidth;  // N/mm

    void Reset() { *this = Finat10Result(); }
};
