/*
 * Computes rubber separation results. It divides the maximum by the specimen width, and on an
 * attached curve it has the separation calculator find the interval, the peaks, their median and
 * the interval forces, along with total time and travel. The median and the interval forces are
 * then also divided by the width. The calculator's state persists between Calculate calls and is
 * reset by Init.
 */
#include "kinds/materials/Rubber_separation_gost6768_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"

void RubberSeparationGost6768Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    KindCalcStandIn::Init(specimen, config);
    // The separation calculator starts each test empty, so peaks from an earlier specimen do not
    // carry over.
    separation_.Reset();
}

void RubberSeparationGost6768Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.Params = calcParams->RubberSeparationGost6768CalcParams;
}

void RubberSeparationGost6768Calc::LoadResult(const RubberSeparationGost6768Result& stored)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        // What only the curve gives is kept as it was stored.
        result = stored;
        // The values per width are cleared because Calculate derives them again from the current
        // width.
        result.MaxForcePerWidth = OptionalValue();
        result.PeakMedianPerWidth = result.ZoneMinPerWidth = OptionalValue();
        result.ZoneMeanPerWidth = result.ZoneMaxPerWidth = OptionalValue();
    }
    result.Params = stored.Params;
    Calculate();
}

bool RubberSeparationGost6768Calc::GetWidth(long double& width) const
{
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    // A width is taken only when the test type maps to calculation kind 30.
    if (specimenParams == nullptr || TestTypeToCalcKind(type) != 30)
        return false;
    // Specimen parameter kind 12 supplies the width directly. Kind 21 supplies the thickness,
    // which is used in the width's place. Any other kind gives no width.
    switch (TestTypeToSpecimenParamsKind(type)) {
    case 12:
        return TakeSize(specimenParams->WidthParams.Width, width);
    case 21:
        return TakeSize(specimenParams->ThicknessParams.Thickness, width);
    default:
        return false;
    }
}

void RubberSeparationGost6768Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    RubberSeparationGost6768Result& r = result;
    long double width = 0;
    const bool hasWidth = GetWidth(width);
    // Without a maximum nothing else is computed, including the curve values.
    if (!r.MaxForcePoint.Valid)
        return;
    if (hasWidth)
        SetQuotient(r.MaxForcePerWidth, r.MaxForcePoint.Point.Force, width);

    if (curve != nullptr) {
        const long double period = startConfig->DeviceCountPeriod;
        // With a break point the search ends there.
        separation_.Calculate(curve, r.Params, BreakPointSet ? &BreakPoint : nullptr);
        const SeparationGost6768Calc& s = separation_;
        r.ZoneStart = OptionalPoint{s.ZoneStartValid, s.ZoneStart};
        r.ZoneEnd = OptionalPoint{s.ZoneEndValid, s.ZoneEnd};
        r.PeakCount = OptionalInt{s.PeakCountValid, s.PeakCount};
        r.ZonePeakCount = OptionalInt{s.ZonePeakCountValid, s.ZonePeakCount};
        if (r.ZoneStart.Valid && r.ZoneEnd.Valid) {
            // The int64 subtraction keeps a reversed interval negative instead of wrapping around.
            const float ticks = static_cast<float>(static_cast<int64_t>(r.ZoneEnd.Point.Tick) - r.ZoneStart.Point.Tick);
            if (period > 0)
                r.ZoneDuration.SetIfFinite(static_cast<double>(ticks * period * 0.001L));
            r.ZoneDisplacement.SetIfFinite(static_cast<double>(r.ZoneEnd.Point.Position) - r.ZoneStart.Point.Position);
        }
        // The end is the break point if set, else the last curve point. An empty curve gives none,
        // and the totals then stay as they were.
        const TestPoint_2* end = BreakPointSet              ? &BreakPoint
                                 : curve->GetPoints().empty() ? nullptr
                                                              : &curve->GetPoints().back();
        if (end != nullptr) {
            // A time needs the measure period; without it the total time is unknown, not 0.
            if (period > 0)
                r.TotalTime.SetIfFinite(static_cast<double>(static_cast<float>(end->Tick) * period * 0.001L));
            // The travel needs no period, so it is set even when the time is not.
            r.TotalDisplacement.Set(end->Position);
        }
        r.PeakMedian = s.Median;
        r.ZoneMinForce = s.ZoneMin;
        r.ZoneMeanForce = s.ZoneMean;
        r.ZoneMaxForce = s.ZoneMax;
        // The calculator's whole state is stored in the record along with the values taken from
        // it.
        r.Separation = s;
    }
    if (!hasWidth)
        return;
    // The peak median and each interval force are paired with their per-width slot. Only valid
    // forces are divided by the width.
    const struct {
        const OptionalValue& force;
        OptionalValue& perWidth;
    } perWidth[] = {{r.PeakMedian, r.PeakMedianPerWidth},
                    {r.ZoneMinForce, r.ZoneMinPerWidth},
                    {r.ZoneMeanForce, r.ZoneMeanPerWidth},
                    {r.ZoneMaxForce, r.ZoneMaxPerWidth}};
    for (const auto& v : perWidth)
        if (v.force.Valid)
            SetQuotient(v.perWidth, v.force.Value, width);
}
