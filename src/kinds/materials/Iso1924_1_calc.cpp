#include "kinds/materials/Iso1924_1_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/materials/Usable_size.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/specimen/All_specimen_params.h"

void Iso1924_1Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
}

void Iso1924_1Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
}

void Iso1924_1Calc::SetData(const CalcParams* params, const TestData* data)
{
    calcParams = params;
    curve = data;
}

void Iso1924_1Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    const Iso1924SpecimenStrParams& s = specimenParams->Iso1924Params;
    const TestPoint_2& max = result.MaxForcePoint.Point;
    const long double f = max.Force;
    long double b = 0, d = 0, l = 0, g = 0;
    const bool width = UsableSize(s.Width, b);
    const bool grammage = UsableSize(s.MassPerArea, g);
    if (width) {
        SetQuotient(result.TensileStrength, f, b);
        if (UsableSize(s.Thickness, d))
            SetQuotient(result.TensileStress, f / b, d);
    }
    if (width && grammage) {
        SetQuotient(result.BreakingLength, f * 1000 * BreakingLengthFactor / b, g);
        SetQuotient(result.TensileIndex, f * 1000 / b, g);
    }
    // The deformation is frozen after the strain stop.
    if (IsStrainMeasured(startConfig->StrainMeasMode) && UsableSize(s.WLen, l) && IsBeforeStrainStop(max))
        SetQuotient(result.Stretch, max.Strain, l, 100);
}

void Iso1924_1Calc::LoadResult(const Iso1924_1Result& stored)
{
    if (curve != nullptr) {
        result.MaxForcePoint = OptionalPoint();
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
