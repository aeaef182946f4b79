#pragma once
#include <string>

#include "foundation/Str_param_record.h"

// Rectangular cross-section: thickness and width (mm), each at least 0.01 (the typed 0,01 itself passes).
// INI keys "RectShapeThickness", "RectShapeWidth".
class RectSpecimenShapeStrParams : public StoredStrParamRecord<RectSpecimenShapeStrParams> {
public:
    static const StrParamTable<RectSpecimenShapeStrParams>& Table();

    // 0, or 1 thickness, 2 width for the first bad slot; with emptyAllowed an empty text passes.
    int Validate(bool emptyAllowed) const { return Table().Validate(*this, emptyAllowed); }
    // thickness × width (mm²) when the block validates with no empty field.
    bool GetArea(long double& area) const;
    // "Толщина = <text> мм, Ширина = <text> мм" with "... не задана" for an invalid slot; always true.
    bool GetDescription(std::string& text) const;
    // "<thickness>x<width>" from the typed texts of the valid slots, " мм" with withUnit;
    // false (text empty) when neither slot is valid.
    bool GetDimensionsText(std::string& text, bool withUnit) const;

    ExtendedParam Thickness;
    ExtendedParam Width;
};
