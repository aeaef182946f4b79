#pragma once

#include "foundation/Str_param_record.h"

// Butt-joint adhesive specimen: diameter (mm, at least 0.1) and the bond line thickness (shown only).
class AdhesiveTensionSpecimenStrParams : public StoredStrParamRecord<AdhesiveTensionSpecimenStrParams> {
public:
    // 1 "Diameter"; "Thickness" is not checked.
    static const StrParamTable<AdhesiveTensionSpecimenStrParams>& Table();

    // π × d × d × 0.25 (mm²) when the record validates.
    bool GetArea(long double& out) const;

    ExtendedParam Diameter;
    ExtendedParam Thickness;
};
