#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Compression10_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of compression to 10 % deformation (kind 14): the first recorded point whose
// relative deformation reaches 10 % and the strength there. It is found while the test runs and
// never moved; the kind takes no curve and no stored record.
class Compression10Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Needs deformation measured and a valid H0 above 0.
    void AddPoint(const TestPoint_2& point);
    void PrepareParams() {}
    void Calculate() {}
    void GetResult(Compression10Result& out) const { out = result; }

    const Compression10Result& GetWorkingResult() const { return result; }

private:
    Compression10Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
};
