/*
 * Works out a belt's elongation at 10 % of its nominal strength. Init fixes the target force from
 * the strength type. AddPoint keeps the first streamed point at or above that target. Calculate
 * divides that point's strain by the gauge length WLen, in percent. AddPoint ignores every point
 * until Init has defined a target, so Init must run first.
 */
#include "kinds/materials/Force10_pct_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// The force at 10 % of the belt's strength, when the strength type's fields are valid.
bool TargetOf(const BeltTension10Gost20_85SpecimenStrParams& b, long double& force)
{
    // Type 0 takes the force as given, type 1 a tenth of the belt strength, and type 2 a tenth of
    // carcasses × carcass strength × width; for example, 4 carcasses of 200 at width 50 give 4000.
    switch (b.StrengthType) {
    case 0:
        force = b.Force.Value;
        return b.Force.Valid;
    case 1:
        force = b.BeltStrength.Value * 0.1L;
        return b.BeltStrength.Valid;
    case 2:
        force = b.NumOfCarcasses.Value * b.CarcassStrength.Value * b.Width.Value * 0.1L;
        return b.NumOfCarcasses.Valid && b.CarcassStrength.Valid && b.Width.Valid;
    default:
        return false;
    }
}

}  // namespace

void Force10PctCalc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    strainMeasured = config != nullptr && IsStrainMeasured(config->StrainMeasMode);
    TargetForceDefined = false;
    TargetForce = 0;
    long double force = 0;
    if (specimen == nullptr || !TargetOf(specimen->BeltTension10Gost20_85Params, force))
        return;
    // The check is made on the float that AddPoint compares against, not on the long double.
    const float f = static_cast<float>(force);
    if (std::isfinite(f) && f > 0) {
        TargetForceDefined = true;
        TargetForce = f;
    }
}

void Force10PctCalc::AddPoint(const TestPoint_2& point)
{
    // Only the first point that reaches the target is kept; later points, even stronger ones,
    // never replace it.
    if (!result.ForcePoint.Valid && TargetForceDefined && point.Force >= TargetForce)
        result.ForcePoint.Set(point);
}

void Force10PctCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const ExtendedParam& wlen = specimenParams->BeltTension10Gost20_85Params.WLen;
    if (result.ForcePoint.Valid && strainMeasured && IsSize(wlen.Valid, wlen.Value) &&
        IsBeforeStrainStop(result.ForcePoint.Point))
        SetQuotient(result.ElongAtForce, result.ForcePoint.Point.Strain, wlen.Value, 100);
}
