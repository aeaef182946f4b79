/*
 * Runs the creep procedure one sample at a time. DoStep stores each sample with the drive's last
 * write in a short buffer. In state 1 the force rises under RegulateRise, and in state 2 it is
 * held under RegulateHold. Both regulators compare the newest sample with an older one taken at
 * the same drive setting at least 2000 ms earlier. Every speed change clears the buffer, so the
 * next measurement starts at the new setting. BeginHold turns the last rise pair into holdGain,
 * which RegulateHold uses to match a force drift.
 */
#include "drive/procedures/Creep_test.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "link/Test_point.h"
#include "drive/Traverse.h"
#include "drive/procedures/Creep_test_client.h"
#include "foundation/Num_converter.h"
#include "drive/procedures/Creep_tension_result.h"

namespace {

// A quotient without a finite value fails the step, as a floating-point fault would.
long double Divide(long double a, long double b)
{
    // Divide throws std::domain_error for a zero divisor, an infinity or a NaN. RunGuarded then
    // handles the exception as a failed step.
    const long double q = a / b;
    if (!std::isfinite(q))
        throw std::domain_error("division without a finite result");
    return q;
}

}

void CreepTest::Start(const CreepTestParams& startParams, ICreepTestClient* startClient, const TestPoint& sample,
                      const TestPointRound& startRounding, int updatePeriodMs)
{
    if (!Begin(startClient, startParams.Direction))
        return;
    params = startParams;
    rounding = startRounding;
    currentSpeed = params.WorkSpeed;

    startTick = sample.GetTick();
    state = 1;
    updatePeriod = updatePeriodMs;
    // The timer first measures the rise time against RiseSeconds; BeginHold restarts it for the
    // hold.
    timer.Start(params.RiseSeconds, startTick, updatePeriod, 5 * updatePeriod);
    samples.Clear();
    // A hold reached before the first rise evaluation must not take its gain from an earlier test.
    pairOlder = CreepSample();
    pairNewer = CreepSample();
    // For example, a 50000 N target gives a 5 N floor for the force change used in the hold gain.
    forceStepFloor = 0.0001L * params.MaxForceHold;
    holdStartValid = false;
    holdStart.Clear();
    holdEndValid = false;
    holdEnd.Clear();

    active = true;
    const double force = rounding.RoundForce(static_cast<double>(params.MaxForceHold));
    client->AddDiagLine(std::string("Нагружение до максимального усилия ") +
                        CNumConverter().FixedToTextWith(force, 6, rounding.ForceDecimals(force)) + " Н");
    SetSpeed(currentSpeed, direction, false);
}

void CreepTest::Step(const TestPoint& sample, const TestPoint_2& point)
{
    if (sample.GetTick() != startTick)
        RunGuarded([&] { DoStep(sample, point); });
}

void CreepTest::DoStep(const TestPoint& sample, const TestPoint_2& point)
{
    Traverse* traverse = client->GetTraverse();
    const AnalogDrive* drive = traverse ? traverse->AsAnalogDrive() : nullptr;
    // Regulation reads the analog drive's last write on every sample, so the run cannot continue
    // with any other drive type.
    if (!drive) {
        client->AddDiagLine("Неверный тип привода");
        Finish();
        return;
    }
    const uint16_t tick = sample.GetTick();
    // The drive's write status is stored with each sample, so that the regulators measure only
    // across samples taken at one drive setting.
    samples.Push(CreepSample{tick, point.Position, point.Force, drive->GetLastWrite()});
    timer.Update(tick);

    if (state == 1) {
        if (point.Force < params.MaxForceHold) {
            if (!RegulateRise())
                return;
        } else if (!BeginHold(point, tick)) {
            return;
        }
    }
    if (state == 2) {
        if (!timer.IsReached()) {
            RegulateHold();
            return;
        }
        // The hold end is recorded only once, at the first sample that finds the hold time
        // reached.
        if (!holdEndValid) {
            holdEndValid = true;
            holdEnd = point;
        }
        client->AddDiagLine("Удержание максимального усилия завершено");
        Finish();
    }
}

