/*
 * Derives the ISO 1924-1 values from the maximum force point: strength F/b, stress F/b/d, breaking
 * length and tensile index from F/b over grammage, and stretch as strain over WLen in percent.
 * LoadResult restores the maximum first, so Calculate itself never scans a curve.
 */
#include "kinds/materials/Iso1924_1_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "results/test_specimens/All_specimen_params.h"

void Iso1924_1Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    const Iso1924SpecimenStrParams& s = specimenParams->Iso1924Params;
    const TestPoint_2& max = result.MaxForcePoint.Point;
    const long double f = max.Force;
    long double b = 0, d = 0, l = 0, g = 0;
    const bool width = TakeSize(s.Width, b);
    const bool grammage = TakeSize(s.MassPerArea, g);
    if (width) {
        SetQuotient(result.TensileStrength, f, b);
        if (TakeSize(s.Thickness, d))
            SetQuotient(result.TensileStress, f / b, d);
    }
    if (width && grammage) {
        // For example, F = 50, b = 15 and g = 80 give an index of 50·1000/15/80 ≈ 41.7 and,
        // through the factor, a breaking length of about 4.25.
        SetQuotient(result.BreakingLength, f * 1000 * BreakingLengthFactor / b, g);
        SetQuotient(result.TensileIndex, f * 1000 / b, g);
    }
    // The deformation is frozen after the strain stop.
    if (IsStrainMeasured(startConfig->StrainMeasMode) && TakeSize(s.WLen, l) && IsBeforeStrainStop(max))
        SetQuotient(result.Stretch, max.Strain, l, 100);
}

void Iso1924_1Calc::LoadResult(const Iso1924_1Result& stored)
{
    RestoreMaxForcePoint(result, stored, curve, *this);
    Calculate();
}
