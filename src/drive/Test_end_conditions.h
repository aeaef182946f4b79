#pragma once
#include <cstdint>

#include "drive/Dyn_recess_conditions.h"
#include "drive/Limit_condition.h"
#include "drive/Recess_from_max_conditions.h"
#include "drive/Test_end_conditions_params.h"
#include "drive/Time_limit_condition.h"

struct Readings;

// Decides, sample by sample, whether a running test has reached one of its end conditions.
// The first reason found stays until the next Setup.
class TestEndConditions {
public:
    // Arms the evaluator for a new test; period is the unit's update period in ms (below 1 counts
    // as 1). False when the dynamic drop cannot get its window: that check stays off, the others run.
    bool Setup(const TestEndConditionsParams& params, int period);
    // One recorded sample: force (with the test's sign), displacement and strain of the readings;
    // tick is the test time in update periods since recording began.
    void Step(const Readings& readings, uint32_t tick);
    bool IsTriggered() const { return reason != -1; }
    // The end reason code, -1 while none.
    int GetReason() const { return reason; }
    const TestEndConditionsParams& GetParams() const { return params; }

private:
    bool active = false;
    int reason = -1;
    TestEndConditionsParams params;
    LimitCondition force;
    DynRecessConditions dynRecess;
    RecessFromMaxConditions recessFromMax;
    LimitCondition elong;
    LimitCondition strain;
    TimeLimitCondition time;
};
