/*
 * Runs the automatic speed test as a phase machine driven by two calls. Poll does the pending
 * Modbus writes, first the speed code register and then the run coil, and starts the phase's timer
 * once the coil write succeeds. Step moves the phases on with each unit sample. The phases are: 0,
 * the first zero-speed write; 1, the first stop; 6, a stop before the next code; 2, a code being
 * written; 3, settling; 4, measuring; 5, the return to zero between codes. Each point and each
 * progress line is posted to the main thread.
 */
#include "drive/Speed_test.h"

#include <algorithm>
#include <climits>
#include <string>

#include "link/Main_thread_diag_str_msg.h"
#include "drive/Msg_speed_char_point.h"
#include "link/Test_point.h"
#include "link/Work_thread_interface.h"
#include "drive/Speed_test_params.h"
#include "link/Elong_params.h"

namespace {

constexpr uint8_t UnitSlave = 1;
constexpr uint16_t DriveRunCoil = 0x1000;

// The product is clamped to int, so a huge setting cannot overflow.
int SecondsToMs(int seconds)
{
    return static_cast<int>(std::clamp<long long>(seconds * 1000LL, INT_MIN, INT_MAX));
}

}

bool SpeedTest::Start(const ElongParams& elong, const SpeedCharCodeList& list, const SpeedTestParams& params,
                      int updatePeriod)
{
    active = false;
    timer.Stop();
    const int minTime = SecondsToMs(params.MeasTimeMin);
    // minTime must fit within 65535 ticks of the 16-bit sample counter. At 100 ms that is 6553500
    // ms, so the default of 60 s (60000 ms) passes.
    if (list.Count() == 0 || updatePeriod < 1 || minTime > UINT16_MAX * static_cast<long long>(updatePeriod))
        return false;
    active = true;
    codes = list;
    // The test begins by writing the zero-speed code.
    code = codes.GetNullSpeedCode();
    codePending = true;
    runOnPending = true;
    phase = 0;
    index = 0;
    encoder = elong.EncoderNum;
    factor = elong.ElongK;
    setupTime = SecondsToMs(params.SetupTime);
    measTimeMin = minTime;
    stopTime = SecondsToMs(params.StopTime);
    period = updatePeriod;
    return true;
}

bool SpeedTest::Poll(IWorkThread& thread)
{
    if (codePending) {
        // Until the unit has been identified there is no register to write the code to.
        const CorvelParams& unit = thread.GetDeviceInfo();
        // The code is clamped into the 16-bit register range.
        const uint16_t value = static_cast<uint16_t>(std::clamp(code, 0, static_cast<int>(UINT16_MAX)));
        // A failed write leaves codePending set, so the next Poll tries again, and the run coil
        // waits until the code is written.
        if (unit.GetIdentCode() == 0 ||
            !thread.WriteSingleRegister(UnitSlave, static_cast<uint16_t>(unit.DriveSpeedCodeRegister()), value, nullptr))
            return false;
        codePending = false;
    }
    if (runOnPending) {
        if (!thread.WriteSingleCoil(UnitSlave, DriveRunCoil, 1, nullptr))
            return false;
        runOnPending = false;
        // The write of a code (phase 2) starts the settling time. The return to zero (phase 5) and
        // the first write (phase 0) start the stop time.
        if (phase == 2) {
            timer.Start(setupTime);
            phase = 3;
        } else if (phase == 5) {
            timer.Start(stopTime);
            phase = 6;
        } else if (phase == 0) {
            timer.Start(stopTime);
            phase = 1;
        }
    }
    return true;
}

void SpeedTest::Post(IWorkThread& thread, const char* head, bool withCounter)
{
    std::string line = head;
    // The counter shows the 1-based position of the point and the number of codes.
    if (withCounter)
        line += std::to_string(index + 1) + " из " + std::to_string(codes.Count()) + ")";
    thread.PostToMain(MainThreadDiagStrMsg(line));
}

void SpeedTest::Step(const TestPoint& sample, IWorkThread& thread)
{
    if (!active)
        return;
    // This Step goes straight on to the phase 6 check. The same timer has already elapsed, so the
    // first code is applied at once.
    if (phase == 1 && timer.IsElapsed()) {
        index = 0;
        phase = 6;
    }
    if (phase == 6 && timer.IsElapsed())
        ApplyNextCode(thread);
    else if (phase == 3 && timer.IsElapsed()) {
        startCount = sample.GetCounter(encoder);
        startTick = sample.GetTick();
        phase = 4;
    } else if (phase == 4)
        Measure(sample, thread);
}

void SpeedTest::ApplyNextCode(IWorkThread& thread)
{
    // A code whose absolute value falls outside the limits is skipped with two messages. If every
    // code left is out of range, the test ends without another write.
    while (!codes.IsCodeInRangeAt(index)) {
        Post(thread, "Измерение скорости пропущено (", true);
        thread.PostToMain(MainThreadDiagStrMsg("Неверный код ЦАП (" + std::to_string(codes.CodeAt(index)) + ")"));
        if (++index == codes.Count()) {
            active = false;
            return;
        }
    }
    // The code is within range here, so the clamp in AbsCodeAt leaves it at zero-speed code plus
    // relative code.
    code = codes.AbsCodeAt(index);
    codePending = true;
    runOnPending = true;
    Post(thread, "Измерение скорости (", true);
    phase = 2;
}

void SpeedTest::Measure(const TestPoint& sample, IWorkThread& thread)
{
    const uint16_t dt = static_cast<uint16_t>(sample.GetTick() - startTick);
    // The dt check also keeps a zero minimum time from dividing by zero. Start guarantees that
    // measTimeMin can be reached within 65535 ticks.
    if (dt == 0 || static_cast<long long>(dt) * period < measTimeMin)
        return;
    // Unsigned subtraction cast to signed keeps the direction across counter wraparound.
    const int32_t counts = static_cast<int32_t>(sample.GetCounter(encoder) - startCount);
    // For example, 20000 counts at 1.5 µm give 30 mm. Over 600 ticks of 100 ms, that is 60 s, so
    // the speed is 30 mm/min.
    const long double displacement = counts * factor * 0.001L;
    const long double time = dt * 0.001L * period;
    const long double speed = displacement / time * 60;
    Post(thread, "Точка зафиксирована (", true);
    // The point carries the relative code, not the absolute one written to the unit.
    thread.PostToMain(MsgSpeedCharPoint(SpeedCharPoint{codes.CodeAt(index), speed, displacement, time}));
    if (++index < codes.Count()) {
        // The crosshead goes back to the zero-speed code between codes. Phase 5 makes Poll start
        // the stop time.
        code = codes.GetNullSpeedCode();
        codePending = true;
        runOnPending = true;
        phase = 5;
    } else
        active = false;
}
