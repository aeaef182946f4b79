/*
 * Decides whether one typed field fails its rule. The empty-text cases are settled first, so a
 * text they let pass is never checked for parsing or bounds.
 */
#include "foundation/Str_param_rule.h"

#include "foundation/Trim_blanks.h"

bool StrParamRule::Fails(bool valid, const std::string& text, long double value, bool emptyAllowed) const
{
    if (!Checked)
        return false;
    switch (EmptyText) {
    case Empty::Passes:
        if (text.empty())
            return false;
        break;
    case Empty::BlankPasses:
        if (TrimBlanks(text).empty())
            return false;
        break;
    // Only an empty text passes here, not a blank one: a text of spaces goes on to the parse and
    // bound checks even when the owner allows empty fields.
    case Empty::PassesWhenAllowed:
        if (emptyAllowed && text.empty())
            return false;
        break;
    case Empty::Fails:
        break;
    }
    if (!valid)
        return true;
    // Written so that a value that compares false with everything fails.
    if (LowBound == Bound::Inclusive && !(value >= Low))
        return true;
    if (LowBound == Bound::Exclusive && !(value > Low))
        return true;
    if (HighBound == Bound::Inclusive && !(value <= High))
        return true;
    if (HighBound == Bound::Exclusive && !(value < High))
        return true;
    return false;
}
