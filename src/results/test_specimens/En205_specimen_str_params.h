#pragma once

#include "foundation/Str_param_record.h"

// Lap-joint specimen by EN 205: width and overlap length (mm, each at least 0.01) and the
// adhesive layer's thickness (optional, at least 0).
class En205SpecimenStrParams : public StoredStrParamRecord<En205SpecimenStrParams> {
public:
    // 1 "Width", 2 "Len", 3 "Thickness".
    static const StrParamTable<En205SpecimenStrParams>& Table();

    // The overlap area Width × Len when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    bool GetInitialArea(long double& out) const { return GetArea(out); }

    ExtendedParam Width;
    ExtendedParam Len;
    ExtendedParam Thickness;
};
