#pragma once

#include "foundation/Str_param_record.h"

// Spring: free height H0 and wire diameter (mm, each at least 0.001).
class SpringsGost16118SpecimenStrParams : public StoredStrParamRecord<SpringsGost16118SpecimenStrParams> {
public:
    // 1 "Height", 2 "WireDiameter".
    static const StrParamTable<SpringsGost16118SpecimenStrParams>& Table();

    // The free height when parsed and above 0.
    bool GetInitialLength(long double& out) const;

    ExtendedParam Height;
    ExtendedParam WireDiameter;
};
