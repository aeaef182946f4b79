/*
 * Calculates bending by the method 24pr. The tangent is searched on the attached curve within the
 * elastic-region settings, and the sizes come only from the kind 20 specimen block. PrepareParams
 * copies the settings into the record before a test. LoadResult restores the maximum, tangent and
 * settings, then runs Calculate, which works out the strengths at the maximum and at the break and
 * the modulus.
 */
#include "kinds/plastics/Plastic_method24pr_calc.h"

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

void PlasticMethod24prCalc::PrepareParams()
{
    // The settings are reset first, so without calculation parameters the record keeps the
    // defaults rather than stale values.
    result.ResetParams();
    if (calcParams != nullptr)
        result.Params = calcParams->ElasticRegionCalcParams;
}

void PlasticMethod24prCalc::LoadResult(const PlasticMethod24prResult& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    result.Tangent = stored.Tangent;
    result.Params = stored.Params;
    Calculate();
}

int PlasticMethod24prCalc::GetSpecimenParamsKind() const
{
    // A missing start configuration counts as type -1, which gives no calculation kind 29 and so
    // returns -1.
    const int type = startConfig != nullptr ? startConfig->TestTypeId : -1;
    return TestTypeToCalcKind(type) == 29 ? TestTypeToSpecimenParamsKind(type) : -1;
}

void PlasticMethod24prCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    long double b = 0, h = 0, l = 0, c = 0;
    bool hasB = false, hasH = false, hasL = false, hasC = false;
    // For any other specimen kind every size stays absent, so no strength and no modulus is
    // computed.
    if (GetSpecimenParamsKind() == 20) {
        const PlasticMethod24prSpecimenStrParams& s = specimenParams->PlasticMethod24prParams;
        hasB = TakeSize(s.Width, b);
        hasH = TakeSize(s.Thickness, h);
        hasL = TakeSize(s.Distance, l);
        hasC = TakeSize(s.ForceDist, c);
    }
    PlasticMethod24prResult& r = result;
    // Without a curve the tangent is neither searched nor cleared, so the stored one stands.
    if (curve != nullptr) {
        if (r.MaxForcePoint.Valid && IsStrainMeasured(startConfig->StrainMeasMode)) {
            ModulusCalcParams search;
            r.Params.GetModulusCalcParams(search);
            const ElasticRegionEvaluation region(*curve, startConfig->DeviceCountPeriod, *this);
            // The last argument of Validate tells FindLine whether the settings pass validation
            // (result 0). The search ends at the maximum force point.
            region.FindLine(r.Tangent, r.Params.Validate() == 0, search, r.MaxForcePoint.Point);
        } else {
            r.Tangent.Clear();
        }
    }
    const bool sizes = hasB && hasH && hasC;
    // Example: F = 100 N, c = 50 mm, b = 10 mm, h = 4 mm gives 6·100·50 / (10·16) = 187.5 MPa.
    if (r.MaxForcePoint.Valid && sizes)
        SetQuotient(r.StrengthAtMax, 6 * r.MaxForcePoint.Point.Force * c, b * h * h);
    if (BreakPointSet && sizes)
        SetQuotient(r.StrengthAtBreak, 6 * BreakPoint.Force * c, b * h * h);
    // A negative slope is not used. Example: K = 20 N/mm, c = 50, L = 100, b = 10, h = 4 gives
    // 1.5·20·50·10000 / (10·64) = 23437.5.
    if (r.Tangent.Valid && r.Tangent.K >= 0 && sizes && hasL)
        SetQuotient(r.Modulus, 1.5L * r.Tangent.K * c * l * l, b * h * h * h);
}
