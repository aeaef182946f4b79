/*
 * Runs the shock-absorber load holding procedure one sample at a time as a state machine, 1 to 5.
 * A sample can pass through several states in one call, because each block falls into the next
 * after changing state. The hold timer starts once, on the first arrival at the limit load. Later
 * changes between holding (3) and reloading (4) leave it running, so the holding time includes the
 * reloads. Unloading (5) runs in the opposite direction and ends at 1 % of the limit load or 2 mm
 * behind the first position.
 */
#include "drive/procedures/Creep_compr_gost17053_1_test.h"

#include "link/Test_point.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_client.h"
#include "link/Value_texts.h"

void CreepComprGost17053_1Test::Start(const CreepComprGost17053_1TestParams& startParams,
                                      ICreepComprGost17053_1TestClient* startClient, const TestPoint& sample,
                                      const TestPointRound& startRounding, int updatePeriodMs)
{
    // If Begin refuses, nothing below is set and the run stays as it was.
    if (!Begin(startClient, startParams.Direction))
        return;
    params = startParams;
    rounding = startRounding;

    currentSpeed = params.WorkSpeed;
    firstPointSeen = false;
    returnFloor = 0;
    startTick = sample.GetTick();
    updatePeriod = updatePeriodMs;
    // For example, a MaxForce of 10000 N gives an unload floor of 100 N.
    unloadFloor = static_cast<float>(0.01L * params.MaxForce);
    // With MaxForce 10000 N and ForceDev 2 %, a reload starts once the force falls to 9800 N or
    // below.
    reloadThreshold = static_cast<float>((1 - params.ForceDev * 0.01L) * params.MaxForce);
    state = 1;
    active = true;

    client->AddDiagLine("Нагружение до " + ForceToText(static_cast<float>(params.MaxForce), CNumConverter(), rounding,
                                                       forceFormat, forceUnit, true));
    SetSpeed(currentSpeed, direction, true);
}

void CreepComprGost17053_1Test::Step(const TestPoint& sample, const TestPoint_2& point)
{
    // The sample taken at the start tick was the one passed to Start, so it is not processed
    // again.
    if (sample.GetTick() != startTick)
        RunGuarded([&] { DoStep(sample, point); });
}

void CreepComprGost17053_1Test::DoStep(const TestPoint& sample, const TestPoint_2& point)
{
    const float force = point.Force;
    const float position = point.Position;
    if (!firstPointSeen) {
        firstPointSeen = true;
        // Unloading also ends when the position falls 2 mm below the first processed sample, in
        // case the force never drops to the floor.
        returnFloor = position - 2;
    }
    const uint16_t tick = sample.GetTick();
    timer.Update(tick);

    if (state == 1) {
        // Below 90 % of the limit the run keeps its speed. For example, at 10000 N the switch to
        // half speed happens at 9000 N.
        if (force < 0.9L * params.MaxForce)
            return;
        state = 2;
        if (!SetSpeed(currentSpeed / 2, direction, true))
            return;
    }
    if (state == 2) {
        if (force < params.MaxForce)
            return;
        state = 3;
        client->AddDiagLine("Удержание нагрузки");
        // Any gap in samples longer than five update periods adds no time to the hold.
        timer.Start(params.MaxForceHoldTime, tick, updatePeriod, 5 * updatePeriod);
        // When a SetSpeed or StopForHold call returns false, the sample ends there and the state
        // already set is kept for the next sample.
        if (!StopForHold())
            return;
    }
    if (state == 3) {
        // Once the hold time has run out, unloading begins whether the run is standing still or
        // reloading.
        if (timer.IsReached()) {
            if (!BeginUnloading())
                return;
        } else {
            if (force > reloadThreshold)
                return;
            state = 4;
            if (!SetSpeed(params.ForceHoldSpeed, direction, false))
                return;
        }
    }
    if (state == 4) {
        if (timer.IsReached()) {
            if (!BeginUnloading())
                return;
        } else {
            if (force < params.MaxForce)
                return;
            // The timer is not restarted here, so the hold time keeps counting from its first
            // start.
            state = 3;
            StopForHold();
            return;
        }
    }
    if (state == 5 && (force <= unloadFloor || position <= returnFloor))
        Finish();
}

bool CreepComprGost17053_1Test::BeginUnloading()
{
    // The state is set before the speed call, so a failed call still leaves the run unloading.
    state = 5;
    client->AddDiagLine("Удержание нагрузки завершено");
    return SetSpeed(currentSpeed, oppositeDirection, true);
}

bool CreepComprGost17053_1Test::StopForHold()
{
    // With DontOffDrive the drive stays on at speed 0; otherwise the traverse is stopped.
    if (params.DontOffDrive)
        return SetSpeed(0, direction, false);
    StopTraverse();
    return true;
}
