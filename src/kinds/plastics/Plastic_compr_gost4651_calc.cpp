/*
 * Computes compression results by GOST 4651 for a finished or stored test. Calculate gathers the
 * sizes and settings into Inputs and lets FindCurveValues fit the elastic line and find the zero,
 * offset-yield, specified-deformation and chord points on an attached curve. It then derives x0
 * and turns the maximum, yield, break and found points into strengths, deformations and the
 * modulus. The zero offset kept in zeroKnown_ and zero_ feeds every deformation through
 * CalcElongation, so it must be refreshed before the point values are computed. The yield points
 * are not searched here and always come from the stored record.
 */
#include "kinds/plastics/Plastic_compr_gost4651_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "kinds/plastics/Elastic_region_evaluation.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "results/curve/Calc_elongation.h"
#include "results/test_specimens/All_specimen_params.h"

struct PlasticComprGost4651Calc::Inputs {
    bool StrainMeasured = false;
    uint32_t Period = 0;
    bool A0Valid = false;
    long double A0 = 0;  // mm²
    bool H0Valid = false;
    long double H0 = 0;  // mm
    bool BValid = false;
    long double B = 0;  // mm
    // Stays -1 unless the calculation parameter kind is 13.
    int ElongDet = -1;

    bool HasA0() const { return IsSize(A0Valid, A0); }
    bool HasH0() const { return IsSize(H0Valid, H0); }
    bool HasB() const { return IsSize(BValid, B); }
};

void PlasticComprGost4651Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.CalcStrParams = calcParams->PlasticComprCalcParams;
}

void PlasticComprGost4651Calc::RescanCurve()
{
    if (curve != nullptr)
        RescanMaxForcePoint(result, *curve, *this);
}

void PlasticComprGost4651Calc::LoadResult(const PlasticComprGost4651Result& stored)
{
    if (curve != nullptr) {
        // With a curve, only the maximum is re-searched here. FindCurveValues rebuilds the other
        // curve points during Calculate.
        RescanCurve();
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        // What only the curve gives is kept as it was stored.
        result.ModulusLine = stored.ModulusLine;
        result.ZeroPoint = stored.ZeroPoint;
        result.OffsetYieldPoint = stored.OffsetYieldPoint;
        result.SpecifiedDeformPoint = stored.SpecifiedDeformPoint;
        result.ModulusPoint1 = stored.ModulusPoint1;
        result.ModulusPoint2 = stored.ModulusPoint2;
    }
    // The elastic line, which holds the operator's window, and every yield point come from the
    // stored record in both cases.
    result.ElasticLine = stored.ElasticLine;
    result.YieldPoint = stored.YieldPoint;
    result.YieldPointAuto = stored.YieldPointAuto;
    result.UpperYieldPoint = stored.UpperYieldPoint;
    result.UpperYieldPointAuto = stored.UpperYieldPointAuto;
    result.LowerYieldPoint = stored.LowerYieldPoint;
    result.LowerYieldPointAuto = stored.LowerYieldPointAuto;
    result.CalcStrParams = stored.CalcStrParams;
    Calculate();
}

int PlasticComprGost4651Calc::GetSpecimenParamsKind() const
{
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    return TestTypeToCalcKind(type) == 25 ? TestTypeToSpecimenParamsKind(type) : -1;
}

int PlasticComprGost4651Calc::GetCalcParamsKind() const
{
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    return TestTypeToCalcKind(type) == 25 ? TestTypeToCalcParamsKind(type) : -1;
}

bool PlasticComprGost4651Calc::GetArea(long double& a0) const
{
    // The sizes are read only for specimen parameter kind 1 under calculation kind 25. Otherwise
    // the size counts as missing.
    return specimenParams != nullptr && GetSpecimenParamsKind() == 1 &&
           specimenParams->PlasticCompressionParams.GetArea(a0);
}

bool PlasticComprGost4651Calc::GetInitialLength(long double& h0) const
{
    return specimenParams != nullptr && GetSpecimenParamsKind() == 1 &&
           specimenParams->PlasticCompressionParams.GetInitialLength(h0);
}

