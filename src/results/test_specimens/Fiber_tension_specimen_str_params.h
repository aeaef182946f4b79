#pragma once

#include "foundation/Str_param_record.h"

// Fibre tension specimen: the fibre's linear density (tex, at least 0.001) and the distance
// between the clamps L0 (mm, at least 0.1).
class FiberTensionSpecimenStrParams : public StoredStrParamRecord<FiberTensionSpecimenStrParams> {
public:
    // 1 "LinDensity", 2 "L0".
    static const StrParamTable<FiberTensionSpecimenStrParams>& Table();

    // L0 when parsed and above 0.
    bool GetInitialLength(long double& out) const;

    ExtendedParam LinDensity;
    ExtendedParam L0;
};
