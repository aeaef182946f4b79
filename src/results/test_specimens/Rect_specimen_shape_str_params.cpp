/*
 * A field table for the rectangular section, plus the texts that the sheets show. The area needs a
 * fully valid block, while both texts are built from whichever slots parsed.
 */
#include "results/test_specimens/Rect_specimen_shape_str_params.h"

#include "link/Value_texts.h"
#include "results/test_specimens/Dimension_checks.h"

namespace {

using R = RectSpecimenShapeStrParams;
constexpr StrParamField<R> kFields[] = {
    {&R::Thickness, "RectShapeThickness", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
    {&R::Width, "RectShapeWidth", AtLeast(0.01L).OrEmptyWhenAllowed(), 6, 3},
};
constexpr StrParamTable<R> kTable(kFields);

}  // namespace

const StrParamTable<R>& RectSpecimenShapeStrParams::Table() { return kTable; }

bool RectSpecimenShapeStrParams::GetArea(long double& area) const
{
    // false means blanks don't pass, so an empty thickness or width gives no area.
    if (Validate(false) != 0)
        return false;
    return StorePositive(Thickness.Value * Width.Value, area);
}

bool RectSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    // The typed text is used rather than the value, so the sizes appear exactly as the user
    // entered them.
    text = Thickness.Valid ? "Толщина = " + Thickness.Text + " мм" : "Толщина не задана";
    text += ", ";
    text += Width.Valid ? "Ширина = " + Width.Text + " мм" : "Ширина не задана";
    return true;
}

bool RectSpecimenShapeStrParams::GetDimensionsText(std::string& text, bool withUnit) const
{
    text.clear();
    // The method fails only when both slots are invalid; with one valid slot the result is, for
    // example, "x20", with the missing side left blank.
    if (!Thickness.Valid && !Width.Valid)
        return false;
    if (Thickness.Valid)
        text += Thickness.Text;
    text += "x";
    if (Width.Valid)
        text += Width.Text;
    // AppendMmUnit adds the unit only when withUnit is set.
    text = AppendMmUnit(text, withUnit);
    return true;
}
