#pragma once
#include "drive/procedures/Creep_test_str_params.h"
#include "foundation/Test_point_2.h"
#include "foundation/Optional_value.h"

// Result of a creep tension test: the values at the maximum force and at the end of the test, the
// hold interval that the creep procedure reports with the values over it, and the settings in force.
struct CreepTensionResult {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue MaxStress;       // N/mm²
    OptionalValue MaxRelStrain;    // %
    OptionalValue BreakStress;     // N/mm²
    OptionalValue BreakRelStrain;  // %
    bool HoldStartValid = false;
    TestPoint_2 HoldStart;  // first point at the hold force
    bool HoldEndValid = false;
    TestPoint_2 HoldEnd;  // point at which the hold time ran out
    OptionalValue HoldMeanForce;   // N
    OptionalValue HoldMeanStress;  // N/mm²
    OptionalValue HoldStrain;      // mm
    OptionalValue HoldRelStrain;   // %
    OptionalValue HoldDuration;    // s
    CreepTestStrParams TestParams;

    void Reset() { *this = CreepTensionResult(); }
    void ResetParams() { TestParams.Reset(); }
    void FormatParams() { TestParams.Format(); }
};
