/*
 * Holds a rectangular cross-section as thickness and width slots, each a typed text and a parsed
 * value, kept under two INI keys. Load resets, reads the texts and then parses. GetArea needs both
 * values to pass Validate with no empty field. The description and size texts are built from the
 * typed texts, not the values.
 */
#include "results/Rect_specimen_shape_str_params.h"

#include "results/Dimension_checks.h"

void RectSpecimenShapeStrParams::Reset()
{
    Thickness.Reset();
    Width.Reset();
}

bool RectSpecimenShapeStrParams::Parse()
{
    const bool thickness = Thickness.Parse();
    const bool width = Width.Parse();
    return thickness && width;
}

void RectSpecimenShapeStrParams::Format()
{
    Thickness.Format(6, 3);
    Width.Format(6, 3);
}

int RectSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    if (Thickness.FailsBelow(kLimit001, emptyAllowed))
        return 1;
    if (Width.FailsBelow(kLimit001, emptyAllowed))
        return 2;
    return 0;
}

// Thickness by width: 2 × 10 gives 20 mm².
bool RectSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    return StorePositive(Thickness.Value * Width.Value, area);
}

bool RectSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = Thickness.Valid ? "Толщина = " + Thickness.Text + " мм" : "Толщина не задана";
    text += ", ";
    text += Width.Valid ? "Ширина = " + Width.Text + " мм" : "Ширина не задана";
    return true;
}

// Builds "thickness x width" from the typed texts and leaves a missing side blank: thickness 2
// alone gives "2x". Returns false with an empty text when neither side parsed.
bool RectSpecimenShapeStrParams::GetSizeText(std::string& text, bool withUnit) const
{
    text.clear();
    if (!Thickness.Valid && !Width.Valid)
        return false;
    if (Thickness.Valid)
        text += Thickness.Text;
    text += "x";
    if (Width.Valid)
        text += Width.Text;
    if (withUnit)
        text += " мм";
    return true;
}

void RectSpecimenShapeStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Thickness.Load(ini, section, "RectShapeThickness");
    Width.Load(ini, section, "RectShapeWidth");
    Parse();
}

void RectSpecimenShapeStrParams::Save(IniFile& ini, const std::string& section) const
{
    Thickness.Save(ini, section, "RectShapeThickness");
    Width.Save(ini, section, "RectShapeWidth");
}
