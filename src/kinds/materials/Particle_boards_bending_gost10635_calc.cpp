/*
 * Computes particle board bending results. PrepareParams copies the settings into the record.
 * Calculate derives the strength from the maximum and, on a curve with measured deflection, fits a
 * line whose slope gives the modulus. LoadResult rebuilds the maximum, or takes the stored points
 * and line, before calling Calculate.
 */
#include "kinds/materials/Particle_boards_bending_gost10635_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/All_specimen_params.h"

void ParticleBoardsBendingGost10635Calc::PrepareParams()
{
    result.ResetParams();
    if (calcParams != nullptr)
        result.CalcStrParams = calcParams->ParticleBoardsBendingGost10635CalcParams;
}

void ParticleBoardsBendingGost10635Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const BendingSpecimenStrParams& s = specimenParams->BendingParams;
    const bool sizes = IsSize(s.Width.Valid, s.Width.Value) && IsSize(s.Thickness.Valid, s.Thickness.Value) &&
                       s.Distance.Valid;
    const long double b = s.Width.Value, h = s.Thickness.Value, l = s.Distance.Value;
    // The deflection mode is checked here once, because both the fit and the modulus depend on it.
    const bool measured = IsStrainMeasured(startConfig->StrainMeasMode);

    if (result.MaxForcePoint.Valid && sizes)
        SetQuotient(result.BendingStrength, 3 * static_cast<long double>(result.MaxForcePoint.Point.Force) * l * 0.5L,
                    b * h * h);

    if (curve != nullptr) {
        // With a curve, the old fit is cleared first, so unmeasured deflection leaves no modulus
        // inputs.
        result.ModulusPoint1 = OptionalPoint4();
        result.ModulusPoint2 = OptionalPoint4();
        result.ModulusLine.Reset();
        result.ModulusFit.Reset();
        if (measured) {
            // The fit takes its interval from the stored settings and ends at the strain end point
            // when there is one.
            result.ModulusFit.Calculate(*curve, result.CalcStrParams, GetStrainEndPoint());
            result.ModulusPoint1 = result.ModulusFit.BeginPoint;
            result.ModulusPoint2 = result.ModulusFit.EndPoint;
            result.ModulusLine = result.ModulusFit.Line;
        }
    }

    if (result.ModulusPoint1.Valid && result.ModulusPoint2.Valid && result.ModulusLine.Valid && measured && sizes)
        SetQuotient(result.Modulus, l * l * l * result.ModulusLine.K * 0.25L, b * h * h * h);
}

void ParticleBoardsBendingGost10635Calc::LoadResult(const ParticleBoardsBendingGost10635Result& stored)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        result.ModulusPoint1 = stored.ModulusPoint1;
        result.ModulusPoint2 = stored.ModulusPoint2;
        result.ModulusLine = stored.ModulusLine;
    }
    result.CalcStrParams = stored.CalcStrParams;
    Calculate();
}
