#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its length, width and thickness (mm), each at least 0.001; its area is
// width × length and its L0 the thickness.
class LwhSpecimenStrParams : public StoredStrParamRecord<LwhSpecimenStrParams> {
public:
    // Length, Width, Thickness under their own names.
    static const StrParamTable<LwhSpecimenStrParams>& Table();

    // width × length (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the thickness, whatever the other slots hold.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Length;
    ExtendedParam Width;
    ExtendedParam Thickness;
};
