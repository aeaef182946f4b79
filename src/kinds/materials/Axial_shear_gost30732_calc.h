#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Axial_shear_gost30732_result.h"

class AllSpecimenParams;
struct StartTestConfig;

// Calculation of axial shear of pre-insulated pipes (kind 12), only while the test runs: the
// maximum force and the shear strength Fmax / (π D L) over the steel pipe's cylindrical surface. A
// stored test is not recalculated. Everything given is borrowed.
class AxialShearGost30732Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    // Needs the maximum and a finite diameter and length above 0.
    void Calculate();
    void GetResult(AxialShearGost30732Result& out) const { out = result; }

    const AxialShearGost30732Result& GetWorkingResult() const { return result; }

private:
    AxialShearGost30732Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
};
