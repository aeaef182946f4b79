#pragma once

#include "foundation/Str_param_record.h"

// Lap-shear adhesive specimen: overlap width, overlap length and thickness (mm), each at least 0.1.
class AdhesiveShearSpecimenStrParams : public StoredStrParamRecord<AdhesiveShearSpecimenStrParams> {
public:
    // 1 "OverlapWidth", 2 "OverlapLen", 3 "Thickness".
    static const StrParamTable<AdhesiveShearSpecimenStrParams>& Table();

    // The bonded area OverlapWidth × OverlapLen when both are parsed, whatever their limits
    // (a width of 0 gives the area 0).
    bool GetArea(long double& out) const;

    ExtendedParam OverlapWidth;
    ExtendedParam OverlapLen;
    ExtendedParam Thickness;
};
