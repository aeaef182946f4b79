#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its width, thickness and length (mm), each at least 0.001; its area is
// width × thickness and its L0 the length.
class WtlSpecimenStrParams : public StoredStrParamRecord<WtlSpecimenStrParams> {
public:
    // Width, Thickness, Length under their own names.
    static const StrParamTable<WtlSpecimenStrParams>& Table();

    // width × thickness (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the length, whatever the other slots hold.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Length;
};
