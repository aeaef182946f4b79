#pragma once

#include "foundation/Str_param_record.h"

// The crack length measured on the broken cracked beam (mm): empty, or above 0.
class NerithBendingEndSpecimenStrParams : public StrParamRecord<NerithBendingEndSpecimenStrParams> {
public:
    // 1 EndCrackLen.
    static const StrParamTable<NerithBendingEndSpecimenStrParams>& Table();

    ExtendedParam EndCrackLen;
};
