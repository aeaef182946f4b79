/*
 * Handles the tension specimen's shape choice, gauge length, working length and five shape blocks
 * through separate field descriptors instead of one table. This lets each step skip WLen and relax
 * checks through the virtual HasWLen and EmptyAllowed. Every method asks these at call time, so
 * the same Reset, Parse, Format, Validate, Load and Save serve both the plain record and the
 * after-test variant that overrides them.
 */
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"

#include "foundation/Const.h"
#include "foundation/Str_param_field.h"
#include "results/test_specimens/Dimension_checks.h"
#include "results/test_specimens/Cross_section_shapes.h"

namespace {

using P = PlasticTensionSpecimenStrParams;
constexpr StrParamField<P> kShape{&P::SpecimenShape, "SpecimenShape", -1};
// OrEmptyWhenAllowed lets an empty text pass when Fails is called with empty set to true.
constexpr StrParamField<P> kL0{&P::L0, "L0", AtLeast(1).OrEmptyWhenAllowed()};
constexpr StrParamField<P> kWLen{&P::WLen, "WLen", AtLeast(1).OrEmptyWhenAllowed()};

}  // namespace

void PlasticTensionSpecimenStrParams::Reset()
{
    kShape.Reset(*this);
    // L0 and WLen are reset directly; only the shape goes through its descriptor.
    L0.Reset();
    WLen.Reset();
    ForEachShape(*this, [](auto& block) { block.Reset(); });
}

bool PlasticTensionSpecimenStrParams::Parse()
{
    bool all = L0.Parse();
    // With no working length, WLen is marked valid so that it does not make Parse fail; its value
    // stays as Reset left it.
    if (HasWLen())
        all = WLen.Parse() && all;
    else
        WLen.Valid = true;
    return ParseShapes(*this) && all;
}

void PlasticTensionSpecimenStrParams::Format()
{
    kL0.Format(*this);
    if (HasWLen())
        kWLen.Format(*this);
    else
        WLen.Text.clear();
    ForEachShape(*this, [](auto& block) { block.Format(); });
}

int PlasticTensionSpecimenStrParams::Validate() const
{
    const bool empty = EmptyAllowed();
    // When empty fields are allowed, the shape choice is not checked at all.
    if (!empty && !IsSpecimenShapeValid(SpecimenShape))
        return 1;
    if (kL0.Fails(*this, empty))
        return 2;
    if (HasWLen() && kWLen.Fails(*this, empty))
        return 3;
    // Shape codes start at 4, so the after-test variant can never return 3.
    return ShapeValidateCode(*this, empty, 4);
}

bool PlasticTensionSpecimenStrParams::GetArea(long double& S0) const { return ShapeArea(*this, S0); }

bool PlasticTensionSpecimenStrParams::GetInitialLength(long double& length) const
{
    return L0.Valid && StorePositive(L0.Value, length);
}

bool PlasticTensionSpecimenStrParams::GetWidth(long double& b) const { return ShapeWidth(*this, b); }

bool PlasticTensionSpecimenStrParams::GetShapeSizesText(std::string& text) const
{
    return ShapeDescription(*this, text);
}

void PlasticTensionSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    kShape.Load(*this, ini, section);
    kL0.Load(*this, ini, section);
    // The after-test variant reads no WLen key, so its WLen keeps the value Reset gave it.
    if (HasWLen())
        kWLen.Load(*this, ini, section);
    ForEachShape(*this, [&](auto& block) { block.Load(ini, section); });
    Parse();
}

void PlasticTensionSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    kShape.Save(*this, ini, section);
    kL0.Save(*this, ini, section);
    if (HasWLen())
        kWLen.Save(*this, ini, section);
    ForEachShape(*this, [&](const auto& block) { block.Save(ini, section); });
}
