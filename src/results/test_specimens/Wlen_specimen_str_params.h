#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its working length WLen (mm), at least 1. Not remembered in the INI file.
class WLenSpecimenStrParams : public StrParamRecord<WLenSpecimenStrParams> {
public:
    static const StrParamTable<WLenSpecimenStrParams>& Table();

    // L0: the working length.
    bool GetInitialLength(long double& length) const;

    ExtendedParam WLen;
};