bool PlasticComprGost4651Calc::GetWidth(long double& b) const
{
    return specimenParams != nullptr && GetSpecimenParamsKind() == 1 &&
           specimenParams->PlasticCompressionParams.GetWidth(b);
}

int PlasticComprGost4651Calc::GetElongDet() const
{
    return GetCalcParamsKind() == 13 ? result.CalcStrParams.ElongDet : -1;
}

bool PlasticComprGost4651Calc::Deformation(const Inputs& in, const TestPoint_2& p, float& out) const
{
    // No deformation is given without a measured channel or past the strain stop. A non-finite
    // result also counts as none.
    if (!in.StrainMeasured || !IsBeforeStrainStop(p))
        return false;
    float d = 0;
    if (!CalcElongation(d, in.ElongDet, p, &result.ElasticLine, zeroKnown_, zero_) || !std::isfinite(d))
        return false;
    out = d;
    return true;
}

void PlasticComprGost4651Calc::PointValues(const Inputs& in, const TestPoint_2& p, OptionalValue& deform,
                                           OptionalValue& relDeform) const
{
    float d = 0;
    if (!Deformation(in, p, d))
        return;
    deform.Set(d);
    // The relative deformation is d / H0 in %. For example, d = 0.5 mm on H0 = 10 mm gives 5.
    if (in.HasH0())
        SetQuotient(relDeform, d, in.H0, 100);
}

void PlasticComprGost4651Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    Inputs in;
    in.StrainMeasured = IsStrainMeasured(startConfig->StrainMeasMode);
    in.Period = startConfig->DeviceCountPeriod;
    in.A0Valid = GetArea(in.A0);
    in.H0Valid = GetInitialLength(in.H0);
    in.BValid = GetWidth(in.B);
    in.ElongDet = GetElongDet();

    // This runs first because it may refit the elastic line from which the zero offset below is
    // taken.
    if (curve != nullptr)
        FindCurveValues(in);

    PlasticComprGost4651Result& r = result;
    // The zero offset is taken before any PointValues call, which passes it to CalcElongation.
    zeroKnown_ = ElasticRegionEvaluation::ZeroOffset(r.ElasticLine, zero_);
    if (r.ElasticLine.Valid && std::isfinite(r.ElasticLine.K))
        r.TangentSlope.Set(r.ElasticLine.K);

    if (r.MaxForcePoint.Valid) {
        const TestPoint_2& max = r.MaxForcePoint.Point;
        if (in.HasA0())
            SetQuotient(r.StrengthAtMax, max.Force, in.A0);
        PointValues(in, max, r.DeformAtMax, r.RelDeformAtMax);
        if (in.HasB())
            SetQuotient(r.ForcePerWidthAtMax, max.Force, in.B);
    }
    struct Yield {
        const OptionalPoint& point;
        OptionalValue& strength;
        OptionalValue& deform;
        OptionalValue& relDeform;
    };
    const Yield yields[] = {
        {r.YieldPoint, r.YieldStrength, r.DeformAtYield, r.RelDeformAtYield},
        {r.UpperYieldPoint, r.UpperYieldStrength, r.DeformAtUpperYield, r.RelDeformAtUpperYield},
        {r.LowerYieldPoint, r.LowerYieldStrength, r.DeformAtLowerYield, r.RelDeformAtLowerYield},
    };
    for (const Yield& y : yields) {
        if (!y.point.Valid)
            continue;
        if (in.HasA0())
            SetQuotient(y.strength, y.point.Point.Force, in.A0);
        PointValues(in, y.point.Point, y.deform, y.relDeform);
    }
    if (BreakPointSet) {
        if (in.HasA0())
            SetQuotient(r.StrengthAtBreak, BreakPoint.Force, in.A0);
        PointValues(in, BreakPoint, r.DeformAtBreak, r.RelDeformAtBreak);
        if (in.HasB())
            SetQuotient(r.ForcePerWidthAtBreak, BreakPoint.Force, in.B);
    }
    if (r.OffsetYieldPoint.Valid && in.HasA0())
        SetQuotient(r.OffsetYieldStrength, r.OffsetYieldPoint.Point.Force, in.A0);
    if (r.SpecifiedDeformPoint.Valid && in.HasA0())
        SetQuotient(r.StressAtSpecifiedDeform, r.SpecifiedDeformPoint.Point.Force, in.A0);
    // E = H0 K / A0. For example, K = 2000 N/mm, H0 = 10 mm and A0 = 100 mm² give 200. A falling
    // line gives no modulus.
    if (r.ModulusLine.Valid && r.ModulusLine.K >= 0 && in.HasA0() && in.HasH0())
        SetQuotient(r.Modulus, in.H0 * r.ModulusLine.K, in.A0);
}

