#pragma once
#include "foundation/Test_result_calc_base.h"
#include "kinds/materials/Curve_work.h"
#include "results/records/Iso1924_2_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Paper and board tension by ISO 1924-2 (calculation kind 23): the ISO 1924-1 values at the maximum
// force, the work from the zero point of the steepest line and the energy absorption, and the
// modulus.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class Iso1924_2Calc : public TestResultCalcBase {
public:
    // Also forgets the parameters and the curve and empties the work.
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // One Calculate per Init: the work is counted into the accumulator Init emptied. Each value
    // only when its own inputs are valid and its result is finite.
    void Calculate();
    // The stored maximum (the curve is never scanned again), then Calculate.
    void LoadResult(const Iso1924_2Result& stored);
    void GetResult(Iso1924_2Result& out) const { out = result; }

    const Iso1924_2Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    Iso1924_2Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
    CurveWork work;
};
