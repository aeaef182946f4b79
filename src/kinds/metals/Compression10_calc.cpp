/*
 * Finds, for kind 14 and while the test runs, the first point whose deformation reaches 10 % of
 * H0, and the force over S0 there. Init resets the result and takes the borrowed specimen and
 * settings; after a point is found AddPoint ignores every later one.
 */
#include "kinds/metals/Compression10_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

void Compression10Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void Compression10Calc::AddPoint(const TestPoint_2& point)
{
    if (result.PointFound || specimenParams == nullptr || startConfig == nullptr ||
        !IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    const PlasticCompressionSpecimenStrParams& block = specimenParams->PlasticCompressionParams;
    long double h0 = 0;
    if (!block.GetInitialLength(h0))
        return;
    // The threshold compares the 32-bit per cents; no number counts as below.
    const float r = static_cast<float>(point.Strain / h0 * 100);
    // Example: with H0 = 20 mm a strain of 1.9 mm gives 9.5 % and is skipped, while 2.0 mm gives
    // 10 % and is taken.
    if (!(r >= 10.0f))
        return;
    result.PointFound = true;
    result.Point10 = point;
    long double area = 0;
    // The point stays found even when the block gives no area; only the strength is then left
    // unset.
    if (block.GetArea(area))
        SetQuotient(result.Strength10, point.Force, area);
}
