#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Iso1924_1_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Paper and board tension by ISO 1924-1 (calculation kind 22): strength, stress, breaking length,
// tensile index and stretch at the maximum force. The specimen, start settings, parameters and
// curve are borrowed, never owned.
class Iso1924_1Calc : public TestResultCalcBase {
public:
    // The factor of the breaking length: 1 / g with g = 9.8 m/s².
    static constexpr long double BreakingLengthFactor = 0.1020408163265306L;

    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void PrepareParams() {}
    // Each value only when its own dimensions are valid, finite and above 0 and its result is finite.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current sizes.
    void LoadResult(const Iso1924_1Result& stored);
    void GetResult(Iso1924_1Result& out) const { out = result; }

    const Iso1924_1Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    Iso1924_1Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
