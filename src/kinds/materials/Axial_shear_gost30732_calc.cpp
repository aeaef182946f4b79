/*
 * Computes the axial shear result while a test runs. Each point updates the maximum force, and
 * Calculate divides that maximum by the cylindrical surface π·D·L, with D and L taken from the
 * specimen's axial shear size block.
 */
#include "kinds/materials/Axial_shear_gost30732_calc.h"

#include "kinds/Calc_values.h"
#include "kinds/Size_values.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

void AxialShearGost30732Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    // Cleared first so that a new test does not inherit the previous test's maximum.
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void AxialShearGost30732Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
}

void AxialShearGost30732Calc::Calculate()
{
    if (specimenParams == nullptr || !result.MaxForcePoint.Valid)
        return;
    const AxialShearGost30732SpecimenStrParams& s = specimenParams->AxialShearGost30732Params;
    constexpr long double kPi = 3.141592653589793L;
    long double d = 0, l = 0;
    // Example: D 100 and L 200 give a surface of 62831.9, and a maximum of 31415.9 then gives 0.5.
    // No strength is written when either size is rejected.
    if (TakeSize(s.Diameter, d) && TakeSize(s.Len, l))
        SetQuotient(result.AxialShearStrength, result.MaxForcePoint.Point.Force, d * l * kPi);
}