bool CreepTest::BeginHold(const TestPoint_2& point, uint16_t tick)
{
    state = 2;
    if (!holdStartValid) {
        holdStartValid = true;
        holdStart = point;
    }
    client->AddDiagLine("Удержание максимального усилия");
    timer.Start(params.HoldSeconds, tick, updatePeriod, 5 * updatePeriod);

    // If no rise pair was recorded, both samples are reset and the span is 0, so the gain becomes
    // 0.
    const long double dt = SpanMs(pairOlder, pairNewer);
    const long double dF = pairNewer.Force - pairOlder.Force;
    // The divisor cannot fall below 20 % of the allowed deviation. For example, at 10000 N and
    // ValueDev 1 %, a 12 N change is raised to 20 N.
    const long double m = std::max({std::fabs(dF), forceStepFloor, 0.2L * (params.ValueDev / 100) * params.MaxForceHold});
    holdGain = Divide(pairNewer.Drive.Speed * dt, m);

    // The rise samples are cleared so that hold regulation measures only samples taken after the
    // stop.
    samples.Clear();
    return SetSpeed(0, direction, false);
}

bool CreepTest::RegulateRise()
{
    if (samples.Count() < 2)
        return true;
    const CreepSample n = samples.RefOnPrev(0);
    // The loop walks back from the newest sample. It stops at the first sample with another drive
    // setting, and it skips samples less than 2000 ms old.
    for (int i = 1; i < samples.Count(); ++i) {
        const CreepSample o = samples.RefOnPrev(i);
        if (!n.SameDriveSetting(o))
            return true;
        const long double dt = SpanMs(o, n);
        if (dt < RegulationIntervalMs)
            continue;
        // This is the rise time left, measured by the timer started at Start.
        const long double remainingMs = params.RiseSeconds * 1000.0L - timer.ElapsedMs();
        // Each evaluated pair is kept, so BeginHold uses the last one measured.
        pairOlder = o;
        pairNewer = n;
        const bool moved = n.Displacement > o.Displacement;
        const long double dF = n.Force - o.Force;
        long double rate = dF / dt;
        if (dF == 0 || std::fabs(dF) < 0.0001L * std::fabs(n.Force))
            rate = Divide(n.Force, timer.ElapsedMs());  // the mean rate since the start
        const long double remainingForce = params.MaxForceHold - n.Force;

        // Within the last 4000 ms, the speed stays as it is if the remaining force can be reached
        // in 4000 ms at this rate.
        if (remainingMs < 2 * RegulationIntervalMs && remainingForce <= rate * 2 * RegulationIntervalMs)
            return true;  // within reach at the present rate
        if (remainingMs <= updatePeriod / 2) {
            samples.Clear();
            return SetSpeed(BoostSpeed(n.Drive.Speed), direction, false);
        }
        // The speed is scaled by needed rate over present rate. For example, 2000 N left in 20000
        // ms is 0.1 N/ms; against a present 0.2 N/ms the ratio 0.5 is clamped to 2/3.
        if (moved && rate > 0) {
            samples.Clear();
            return SetSpeed(ScaleSpeed(n.Drive.Speed, (remainingForce / remainingMs) / rate), direction, false);
        }
        if (rate < 0) {
            samples.Clear();
            return SetSpeed(BoostSpeed(n.Drive.Speed), direction, false);
        }
    }
    return true;
}

