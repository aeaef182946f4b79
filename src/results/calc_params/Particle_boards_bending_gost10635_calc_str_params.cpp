/*
 * Builds the GOST 10635 field table and adds to its check the rule that the begin percentage lies
 * below the end one.
 */
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

using P = ParticleBoardsBendingGost10635CalcStrParams;
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::BeginForcePct, "BeginForcePct", Within(0, 100)},
    {&P::EndForcePct, "EndForcePct", Within(0, 100)},
    StrParamField<P>(&P::Points, "Points", Within(2, 100)).OnlyWhen(&P::AllPoints, false),
    {&P::AllPoints, "AllPoints", false},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<ParticleBoardsBendingGost10635CalcStrParams>& ParticleBoardsBendingGost10635CalcStrParams::Table()
{
    return kTable;
}

int ParticleBoardsBendingGost10635CalcStrParams::Validate() const
{
    // The relation of the two percentages comes between them and the point count.
    const int code = kTable.Validate(*this);
    // Range failures of the count, begin and end come first, so the comparison sees only values
    // that passed their own ranges.
    if (code >= 1 && code <= 3)
        return code;
    // Equal values fail too: begin 30, end 30 gives 4.
    if (!(BeginForcePct.Value < EndForcePct.Value))
        return 4;
    // The table's point-count failure moves from 4 to 5.
    return code == 4 ? 5 : 0;
}
