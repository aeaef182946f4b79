/*
 * Computes the withdrawal resistance of the fastener chosen in the specimen parameters from the
 * maximum force. LoadResult restores or rescans that maximum and then calls Calculate.
 */
#include "kinds/materials/Nail_withdrawal_gost10637_calc.h"

#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

void NailWithdrawalGost10637Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    const NailWithdrawalGost10637SpecimenStrParams& s = specimenParams->NailWithdrawalGost10637Params;
    const long double fmax = result.MaxForcePoint.Point.Force;
    // This is 1/π, so the nail formula multiplies instead of dividing by π.
    constexpr long double kOneByPi = 0.31830988618379068L;
    long double d = 0, l = 0;
    // Fastener 0 is a nail and 1 a screw, and any other value sets neither result. For example,
    // Fmax 600, d 2 and l 30 give 600/π / 60 ≈ 3.18.
    if (s.Fastener == 0 && TakeSize(s.NailDiameter, d) && TakeSize(s.NailLength, l))
        SetQuotient(result.NailResistance, fmax * kOneByPi, d * l);
    else if (s.Fastener == 1 && TakeSize(s.WoodScrewLength, l))
        SetQuotient(result.ScrewResistance, fmax, l);
}

void NailWithdrawalGost10637Calc::LoadResult(const NailWithdrawalGost10637Result& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
