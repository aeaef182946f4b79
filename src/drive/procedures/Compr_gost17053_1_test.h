#pragma once
#include <cstdint>
#include <string>

#include "link/Test_point_round.h"
#include "drive/procedures/Compr_gost17053_1_test_params.h"
#include "drive/procedures/Count_reg_timer_sec.h"
#include "drive/procedures/Procedure_run.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_point_2.h"

class IComprGost17053_1TestClient;
class TestPoint;
struct ComprGost17053_1Result;

// The shock-absorber compression procedure of the work thread: preloads to the maximum working
// load, each unloaded again, with a pause between them and a pause without load after the last;
// then the final loading, whose start and end it records for the deformation.
class ComprGost17053_1Test : public ProcedureRun {
public:
    void Start(const ComprGost17053_1TestParams& params, IComprGost17053_1TestClient* client,
               const TestPoint& sample, const TestPointRound& rounding, int updatePeriodMs);
    // One recorded sample.
    void Step(const TestPoint& sample, const TestPoint_2& point);
    // A reset record with the measurement start and end.
    void GetResult(ComprGost17053_1Result& out) const;

private:
    void DoStep(const TestPoint& sample, const TestPoint_2& point);
    std::string ForceText() const;
    std::string PreloadLine() const;

    ComprGost17053_1TestParams params;
    TestPointRound rounding;
    uint16_t startTick = 0;
    // The run's state: 1 preload, 2 unloading, 3 interval, 4 pause without load, 5 final loading
    int updatePeriod = 100;
    long double currentSpeed = 0;
    bool firstPointSeen = false;
    float returnFloor = 0;  // mm
    int preloadNumber = 0;
    CountRegTimerSec timer;
    NumFormat forceFormat{2, 6, 0};
    int forceUnit = 0;
    float unloadFactor = 0.01f;
    bool loadStartValid = false;
    TestPoint_2 loadStart;
    bool loadEndValid = false;
    TestPoint_2 loadEnd;
};
