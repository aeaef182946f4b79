/*
 * An analog drive whose commands (SetSpeed, Faster, Slower, Stop) only record a target code and
 * pending flags, while Poll on the work thread performs the writes in a fixed order: speed-code
 * register, run coil on, then run coil off once the stop delay has passed. A failed write leaves
 * its flag pending, so the next Poll retries it. LastWrite keeps the outcome of the latest writes.
 * CopyState and MergeState carry pending writes from another drive object into this one.
 */
#include "drive/Analog_drive.h"

#include "link/Corvel_params.h"
#include "foundation/Drive_type.h"
#include "drive/Speed_char.h"
#include "drive/Speed_list.h"
#include "drive/Speed_range.h"
#include "platform/Tick.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint8_t UnitSlave = 1;
constexpr uint16_t DriveRunCoil = 0x1000;
constexpr int NoDeviceInfoError = 2;
}

AnalogDrive::AnalogDrive() : AnalogDrive(DriveType_t::Analog) {}

AnalogDrive::AnalogDrive(int driveType) : DriveType(driveType) {}

bool AnalogDrive::SetSpeed(long double speed)
{
    return SetSpeed(speed, Direction);
}

bool AnalogDrive::SetSpeed(long double speed, int direction)
{
    return SetSpeed(speed, direction, true);
}

// Direction 0 stops with the delay and always succeeds; only 1 (up) and 2 (down) can start a move,
// and any other value is refused without changing state.
bool AnalogDrive::SetSpeed(long double speed, int direction, bool notify)
{
    Notify = notify;
    if (direction == 0) {
        Stop();
        return true;
    }
    if (direction != 1 && direction != 2)
        return false;
    // The direction alone decides where the crosshead goes; a sign on the speed must not reverse it.
    speed = std::fabs(speed);
    if (!std::isfinite(speed))
        return false;

    ITraverseContext& context = Context();
    const SpeedRange* range = context.GetSpeedRange();
    const SpeedChar* speedChar = context.GetSpeedChar();
    if (!range || !speedChar)
        return false;
    // A range never configured has no divisor: refuse rather than drive at an arbitrary code.
    if (!(range->SpeedK > 0) || !std::isfinite(range->SpeedK))
        return false;
    // With the limit on, a faster request is cut down to MaxSpeed rather than refused.
    if (range->MaxSpeedOn && speed > range->MaxSpeed)
        speed = std::max(range->MaxSpeed, 0.0L);  // a negative limit must not turn into a reversal
    // Example: 50 mm/min in a range with SpeedK 2 looks up 25 in the characteristic, negated to
    // -25 when moving down.
    const long double charSpeed = speed / range->SpeedK;
    if (!std::isfinite(charSpeed))
        return false;
    const int code = speedChar->SpeedToCode(direction == 1 ? charSpeed : -charSpeed);

    // A new speed cancels any pending run-off, so a stop queued before it is never carried out.
    Active = true;
    CodePending = true;
    RunOnPending = true;
    RunOffPending = false;
    Speed = speed;
    // The register holds 16 bits, so a code outside 0..65535 is clamped to its nearer end.
    Code = static_cast<uint16_t>(std::clamp(code, 0, 0xFFFF));
    Direction = direction;
    return true;
}

bool AnalogDrive::Faster()
{
    return Step(true);
}

bool AnalogDrive::Slower()
{
    return Step(false);
}

bool AnalogDrive::Step(bool faster)
{
    ITraverseContext& context = Context();
    const SpeedRange* range = context.GetSpeedRange();
    const SpeedList* machineList = context.GetSpeedList();
    if (!range || !machineList)
        return false;
    // A factor below 0.001, NaN or infinite is refused, which also keeps the division below from
    // blowing up.
    long double factor = range->RangeK;
    if (!(factor >= 0.001L) || !std::isfinite(factor))
        return false;

    SpeedList ownList;
    const SpeedList* list = machineList;
    // The range's own list holds actual speeds, so its entries are used without the factor.
    if (range->UseOwnSpeedList) {
        ownList.FromText(range->SpeedList);
        list = &ownList;
        factor = 1;
    }
    // The speed is a listed one times the factor, which need not divide back exactly: a listed speed
    // within rounding of the quotient is the current one, not the next step.
    const long double current = Speed / factor;
    // Example: Speed 30 with factor 3 gives 10; the search looks above 10.00000001, so a listed 10
    // is skipped and the next larger entry is chosen.
    const int index = faster ? list->IndexAbove(current * (1 + 1e-9L)) : list->IndexBelow(current * (1 - 1e-9L));
    // Speeds are magnitudes: a negative entry is no step (slower would end up faster).
    if (index < 0 || list->ValueAt(index) < 0)
        return false;
    // The step keeps the current direction and always notifies.
    SetSpeed(list->ValueAt(index) * factor);
    return true;
}

