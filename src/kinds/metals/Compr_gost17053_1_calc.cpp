/*
 * Finds, for kind 26, the maximum force of the last loading and the deformation between 5 % and
 * 100 % of the set maximum load. It reads a curve and the load start and end points stored by the
 * procedure. LoadResult copies those points and the parameters, clears the maximum when a curve is
 * attached so that Calculate searches it again (else keeps the stored one), and then calls
 * Calculate.
 */
#include "kinds/metals/Compr_gost17053_1_calc.h"

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

void ComprGost17053_1Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || curve == nullptr)
        return;
    if (!result.LoadStartValid || !result.LoadEndValid)
        return;
    const uint32_t period = startConfig->DeviceCountPeriod;
    // Example: a break at tick 800 with LoadEnd at tick 1000 limits the maximum search to tick 800
    // and skips the deformation below.
    const bool breakFirst = BreakPointSet && BreakPoint.Tick < result.LoadEnd.Tick;
    // The maximum of the last loading, up to the break point when the test ended before its end.
    const uint32_t maxEnd = breakFirst ? BreakPoint.Tick : result.LoadEnd.Tick;
    TestPoint_2 max;
    result.MaxPointValid = curve->FindMaxForceInRange(max, period, &result.LoadStart, &maxEnd);
    // A failed search leaves a default point, so no earlier maximum survives.
    result.MaxPoint = result.MaxPointValid ? max : TestPoint_2();
    const ExtendedParam& full = result.TestParams.MaxForce;
    // Δl needs measured strain, a valid set load and a loading that ended before any break.
    if (!IsStrainMeasured(startConfig->StrainMeasMode) || !full.Valid || breakFirst)
        return;
    const uint32_t end = result.LoadEnd.Tick;
    // Example: a set load of 2000 gives f5 = 100 and fFull = 2000, both interpolated between
    // LoadStart and LoadEnd.
    const float f5 = static_cast<float>(full.Value * 0.05L);
    const float fFull = static_cast<float>(full.Value);
    result.Point5Valid = curve->InterpolateAtForceInRange(f5, result.Point5, period, &result.LoadStart, &end);
    result.PointFullValid = curve->InterpolateAtForceInRange(fFull, result.PointFull, period, &result.LoadStart, &end);
    // Δl is the strain at the full load minus the strain at 5 %, and is set only when both points
    // were found.
    if (result.Point5Valid && result.PointFullValid)
        result.Deformation.SetIfFinite(static_cast<double>(result.PointFull.Strain) - result.Point5.Strain);
}

void ComprGost17053_1Calc::LoadResult(const ComprGost17053_1Result& stored)
{
    result.LoadStartValid = stored.LoadStartValid;
    result.LoadStart = stored.LoadStart;
    result.LoadEndValid = stored.LoadEndValid;
    result.LoadEnd = stored.LoadEnd;
    result.TestParams = stored.TestParams;
    if (curve != nullptr) {
        result.MaxPointValid = false;
        result.MaxPoint = TestPoint_2();
    } else {
        result.MaxPointValid = stored.MaxPointValid;
        result.MaxPoint = stored.MaxPoint;
    }
    Calculate();
}
