#pragma once

#include "foundation/Str_param_record.h"

// Calculation settings of the kinds that have only the discard count: the number of points
// dropped at the end of a test that ended on a force drop, 0..20. A missing key loads as a valid
// 0. Its text is never rebuilt from the value: it stays as typed or loaded.
class SimpleCalcStrParams : public StoredStrParamRecord<SimpleCalcStrParams> {
public:
    static const StrParamTable<SimpleCalcStrParams>& Table();

    IntParam BrDiscPntsNum;

private:
    using StoredStrParamRecord::Format;
};
