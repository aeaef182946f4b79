#pragma once
#include "drive/procedures/Creep_tension_result.h"
#include "kinds/Kind_calc_stand_in.h"

class AllSpecimenParams;
class CalcParams;
class TestData;
struct StartTestConfig;

// Calculation of creep tension (kind 10): the stress and relative deformation at the maximum and
// at the break point, and over the hold interval that the creep procedure reports the mean force
// and stress, the deformation gained and the duration. Everything given is borrowed.
class CreepTensionCalc : public KindCalcStandIn<CreepTensionResult> {
public:
    // The parameters in force arrive later with the procedure's result.
    void PrepareParams() { result.ResetParams(); }
    // Each value only from its own valid inputs; a value whose result is not finite stays invalid.
    void Calculate();
    // The hold points and parameters from the stored record, the maximum searched again on an
    // attached curve (else the stored one), then Calculate.
    void LoadResult(const CreepTensionResult& stored);

private:
    // S0 and L0 of the specimen block of the test type (kinds 0 and 28).
    bool GetArea(long double& area) const;
    bool GetInitialLength(long double& length) const;
    void HoldValues(bool measured, bool lengthKnown, long double length);
};
