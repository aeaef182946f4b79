/*
 * Implements the two curve lookups that TakeCurveValues uses. FindSlopeLine runs
 * MaxAngleTangentCalc, with the window size from the calculation settings, up to the maximum
 * point. FindZeroPoint interpolates the curve at the deformation x0 where that line meets zero
 * force, over the curve's view period.
 */
#include "kinds/materials/Iso1924_curve_steps.h"

#include <cmath>

#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "results/curve/Walked_points.h"

bool Iso1924CurveSteps::FindSlopeLine(const TestData* curve, const CalcParams* params, bool strainMeasured,
                                      const TestPoint_2& max, TangentLine& line)
{
    if (!strainMeasured || curve == nullptr || params == nullptr)
        return false;
    const IntParam& window = params->Iso1924CalcParams.ModulusCalcNumOfPoints;
    if (!window.Valid || window.Value < 2)
        return false;
    MaxAngleTangentCalcParams settings;
    settings.NumOfPoints = window.Value;
    MaxAngleTangentCalc search(settings);
    if (!search.Calculate(curve, true, &max))
        return false;
    line = search.Result;
    return true;
}

bool Iso1924CurveSteps::FindZeroPoint(const TestData* curve, float x0, TestPoint_2& point)
{
    TestPoint_4 at;
    if (curve == nullptr || !curve->InterpolateAtStrain(x0, at, WalkedPoints::ViewPeriod(*curve)))
        return false;
    // The negated comparisons also reject a NaN tick, and the upper bound keeps the truncation
    // within the range of uint32_t.
    if (!(at.Tick >= 0) || !(at.Tick < 4294967296.0))
        return false;
    point.Tick = static_cast<uint32_t>(at.Tick);
    point.Force = at.Force;
    point.Position = at.Position;
    point.Strain = at.Strain;
    return true;
}
