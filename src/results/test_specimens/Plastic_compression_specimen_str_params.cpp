/*
 * Keeps the compression specimen's shape choice and H0 in a small field table and passes every
 * cross-section task to the five shape blocks through ForEachShape and the Shape helpers. Load
 * resets, reads the table and each block, then parses, so the Valid flags follow the file's texts.
 * Save writes all five blocks whatever shape is chosen.
 */
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"

#include "foundation/Const.h"
#include "foundation/Str_param_table.h"
#include "results/test_specimens/Dimension_checks.h"
#include "results/test_specimens/Cross_section_shapes.h"

namespace {

using P = PlasticCompressionSpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::SpecimenShape, "SpecimenShape", -1},
    {&P::H0, "H0", AtLeast(1)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

void PlasticCompressionSpecimenStrParams::Reset()
{
    kTable.Reset(*this);
    ForEachShape(*this, [](auto& block) { block.Reset(); });
}

bool PlasticCompressionSpecimenStrParams::Parse()
{
    // The table result is kept and ParseShapes comes first in the &&, so every shape block is
    // still parsed when H0 fails.
    const bool own = kTable.Parse(*this);
    return ParseShapes(*this) && own;
}

void PlasticCompressionSpecimenStrParams::Format()
{
    kTable.Format(*this);
    ForEachShape(*this, [](auto& block) { block.Format(); });
}

int PlasticCompressionSpecimenStrParams::Validate() const
{
    // The codes run as follows: 1 for the shape, the table code + 1 for H0, then the chosen
    // shape's codes counted from 3.
    if (!IsSpecimenShapeValid(SpecimenShape))
        return 1;
    if (const int code = kTable.Validate(*this))
        return code + 1;
    // false means empty fields never pass. 3 is the code that the shape block's first code maps
    // to.
    return ShapeValidateCode(*this, false, 3);
}

bool PlasticCompressionSpecimenStrParams::GetArea(long double& A0) const { return ShapeArea(*this, A0); }

bool PlasticCompressionSpecimenStrParams::GetInitialLength(long double& h0) const
{
    // H0 must have parsed and also be above 0.
    return H0.Valid && StorePositive(H0.Value, h0);
}

bool PlasticCompressionSpecimenStrParams::GetWidth(long double& b) const { return ShapeWidth(*this, b); }

bool PlasticCompressionSpecimenStrParams::GetDescription(std::string& text) const
{
    return ShapeDescription(*this, text);
}

void PlasticCompressionSpecimenStrParams::Load(const IniFile& ini, const std::string& section)
{
    // Reset runs first so that keys missing from the file leave default values rather than
    // whatever the record held before.
    Reset();
    kTable.Load(*this, ini, section);
    ForEachShape(*this, [&](auto& block) { block.Load(ini, section); });
    // The result of Parse is dropped here; a failure shows later through the Valid flags and
    // Validate.
    Parse();
}

void PlasticCompressionSpecimenStrParams::Save(IniFile& ini, const std::string& section) const
{
    kTable.Save(*this, ini, section);
    ForEachShape(*this, [&](const auto& block) { block.Save(ini, section); });
}
