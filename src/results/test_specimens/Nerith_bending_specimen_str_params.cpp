/*
 * Builds the cracked beam's field table, where only LeverMoment is formatted through MomentText,
 * and derives the cross-section from height and width. Lever and crack length are not read here.
 */
#include "results/test_specimens/Nerith_bending_specimen_str_params.h"

#include "foundation/Num_converter.h"
#include "results/test_specimens/Dimension_checks.h"

namespace {

// Passes 6 and 4 to SignificantToText, the same pair the other slots of this table are given.
std::string MomentText(long double moment) { return CNumConverter().SignificantToText(moment, 6, 4); }

using N = NerithBendingSpecimenStrParams;
constexpr StrParamField<N> kFields[] = {
    {&N::Height, nullptr, AtLeast(0.1L), 6, 4},
    {&N::Width, nullptr, AtLeast(0.1L), 6, 4},
    {&N::Lever, nullptr, AtLeast(1).OrEmpty(), 6, 4},
    StrParamField<N>(&N::LeverMoment, nullptr, AtLeast(0).OrEmpty()).WithFormat(&MomentText),
    {&N::CrackLen, nullptr, AtLeast(0).OrEmpty(), 6, 4},
};
constexpr StrParamTable<N> kTable(kFields);

}  // namespace

const StrParamTable<N>& NerithBendingSpecimenStrParams::Table() { return kTable; }

bool NerithBendingSpecimenStrParams::GetArea(long double& out) const
{
    return Height.Valid && Width.Valid && StorePositive(Height.Value * Width.Value, out);
}
