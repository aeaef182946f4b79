/*
 * Computes bending results by GOST 4648 for a finished or stored test. PrepareParams copies the
 * calculation settings. LoadResult restores a stored record and re-searches the maximum on an
 * attached curve. Both lead to Calculate, which reads the sizes into Sizes and computes stresses
 * and strains at the maximum and the break. It then derives the set deflection and the set strain
 * from each other, lets FindCurveValues find the curve points and lines, and ends with the modulus
 * from ModulusLine. With a curve, the curve-derived fields are rebuilt on each Calculate; without
 * one, they keep the loaded values.
 */
#include "kinds/plastics/Plastic_bending_gost4648_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "kinds/plastics/Elastic_region_evaluation.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "results/test_specimens/All_specimen_params.h"

// The specimen's sizes and the formulas of the scheme; each gives false when a size it needs is
// missing or the result is no finite number.
struct PlasticBendingGost4648Calc::Sizes {
    // Stays -1 unless the specimen parameter kind is 2. Each scheme branch then stays silent, so
    // no stress, strain or modulus is set.
    int Scheme = -1;
    bool HasB = false, HasH = false, HasL = false;
    long double B = 0, H = 0, L = 0;  // mm

    // 3 F L / (2 b h²)
    void Stress(long double f, OptionalValue& out) const
    {
        if (HasB && HasH && HasL)
            SetQuotient(out, 3 * f * L, 2 * B * H * H);
    }
    // σ (4 s² / L² + 1), from σ in full precision: a σ rounded to a float first would shift
    // the last digit of the stored value.
    void StressH(long double f, long double s, OptionalValue& out) const
    {
        if (HasB && HasH && HasL)
            SetQuotient(out, 3 * f * L * (4 * s * s + L * L), 2 * B * H * H * L * L);
    }
    // Outer-fibre strain of a deflection, %.
    void Strain(long double s, OptionalValue& out) const
    {
        if (!HasH || !HasL)
            return;
        // Example for scheme 0 with H = 4 and L = 64: a 6 mm deflection gives 6·6·4/4096 as a
        // percentage, about 3.516 %.
        if (Scheme == 0)
            SetQuotient(out, s * 6 * H, L * L, 100);
        else if (Scheme == 1)
            SetQuotient(out, H * s * 5.4054054054054054L, L * L, 100);
    }
    // Deflection of an outer-fibre strain, mm.
    void Deflection(long double e, OptionalValue& out) const
    {
        if (!HasH || !HasL)
            return;
        // This is the inverse of Strain for the same scheme. With H = 4 and L = 64, 3.515625 %
        // maps back to 6 mm.
        if (Scheme == 0)
            SetQuotient(out, L * e * L / 6, H, 0.01L);
        else if (Scheme == 1)
            SetQuotient(out, e * 0.185L * L * L, H, 0.01L);
    }
};

void PlasticBendingGost4648Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.Params = calcParams->PlasticBendingGost4648CalcParams;
}

void PlasticBendingGost4648Calc::LoadResult(const PlasticBendingGost4648Result& stored)
{
    if (curve != nullptr) {
        // With a curve, only the maximum is searched here. The other curve points are rebuilt by
        // FindCurveValues during Calculate.
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        // What only the curve gives is kept as it was stored.
        result.ModulusLine = stored.ModulusLine;
        result.SetDeflectionPoint = stored.SetDeflectionPoint;
        result.SetStrainPoint = stored.SetStrainPoint;
        result.ModulusPoint1 = stored.ModulusPoint1;
        result.ModulusPoint2 = stored.ModulusPoint2;
    }
    // The stored tangent supplies the operator's window that FindLine refits. The settings must be
    // in place before Calculate reads them.
    result.Tangent = stored.Tangent;
    result.Params = stored.Params;
    Calculate();
}

int PlasticBendingGost4648Calc::GetSpecimenParamsKind() const
{
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    // Gives -1 for any test type outside calculation kind 28, so Calculate then reads no sizes.
    return TestTypeToCalcKind(type) == 28 ? TestTypeToSpecimenParamsKind(type) : -1;
}

