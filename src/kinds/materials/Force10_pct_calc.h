#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Force10_pct_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of a belt's elongation at 10 % of its nominal strength (kind 19), only while the
// test runs: the target force fixed at Init from the belt's strength type, the first point whose
// force reaches it and the relative elongation there. A stored test is not recalculated. The start
// of a test also ends it at the target force. Everything given is borrowed.
class Force10PctCalc : public TestResultCalcBase {
public:
    // The target is defined only when the fields its strength type reads are valid and it is above 0.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void AddPoint(const TestPoint_2& point);
    // Needs the point, measured deformation, a gauge length above 0 and the point not after the strain stop.
    void Calculate();
    void GetResult(Force10PctResult& out) const { out = result; }

    const Force10PctResult& GetWorkingResult() const { return result; }

    // The force at which the point is taken, fixed by Init; the start of a test adds it to the
    // test's end conditions only when it is defined.
    bool TargetForceDefined = false;
    float TargetForce = 0;  // N; 0 when not defined

private:
    Force10PctResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    bool strainMeasured = false;
};
