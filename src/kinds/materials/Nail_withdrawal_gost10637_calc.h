#pragma once
#include "foundation/Test_result_calc_base.h"
#include "results/records/Nail_withdrawal_gost10637_result.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of nail and screw withdrawal from particle boards (kind 35): the maximum while the
// test runs and the withdrawal resistance of the fastener in use, Fmax / (π d l) for a nail and
// Fmax / l for a screw. Everything given is borrowed.
class NailWithdrawalGost10637Calc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    void PrepareParams() {}
    // Needs the maximum and finite sizes above 0 of the fastener in use.
    void Calculate();
    // The maximum searched again on an attached curve (up to the break point), else the stored
    // one; then Calculate.
    void LoadResult(const NailWithdrawalGost10637Result& stored);
    void GetResult(NailWithdrawalGost10637Result& out) const { out = result; }

    const NailWithdrawalGost10637Result& GetWorkingResult() const { return result; }

private:
    NailWithdrawalGost10637Result result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
