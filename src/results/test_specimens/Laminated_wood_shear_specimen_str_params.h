#pragma once

#include "foundation/Str_param_record.h"

// Glued laminated wood shear specimen: width and length of the shear plane (mm, each at least
// 0.001) and the number of veneer plies (optional, at least 1).
class LaminatedWoodShearSpecimenStrParams : public StoredStrParamRecord<LaminatedWoodShearSpecimenStrParams> {
public:
    // 1 "Width", 2 "Length", 3 "NumOfLayers".
    static const StrParamTable<LaminatedWoodShearSpecimenStrParams>& Table();

    // Length × Width when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    ExtendedParam Width;
    ExtendedParam Length;
    IntParam NumOfLayers;
};
