/*
 * Resets, parses, validates and formats the three gauge lengths of a rubber tension record; the
 * length at the break point is only reset, never parsed, checked or formatted.
 */
#include "results/records/Rubber_tension_gost270_result.h"

void RubberTensionGost270Result::Reset()
{
    *this = RubberTensionGost270Result();
}

void RubberTensionGost270Result::ResetEnteredLengths()
{
    LengthAtMax.Reset();
    LengthAtBreakPoint.Reset();
    LengthAfterBreak.Reset();
}

bool RubberTensionGost270Result::ParseEnteredLengths()
{
    const bool atMax = LengthAtMax.Parse();
    // Both Parse calls run before the results are combined, so the length after the break is
    // converted even when the first fails.
    const bool afterBreak = LengthAfterBreak.Parse();
    return atMax && afterBreak;
}

int RubberTensionGost270Result::ValidateEnteredLengths() const
{
    if (LengthAtMax.FailsBelow(1, true))
        return 1;
    if (LengthAfterBreak.FailsBelow(1, true))
        return 2;
    return 0;
}

void RubberTensionGost270Result::FormatEnteredLengths()
{
    for (FloatParam* length : {&LengthAtMax, &LengthAfterBreak})
        length->FormatStored();
}
