#pragma once

#include "foundation/Str_param_record.h"

// Notched shear-by-layer specimen: width b and width a between the notches (each at least 0.1 mm);
// thickness, length and groove depth shown only (mm).
class PlasticShearBSpecimenStrParams : public StrParamRecord<PlasticShearBSpecimenStrParams> {
public:
    // 1 width, 2 width between the notches.
    static const StrParamTable<PlasticShearBSpecimenStrParams>& Table();

    // b × a as the result tables show it, when both are parsed (their limits play no part).
    bool GetArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam WidthBetweenNotches;
    ExtendedParam Len;
    ExtendedParam GrooveDepth;
};
