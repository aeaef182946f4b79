/*
 * Drives a cyclic test one sample at a time. Start copies the settings. Step compares the cycled
 * reading with the limit being approached and asks for a reversal or the finish. ApplyMotion
 * carries out those requests on the crosshead. A reversal with a stop time passes through stopWait
 * 1 and then 2: the drive is first set to speed 0 and the stop timer started, and the working
 * speed in the new direction comes only after Step sees the timer elapse.
 */
#include "drive/procedures/Cycle_test.h"

#include <string>

#include "link/Main_thread_diag_str_msg.h"
#include "link/Readings.h"
#include "link/Test_point.h"
#include "link/Work_thread_interface.h"
#include "drive/Traverse.h"
#include "drive/procedures/Cycle_test_params.h"
#include "foundation/Test_config.h"

void CycleTest::Start(const TestConfig& config, const CycleTestParams& params)
{
    loadingDirection = config.Direction();
    // Direction 0 leaves the procedure inactive, so IsFinished is true at once and nothing moves.
    if (loadingDirection == 0) {
        active = false;
        return;
    }
    oppositeDirection = loadingDirection == 1 ? 2 : 1;
    active = true;

    speed = config.WorkSpeed.Value;
    cycling = params.fCycle;
    quantity = params.CycleQuantity;
    counting = params.fCycle;
    cyclesWanted = params.NumCycles;
    forceMin = params.ForceMin;
    forceMax = params.ForceMax;
    elongMin = params.ElongMin;
    elongMax = params.ElongMax;
    strainMin = params.StrainMin;
    strainMax = params.StrainMax;
    stopTime = config.StopTimeCycle.Value;
    // With cycling on but fewer than one cycle wanted, the first maximum ends the run, since
    // ReachedMax then finishes instead of reversing.
    if (counting && cyclesWanted < 1)
        counting = false;

    // The first ApplyMotion sets the working speed in the loading direction, towards the upper
    // limit.
    speedChangePending = true;
    finishPending = false;
    currentDirection = loadingDirection;
    cyclesDone = 0;
    towardsMax = true;
    stopWait = 0;
}

void CycleTest::SetStartPoint(const TestPoint& sample)
{
    startTick = sample.GetTick();
}

void CycleTest::Step(const TestPoint& sample, const Readings& values, IWorkThread& thread)
{
    // The start sample itself is skipped, and stopWait 1 means ApplyMotion has not yet started the
    // pause.
    if (!active || sample.GetTick() == startTick || !cycling || stopWait == 1)
        return;
    if (stopWait == 2) {
        if (!stopTimer.IsElapsed())
            return;
        stopWait = 0;
    }

    long double value;
    long double lower;
    long double upper;
    switch (quantity) {
    case 0:
        value = values.Force;
        lower = forceMin;
        upper = forceMax;
        break;
    case 1:
        value = values.Displacement;
        lower = elongMin;
        upper = elongMax;
        break;
    case 2:
        value = values.Strain;
        lower = strainMin;
        upper = strainMax;
        break;
    default:
        return;
    }
    if (towardsMax) {
        if (value >= upper)
            ReachedMax(thread);
    } else if (value <= lower) {
        ReachedMin(thread);
    }
}

void CycleTest::ReachedMax(IWorkThread& thread)
{
    if (!counting) {
        finishPending = true;
        return;
    }
    // Half a cycle: after one full cycle of two wanted, this posts 1.5 of 2.
    thread.PostToMain(MainThreadDiagStrMsg("Цикл " + std::to_string(cyclesDone) + ".5 из " +
                                           std::to_string(cyclesWanted)));
    Reverse(oppositeDirection, false);
}

void CycleTest::ReachedMin(IWorkThread& thread)
{
    if (!counting)
        return;
    ++cyclesDone;
    thread.PostToMain(MainThreadDiagStrMsg("Цикл " + std::to_string(cyclesDone) + ".0 из " +
                                           std::to_string(cyclesWanted)));
    // With 2 cycles wanted, the first minimum posts 1.0 and reverses, and the second posts 2.0 and
    // finishes with no pause.
    if (cyclesDone < cyclesWanted)
        Reverse(loadingDirection, true);
    else
        finishPending = true;
}

void CycleTest::Reverse(int direction, bool toMax)
{
    towardsMax = toMax;
    currentDirection = direction;
    speedChangePending = true;
    if (stopTime > 0)
        stopWait = 1;
}

void CycleTest::ApplyMotion(Traverse& traverse)
{
    if (!active)
        return;
    // The drive is set to speed 0 only on an analog drive, but the pause runs either way.
    // speedChangePending stays set until the pause ends.
    if (stopWait == 1) {
        if (traverse.IsAnalogDrive())
            traverse.GetDrive().SetSpeed(0, currentDirection);
        stopTimer.Start(stopTime);
        stopWait = 2;
        return;
    }
    if (stopWait == 2)
        return;
    if (speedChangePending) {
        speedChangePending = false;
        if (traverse.IsAnalogDrive())
            traverse.GetDrive().SetSpeed(speed, currentDirection);
    }
    if (finishPending) {
        finishPending = false;
        traverse.Stop();
        active = false;
    }
}
