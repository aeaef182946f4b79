#pragma once

#include "foundation/Str_param_record.h"

// Wood shear specimen: width and length of the shear area (mm), each at least 0.01.
// Not remembered in the INI file.
class WoodShearSpecimenStrParams : public StrParamRecord<WoodShearSpecimenStrParams> {
public:
    // 1 width, 2 length.
    static const StrParamTable<WoodShearSpecimenStrParams>& Table();

    // Width × Len when both are parsed and the product is above 0 (their limits play no part).
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    ExtendedParam Width;
    ExtendedParam Len;
};
