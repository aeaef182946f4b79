/*
 * Computes the bending strength at the maximum force; nothing is done until a maximum point is
 * valid.
 */
#include "kinds/metals/Bending_calc.h"

#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

void BendingCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxPointValid)
        return;
    const BendingSpecimenStrParams& s = specimenParams->BendingParams;
    if (!s.Width.Valid || !(s.Width.Value > 0) || !s.Thickness.Valid || !(s.Thickness.Value > 0) || !s.Distance.Valid)
        return;
    const long double b = s.Width.Value, h = s.Thickness.Value, l = s.Distance.Value;
    // F = 1000, L = 100, b = 10 and h = 5 give 3·1000·100 / (2·10·25) = 600.
    SetQuotient(result.BendingStrength, 3 * result.MaxPoint.Force * l, 2 * b * h * h);
}

void BendingCalc::LoadResult(const BendingResult& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