bool CreepTest::RegulateHold()
{
    if (samples.Count() < 2)
        return true;
    const CreepSample n = samples.RefOnPrev(0);
    const long double s = n.Drive.Speed;
    const int d = n.Drive.Direction;
    const bool runOn = n.Drive.RunOnOk;
    for (int i = 1; i < samples.Count(); ++i) {
        const CreepSample o = samples.RefOnPrev(i);
        if (!n.SameDriveSetting(o))
            return true;
        const long double dt = SpanMs(o, n);
        if (dt < RegulationIntervalMs)
            continue;
        if (params.HoldSeconds * 1000.0L - timer.ElapsedMs() <= 0)
            return true;
        const long double dF = n.Force - o.Force;
        const long double e = n.Force - params.MaxForceHold;
        // For example, a 10000 N target read at 9900 N gives e = -100 N and p = 1 %.
        const long double p = std::fabs(Divide(e, params.MaxForceHold) * 100);

        // Inside the allowed deviation, a force below the target keeps the present speed. A force
        // at or above it stops the drive.
        if (p < params.ValueDev) {
            if (e < 0)
                return true;
            samples.Clear();
            return SetSpeed(0, direction, false);
        }
        if (e <= 0) {  // too low
            // For example, p 3 % and ValueDev 1 % give a ratio of about 2.36, which ScaleSpeed
            // clamps to 1.5.
            long double speed = ScaleSpeed(s, Divide(p, 0.1L + params.ValueDev) * 0.5L + 1);
            if (dF < 0) {
                // While the force falls, the speed is raised to at least the rate that holdGain
                // says would cancel the drop.
                const long double w = std::fabs(dF * holdGain / dt);
                if (speed < w)
                    speed = ScaleSpeed(w, 1);
            }
            // If the drive is still running in the unloading direction, the new loading speed is
            // limited to 70 % of the present speed.
            if (d != direction && runOn && speed >= 0.7L * s)
                speed = 0.7L * s;
            samples.Clear();
            return SetSpeed(speed, direction, false);
        }
        long double speed = ScaleSpeed(s, 0.1L * p + 1);  // too high
        if (dF > 0) {
            const long double w = std::fabs(dF * holdGain / dt);
            if (speed < w)
                speed = ScaleSpeed(w, 1);
        }
        if (d != oppositeDirection && runOn && speed >= 0.7L * s)
            speed = 0.7L * s;
        // Unloading during the hold never exceeds 10 % of MaxSpeed.
        if (speed > 0.1L * params.MaxSpeed)
            speed = 0.1L * params.MaxSpeed;
        samples.Clear();
        return SetSpeed(speed, oppositeDirection, false);
    }
    return true;
}

long double CreepTest::StageMax() const
{
    return state == 1 ? params.WorkSpeed : params.MaxSpeed;
}

long double CreepTest::ScaleSpeed(long double speed, long double ratio) const
{
    // The ratio is kept between 2/3 and 1.5, so one correction changes the speed by at most half
    // again.
    if (ratio > 1.5L)
        ratio = 1.5L;
    if (ratio < 0.6666666666666666667L)
        ratio = 0.6666666666666666667L;
    const long double stageMax = StageMax();
    long double result = speed * ratio;
    if (result > stageMax)
        result = stageMax;
    // Only an increase is lifted to the 10 % floor. A decrease may go lower.
    if (ratio > 1 && result < 0.1L * stageMax)
        result = 0.1L * stageMax;
    return result;
}

long double CreepTest::BoostSpeed(long double speed) const
{
    const long double stageMax = StageMax();
    // For example, with a stage maximum of 100, a speed of 5 becomes 6 and is then lifted to 10.
    const long double x = 1.2L * speed;
    if (x < 0.1L * stageMax)
        return 0.1L * stageMax;
    return x > stageMax ? stageMax : x;
}

long double CreepTest::SpanMs(const CreepSample& older, const CreepSample& newer) const
{
    // The uint16_t cast gives the true step count across a counter wrap, in the same way as the
    // timer.
    return static_cast<long double>(static_cast<uint16_t>(newer.Tick - older.Tick)) * updatePeriod;
}

void CreepTest::GetResult(CreepTensionResult& out) const
{
    // Only the hold start and end are filled in. All other result fields keep their reset values.
    out.Reset();
    out.HoldStartValid = holdStartValid;
    out.HoldStart = holdStart;
    out.HoldEndValid = holdEndValid;
    out.HoldEnd = holdEnd;
}
