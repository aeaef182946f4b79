/*
 * Computes, for kind 10, the stress and the relative deformation at the maximum and at the break
 * point, plus the hold values over the interval that the creep procedure reported. GetArea and
 * GetInitialLength pick S0 and L0 from the tension block or the length-width-thickness block
 * according to the test type. Calculate passes them to the point values and to HoldValues.
 * LoadResult copies the hold points and parameters from the stored record, rescans the maximum on
 * an attached curve or keeps the stored one, then calls Calculate.
 */
#include "kinds/metals/Creep_tension_calc.h"

#include <algorithm>

#include "foundation/Const.h"
#include "foundation/Value_accumulator.h"
#include "kinds/Calc_values.h"
#include "kinds/Max_point_rescan.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"

// Only test types of calculation kind 10 give a size: specimen kind 0 reads the tension block, 28
// the length-width-thickness block, and any other kind gives none. Both pointers must be non-null,
// which Calculate checks before calling.
bool CreepTensionCalc::GetArea(long double& area) const
{
    const int type = startConfig->TestTypeId;
    if (TestTypeToCalcKind(type) != 10)
        return false;
    switch (TestTypeToSpecimenParamsKind(type)) {
    case 0:
        return specimenParams->PlasticTensionParams.GetArea(area);
    case 28:
        return specimenParams->LwhParams.GetArea(area);
    default:
        return false;
    }
}

bool CreepTensionCalc::GetInitialLength(long double& length) const
{
    const int type = startConfig->TestTypeId;
    if (TestTypeToCalcKind(type) != 10)
        return false;
    switch (TestTypeToSpecimenParamsKind(type)) {
    case 0:
        return specimenParams->PlasticTensionParams.GetInitialLength(length);
    case 28:
        return specimenParams->LwhParams.GetInitialLength(length);
    default:
        return false;
    }
}

void CreepTensionCalc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr)
        return;
    const bool measured = IsStrainMeasured(startConfig->StrainMeasMode);
    long double area = 0, length = 0;
    // A size of zero or below counts as unknown, so nothing is ever divided by it.
    const bool areaKnown = GetArea(area) && area > 0;
    const bool lengthKnown = GetInitialLength(length) && length > 0;
    if (result.MaxPointValid) {
        if (areaKnown)
            SetQuotient(result.MaxStress, result.MaxPoint.Force, area);
        if (measured && lengthKnown && IsBeforeStrainStop(result.MaxPoint))
            SetQuotient(result.MaxRelStrain, result.MaxPoint.Strain, length, 100);
    }
    if (BreakPointSet) {
        if (areaKnown)
            SetQuotient(result.BreakStress, BreakPoint.Force, area);
        if (measured && lengthKnown && IsBeforeStrainStop(BreakPoint))
            SetQuotient(result.BreakRelStrain, BreakPoint.Strain, length, 100);
    }
    // HoldValues must run first, because it sets the mean hold force that the mean stress is
    // derived from.
    HoldValues(measured, lengthKnown, length);
    if (result.HoldMeanForce.Valid && areaKnown)
        SetQuotient(result.HoldMeanStress, result.HoldMeanForce.Value, area);
}

void CreepTensionCalc::HoldValues(bool measured, bool lengthKnown, long double length)
{
    // The interval ends at the hold end, or at the break point when that comes first.
    const TestPoint_2* end = nullptr;
    if (result.HoldEndValid)
        end = BreakPointSet && BreakPoint.Tick < result.HoldEnd.Tick ? &BreakPoint : &result.HoldEnd;
    else if (BreakPointSet)
        end = &BreakPoint;
    // Without a start or an end, or with the end before the start, no hold value is set. This also
    // keeps the tick difference below from wrapping.
    if (!result.HoldStartValid || end == nullptr || end->Tick < result.HoldStart.Tick)
        return;
    const TestPoint_2& start = result.HoldStart;
    // The gain counts only when the end lies before the strain stop, and a negative gain is not
    // stored.
    if (measured && IsBeforeStrainStop(*end)) {
        const float gained = end->Strain - start.Strain;
        if (gained >= 0)
            result.HoldStrain.Set(gained);
    }
    if (result.HoldStrain.Valid && lengthKnown)
        SetQuotient(result.HoldRelStrain, result.HoldStrain.Value, length, 100);
    const uint32_t period = startConfig->DeviceCountPeriod;
    // A zero period gives no time scale, so the duration and the mean force are both skipped.
    if (period == 0)
        return;
    const float ticks = static_cast<float>(end->Tick - start.Tick);
    // Example: a period of 10 over 3000 ticks gives 10 × 3000 × 0.001 = 30.
    result.HoldDuration.SetIfFinite(static_cast<float>(period) * ticks * 0.001f);
    if (curve == nullptr)
        return;
    // Every stored point from the first at or after the hold start up to the first after its end.
    const TestPointList& points = curve->GetPoints();
    auto it = points.begin();
    // A binary search is used only when ticks rise along the list; otherwise a linear walk finds
    // the first tick at or after the start.
    if (curve->TicksRise())
        it = std::lower_bound(points.begin(), points.end(), start.Tick,
                              [](const TestPoint_2& p, uint32_t tick) { return p.Tick < tick; });
    else
        while (it != points.end() && it->Tick < start.Tick)
            ++it;
    ValueAccumulator forces;
    // The loop stops at the first tick past the end, so a list whose ticks fall back is cut off
    // there.
    for (; it != points.end() && it->Tick <= end->Tick; ++it)
        forces.Add(it->Force);
    // An empty range leaves the mean hold force unset.
    if (!forces.IsEmpty())
        result.HoldMeanForce.SetIfFinite(forces.Mean());
}

void CreepTensionCalc::LoadResult(const CreepTensionResult& stored)
{
    result.HoldStartValid = stored.HoldStartValid;
    result.HoldStart = stored.HoldStart;
    result.HoldEndValid = stored.HoldEndValid;
    result.HoldEnd = stored.HoldEnd;
    result.TestParams = stored.TestParams;
    if (curve != nullptr) {
        RescanMaxForcePoint(result, *curve, *this);
    } else {
        result.MaxPointValid = stored.MaxPointValid;
        result.MaxPoint = stored.MaxPoint;
    }
    Calculate();
}
