#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Finat10_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// FINAT 10 release test (calculation kind 21): the maximum force per width of the strip.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class Finat10Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // The release force per width when the width is usable.
    void Calculate();
    // The maximum found again on an attached curve up to the break point (or taken from the stored
    // record without one), then Calculate with the current width.
    void LoadResult(const Finat10Result& stored);
    void GetResult(Finat10Result& out) const { out = result; }

    const Finat10Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    Finat10Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;

    // The specimen kind of the test type when its calculation kind is 21, else -1.
    int GetSpecimenParamsKind() const;
    // The width of a specimen of kind 12 when parsed, finite and above 0.
    bool GetWidth(long double& b) const;
};
