#pragma once

#include "foundation/Str_param_record.h"

// A bundle of fibres described by the number of fibres in it (an integer, at least 1).
class NumOfFibersSpecimenStrParams : public StoredStrParamRecord<NumOfFibersSpecimenStrParams> {
public:
    // 1 "NumOfFibers".
    static const StrParamTable<NumOfFibersSpecimenStrParams>& Table();

    IntParam NumOfFibers;
};
