/*
 * Gives the working length as L0 when WLen is valid and StorePositive accepts it.
 */
#include "results/Wlen_specimen_str_params.h"

#include "results/Dimension_checks.h"

bool WLenSpecimenStrParams::GetInitialLength(long double& length) const
{
    return WLen.Valid && StorePositive(WLen.Value, length);
}
