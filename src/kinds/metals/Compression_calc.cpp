/*
 * Derives, for kind 9, the strength and the relative deformation at the maximum-force point.
 * LoadResult takes the maximum from a rescan of an attached curve, else from the stored record,
 * then calls Calculate, which divides the maximum's force by S0 and its strain by H0.
 */
#include "kinds/metals/Compression_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

void CompressionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxPointValid)
        return;
    const int type = startConfig->TestTypeId;
    // Only the compression block carries the sizes; a test type without dimensions has neither.
    if (TestTypeToCalcKind(type) != 9 || TestTypeToSpecimenParamsKind(type) != 1)
        return;
    const PlasticCompressionSpecimenStrParams& block = specimenParams->PlasticCompressionParams;
    long double area = 0;
    if (block.GetArea(area))
        SetQuotient(result.Strength, result.MaxPoint.Force, area);
    // The relative deformation needs measured strain, a valid H0 and a maximum before the strain
    // stop; for example, 1.5 mm on H0 = 30 mm gives 5 %.
    if (IsStrainMeasured(startConfig->StrainMeasMode) && block.H0.Valid && IsBeforeStrainStop(result.MaxPoint))
        SetQuotient(result.RelDeformation, result.MaxPoint.Strain, block.H0.Value, 100);
}

void CompressionCalc::LoadResult(const CompressionResult& stored)
{
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        result.MaxPointValid = stored.MaxPointValid;
        result.MaxPoint = stored.MaxPoint;
    }
    Calculate();
}
