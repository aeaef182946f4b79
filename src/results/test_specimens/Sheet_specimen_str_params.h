#pragma once

#include "foundation/Str_param_record.h"

// Sheet specimen: width (at least 0.1 mm) and working length WLen (at least 1 mm).
// Not remembered in the INI file.
class SheetSpecimenStrParams : public StrParamRecord<SheetSpecimenStrParams> {
public:
    static const StrParamTable<SheetSpecimenStrParams>& Table();

    // L0: the working length, whatever the width holds.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Width;
    ExtendedParam WLen;
};
