#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Bending_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of three-point bending by the maximum force (kind 13): the maximum while the test
// runs and the bending strength 3 F L / (2 b h²) at it. Everything given is borrowed.
class BendingCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void PrepareParams() {}
    // Needs b > 0, h > 0 and a valid L; a result that is not finite stays invalid.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const BendingResult& stored);
    void GetResult(BendingResult& out) const { out = result; }

    const BendingResult& GetWorkingResult() const { return result; }

private:
    // Every recorded point up to the break point, the break point included, through AddPoint's rule.
    void RescanMaxPoint();

    BendingResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
