#include "kinds/plastics/Plastic_compression_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "measure/Start_test_config.h"
#include "results/records/Max_force_point.h"
#include "results/specimen/All_specimen_params.h"

namespace {

bool PositiveArea(const PlasticCompressionSpecimenStrParams& s, long double& area)
{
    return s.GetArea(area) && std::isfinite(area) && area > 0;
}

}  // namespace

void PlasticCompressionCalc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void PlasticCompressionCalc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
    if (specimenParams == nullptr || startConfig == nullptr || !IsStrainMeasured(startConfig->StrainMeasMode))
        return;
    const PlasticCompressionSpecimenStrParams& s = specimenParams->PlasticCompressionParams;
    long double h0 = 0;
    if (!s.GetInitialLength(h0))
        return;
    const float x = static_cast<float>(point.Strain / h0 * 100);
    if (!result.ModulusPoint1.Valid) {
        if (x >= 0.1f)
            result.ModulusPoint1.Set(point);
        return;
    }
    if (result.ModulusPoint2.Valid || !(x >= 0.3f))
        return;
    result.ModulusPoint2.Set(point);
    const TestPoint_2& p1 = result.ModulusPoint1.Point;
    long double area = 0;
    if (point.Force > p1.Force && point.Strain > p1.Strain && PositiveArea(s, area))
        SetQuotient(result.Modulus, (static_cast<long double>(point.Force) - p1.Force) * static_cast<float>(h0),
                    area * (static_cast<long double>(point.Strain) - p1.Strain));
}

void PlasticCompressionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const PlasticCompressionSpecimenStrParams& s = specimenParams->PlasticCompressionParams;
    long double area = 0;
    if (!result.MaxForcePoint.Valid || !PositiveArea(s, area))
        return;
    SetQuotient(result.StrengthAtMax, result.MaxForcePoint.Point.Force, area);
    long double h0 = 0;
    if (IsStrainMeasured(startConfig->StrainMeasMode) && s.GetInitialLength(h0))
        SetQuotient(result.RelDeformAtMax, result.MaxForcePoint.Point.Strain, h0, 100);
}
