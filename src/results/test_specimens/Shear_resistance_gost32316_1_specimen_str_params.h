#pragma once

#include "foundation/Str_param_record.h"

// Roofing glued-joint shear specimen: its width and the joint's width (mm, each at least 0.001),
// shown only; the kind has no area.
class ShearResistanceGost32316_1SpecimenStrParams
    : public StoredStrParamRecord<ShearResistanceGost32316_1SpecimenStrParams> {
public:
    // 1 "Width", 2 "GlueWidth".
    static const StrParamTable<ShearResistanceGost32316_1SpecimenStrParams>& Table();

    ExtendedParam Width;
    ExtendedParam GlueWidth;
};
