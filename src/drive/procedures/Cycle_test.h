#pragma once
#include <cstdint>

#include "link/Delay.h"

class TestConfig;
class TestPoint;
class Traverse;
class IWorkThread;
struct CycleTestParams;
struct Readings;

// The cyclic procedure of the work thread: travels between a lower and an upper limit of force,
// displacement or strain at the working speed for a number of cycles (minimum → maximum → minimum),
// with a pause at speed 0 at each reversal. With cycling off it only sets the working speed at start.
class CycleTest {
public:
    void Start(const TestConfig& config, const CycleTestParams& params);
    void SetStartPoint(const TestPoint& sample);
    // One recorded sample with its readings; reports progress through the work thread.
    void Step(const TestPoint& sample, const Readings& values, IWorkThread& thread);
    // Called right after every step: performs the speed changes and the finish the step asked for.
    void ApplyMotion(Traverse& traverse);
    bool IsFinished() const { return !active; }

private:
    void ReachedMax(IWorkThread& thread);
    void ReachedMin(IWorkThread& thread);
    void Reverse(int direction, bool toMax);

    bool active = false;
    long double speed = 0;
    int currentDirection = 0;
    int loadingDirection = 0;
    int oppositeDirection = 0;
    bool cycling = false;
    int quantity = -1;
    bool counting = false;
    int cyclesWanted = 0;
    long double forceMin = 0;
    long double forceMax = 0;
    long double elongMin = 0;
    long double elongMax = 0;
    long double strainMin = 0;
    long double strainMax = 0;
    int stopTime = 0;  // ms
    Delay stopTimer;
    bool speedChangePending = false;
    bool finishPending = false;
    int cyclesDone = 0;
    int stopWait = 0;  // 0 none, 1 requested, 2 waiting for the stop timer
    bool towardsMax = true;
    uint16_t startTick = 0;
};
