#pragma once
#include <string>

#include "foundation/Str_param_record.h"

// Circular cross-section: the diameter (mm), at least 0.01. INI key "RoundShapeDiameter".
class RoundSpecimenShapeStrParams : public StoredStrParamRecord<RoundSpecimenShapeStrParams> {
public:
    static const StrParamTable<RoundSpecimenShapeStrParams>& Table();

    // 0, or 1 for a bad diameter; with emptyAllowed an empty text passes.
    int Validate(bool emptyAllowed) const { return Table().Validate(*this, emptyAllowed); }
    // π × d × d × 0.25 (mm²) when the block validates with no empty field.
    bool GetArea(long double& area) const;
    // "Диаметр = <text> мм", or "Диаметр не задан"; always true.
    bool GetDescription(std::string& text) const;

    ExtendedParam Diameter;
};
