/*
 * Copies the typed cyclic settings into the plain record. Each limit's value is copied together
 * with its validity flag, valid or not, so a reader must check the flag itself.
 */
#include "drive/procedures/Cycle_test_params.h"

#include "drive/procedures/Cycle_test_str_params.h"

void CycleTestParams::Assign(const CycleTestStrParams& source)
{
    fCycle = source.fCycle;
    CycleQuantity = source.CycleQuantity;
    NumCycles = source.NumCycles;
    ForceMinValid = source.ForceMin.Valid;
    ForceMin = source.ForceMin.Value;
    ForceMaxValid = source.ForceMax.Valid;
    ForceMax = source.ForceMax.Value;
    ElongMinValid = source.ElongMin.Valid;
    ElongMin = source.ElongMin.Value;
    ElongMaxValid = source.ElongMax.Valid;
    ElongMax = source.ElongMax.Value;
    StrainMinValid = source.StrainMin.Valid;
    StrainMin = source.StrainMin.Value;
    StrainMaxValid = source.StrainMax.Valid;
    StrainMax = source.StrainMax.Value;
}
