#pragma once
#include <string>

#include "foundation/Str_param_record.h"

// Pipe cross-section: outer diameter and wall thickness (mm), each at least 0.01, the wall
// thinner than half the diameter. INI keys "PipeShapeDiameter", "PipeShapeThickness".
class PipeSpecimenShapeStrParams : public StoredStrParamRecord<PipeSpecimenShapeStrParams> {
public:
    static const StrParamTable<PipeSpecimenShapeStrParams>& Table();

    // 0, or 1 outer diameter, 2 wall for the first bad slot (with emptyAllowed an empty text
    // passes), 3 when both are given and the wall is not thinner than half the diameter.
    int Validate(bool emptyAllowed) const;
    // π × wall × (diameter − wall) (mm²) when the block validates with no empty field.
    bool GetArea(long double& area) const;
    // "Внешний диаметр = <text> мм, Толщина стенки = <text> мм", "... не задан(а)" for an invalid slot.
    bool GetDescription(std::string& text) const;

    ExtendedParam Diameter;
    ExtendedParam Thickness;
};
