#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Nerith_bending_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of cracked-beam bending (kind 20): the fracture moment, the nominal fracture stress
// and the stress intensity factor at the break, the elastic line of force over crosshead position
// and the work of fracture. Everything given is borrowed.
class NerithBendingCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // The calculation parameters in force; the crack length after fracture is entered later.
    void PrepareParams();
    void Calculate();
    // The maximum searched again on an attached curve (else the stored one), the stored tangent
    // window, parameters and crack length, then Calculate.
    void LoadResult(const NerithBendingResult& stored);
    void GetResult(NerithBendingResult& out) const { out = result; }

    const NerithBendingResult& GetWorkingResult() const { return result; }

private:
    // Every recorded point up to the break point, the break point included, through AddPoint's rule.
    void RescanMaxPoint();
    void FindTangent();
    void FractureValues();
    void FindWork();

    NerithBendingResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
