#pragma once
#include <string>

#include "foundation/Str_param_record.h"

// Ring cross-section: outer and inner diameter (mm), each at least 0.01, the inner one the
// smaller. INI keys "RingShapeDiameterOut", "RingShapeDiameterIn".
class RingSpecimenShapeStrParams : public StoredStrParamRecord<RingSpecimenShapeStrParams> {
public:
    static const StrParamTable<RingSpecimenShapeStrParams>& Table();

    // 0, or 1 outer, 2 inner diameter for the first bad slot (with emptyAllowed an empty text
    // passes), 3 when both are given and the inner one is not smaller.
    int Validate(bool emptyAllowed) const;
    // (outer² − inner²) × π × 0.25 (mm²) when the block validates with no empty field.
    bool GetArea(long double& area) const;
    // "Внешний диаметр = <text> мм, Внутренний диаметр = <text> мм", "... не задан" for an invalid slot.
    bool GetDescription(std::string& text) const;

    ExtendedParam DiameterOut;
    ExtendedParam DiameterIn;
};
