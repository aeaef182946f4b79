/*
 * Computes the nonwovens tension results. AddPoint follows the test, tracking the maximum and,
 * with measured strain, summing the work under the force–strain curve. Calculate then derives the
 * loads per width and per density and the elongations. Init must come first, because it resets the
 * record and the work and decides whether work is counted. LoadResult replays an attached curve
 * through AddPoint, so it also relies on the countsWork set by Init.
 */
#include "kinds/materials/Tension_gost_r53226_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

void TensionGostR53226Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    work.Reset();
    countsWork = config != nullptr && IsStrainMeasured(config->StrainMeasMode);
}

void TensionGostR53226Calc::AddPoint(const TestPoint_2& point)
{
    TrackMaxForcePoint(result, point);
    if (countsWork)
        work.AddPoint(point.Strain, point.Force);
}

void TensionGostR53226Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const TensionGostR53226SpecimenStrParams& s = specimenParams->TensionGostR53226Params;
    const bool m = IsStrainMeasured(startConfig->StrainMeasMode);
    long double width = 0, length = 0;
    const bool widthUsable = TakeSize(s.Width, width);
    const bool lengthUsable = TakeSize(s.WLen, length);
    const TestPoint_2& max = result.MaxForcePoint.Point;
    if (result.MaxForcePoint.Valid && widthUsable && s.K.Valid)
        SetQuotient(result.BreakLoadPerWidth, max.Force, width, s.K.Value);
    // The deformation is frozen after the strain stop.
    if (result.MaxForcePoint.Valid && m && lengthUsable && IsBeforeStrainStop(max))
        SetQuotient(result.ElongAtMax, max.Strain, length, 100);
    if (BreakPointSet && m && lengthUsable && IsBeforeStrainStop(BreakPoint))
        SetQuotient(result.ElongAtBreak, BreakPoint.Strain, length, 100);
    // The work stays at its reset state when none was counted, for example without measured
    // strain.
    if (!work.IsEmpty())
        result.BreakWork.SetIfFinite(work.GetArea());
    // The elongation at break and the work above do not depend on the maximum; only the specific
    // loads below do.
    if (!result.MaxForcePoint.Valid)
        return;
    // The sizes and densities enter as the file keeps them: 32-bit floats.
    const long double f = max.Force;
    const float w = static_cast<float>(width);
    long double density = 0;
    if (s.DensityType == 1 && widthUsable && TakeSize(s.SurfDensity, density))
        SetQuotient(result.SpecificBreakLoad, f / static_cast<float>(density), w, 1000);
    if (s.DensityType == 2 && TakeSize(s.LinDensity, density) && IsSize(s.NumOfFibers.Valid, s.NumOfFibers.Value))
        SetQuotient(result.SpecificBreakLoad, f / static_cast<float>(density), s.NumOfFibers.Value, 1000);
}

void TensionGostR53226Calc::LoadResult(const TensionGostR53226Result& stored)
{
    result.Reset();
    work.Reset();
    if (curve != nullptr) {
        for (const TestPoint_2& p : curve->GetPoints()) {
            // Points with the break point's own tick are still fed; only later ones are skipped.
            if (BreakPointSet && p.Tick > BreakPoint.Tick)
                break;
            AddPoint(p);
        }
    } else {
        result.MaxForcePoint = stored.MaxForcePoint;
        result.BreakWork = stored.BreakWork;
    }
    Calculate();
}
