/*
 * Computes the ISO 1924-2 values from the maximum force point. Strength and tensile index come
 * directly from it. Iso1924CurveSteps then gives the slope line, zero point, elongation and work,
 * and from those come the modulus, the tensile energy absorption and its index. Init empties the
 * work accumulator that TakeCurveValues adds to, so each Calculate needs a fresh Init. LoadResult
 * copies only the stored maximum before calculating.
 */
#include "kinds/materials/Iso1924_2_calc.h"

#include "foundation/Const.h"
#include "foundation/Units_of_measurement.h"
#include "kinds/Calc_values.h"
#include "kinds/materials/Iso1924_curve_steps.h"
#include "kinds/Size_values.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

constexpr int kJoules = 4;

}  // namespace

void Iso1924_2Calc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    result.Reset();
    specimenParams = specimen;
    startConfig = config;
    calcParams = nullptr;
    curve = nullptr;
    work.Reset();
}

void Iso1924_2Calc::Calculate()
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
    const long double f = max.Force;
    if (width)
        SetQuotient(result.TensileStrength, f, b);
    if (width && grammage)
        SetQuotient(result.TensileIndex, f * 1000 / b, g);

    TangentLine line;
    // The modulus needs a slope line: with l = 100, K = 20, b = 15 and d = 0.1 it is 100·20/15/0.1
    // ≈ 1333.
    if (Iso1924CurveSteps::TakeCurveValues(result, curve, calcParams, strainMeasured, *this, length, l, work, line)) {
        if (width && thickness && length)
            SetQuotient(result.Modulus, l * line.K / b, d);
    }
    if (result.Work.Valid) {
        // The work is converted from N·mm first, and joules × 1e6 / b / l then gives the energy
        // per area of the b × l strip.
        const float joules = static_cast<float>(EnergyFromNmm(result.Work.Value, kJoules));
        if (width && length)
            SetQuotient(result.TensileEnergyAbsorption, joules * 1e6L / b, l);
    }
    // The index is read from the value SetQuotient stored, so it is skipped whenever the energy
    // absorption itself was not set.
    if (result.TensileEnergyAbsorption.Valid && grammage)
        SetQuotient(result.TensileEnergyAbsorptionIndex, result.TensileEnergyAbsorption.Value * 1000.0L, g);
}

void Iso1924_2Calc::LoadResult(const Iso1924_2Result& stored)
{
    result.MaxForcePoint = stored.MaxForcePoint;
    Calculate();
}
