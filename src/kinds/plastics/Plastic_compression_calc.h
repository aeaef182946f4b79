#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Plastic_compression_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of compression of plastics (kind 1), only while the test runs: the maximum, the
// points where the deformation first reaches 0.1 % and 0.3 % of the initial height with the chord
// modulus between them (fixed when the second point is taken), and at the end the strength and
// the relative deformation at the maximum. A stored test is not recalculated. Everything given is
// borrowed.
class PlasticCompressionCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void AddPoint(const TestPoint_2& point);
    // Needs the maximum and an area above 0; the deformation also a measured channel and a height above 0.
    void Calculate();
    void GetResult(PlasticCompressionResult& out) const { out = result; }

    const PlasticCompressionResult& GetWorkingResult() const { return result; }

private:
    PlasticCompressionResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
};
