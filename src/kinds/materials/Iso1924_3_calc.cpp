/*
 * Computes the ISO 1924-3 values from the maximum force point. It gives the strength and, from the
 * stored strength, the tensile index. Through Iso1924CurveSteps it finds the slope line, zero
 * point, elongation and work, then the stiffness l·K/b with its index and the modulus, and the
 * energy absorption from the work in N·mm. Init empties the work accumulator, so each Calculate
 * needs its own Init. LoadResult copies only the stored maximum first.
 */
#include "kinds/materials/Iso1924_3_calc.h"

#include "foundation/Const.h"
#include "kinds/Calc_values.h"
#include "kinds/materials/Iso1924_curve_steps.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

void Iso1924_3Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    calcParams = nullptr;
    curve = nullptr;
    work.Reset();
}

void Iso1924_3Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || !result.MaxForcePoint.Valid)
        return;
    const bool strainMeasured = IsStrainMeasured(startConfig->StrainMeasMode);
    const Iso1924SpecimenStrParams& s = specimenParams->Iso1924Params;
    long double b = 0, d = 0, l = 0, g = 0;
    const bool width = TakeSize(s.Width, b);
    const bool thickness = TakeSize(s.Thickness, d);
    const bool length = TakeSize(s.WLen, l);
    const bool grammage = TakeSize(s.MassPerArea, g);
    const TestPoint_2 max = result.MaxForcePoint.Point;
    if (width)
        SetQuotient(result.TensileStrength, max.Force, b);
    // The index of this kind comes from the strength as stored.
    if (result.TensileStrength.Valid && grammage)
        SetQuotient(result.TensileIndex, result.TensileStrength.Value * 1000.0L, g);

    TangentLine line;
    // Stiffness, its index and the modulus exist only when a slope line was found. For example, l
    // = 100, K = 20 and b = 15 give a stiffness of 133.3, and with d = 0.1 the modulus is 1333,
    // the same as l·K/b/d in ISO 1924-2.
    if (Iso1924CurveSteps::TakeCurveValues(result, curve, calcParams, strainMeasured, *this, length, l, work, line)) {
        if (width && length)
            SetQuotient(result.TensileStiffness, l * line.K, b);
        if (result.TensileStiffness.Valid && grammage)
            SetQuotient(result.TensileStiffnessIndex, result.TensileStiffness.Value, g);
        if (result.TensileStiffness.Valid && thickness)
            SetQuotient(result.Modulus, result.TensileStiffness.Value, d);
    }
    // The work as stored, in N·mm: N·mm × 1000 / mm / mm gives J/m².
    if (result.Work.Valid && width && length)
        SetQuotient(result.TensileEnergyAbsorption, result.Work.Value * 1000.0L / b, l);
    // For example, an energy absorption of 40 at g = 80 gives an index of 40·1000/80 = 500.
    if (result.TensileEnergyAbsorption.Valid && grammage)
        SetQuotient(result.TensileEnergyAbsorptionIndex, result.TensileEnergyAbsorption.Value * 1000.0L, g);
}

void Iso1924_3Calc::LoadResult(const Iso1924_3Result& stored)
{
    result.MaxForcePoint = stored.MaxForcePoint;
    Calculate();
}
