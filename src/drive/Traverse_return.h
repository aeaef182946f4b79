#pragma once

#include "drive/Deceleration.h"
#include "drive/Unload_limit_detector.h"

class IWorkThread;
class TestConfig;
class Traverse;

// Drives the crosshead back to a target (a return) or to an entered position (a positioning):
// the speed follows the deceleration table by the distance still to go, the move stops at the
// target, and a specimen still loaded at the start is unloaded first at a capped speed, pausing
// once the force falls below the threshold so that the operator can take the specimen out.
class TraverseReturn {
public:
    // position mm, force N, threshold N, period ms. A move for which the deceleration table gives
    // no positive speed is not started: it ends at the next ApplyMotion.
    void Start(long double position, long double force, long double threshold, const TestConfig& config,
               long double rangeK, const Deceleration& deceleration, int period);
    // One sample; posts the unloading notice to the main window.
    void Step(long double position, long double force, IWorkThread& thread);
    // Once per polling cycle: hands a pending stop or speed to the crosshead.
    void ApplyMotion(Traverse& traverse);
    // The operator took the specimen out: a move paused after the unloading goes on.
    void ClearPending();

    bool IsFinished() const { return !active; }
    bool IsUnloading() const { return unloading; }
    bool IsUnloadLimitExceeded() const { return detector.IsLimitReached(); }
    // The move was refused or ended because no positive speed was available for the distance
    // still to go (the deceleration table, its scale or the unloading speed).
    bool IsSpeedMissing() const { return speedMissing; }

private:
    void RequestStop();

    bool active = false;
    bool speedPending = false;
    bool stopPending = false;
    long double pendingSpeed = 0;
    int direction = 0;
    long double target = 0;
    Deceleration table;
    long double unloadingSpeed = 0;
    long double threshold = 0;
    bool unloading = false;
    bool unloadedStop = false;
    bool speedMissing = false;
    UnloadLimitDetector detector;
};
