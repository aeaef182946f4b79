#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its width and thickness (mm), each at least 0.001; its area is width × thickness.
class WtSpecimenStrParams : public StoredStrParamRecord<WtSpecimenStrParams> {
public:
    // Width, Thickness under their own names.
    static const StrParamTable<WtSpecimenStrParams>& Table();

    // width × thickness (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }

    ExtendedParam Width;
    ExtendedParam Thickness;
};
