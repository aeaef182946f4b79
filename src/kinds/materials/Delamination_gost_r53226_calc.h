#pragma once
#include "foundation/Test_result_calc_base.h"
#include "foundation/Value_accumulator.h"
#include "results/records/Delamination_gost_r53226_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Delamination strength (calculation kind 16): the mean force over every point of the test and
// the mean force per width.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class DelaminationGostR53226Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // The per-width values only with a usable width.
    void Calculate();
    // The points fed again from an attached curve up to the break point; without one the stored
    // maximum and both mean values are kept. Then Calculate.
    void LoadResult(const DelaminationGostR53226Result& stored);
    void GetResult(DelaminationGostR53226Result& out) const { out = result; }

    const DelaminationGostR53226Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    DelaminationGostR53226Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
    ValueAccumulator forces;
};
