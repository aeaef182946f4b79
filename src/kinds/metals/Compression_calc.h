#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Compression_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of compression (kind 9): the maximum force while the test runs and, at its end or on
// a recalculation, the strength and the relative deformation there. The specimen, start settings,
// parameters and curve are borrowed, never owned.
class CompressionCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void PrepareParams() {}
    // Each value only from its own valid inputs; a value whose result is not finite stays invalid.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const CompressionResult& stored);
    void GetResult(CompressionResult& out) const { out = result; }

    const CompressionResult& GetWorkingResult() const { return result; }
    const TestData* GetCurve() const { return curve; }

private:
    CompressionResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