void PlasticComprGost4651Calc::FindCurveValues(const Inputs& in)
{
    PlasticComprGost4651Result& r = result;
    const PlasticComprCalcStrParams& p = r.CalcStrParams;
    // The curve-derived points are cleared first, so a failed search leaves them invalid rather
    // than stale.
    r.ModulusLine.Reset();
    r.ZeroPoint = OptionalPoint4();
    r.OffsetYieldPoint = OptionalPoint4();
    r.SpecifiedDeformPoint = OptionalPoint4();
    r.ModulusPoint1 = OptionalPoint4();
    r.ModulusPoint2 = OptionalPoint4();
    const ElasticRegionEvaluation region(*curve, in.Period, *this);

    // The elastic line is fitted only with a maximum to bound the search and a measured channel.
    // Otherwise it is cleared.
    if (r.MaxForcePoint.Valid && in.StrainMeasured) {
        ModulusCalcParams search;
        p.GetModulusCalcParams(search);
        region.FindLine(r.ElasticLine, p.Validate() == 0, search, r.MaxForcePoint.Point);
    } else {
        r.ElasticLine.Clear();
    }

    if (!p.ModuleGost9550) {
        r.ModulusLine = r.ElasticLine;
    } else if (in.StrainMeasured && in.HasH0() && p.e1.Valid && p.e2.Valid) {
        const float x1 = static_cast<float>(0.01L * in.H0 * p.e1.Value);
        const float x2 = static_cast<float>(0.01L * in.H0 * p.e2.Value);
        region.Chord(x1, x2, r.ModulusPoint1, r.ModulusPoint2, r.ModulusLine);
    }

    float x0 = 0;
    const bool hasX0 = ElasticRegionEvaluation::ZeroOffset(r.ElasticLine, x0);
    TestPoint_4 found;
    // The zero point is searched only for a finite x0 above 0.
    if (hasX0 && x0 > 0 && region.PointAtDeformation(x0, found))
        r.ZeroPoint.Set(found);

    if (in.HasH0() && p.YieldPlasticOffset.Valid) {
        // The plastic offset is a share of the initial height in %. For example, H0 = 10 mm and 2
        // give dx = 0.2 mm. The search starts from the zero point when the line's window gives no
        // start.
        const float dx = static_cast<float>(0.01L * in.H0 * p.YieldPlasticOffset.Value);
        if (region.OffsetCrossing(r.ElasticLine, dx, r.ZeroPoint, found))
            r.OffsetYieldPoint.Set(found);
    }

    if (in.StrainMeasured && in.HasH0() && p.Ed.Valid) {
        long double target = 0.01L * in.H0 * p.Ed.Value;
        // ElongDet 0 searches the deformation as given. ElongDet 1 needs x0 and shifts the target
        // by it, so 0.1 mm with x0 = 0.03 becomes 0.13 mm. Any other value searches nothing.
        bool search = in.ElongDet == 0;
        if (in.ElongDet == 1 && hasX0) {
            target += x0;
            search = true;
        }
        if (search && region.PointAtDeformation(static_cast<float>(target), found))
            r.SpecifiedDeformPoint.Set(found);
    }
}
