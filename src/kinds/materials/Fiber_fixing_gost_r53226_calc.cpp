#include "kinds/materials/Fiber_fixing_gost_r53226_calc.h"

#include "kinds/Calc_values.h"
#include "kinds/materials/Usable_size.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/specimen/All_specimen_params.h"

void FiberFixingGostR53226Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void FiberFixingGostR53226Calc::SetData(const CalcParams* params, const TestData* data)
{
    calcParams = params;
    curve = data;
}

void FiberFixingGostR53226Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
}

void FiberFixingGostR53226Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    result.BundleFixingStrength.Set(result.MaxForcePoint.Point.Force);
    long double n = 0;
    if (UsableSize(specimenParams->NumOfFibersParams.NumOfFibers, n))
        SetQuotient(result.FiberFixingStrength, result.BundleFixingStrength.Value, n);
}

void FiberFixingGostR53226Calc::LoadResult(const FiberFixingGostR53226Result& stored)
{
    result.Reset();
    if (curve != nullptr) {
        for (const TestPoint_2& p : curve->GetPoints()) {
            if (BreakPointSet && p.Tick > BreakPoint.Tick)
                break;
            AddPoint(p);
        }
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
    }
    Calculate();
}
