#pragma once
#include "drive/procedures/Creep_tension_result.h"
#include "foundation/Test_result_calc_base.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of creep tension (kind 10): the stress and relative deformation at the maximum and
// at the break point, and over the hold interval that the creep procedure reports the mean force
// and stress, the deformation gained and the duration. Everything given is borrowed.
class CreepTensionCalc : public TestResultCalcBase {
public:
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Of equal maxima the first one stays.
    void AddPoint(const TestPoint_2& point);
    void SetData(const CalcParams* params, const TestData* data);
    // The parameters in force arrive later with the procedure's result.
    void PrepareParams() { result.ResetParams(); }
    // Each value only from its own valid inputs; a value whose result is not finite stays invalid.
    void Calculate();
    // The hold points and parameters from the stored record, the maximum searched again on an
    // attached curve (else the stored one), then Calculate.
    void LoadResult(const CreepTensionResult& stored);
    void GetResult(CreepTensionResult& out) const { out = result; }

    const CreepTensionResult& GetWorkingResult() const { return result; }

private:
    // S0 and L0 of the specimen block of the test type (kinds 0 and 28).
    bool GetArea(long double& area) const;
    bool GetInitialLength(long double& length) const;
    void HoldValues(bool measured, bool lengthKnown, long double length);

    CreepTensionResult result;
    const AllSpecimenParams* specimenParams = nullptr;
    const StartTestConfig* startConfig = nullptr;
    const CalcParams* calcParams = nullptr;
    const TestData* curve = nullptr;
};
