#pragma once

#include "foundation/Str_param_record.h"

// Bearing specimen loaded through a flat plate: width b and knife width k (mm), each at least 0.1.
class PlasticBearingBSpecimenStrParams : public StrParamRecord<PlasticBearingBSpecimenStrParams> {
public:
    // 1 width, 2 knife width.
    static const StrParamTable<PlasticBearingBSpecimenStrParams>& Table();

    // b × k as the result tables show it, when the record validates.
    bool GetArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam KnifeWidth;
};
