#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its width and length (mm), each at least 0.001; its area is width × length.
class WidthLengthSpecimenStrParams : public StoredStrParamRecord<WidthLengthSpecimenStrParams> {
public:
    // Width, Length under their own names.
    static const StrParamTable<WidthLengthSpecimenStrParams>& Table();

    // width × length (mm²) when both are parsed and above 0.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }

    ExtendedParam Width;
    ExtendedParam Length;
};
