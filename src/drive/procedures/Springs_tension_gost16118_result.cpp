/*
 * Clears a tension result: first its measured values, then its recorded parameters.
 */
#include "drive/procedures/Springs_tension_gost16118_result.h"

void SpringsTensionGost16118Result::Reset()
{
    ResetValues();
    ResetParams();
}
