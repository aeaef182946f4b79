#pragma once

#include "foundation/Str_param_record.h"

// The sheet widths measured after a GOST 11701 tension test (mm): b1 and b2, the smallest and the
// largest width along the gauge length. Each may stay blank, else it is at least 0.001.
// Not remembered in the INI file.
class MetalsTensionGost11701EndSpecimenStrParams
    : public StrParamRecord<MetalsTensionGost11701EndSpecimenStrParams> {
public:
    // 1 b1, 2 b2, 3 bmin, 4 bmax.
    static const StrParamTable<MetalsTensionGost11701EndSpecimenStrParams>& Table();

    ExtendedParam b1;
    ExtendedParam b2;
    ExtendedParam bmin;
    ExtendedParam bmax;
};
