/*
 * Parses the peel-resistance calculation's text parameters and checks them in a fixed order,
 * returning the code of the first failing check, 1 to 5, or 0 when all pass.
 */
#include "kinds/Peel_resistance_gost32315_1_calc_str_params.h"

static bool FailsPercent(const FloatParam& p)
{
    return !p.Valid || !(p.Value >= 0 && p.Value <= 100);
}

bool PeelResistanceGost32315_1CalcStrParams::Parse()
{
    bool ok = BrDiscPntsNum.Parse();
    ok = BeginDiscard.Parse() && ok;
    ok = EndDiscard.Parse() && ok;
    return Points.Parse() && ok;
}

int PeelResistanceGost32315_1CalcStrParams::Validate() const
{
    if (BrDiscPntsNum.FailsOutside(0, 20))
        return 1;
    if (FailsPercent(BeginDiscard))
        return 2;
    if (FailsPercent(EndDiscard))
        return 3;
    // Both discards together must leave part of the curve: 30 and 70 sum to 100 and give 4.
    if (BeginDiscard.Value + EndDiscard.Value >= 100)
        return 4;
    if (!AllPoints && Points.FailsOutside(2, 100))
        return 5;
    return 0;
}
