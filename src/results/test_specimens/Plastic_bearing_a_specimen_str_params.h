#pragma once

#include "foundation/Str_param_record.h"

// Bearing specimen loaded through a roller: thickness h and roller diameter d (mm), each at least 0.1.
class PlasticBearingASpecimenStrParams : public StrParamRecord<PlasticBearingASpecimenStrParams> {
public:
    // 1 thickness, 2 roller diameter.
    static const StrParamTable<PlasticBearingASpecimenStrParams>& Table();

    // h × d as the result tables show it, when the record validates.
    bool GetArea(long double& out) const;

    ExtendedParam Thickness;
    ExtendedParam RollerDiameter;
};
