/*
 * Adds the end conditions that follow from the test type to the test's end parameters. A target
 * force comes from the result calculation for one calculation kind, and an end strain of a tenth
 * of the initial length comes for one compression type.
 */
#include "drive/Test_end_conditions_params.h"
#include "foundation/Const.h"
#include "main/Main_form.h"

namespace {
constexpr int Force10PctKind = 19;
constexpr int Compression10PctType = 14;
}

void TFMainKestrovaleMorvane::AddTestTypeEndConditions(int testType, TestEndConditionsParams& params)
{
    if (TestTypeToCalcKind(testType) == Force10PctKind) {
        // The calculation derived the target force from the parameters at its initialisation.
        const Force10PctCalc& calc = ResultCalc.GetForce10PctCalc();
        // The defined flag is copied even when false, so a calculation without a target force
        // switches ending at force off.
        params.fTestEndAtForce = calc.TargetForceDefined;
        params.TestEndForce = calc.TargetForce;
    }
    long double length = 0;
    if (testType == Compression10PctType && AllSpecimenParams.GetInitialLength(length, testType)) {
        params.fTestEndAtStrain = true;
        // An initial length of 50 gives an end strain of 5.
        params.TestEndStrain = 0.1L * length;
    }
}
