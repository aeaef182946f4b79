#pragma once

#include "foundation/Str_param_record.h"

// Cross-section given directly by its area (mm²), above 0.001. INI key "SectionShapeArea".
// Format writes the area as a 32-bit float in the general value format (so the typed digits may change).
class SectionSpecimenShapeStrParams : public StoredStrParamRecord<SectionSpecimenShapeStrParams> {
public:
    static const StrParamTable<SectionSpecimenShapeStrParams>& Table();

    // 0, or 1 when the area is unreadable or not above its limit; with emptyAllowed an empty text passes.
    int Validate(bool emptyAllowed) const { return Table().Validate(*this, emptyAllowed); }
    // The area itself when the block validates with no empty field.
    bool GetArea(long double& area) const;

    ExtendedParam Area;
};
