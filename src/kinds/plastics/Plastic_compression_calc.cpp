/*
 * Keeps the kind 1 compression record while a test runs. Init clears the record and stores the
 * borrowed specimen and start settings. Each AddPoint updates the maximum and, until the second
 * chord point is taken, hands the point's deformation in percent of the height to
 * TakeCompressionModulusPoint. Calculate then turns the maximum into strength and deformation.
 * Init must come first, because AddPoint and Calculate read the pointers it sets.
 */
#include "kinds/plastics/Plastic_compression_calc.h"

#include "foundation/Const.h"
#include "kinds/plastics/Compression_live_values.h"
#include "measure/Start_test_config.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

void PlasticCompressionCalc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void PlasticCompressionCalc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
    // Once the second chord point is fixed, later points only move the maximum.
    if (result.ModulusPoint2.Valid)
        return;
    // Without settings or a measured strain channel, only the maximum is tracked.
    if (specimenParams == nullptr || startConfig == nullptr || !IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    const PlasticCompressionSpecimenStrParams& s = specimenParams->PlasticCompressionParams;
    long double h0 = 0;
    // The deformation is expressed in percent of the height; for example, a strain of 0.02 mm at
    // h0 = 20 mm gives 0.1 %.
    if (s.GetInitialLength(h0))
        TakeCompressionModulusPoint(result, point, static_cast<float>(point.Strain / h0 * 100), h0, s);
}

void PlasticCompressionCalc::Calculate()
{
    if (specimenParams != nullptr && startConfig != nullptr)
        CalculateCompressionMaxValues(result, specimenParams->PlasticCompressionParams,
                                      IsStrainMeasured(startConfig->StrainMeasMode));
}
