/*
 * Computes peel results. It divides the maximum by the specimen width, and on an attached curve it
 * has the peel calculator find the evaluation interval and its minimum, mean and maximum forces.
 * Those forces are also divided by the width. The calculator's state persists between Calculate
 * calls and is reset by Init.
 */
#include "kinds/materials/Peel_resistance_gost32315_1_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"

void PeelResistanceGost32315_1Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    KindCalcStandIn::Init(specimen, config);
    // The interval calculator starts each test empty, so it carries no values from the previous
    // specimen.
    peel_.Reset();
}

void PeelResistanceGost32315_1Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.Params = calcParams->PeelResistanceGost32315_1CalcParams;
}

void PeelResistanceGost32315_1Calc::LoadResult(const PeelResistanceGost32315_1Result& stored)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        // What only the curve gives is kept as it was stored.
        result = stored;
        // The values per width are cleared here because Calculate derives them again from the
        // current width.
        result.MaxForcePerWidth = result.ZoneMinPerWidth = OptionalValue();
        result.ZoneMeanPerWidth = result.ZoneMaxPerWidth = OptionalValue();
    }
    result.Params = stored.Params;
    Calculate();
}

bool PeelResistanceGost32315_1Calc::GetWidth(long double& width) const
{
    // Without a configuration, −1 is passed, a type for which the width is not accepted here.
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    // A width is read only when the test type maps to calculation kind 38 and specimen parameter
    // kind 12, and only if TakeSize accepts it.
    return specimenParams != nullptr && TestTypeToCalcKind(type) == 38 && TestTypeToSpecimenParamsKind(type) == 12 &&
           TakeSize(specimenParams->WidthParams.Width, width);
}

void PeelResistanceGost32315_1Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    PeelResistanceGost32315_1Result& r = result;
    long double width = 0;
    const bool hasWidth = GetWidth(width);
    // The maximum per width does not depend on a curve being attached.
    if (r.MaxForcePoint.Valid && hasWidth)
        SetQuotient(r.MaxForcePerWidth, r.MaxForcePoint.Point.Force, width);

    if (curve != nullptr) {
        const long double period = startConfig->DeviceCountPeriod;
        // With a break point the interval is searched only up to it.
        peel_.Calculate(curve, r.Params, BreakPointSet ? &BreakPoint : nullptr);
        const PeelResistanceCalc& p = peel_;
        r.ZoneStart = OptionalPoint{p.ZoneStartValid, p.ZoneStart};
        r.ZoneEnd = OptionalPoint{p.ZoneEndValid, p.ZoneEnd};
        r.ZonePointCount = OptionalInt{p.ZonePointCountValid, p.ZonePointCount};
        if (r.ZoneStart.Valid && r.ZoneEnd.Valid) {
            // The subtraction is done in int64, so an end tick below the start tick gives a
            // negative count instead of wrapping around.
            const float ticks = static_cast<float>(static_cast<int64_t>(r.ZoneEnd.Point.Tick) - r.ZoneStart.Point.Tick);
            if (period > 0)
                r.ZoneDuration.SetIfFinite(static_cast<double>(ticks * period * 0.001L));
            r.ZoneDisplacement.SetIfFinite(static_cast<double>(r.ZoneEnd.Point.Position) - r.ZoneStart.Point.Position);
        }
        r.ZoneMinForce = p.ZoneMin;
        r.ZoneMeanForce = p.ZoneMean;
        r.ZoneMaxForce = p.ZoneMax;
        r.Peel = p;
    }
    // Without a width, the values per width are left as they are.
    if (!hasWidth)
        return;
    // Each interval force is paired with its per-width slot, and only a valid force produces a
    // quotient.
    const struct {
        const OptionalValue& force;
        OptionalValue& perWidth;
    } perWidth[] = {{r.ZoneMinForce, r.ZoneMinPerWidth}, {r.ZoneMeanForce, r.ZoneMeanPerWidth},
                    {r.ZoneMaxForce, r.ZoneMaxPerWidth}};
    for (const auto& v : perWidth)
        if (v.force.Valid)
            SetQuotient(v.perWidth, v.force.Value, width);
}
