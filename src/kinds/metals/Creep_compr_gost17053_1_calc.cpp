/*
 * Takes, for kind 27, the maximum force of the attached curve. LoadResult keeps the stored
 * parameters and clears the maximum when a curve is attached, so that Calculate finds it again.
 * Without a curve, Calculate returns at once and the stored maximum stays.
 */
#include "kinds/metals/Creep_compr_gost17053_1_calc.h"

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

void CreepComprGost17053_1Calc::Calculate()
{
    if (specimenParams == nullptr || startConfig == nullptr || curve == nullptr)
        return;
    TestPoint_2 max;
    // With no break point set, no end tick is passed to the search.
    const uint32_t* end = BreakPointSet ? &BreakPoint.Tick : nullptr;
    result.MaxPointValid = curve->FindMaxForceInRange(max, startConfig->DeviceCountPeriod, nullptr, end);
    result.MaxPoint = result.MaxPointValid ? max : TestPoint_2();
}

void CreepComprGost17053_1Calc::LoadResult(const CreepComprGost17053_1Result& stored)
{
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
