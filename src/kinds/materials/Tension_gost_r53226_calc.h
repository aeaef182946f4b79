#pragma once
#include "foundation/Test_result_calc_base.h"
#include "kinds/materials/Curve_work.h"
#include "results/records/Tension_gost_r53226_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Nonwovens tension (calculation kind 15): breaking load per width, elongations at the maximum and
// at break, work of rupture and specific breaking load. The work is counted point by point.
// The specimen, start settings, parameters and curve are borrowed, never owned.
class TensionGostR53226Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // Each value only when its own inputs are valid and its result finite; an elongation only at a
    // point up to the strain stop.
    void Calculate();
    // The points fed again from an attached curve up to the break point; without one the stored
    // maximum and work of rupture are kept. Then Calculate.
    void LoadResult(const TensionGostR53226Result& stored);
    void GetResult(TensionGostR53226Result& out) const { out = result; }

    const TensionGostR53226Result& GetWorkingResult() const { return result; }
    const AllSpecimenParams* GetSpecimenParams() const { return specimenParams; }
    const StartTestConfig* GetStartConfig() const { return startConfig; }
    const CalcParams* GetCalcParams() const { return calcParams; }
    const TestData* GetCurve() const { return curve; }

private:
    TensionGostR53226Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
    CurveWork work;
    bool countsWork = false;  // the start settings measure strain
};
