#pragma once

#include "foundation/Str_param_record.h"

// Bending specimen loaded at a distance from a support: width b, thickness h, span L and the
// distance c from a support to the load (mm). Not remembered in the INI file.
class PlasticMethod24prSpecimenStrParams : public StrParamRecord<PlasticMethod24prSpecimenStrParams> {
public:
    // 1 width, 2 thickness (each at least 0.01), 3 span, 4 load distance (each at least 1).
    static const StrParamTable<PlasticMethod24prSpecimenStrParams>& Table();

    // b × h when both are parsed and the product is above 0.
    bool GetArea(long double& out) const;
    // b h² / (6 c), for which force / area is 6 F c / (b h²); needs c above 0.
    bool GetInitialArea(long double& out) const;

    ExtendedParam Width;
    ExtendedParam Thickness;
    ExtendedParam Distance;
    ExtendedParam ForceDist;
};
