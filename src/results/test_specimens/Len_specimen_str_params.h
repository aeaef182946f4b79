#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its length (mm), at least 0.001; the length is its L0. It has no area.
class LenSpecimenStrParams : public StoredStrParamRecord<LenSpecimenStrParams> {
public:
    // Length under "Length".
    static const StrParamTable<LenSpecimenStrParams>& Table();

    // Always false: a length gives no cross-section.
    bool GetArea(long double& /*area*/) const { return false; }
    bool GetInitialArea(long double& area) const { return GetArea(area); }
    // L0: the length.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Length;
};
