#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Fiber_fixing_gost_r53226_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Fixing strength of fibres in a nonwoven (calculation kind 17): the maximum force for the bundle
// and, divided by the number of fibres, for one fibre.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class FiberFixingGostR53226Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current number of fibres.
    void LoadResult(const FiberFixingGostR53226Result& stored);
    void GetResult(FiberFixingGostR53226Result& out) const { out = result; }

    const FiberFixingGostR53226Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    FiberFixingGostR53226Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
