/*
 * Computes fibre fixing strength from the maximum force. The bundle value is the maximum itself,
 * and the per-fibre value divides it by the specimen's fibre count.
 */
#include "kinds/materials/Fiber_fixing_gost_r53226_calc.h"

#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

void FiberFixingGostR53226Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    result.BundleFixingStrength.SetIfFinite(result.MaxForcePoint.Point.Force);
    const IntParam& n = specimenParams->NumOfFibersParams.NumOfFibers;
    // Example: a maximum of 12 with 40 fibres gives 0.3 per fibre.
    if (result.BundleFixingStrength.Valid && IsSize(n.Valid, n.Value))
        SetQuotient(result.FiberFixingStrength, result.BundleFixingStrength.Value, n.Value);
}

void FiberFixingGostR53226Calc::LoadResult(const FiberFixingGostR53226Result& stored)
{
    // Cleared first so that values from an earlier calculation do not survive when Calculate
    // returns early.
    result.Reset();
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
