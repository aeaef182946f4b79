#pragma once

#include "foundation/Str_param_record.h"

// Cracked beam loaded as a cantilever: height H and width B (each at least 0.1 mm), and the
// optional lever arm (at least 1 mm), the lever's own moment (N·mm, at least 0) and the initial
// crack length (at least 0 mm). Not remembered in the INI file.
class NerithBendingSpecimenStrParams : public StrParamRecord<NerithBendingSpecimenStrParams> {
public:
    // 1 Height, 2 Width, 3 Lever, 4 LeverMoment, 5 CrackLen (the last three may stay empty).
    static const StrParamTable<NerithBendingSpecimenStrParams>& Table();

    // H × B when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;

    ExtendedParam Height;
    ExtendedParam Width;
    ExtendedParam Lever;
    ExtendedParam LeverMoment;
    ExtendedParam CrackLen;
};
