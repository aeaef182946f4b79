#pragma once
#include <cstdint>

#include "foundation/Str_param_record.h"

// Cylindrical metal specimen cut in single (scheme 6) or double shear (scheme 7): its diameter
// (mm, at least 0.1). Not remembered in the INI file.
class MetalsCutOst1_90148SpecimenStrParams : public StrParamRecord<MetalsCutOst1_90148SpecimenStrParams> {
public:
    static const StrParamTable<MetalsCutOst1_90148SpecimenStrParams>& Table();

    // 0, 1 no cut scheme, 2 diameter.
    int Validate() const;
    // π d² / 4 when the diameter is parsed and at least 0.1.
    bool GetArea(long double& out) const;
    // The sheared area: the cross-section for single shear, twice it for double shear.
    bool GetInitialArea(long double& out) const;

    int32_t TestScheme = -1;
    ExtendedParam Diameter;
};
