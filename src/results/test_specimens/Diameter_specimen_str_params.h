#pragma once

#include "foundation/Str_param_record.h"

// Round specimen described by its diameter (mm), at least 0.001.
class DiameterSpecimenStrParams : public StoredStrParamRecord<DiameterSpecimenStrParams> {
public:
    // Diameter under "Diameter".
    static const StrParamTable<DiameterSpecimenStrParams>& Table();

    // π × d × d × 0.25 (mm²) when the record validates.
    bool GetArea(long double& area) const;
    // S0 of the calculations: the area.
    bool GetInitialArea(long double& area) const { return GetArea(area); }

    ExtendedParam Diameter;
};
