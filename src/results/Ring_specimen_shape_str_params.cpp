/*
 * Holds a ring cross-section as outer and inner diameter slots under two INI keys. Load resets,
 * reads the texts and parses them. Validate checks each diameter and then their order, and GetArea
 * works only on a fully validated block.
 */
#include "results/Ring_specimen_shape_str_params.h"

#include "results/Dimension_checks.h"

void RingSpecimenShapeStrParams::Reset()
{
    DiameterOut.Reset();
    DiameterIn.Reset();
}

bool RingSpecimenShapeStrParams::Parse()
{
    const bool out = DiameterOut.Parse();
    const bool in = DiameterIn.Parse();
    return out && in;
}

void RingSpecimenShapeStrParams::Format()
{
    DiameterOut.Format(6, 3);
    DiameterIn.Format(6, 3);
}

int RingSpecimenShapeStrParams::Validate(bool emptyAllowed) const
{
    if (DiameterOut.FailsBelow(kLimit001, emptyAllowed))
        return 1;
    if (DiameterIn.FailsBelow(kLimit001, emptyAllowed))
        return 2;
    // The inner diameter must be strictly smaller, checked only when both are parsed: equal
    // diameters give 3.
    if (DiameterOut.Valid && DiameterIn.Valid && !(DiameterIn.Value < DiameterOut.Value))
        return 3;
    return 0;
}

bool RingSpecimenShapeStrParams::GetArea(long double& area) const
{
    if (Validate(false) != 0)
        return false;
    const long double out = DiameterOut.Value;
    const long double in = DiameterIn.Value;
    // The outer disc minus the inner disc: Do 10 with Di 6 gives (100 − 36)·π/4 ≈ 50.27 mm².
    return StorePositive((out * out - in * in) * kPi * 0.25L, area);
}

bool RingSpecimenShapeStrParams::GetDescription(std::string& text) const
{
    text = DiameterOut.Valid ? "Внешний диаметр = " + DiameterOut.Text + " мм" : "Внешний диаметр не задан";
    text += ", ";
    text += DiameterIn.Valid ? "Внутренний диаметр = " + DiameterIn.Text + " мм" : "Внутренний диаметр не задан";
    return true;
}

void RingSpecimenShapeStrParams::Load(const IniFile& ini, const std::string& section)
{
    // Reset comes first so the block starts empty before the keys are read; Parse comes last so
    // the values match the loaded texts.
    Reset();
    DiameterOut.Load(ini, section, "RingShapeDiameterOut");
    DiameterIn.Load(ini, section, "RingShapeDiameterIn");
    Parse();
}

void RingSpecimenShapeStrParams::Save(IniFile& ini, const std::string& section) const
{
    DiameterOut.Save(ini, section, "RingShapeDiameterOut");
    DiameterIn.Save(ini, section, "RingShapeDiameterIn");
}
