#pragma once
#include <cstdint>

#include "link/Test_point_round.h"
#include "drive/procedures/Count_reg_timer_sec.h"
#include "drive/procedures/Creep_sample.h"
#include "drive/procedures/Creep_test_params.h"
#include "drive/procedures/Procedure_run.h"
#include "foundation/Cyclic_buffer.h"
#include "foundation/Test_point_2.h"

class ICreepTestClient;
class TestPoint;
struct CreepTensionResult;

// The creep procedure of the work thread: raises the force to the target within the rise time,
// then holds it within the allowed deviation for the hold time, correcting the crosshead speed
// from the force rate measured over at least two seconds of samples at one drive setting.
class CreepTest : public ProcedureRun {
public:
    void Start(const CreepTestParams& params, ICreepTestClient* client, const TestPoint& sample,
               const TestPointRound& rounding, int updatePeriodMs);
    // One recorded sample.
    void Step(const TestPoint& sample, const TestPoint_2& point);
    // The hold start has been recorded.
    bool HasResult() const { return holdStartValid; }
    // A reset record with the hold start and end.
    void GetResult(CreepTensionResult& out) const;

private:
    static constexpr int RegulationIntervalMs = 2000;
    // Enough samples for one regulation interval at the unit's shortest update period, 10 ms.
    static constexpr int SampleCapacity = RegulationIntervalMs / 10 + 1;

    void DoStep(const TestPoint& sample, const TestPoint_2& point);
    bool BeginHold(const TestPoint_2& point, uint16_t tick);
    bool RegulateRise();
    bool RegulateHold();
    long double ScaleSpeed(long double speed, long double ratio) const;
    long double BoostSpeed(long double speed) const;
    long double StageMax() const;
    long double SpanMs(const CreepSample& older, const CreepSample& newer) const;

    CreepTestParams params;
    TestPointRound rounding;
    long double currentSpeed = 0;
    uint16_t startTick = 0;
    // The run's state: 1 rise, 2 hold
    CountRegTimerSec timer;
    long double holdGain = 0;  // speed × time per force change, from the last rise correction
    long double forceStepFloor = 0.001L;
    bool holdStartValid = false;
    TestPoint_2 holdStart;
    bool holdEndValid = false;
    TestPoint_2 holdEnd;
    TCyclicBuffer<CreepSample, SampleCapacity> samples;
    CreepSample pairOlder;
    CreepSample pairNewer;
    int updatePeriod = 100;
};
