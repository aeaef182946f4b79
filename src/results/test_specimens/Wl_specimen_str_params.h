#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its width and length (mm), each at least 0.001; the length is its L0.
class WlSpecimenStrParams : public StoredStrParamRecord<WlSpecimenStrParams> {
public:
    // Width, Length under their own names.
    static const StrParamTable<WlSpecimenStrParams>& Table();

    // L0: the length, whatever the width holds.
    bool GetInitialLength(long double& length) const;

    ExtendedParam Width;
    ExtendedParam Length;
};