void AnalogDrive::SetStopDelay(long double seconds)
{
    if (std::isnan(seconds))
        return;
    // Seconds are limited to 0..600: under 5 ms counts as no delay, and 1.5 s becomes 1500 ms.
    if (seconds < 0.005L)
        StopDelayMs = 0;
    else if (seconds > 600)
        StopDelayMs = 600000;
    else
        StopDelayMs = static_cast<int>(seconds * 1000);
}

// With the delay, the null-speed code is written first and the coil is switched off after
// StopDelayMs; without it, no code is written and the coil goes off at the next Poll.
void AnalogDrive::Stop(bool withDelay)
{
    Active = withDelay;
    CodePending = withDelay;
    RunOnPending = false;
    UseStopDelay = withDelay;
    RunOffPending = true;
    if (withDelay) {
        Speed = 0;
        const SpeedChar* speedChar = Context().GetSpeedChar();
        const int code = speedChar ? speedChar->SpeedToCode(0) : DefaultNullSpeedCode(DriveType);
        Code = static_cast<uint16_t>(std::clamp(code, 0, 0xFFFF));
    }
    Direction = 0;
}

bool AnalogDrive::Poll()
{
    ITraverseContext& context = Context();
    const CorvelParams* device = context.GetDeviceInfo();

    // The code write comes first in each Poll; when it fails, the run-coil steps are skipped until
    // a later Poll succeeds.
    if (Active && CodePending) {
        int error = 0;
        bool ok = false;
        if (device)
            ok = context.WriteSingleRegister(UnitSlave, device->DriveSpeedCodeRegister(), Code, &error);
        else
            error = NoDeviceInfoError;
        if (Notify)
            context.NotifyWriteSpeed(SpeedWriteResult{Active, Direction, Speed, Code, DriveType, ok, error});
        LastWrite.RegisterOk = ok;
        if (!ok)
            return false;
        CodePending = false;
        LastWrite.Direction = Direction;
        LastWrite.Speed = Speed;
        LastWrite.Code = Code;
        // The stop delay starts only once the null code is actually in the register.
        if (RunOffPending && UseStopDelay)
            StopTick = GetTickCount32();
    }

    if (RunOnPending) {
        if (!WriteRunCoil(true))
            return false;
        RunOnPending = false;
    }

    // TicksSince measures time since StopTick, so the run-off waits until more than StopDelayMs
    // has passed.
    if (RunOffPending &&
        (!UseStopDelay || TicksSince(StopTick, GetTickCount32()) > static_cast<uint32_t>(StopDelayMs))) {
        if (!WriteRunCoil(false))
            return false;
        RunOffPending = false;
    }
    return true;
}

bool AnalogDrive::WriteRunCoil(bool on)
{
    const bool ok = Context().WriteSingleCoil(UnitSlave, DriveRunCoil, on ? 1 : 0, nullptr);
    // Only the switch just made can show success; the flag for the opposite switch is reset.
    LastWrite.RunOnOk = on && ok;
    LastWrite.RunOffOk = !on && ok;
    return ok;
}

void AnalogDrive::CopyState(const IDrive& other)
{
    // Every field but LastWrite, which stays this drive's own record.
    const AnalogDrive* source = other.AsAnalogDrive();
    // Nothing is copied when the source has no pending write, since the source would add nothing
    // to act on.
    if (!source || !source->IsWritePending() || source == this)
        return;
    DriveType = source->DriveType;
    Active = source->Active;
    CodePending = source->CodePending;
    RunOnPending = source->RunOnPending;
    RunOffPending = source->RunOffPending;
    Direction = source->Direction;
    Speed = source->Speed;
    Code = source->Code;
    StopTick = source->StopTick;
    UseStopDelay = source->UseStopDelay;
    Notify = source->Notify;
    StopDelayMs = source->StopDelayMs;
}

void AnalogDrive::MergeState(const IDrive& other, int mode)
{
    const AnalogDrive* source = other.AsAnalogDrive();
    if (!source || !source->IsWritePending())
        return;
    // Mode 0 takes the source's whole state; modes 1 and 9 re-issue the source's speed in this
    // drive's own direction, which stops the drive if that direction is 0. Any other mode does
    // nothing.
    if (mode == 0)
        CopyState(other);
    else if (mode == 1 || mode == 9)
        SetSpeed(source->Speed, Direction, true);
}

// Target speed, code and direction are kept; only the queued writes are dropped.
void AnalogDrive::ClearPending()
{
    CodePending = false;
    RunOnPending = false;
    RunOffPending = false;
}