void PlasticBendingGost4648Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    Sizes z;
    if (GetSpecimenParamsKind() == 2) {
        const PlasticBendingSpecimenStrParams& s = specimenParams->PlasticBendingParams;
        z.Scheme = s.TestScheme;
        z.HasB = TakeSize(s.Width, z.B);
        z.HasH = TakeSize(s.Thickness, z.H);
        z.HasL = TakeSize(s.Distance, z.L);
    }
    const bool measured = IsStrainMeasured(startConfig->StrainMeasMode);
    PlasticBendingGost4648Result& r = result;
    const PlasticBendingGost4648CalcStrParams& p = r.Params;

    struct End {
        bool set;
        const TestPoint_2& point;
        OptionalValue& stress;
        OptionalValue& stressH;
        OptionalValue& strain;
    };
    const End ends[] = {
        {r.MaxForcePoint.Valid, r.MaxForcePoint.Point, r.StressAtMax, r.StressAtMaxH, r.StrainAtMax},
        {BreakPointSet, BreakPoint, r.StressAtBreak, r.StressAtBreakH, r.StrainAtBreak},
    };
    for (const End& e : ends) {
        if (!e.set)
            continue;
        // Strain-based values at an end need a measured channel and a point before the strain
        // stop. Otherwise s is 0 and only the plain stress is kept.
        const bool deflection = measured && IsBeforeStrainStop(e.point);
        const long double s = measured ? e.point.Strain : 0;
        if (z.Scheme == 0)
            z.Stress(e.point.Force, e.stress);
        if (deflection && z.Scheme == 0)
            z.StressH(e.point.Force, s, e.stressH);
        if (deflection)
            z.Strain(s, e.strain);
    }

    // Either 1.5 thicknesses or the operator's value zd is used, never both.
    if (p.zdGost4648) {
        if (z.HasH)
            SetNonNegative(r.SetDeflection, 1.5L * z.H);
    } else if (p.zd.Valid) {
        r.SetDeflection.Set(p.zd.Value);
    }
    // These conversions must come before FindCurveValues, which searches the curve at
    // SetDeflection and DeflectionAtSetStrain.
    if (r.SetDeflection.Valid)
        z.Strain(r.SetDeflection.Value, r.StrainAtSetDeflection);
    if (p.ed.Valid)
        r.SetStrain.Set(p.ed.Value);
    if (r.SetStrain.Valid)
        z.Deflection(r.SetStrain.Value, r.DeflectionAtSetStrain);

    if (curve != nullptr)
        FindCurveValues(z, measured);

    if (r.SetDeflectionPoint.Valid && z.Scheme == 0) {
        z.Stress(r.SetDeflectionPoint.Point.Force, r.StressAtSetDeflection);
        // The corrected stress uses the requested deflection rather than the measured strain of
        // the found point.
        if (measured && r.SetDeflection.Valid)
            z.StressH(r.SetDeflectionPoint.Point.Force, r.SetDeflection.Value, r.StressAtSetDeflectionH);
    }
    if (r.SetStrainPoint.Valid && z.Scheme == 0) {
        z.Stress(r.SetStrainPoint.Point.Force, r.StressAtSetStrain);
        if (measured && r.DeflectionAtSetStrain.Valid)
            z.StressH(r.SetStrainPoint.Point.Force, r.DeflectionAtSetStrain.Value, r.StressAtSetStrainH);
    }

    const TangentLine& m = r.ModulusLine;
    // A falling line gives no modulus. Scheme 0 uses K L³ / (4 b h³) and scheme 1 uses 0.185 K L³
    // / (b h³).
    if (m.Valid && m.K >= 0 && z.HasB && z.HasH && z.HasL) {
        const long double h3 = z.H * z.H * z.H;
        const long double l3 = z.L * z.L * z.L;
        if (z.Scheme == 0)
            SetQuotient(r.Modulus, m.K * l3, 4 * z.B * h3);
        else if (z.Scheme == 1)
            SetQuotient(r.Modulus, m.K * 0.185L * l3, z.B * h3);
    }
}

void PlasticBendingGost4648Calc::FindCurveValues(const Sizes& z, bool measured)
{
    PlasticBendingGost4648Result& r = result;
    const PlasticBendingGost4648CalcStrParams& p = r.Params;
    // The curve-derived fields are cleared first, so a search that finds nothing leaves them
    // invalid rather than stale.
    r.ModulusLine.Reset();
    r.SetDeflectionPoint = OptionalPoint4();
    r.SetStrainPoint = OptionalPoint4();
    r.ModulusPoint1 = OptionalPoint4();
    r.ModulusPoint2 = OptionalPoint4();
    // Without a measured channel, both lines end cleared and no point is searched.
    if (!measured) {
        r.Tangent.Clear();
        return;
    }
    // The calculation itself is passed as the end points, so every search stops at its break or
    // strain stop.
    const ElasticRegionEvaluation region(*curve, startConfig->DeviceCountPeriod, *this);
    TestPoint_4 found;
    if (r.SetDeflection.Valid && region.PointAtDeformation(r.SetDeflection.Value, found))
        r.SetDeflectionPoint.Set(found);
    if (r.DeflectionAtSetStrain.Valid && region.PointAtDeformation(r.DeflectionAtSetStrain.Value, found))
        r.SetStrainPoint.Set(found);

    if (r.MaxForcePoint.Valid) {
        ModulusCalcParams search;
        p.GetModulusCalcParams(search);
        // The automatic search is used only when the settings validate to 0. Otherwise the stored
        // window is refitted.
        region.FindLine(r.Tangent, p.Validate() == 0, search, r.MaxForcePoint.Point);
    } else {
        r.Tangent.Clear();
    }

    // Without the GOST 9550 choice, the modulus rests on the fitted tangent itself.
    if (!p.ModuleGost9550) {
        r.ModulusLine = r.Tangent;
        return;
    }
    if (!p.e1.Valid || !p.e2.Valid)
        return;
    OptionalValue s1, s2;
    // The chord limits are strains and are turned into deflections first. For example, with H = 4
    // and L = 64, 0.1 % becomes about 0.171 mm.
    z.Deflection(p.e1.Value, s1);
    z.Deflection(p.e2.Value, s2);
    if (s1.Valid && s2.Valid)
        region.Chord(s1.Value, s2.Value, r.ModulusPoint1, r.ModulusPoint2, r.ModulusLine);
}
