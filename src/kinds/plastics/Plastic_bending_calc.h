#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Plastic_bending_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of static bending of plastics (kind 2), only while the test runs: the maxima before
// and after the set deflection of 1.5 thicknesses and the point where it is reached, the points
// where the outer-fibre strain first reaches 0.1 % and 0.3 % with the modulus between them (fixed
// when the second point is taken), and at the end the bending stresses of the three-point formula.
// A stored test is not recalculated. Everything given is borrowed.
class PlasticBendingCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void AddPoint(const TestPoint_2& point);
    // Each stress needs width, thickness and span valid and above 0; scheme 1 (four-point) has no
    // three-point stresses.
    void Calculate();
    void GetResult(PlasticBendingResult& out) const { out = result; }

    const PlasticBendingResult& GetWorkingResult() const { return result; }

private:
    void TakeModulusPoint(const TestPoint_2& point);
    // σ = 3 F L / (2 b h²) and σ (1 + 4 s² / L²) when the sizes allow.
    void SetStress(PlasticBendingResult::StressPair& out, const TestPoint_2& point) const;

    PlasticBendingResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    bool setDeflectionDefined = false;
    float setDeflection = 0;  // mm
};
