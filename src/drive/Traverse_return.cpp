/*
 * Runs a return move in two phases. Step, called per sample, decides a stop or a new speed and
 * leaves it pending, and ApplyMotion later hands it to the traverse. Start sets the direction,
 * scales the deceleration table and arms the unload detector. A stop after unloading keeps the
 * move active until ClearPending lets it go on.
 */
#include "drive/Traverse_return.h"

#include <cmath>

#include "link/Main_thread_msg.h"
#include "link/Work_thread_interface.h"
#include "drive/Drive.h"
#include "drive/Traverse.h"
#include "foundation/Test_config.h"

namespace {

constexpr long double Reached = 0.001L;  // mm

bool IsUsableSpeed(long double v)
{
    return std::isfinite(v) && v > 0;
}

}

void TraverseReturn::Start(long double position, long double force, long double newThreshold,
                           const TestConfig& config, long double rangeK, const Deceleration& deceleration,
                           int period)
{
    active = true;
    unloadedStop = false;
    unloading = false;
    speedMissing = false;
    speedPending = false;
    stopPending = false;
    pendingSpeed = 0;
    detector = UnloadLimitDetector();
    target = config.ReturnTarget;
    const long double d = position - target;
    // Direction 1 means the target is at or above the position. For example, position 10 and
    // target 15 give d = -5 and direction 1.
    direction = d <= 0 ? 1 : 2;
    table = deceleration;
    table.Scale(rangeK);

    if (std::fabs(d) < Reached) {
        RequestStop();
        return;
    }
    long double v = 0;
    if (!std::isfinite(d) || !table.SpeedAt(std::fabs(d), v)) {
        speedMissing = true;
        RequestStop();
        return;
    }
    unloadingSpeed = config.BackPowerSpeed.Value;
    threshold = newThreshold;
    detector.Start(force, threshold, period);
    unloading = threshold < force;
}

void TraverseReturn::RequestStop()
{
    stopPending = true;
    speedPending = false;
}

void TraverseReturn::Step(long double position, long double force, IWorkThread& thread)
{
    if (!active || stopPending || unloadedStop)
        return;
    const long double d = position - target;
    // Reaching or passing the target in the direction of travel ends the move.
    if ((direction == 1 && d >= 0) || (direction == 2 && d <= 0)) {
        RequestStop();
        return;
    }
    long double v = 0;
    const bool tableSpeed = std::isfinite(d) && table.SpeedAt(std::fabs(d), v);
    if (unloading && force < threshold) {
        unloading = false;
        unloadedStop = true;
        detector.Stop();
        RequestStop();
        thread.PostToMain(MainThreadMsg(MainThreadMsgUnloadingReached));
        return;
    }
    detector.Update(force);
    if (detector.IsLimitReached()) {
        RequestStop();
        return;
    }
    // While unloading, or while the detector is still checking, the table speed is capped. For
    // example, a table speed of 20 with an unloading speed of 5 gives 5.
    if (unloadingSpeed < v && (unloading || detector.IsChecking()))
        v = unloadingSpeed;
    if (!tableSpeed || !IsUsableSpeed(v)) {
        speedMissing = true;
        RequestStop();
        return;
    }
    // Only a changed speed is queued, so the same speed is not written again each cycle.
    if (v != pendingSpeed) {
        speedPending = true;
        pendingSpeed = v;
    }
}

void TraverseReturn::ApplyMotion(Traverse& traverse)
{
    if (!active)
        return;
    if (stopPending) {
        stopPending = false;
        // After the unloading stop the move stays active, and Step returns early until
        // ClearPending clears unloadedStop.
        if (!unloadedStop)
            active = false;
        traverse.Stop();
    } else if (speedPending) {
        speedPending = false;
        // A pending speed is written only to analog, RS-485 or pulse drives; for other drive types
        // it is dropped.
        if (traverse.IsAnalogDrive())
            traverse.GetDrive().SetSpeed(pendingSpeed, direction);
    }
}

void TraverseReturn::ClearPending()
{
    if (!unloadedStop)
        return;
    unloadedStop = false;
    stopPending = false;
    speedPending = false;
    pendingSpeed = 0;
}
