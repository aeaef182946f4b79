#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Fiber_tension_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Fibre tension (calculation kind 34): specific load, change of length and elongation at the
// maximum force and at break.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class FiberTensionCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void PrepareParams() {}
    // The change of length is the deformation, or without strain measurement the crosshead travel;
    // a deformation after the strain stop gives no value.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate.
    void LoadResult(const FiberTensionResult& stored);
    void GetResult(FiberTensionResult& out) const { out = result; }

    const FiberTensionResult& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    FiberTensionResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
