#pragma once
#include <cmath>

#include "foundation/Test_result_calc_base.h"
#include "kinds/Calc_values.h"
#include "results/records/Max_force_point.h"
#include "results/test_specimens/All_specimen_params.h"

struct StartTestConfig;

// What the shear-by-layer and the bearing calculations of plastics share, both only while the test
// runs: the maximum force, and at the end the stress factor × Fmax / area over the area of the
// variant that the specimen's scheme chooses (Specimen, a two-scheme block of the test's specimen
// parameters; Stress, the record's value). A stored test is not recalculated. Everything given is
// borrowed.
template <class Result, auto Specimen, auto Stress, int SchemeA, int SchemeB, double FactorA>
class SchemeStressCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
    {
        result.Reset();
        specimenParams = specimen;
        startConfig = config;
    }
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point) { TrackMaxForcePoint(result, point); }
    // Needs the maximum, a scheme with a variant and its area above 0.
    void Calculate()
    {
        if (specimenParams == nullptr || !result.MaxForcePoint.Valid)
            return;
        const auto& s = specimenParams->*Specimen;
        long double area = 0;
        long double factor = 1;
        if (s.TestScheme == SchemeA) {
            if (!s.A.GetArea(area))
                return;
            factor = FactorA;
        } else if (s.TestScheme != SchemeB || !s.B.GetArea(area)) {
            return;
        }
        if (std::isfinite(area) && area > 0)
            SetQuotient(result.*Stress, factor * result.MaxForcePoint.Point.Force, area);
    }
    void GetResult(Result& out) const { out = result; }

    const Result& GetWorkingResult() const { return result; }

private:
    Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
};
