/*
 * Follows a GOST 23206 compression test point by point. AddPoint tracks the maximum force on every
 * point and, until both the 10 % point and the second modulus point are found, turns the
 * deflection into relative deformation over the initial height. Calculate derives the values at
 * the maximum once the test ends.
 */
#include "kinds/plastics/Plastic_compr_gost23206_calc.h"

#include "foundation/Const.h"
#include "kinds/plastics/Compression_live_values.h"
#include "measure/Start_test_config.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

void PlasticComprGost23206Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void PlasticComprGost23206Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
    // Once both points are found, later points only update the maximum.
    if (result.Point10.Valid && result.ModulusPoint2.Valid)
        return;
    if (specimenParams == nullptr || startConfig == nullptr || !IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    const PlasticCompressionSpecimenStrParams& s = specimenParams->PlasticCompressionParams;
    long double h0 = 0;
    if (!s.GetInitialLength(h0))
        return;
    // Example: 1 mm of deflection on an initial height of 10 mm gives 10 %.
    const float x = static_cast<float>(point.Strain / h0 * 100);
    // The stress at 10 % is tried once, with the point.
    long double area = 0;
    if (!result.Point10.Valid && x >= 10.0f) {
        // The point is kept even without a usable area, so the stress at 10 % is then never
        // computed.
        result.Point10.Set(point);
        if (PositiveCompressionArea(s, area))
            SetQuotient(result.StressAt10, point.Force, area);
    }
    TakeCompressionModulusPoint(result, point, x, h0, s);
}

void PlasticComprGost23206Calc::Calculate()
{
    if (specimenParams != nullptr && startConfig != nullptr)
        CalculateCompressionMaxValues(result, specimenParams->PlasticCompressionParams,
                                      IsStrainMeasured(startConfig->StrainMeasMode));
}
