#pragma once

#include "foundation/Str_param_record.h"

// Shear-by-layer specimen loaded in bending: width b, thickness h (each at least 0.1 mm), and the
// length and span, shown only (mm).
class PlasticShearASpecimenStrParams : public StrParamRecord<PlasticShearASpecimenStrParams> {
public:
    // 1 width, 2 thickness.
    static const StrParamTable<PlasticShearASpecimenStrParams>& Table();

    // b × h as the result tables show it, when both are parsed (their limits play no part).
    bool GetArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Len;
    ExtendedParam L0;
};
