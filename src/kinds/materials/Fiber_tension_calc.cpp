/*
 * Computes fibre tension values at two points, the maximum force and the break point, using one
 * helper for both. The specific load is the force over the linear density. The change of length
 * comes from the deformation or from the crosshead. The elongation is that change over the clamp
 * length. A missing or rejected size leaves the values that depend on it unset.
 */
#include "kinds/materials/Fiber_tension_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// The values of one point: specific load, change of length and elongation.
void PointValues(const TestPoint_2& p, const TestEndPoints& ends, bool strainMeasured, bool linDensity,
                 long double t, bool clampLength, long double l, OptionalValue& load, OptionalValue& change,
                 OptionalValue& elongation)
{
    // Example: a force of 30 over a linear density of 15 gives a specific load of 2.
    if (linDensity)
        SetQuotient(load, p.Force, t);
    // The deformation is frozen after the strain stop; the crosshead is not.
    if (!strainMeasured)
        change.SetIfFinite(p.Position);
    else if (ends.IsBeforeStrainStop(p))
        change.SetIfFinite(p.Strain);
    // The 100 gives the elongation in percent: a change of 5 over a clamp length of 250 gives 2.
    if (change.Valid && clampLength)
        SetQuotient(elongation, change.Value, l, 100);
}

}  // namespace

void FiberTensionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const FiberTensionSpecimenStrParams& s = specimenParams->FiberTensionParams;
    const bool m = IsStrainMeasured(startConfig->StrainMeasMode);
    long double t = 0, l = 0;
    const bool linDensity = TakeSize(s.LinDensity, t);
    const bool clampLength = TakeSize(s.L0, l);
    if (result.MaxForcePoint.Valid)
        PointValues(result.MaxForcePoint.Point, *this, m, linDensity, t, clampLength, l, result.SpecificLoadAtMax,
                    result.LengthChangeAtMax, result.ElongAtMax);
    // The break values are taken from the break point itself, and only once one is set.
    if (BreakPointSet)
        PointValues(BreakPoint, *this, m, linDensity, t, clampLength, l, result.SpecificLoadAtBreak,
                    result.LengthChangeAtBreak, result.ElongAtBreak);
}

void FiberTensionCalc::LoadResult(const FiberTensionResult& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
