#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Plastic_compr_gost23206_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of compression of plastics by GOST 23206 (kind 11), only while the test runs: the
// plain compression values and the first point at 10 % deformation with the stress there. A stored
// test is not recalculated. Everything given is borrowed.
class PlasticComprGost23206Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    void AddPoint(const TestPoint_2& point);
    // Needs the maximum and an area above 0; the deformation also a measured channel and a height above 0.
    void Calculate();
    void GetResult(PlasticComprGost23206Result& out) const { out = result; }

    const PlasticComprGost23206Result& GetWorkingResult() const { return result; }

private:
    PlasticComprGost23206Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
};
