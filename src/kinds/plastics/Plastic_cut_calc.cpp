/*
 * Evaluates the cut. The maximum force is tracked over the points, GetArea picks the cut area from
 * the specimen block of the test type's kind, and Calculate divides the one by the other into
 * CutStress. LoadResult rebuilds the record for a recalculation, from the attached curve when
 * there is one and otherwise from the stored maximum.
 */
#include "kinds/plastics/Plastic_cut_calc.h"

#include <cmath>

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

int PlasticCutCalc::GetSpecimenParamsKind() const
{
    if (startConfig == nullptr)
        return -1;
    const int type = startConfig->TestTypeId;
    // A test type whose calculation kind is not 6 gives -1, so GetArea then finds no area.
    return TestTypeToCalcKind(type) == 6 ? TestTypeToSpecimenParamsKind(type) : -1;
}

bool PlasticCutCalc::GetArea(long double& area) const
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return false;
    long double a = 0;
    bool valid = false;
    switch (GetSpecimenParamsKind()) {
    case 6:
        valid = specimenParams->PlasticCutParams.GetInitialArea(a, startConfig->TestTypeId);
        break;
    case 19:
        valid = specimenParams->MetalsCutOst1_90148Params.GetInitialArea(a);
        break;
    default:
        break;
    }
    // A zero, negative or non-finite area is rejected here, so Calculate never divides by it.
    if (!valid || !std::isfinite(a) || !(a > 0))
        return false;
    area = a;
    return true;
}

void PlasticCutCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    long double area = 0;
    // Without a maximum or a usable area, CutStress is left as it was.
    if (result.MaxForcePoint.Valid && GetArea(area))
        SetQuotient(result.CutStress, result.MaxForcePoint.Point.Force, area);
}

void PlasticCutCalc::LoadResult(const PlasticCutResult& stored)
{
    // The record is cleared first, so a rescanned maximum is not compared with one already held.
    result.Reset();
    if (curve != nullptr) {
        for (const TestPoint_2& p : curve->GetPoints()) {
            // The scan stops at the first point after the break tick; for example, with the break
            // at tick 500, a point at tick 501 ends the loop.
            if (BreakPointSet && p.Tick > BreakPoint.Tick)
                break;
            AddPoint(p);
        }
    } else {
        // Without a curve the stored maximum stands in, and Calculate uses the current area.
        result.MaxForcePoint = stored.MaxForcePoint;
    }
    Calculate();
}
