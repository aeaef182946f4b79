#include "kinds/materials/Finat10_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/materials/Usable_size.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/specimen/All_specimen_params.h"

void Finat10Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void Finat10Calc::SetData(const CalcParams* params, const TestData* data)
{
    calcParams = params;
    curve = data;
}

void Finat10Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
}

int Finat10Calc::GetSpecimenParamsKind() const
{
    if (startConfig == nullptr)
        return -1;
    const int type = startConfig->TestTypeId;
    return TestTypeToCalcKind(type) == 21 ? TestTypeToSpecimenParamsKind(type) : -1;
}

bool Finat10Calc::GetWidth(long double& b) const
{
    return specimenParams != nullptr && GetSpecimenParamsKind() == 12 && UsableSize(specimenParams->WidthParams.Width, b);
}

void Finat10Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    long double b = 0;
    if (result.MaxForcePoint.Valid && GetWidth(b))
        SetQuotient(result.ReleaseForcePerWidth, result.MaxForcePoint.Point.Force, b);
}

void Finat10Calc::LoadResult(const Finat10Result& stored)
{
    result.MaxForcePoint = OptionalPoint();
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
