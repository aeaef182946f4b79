/*
 * Clears the found points and values, then resets the settings to their defaults.
 */
#include "drive/procedures/Springs_gost16118_result.h"

void SpringsGost16118Result::Reset()
{
    ResetValues();
    ResetParams();
}
