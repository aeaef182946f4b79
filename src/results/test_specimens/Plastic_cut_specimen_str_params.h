#pragma once

#include "foundation/Str_param_record.h"

// Cut specimen: width b and thickness h (mm), each at least 0.1. Not remembered in the INI file.
class PlasticCutSpecimenStrParams : public StrParamRecord<PlasticCutSpecimenStrParams> {
public:
    // 1 width, 2 thickness.
    static const StrParamTable<PlasticCutSpecimenStrParams>& Table();

    // b × h (mm²) when the record validates.
    bool GetArea(long double& out) const;
    // The cut area: twice b × h (two cut planes), except for test type 59 (a tension test of
    // sawn timber), which takes the single cross-section.
    bool GetInitialArea(long double& out, int testTypeId) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
};
