#pragma once
#include <cstdint>

#include "link/Test_point_round.h"
#include "drive/procedures/Count_reg_timer_sec.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_params.h"
#include "drive/procedures/Procedure_run.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_point_2.h"

class ICreepComprGost17053_1TestClient;
class TestPoint;

// The shock-absorber load holding procedure of the work thread: loads to the limit load (the last
// tenth at half speed), holds it for the holding time by standing still and reloading at the holding
// speed whenever the load relaxes beyond the allowed deviation, then unloads.
class CreepComprGost17053_1Test : public ProcedureRun {
public:
    void Start(const CreepComprGost17053_1TestParams& params, ICreepComprGost17053_1TestClient* client,
               const TestPoint& sample, const TestPointRound& rounding, int updatePeriodMs);
    // One recorded sample.
    void Step(const TestPoint& sample, const TestPoint_2& point);

private:
    void DoStep(const TestPoint& sample, const TestPoint_2& point);
    bool BeginUnloading();
    bool StopForHold();

    CreepComprGost17053_1TestParams params;
    TestPointRound rounding;
    uint16_t startTick = 0;
    // The run's state: 1 loading, 2 loading at half speed, 3 holding stopped, 4 reloading, 5 unloading
    int updatePeriod = 100;
    long double currentSpeed = 0;
    bool firstPointSeen = false;
    float returnFloor = 0;  // mm
    CountRegTimerSec timer;
    NumFormat forceFormat{2, 6, 0};
    int forceUnit = 0;
    float unloadFloor = 0;      // N
    float reloadThreshold = 0;  // N
};
