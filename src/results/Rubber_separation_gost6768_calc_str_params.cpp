/*
 * Parses, reformats and checks the rubber separation calculation settings. Validate reports the
 * first bad slot as 1 to 5, or 0.
 */
#include "results/Rubber_separation_gost6768_calc_str_params.h"

bool RubberSeparationGost6768CalcStrParams::Parse()
{
    bool ok = BrDiscPntsNum.Parse();
    // Parse comes before the && so later slots are parsed even after one fails.
    ok = FirstPeakFall.Parse() && ok;
    ok = BetweenPeakFall.Parse() && ok;
    ok = FragmentMinPeakCount.Parse() && ok;
    return Fragment.Parse() && ok;
}

void RubberSeparationGost6768CalcStrParams::Format()
{
    BrDiscPntsNum.FormatStored();
    FirstPeakFall.FormatStored();
    BetweenPeakFall.FormatStored();
    FragmentMinPeakCount.FormatStored();
    Fragment.FormatStored();
}

int RubberSeparationGost6768CalcStrParams::Validate() const
{
    if (BrDiscPntsNum.FailsOutside(0, 20))
        return 1;
    if (FirstPeakFall.FailsOutside(0, 100))
        return 2;
    if (BetweenPeakFall.FailsOutside(0, 100))
        return 3;
    // The peak count has a lower bound only, with no upper one.
    if (FragmentMinPeakCount.FailsBelow(2))
        return 4;
    if (Fragment.FailsOutside(0, 100))
        return 5;
    return 0;
}
