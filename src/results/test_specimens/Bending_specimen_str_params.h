#pragma once

#include "foundation/Str_param_record.h"

// Three-point bending specimen: width b, thickness h and span L between the supports (mm).
class BendingSpecimenStrParams : public StoredStrParamRecord<BendingSpecimenStrParams> {
public:
    // 1 "Width", 2 "Thickness" (each at least 0.1), 3 "Distance" (at least 1).
    static const StrParamTable<BendingSpecimenStrParams>& Table();

    // b × h when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    // 2 b h² / (3 L), for which force / area is the three-point bending stress; needs L above 0.
    bool GetInitialArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Distance;
};
