/*
 * Parses, reformats and checks the peel-resistance calculation settings. Validate reports the
 * first bad setting as 1 to 5, or 0 when all pass.
 */
#include "results/Peel_resistance_gost32315_1_calc_str_params.h"

bool PeelResistanceGost32315_1CalcStrParams::Parse()
{
    bool ok = BrDiscPntsNum.Parse();
    // Parse is called before the && so every slot is still parsed after an earlier one fails.
    ok = BeginDiscard.Parse() && ok;
    ok = EndDiscard.Parse() && ok;
    return Points.Parse() && ok;
}

void PeelResistanceGost32315_1CalcStrParams::Format()
{
    BrDiscPntsNum.FormatStored();
    BeginDiscard.FormatStored();
    EndDiscard.FormatStored();
    Points.FormatStored();
}

int PeelResistanceGost32315_1CalcStrParams::Validate() const
{
    if (BrDiscPntsNum.FailsOutside(0, 20))
        return 1;
    if (BeginDiscard.FailsOutside(0, 100))
        return 2;
    if (EndDiscard.FailsOutside(0, 100))
        return 3;
    // Each discard can pass alone while the two together use up the span: 60 + 40 = 100 gives 4.
    if (BeginDiscard.Value + EndDiscard.Value >= 100)
        return 4;
    if (!AllPoints && Points.FailsOutside(2, 100))
        return 5;
    return 0;
}
