#pragma once

#include "foundation/Str_param_record.h"

// Pipe axial shear specimen: outer diameter D of the steel pipe (at least 0.1 mm) and specimen
// length L (at least 1 mm). Not remembered in the INI file.
class AxialShearGost30732SpecimenStrParams : public StrParamRecord<AxialShearGost30732SpecimenStrParams> {
public:
    // 1 diameter, 2 length.
    static const StrParamTable<AxialShearGost30732SpecimenStrParams>& Table();

    ExtendedParam Diameter;
    ExtendedParam Len;
};
