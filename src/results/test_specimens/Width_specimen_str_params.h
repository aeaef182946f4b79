#pragma once

#include "foundation/Str_param_record.h"

// Specimen described by its width alone (mm); the width must be at least 0.01.
class WidthSpecimenStrParams : public StoredStrParamRecord<WidthSpecimenStrParams> {
public:
    // Width under "Width".
    static const StrParamTable<WidthSpecimenStrParams>& Table();

    ExtendedParam Width;
};
