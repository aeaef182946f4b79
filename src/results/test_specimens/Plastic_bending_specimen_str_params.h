#pragma once
#include <cstdint>

#include "foundation/Str_param_record.h"

// Plastics bending specimen: the loading scheme (0 three-point, 1 four-point, -1 none), width b,
// thickness h and span L between the supports (mm).
class PlasticBendingSpecimenStrParams : public StoredStrParamRecord<PlasticBendingSpecimenStrParams> {
public:
    // "TestScheme" (integer, -1), "Width", "Thickness", "Distance".
    static const StrParamTable<PlasticBendingSpecimenStrParams>& Table();

    // 0, 1 no bending scheme, 2 width, 3 thickness (each at least 0.01), 4 span (at least 1).
    int Validate() const;
    // b × h when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    // The area for which force / area is the bending stress: b h² / L for test type 62, else
    // 2 b h² / (3 L) for the three-point scheme only.
    bool GetInitialArea(long double& out, int testTypeId) const;
    // The length for which deflection / length × 100 is the outer-fibre strain: L² / (6 h) for
    // three-point, 0.185 L² / h for four-point bending; none for test type 62.
    bool GetInitialLength(long double& out, int testTypeId) const;

    int32_t TestScheme = -1;
    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Distance;
};
