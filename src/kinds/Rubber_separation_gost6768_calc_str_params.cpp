/*
 * Parses the rubber-separation calculation's text parameters and validates them, returning the
 * code of the first failing check, 1 to 5, or 0 when all pass.
 */
#include "kinds/Rubber_separation_gost6768_calc_str_params.h"

// A percentage fails unless it is a number in 0..100 (no number fails too).
static bool FailsPercent(const FloatParam& p)
{
    return !p.Valid || !(p.Value >= 0 && p.Value <= 100);
}

bool RubberSeparationGost6768CalcStrParams::Parse()
{
    // Each field's Parse comes before the && so one failure never skips the fields after it; the
    // result is false when any of them failed.
    bool ok = BrDiscPntsNum.Parse();
    ok = FirstPeakFall.Parse() && ok;
    ok = BetweenPeakFall.Parse() && ok;
    ok = FragmentMinPeakCount.Parse() && ok;
    return Fragment.Parse() && ok;
}

int RubberSeparationGost6768CalcStrParams::Validate() const
{
    if (BrDiscPntsNum.FailsOutside(0, 20))
        return 1;
    if (FailsPercent(FirstPeakFall))
        return 2;
    if (FailsPercent(BetweenPeakFall))
        return 3;
    if (FragmentMinPeakCount.FailsBelow(2))
        return 4;
    if (FailsPercent(Fragment))
        return 5;
    return 0;
}
