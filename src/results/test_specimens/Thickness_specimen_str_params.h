#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its thickness (mm), at least 0.01. Not remembered in the INI file.
class ThicknessSpecimenStrParams : public StrParamRecord<ThicknessSpecimenStrParams> {
public:
    static const StrParamTable<ThicknessSpecimenStrParams>& Table();

    ExtendedParam Thickness;
};
