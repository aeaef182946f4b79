/*
 * Runs the work thread's state machine kept in test.RunState. State 0 is idle. StartTest sets 1,
 * StartRecording sets 9 and EndTest sets 10; a return or positioning sets 4 and ends at 5, and a
 * speed test sets 6 and ends at 7. TakeCommand starts runs only from idle on the window's request,
 * and SyncRunState writes ended states back to the shared block. Stop requests, limit-switch and
 * drive events and sensor overloads end whichever run is active in the same way: a test ends at 10
 * with a reason, a speed test at 7 and a return at 5, and the traverse is stopped.
 */
#include <cmath>

#include "work/Find_device_com_port_result_msg.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "work/Work_thread.h"

// The test state machine, the return, positioning and speed-test runs, and the events that end them.

void WorkThread::ApplyStopRequest()
{
    // TakeStopRequest consumes the request. stopHeld then makes TakeCommand ignore the window's
    // commands until it sends 0 or orders idle, so a run command still in the block cannot restart
    // what was just stopped.
    if (!shared.TakeStopRequest())
        return;
    stopHeld = true;
    // An end already reached stays for the window to take.
    if (test.RunState != 10 && test.RunState != 5 && test.RunState != 7)
        test.RunState = 0;
    traverse.Stop();
}

void WorkThread::TakeIdleOrder(SyncData& block)
{
    // The order is cleared once taken, so it resets the state only once; it also ends a held stop.
    if (!block.IdleOrdered)
        return;
    block.IdleOrdered = false;
    test.RunState = 0;
    stopHeld = false;  // the window's stop has arrived
}

void WorkThread::TakeCommand(SyncData& block, const TestPoint& sample)
{
    // TakeIdleOrder runs first, so an idle order both sets 0 and frees a held stop before the
    // block's command is read.
    TakeIdleOrder(block);
    const uint32_t command = block.TestData.RunState;
    if (stopHeld) {
        if (command != 0)
            return;
        stopHeld = false;
    }
    // Commands 1, 4 and 6 start a test, return or speed test only from idle, and 3 moves state 2
    // to 3. Command 0 returns to idle from any state, including a finished 10, 5 or 7; every other
    // pairing is ignored.
    if (command == 1 && test.RunState == 0)
        StartTest(block);
    else if (command == 4 && test.RunState == 0)
        StartReturn(block, sample);
    else if (command == 6 && test.RunState == 0)
        StartSpeedTest(block);
    else if (command == 3 && test.RunState == 2)
        test.RunState = 3;
    else if (command == 0)
        test.RunState = 0;
}

// Config is taken before TakeProcedureParams because that method reads it. endReason stays -1
// until an end sets it. With an analog drive the drive speed is set to BeforeSpeed in the
// configured direction.
void WorkThread::StartTest(SyncData& block)
{
    test.RunState = 1;
    config = block.TestConfig;
    takeDisplacementZero = true;
    endConditionsParams = block.EndConditions;
    testTypeEndConditionsParams = block.TestTypeEndConditions;
    TakeProcedureParams(block);
    endConditions.Setup(endConditionsParams, GetUpdatePeriod());
    testTypeEndConditions.Setup(testTypeEndConditionsParams, GetUpdatePeriod());
    endReason = -1;
    // The window's crosshead commands from before the start, taken first: merged during the run
    // they would set the test's speed to theirs.
    traverse.CopyState(block.Traverse);
    block.Traverse.ClearPending();
    if (traverse.IsAnalogDrive())
        traverse.GetDrive().SetSpeed(config.BeforeSpeed.Value, config.Direction());
}

// Enters recording (9). Points are cleared, this sample becomes the test's zero, and the test
// clock starts at its tick, or at the continuation point's tick when IsContinuation is set.
// StartProcedure runs last, so the procedure sees the new zero.
void WorkThread::StartRecording(const TestPoint& sample, const Readings& r, const Conversion& values)
{
    test.RunState = 9;
    test.ClearPoints();
    test.TestZero = sample;
    testTime.Start(sample.GetTick(), config.IsContinuation ? config.ContinuationPoint.Tick : 0);
    testTime.SetPeriod(GetUpdatePeriod());
    // The offset depends on StrainMeasMode. Mode 1 takes the negated magnitude of the corrected
    // sensor force. Mode 2 with sensor type 2 takes the plain strain, sign-flipped for compression
    // tests. Mode 3 takes the table sensor's strain for the absolute displacement's magnitude. Any
    // other case, or invalid readings, leaves 0.
    long double offset = 0;
    if (strain.StrainMeasMode == 1 && r.ForceValid)
        offset = -std::fabs(forceSensor.Correct(r.SensorForce));
    else if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 2 && r.StrainCodeValid && r.StrainValid)
        offset = config.IsCompressionTest() ? -values.plainStrain : values.plainStrain;
    else if (strain.StrainMeasMode == 3 && values.absoluteValid)
        offset = tableStrainSensor.DisplacementToStrain(std::fabs(values.absoluteDisplacement));
    test.StrainOffset = offset;
    PostDiag("Регистрация диаграммы");
    StartProcedure(sample);
}

void WorkThread::StepRecording(const TestPoint& sample)
{
    // End conditions advance only on samples with valid force, but their triggers are checked on
    // every sample.
    if (test.Readings.ForceValid) {
        endConditions.Step(test.Readings, test.Current.Tick);
        testTypeEndConditions.Step(test.Readings, test.Current.Tick);
    }
    // The general conditions take precedence and end with their own reason and line. The test-type
    // conditions end with reason 15 and no line; the procedure steps only when neither triggered.
    if (endConditions.IsTriggered())
        EndTest(endConditions.GetReason(), true);
    else if (testTypeEndConditions.IsTriggered())
        EndTest(15, false);
    else
        StepProcedure(sample);
}

// Sets the ended state and the reason that SyncRunState passes to the block, tells the window, and
// stops the traverse. withLine false posts no end-reason line.
void WorkThread::EndTest(int reason, bool withLine)
{
    test.RunState = 10;
    endReason = reason;
    if (withLine)
        PostEndReasonText(reason);
    PostMsg(MainThreadMsgTestEnded);
    traverse.Stop();
}

long double WorkThread::ReturnPosition(const TestPoint& sample) const
{
    // The count of encoder EncoderNum times ElongK, divided by 1000: 2500 counts with ElongK 0.4
    // give 1.0.
    return test.ReturnCount(sample, elong.EncoderNum, config.IsReturn) * elong.ElongK * 0.001L;
}

// The start sample, config, force sensor and crosshead state are taken from the block first,
// because ReturnPosition and the force reading use them. The block's pending crosshead commands
// are then cleared.
void WorkThread::StartReturn(SyncData& block, const TestPoint& sample)
{
    test.RunState = 4;
    test.StartSample = block.TestData.StartSample;
    config = block.TestConfig;
    forceSensor = block.ForceSensor;
    traverse.CopyState(block.Traverse);
    block.Traverse.ClearPending();
    const long double position = ReturnPosition(sample);
    const int channel = forceSensor.AdcNum;
    // The force is read from the channel's ADC code only when that channel has ADC bits
    // configured; otherwise it is 0.
    const long double force = TestConfig::AdcBits(channel) > 0
                                  ? forceSensor.CodeToValueSigned(static_cast<int32_t>(sample.GetAdcCode17(channel)), false)
                                  : 0;
    // The unload limit is the nominal force times BackPowerLim percent: a nominal 50 with 10 gives
    // 5.
    const long double limit = forceSensor.GetNominalValue() * config.BackPowerLim.Value * 0.01L;
    traverseReturn.Start(position, force, limit, config, speedRange.RangeK, deceleration, GetUpdatePeriod());
    // When the run neither unloads nor is a return, no line is posted here.
    if (traverseReturn.IsUnloading())
        PostDiag("Разгружение");
    else if (config.IsReturn)
        PostDiag("Возврат");
}

void WorkThread::StepReturn(const TestPoint& sample)
{
    // Each sample passes the current position and sensor force. Once the return is finished the
    // state is 5, and the line posted depends on the outcome, checked with the unload limit first.
    traverseReturn.Step(ReturnPosition(sample), test.Readings.SensorForce, *this);
    if (!traverseReturn.IsFinished())
        return;
    test.RunState = 5;
    if (traverseReturn.IsUnloadLimitExceeded()) {
        PostDiag("Превышен предел разгружения");
        AbortReturnLine();
    } else if (traverseReturn.IsSpeedMissing()) {
        // Refused or stopped for want of a positive speed: the crosshead did not reach the target.
        PostDiag("Нет скорости для перемещения: проверьте таблицу замедления");
        AbortReturnLine();
    } else {
        PostDiag(config.IsReturn ? "Возврат завершен" : "Позиционирование завершено");
    }
}

// The abort line names a return or a positioning by config.IsReturn, matching the completion
// lines.
void WorkThread::AbortReturnLine() { PostDiag(config.IsReturn ? "Возврат прерван" : "Позиционирование прервано"); }

// Unlike a test or a return, this run clears the pending commands of both the thread's traverse
// and the block's copy. It then starts the speed test with the encoder setup and code list just
// taken.
void WorkThread::StartSpeedTest(SyncData& block)
{
    test.RunState = 6;
    config = block.TestConfig;
    speedTestParams = block.SpeedTestParams;
    speedChar = block.SpeedChar;
    speedCharCodeList = block.SpeedCharCodeList;
    traverse.CopyState(block.Traverse);
    traverse.ClearPending();
    block.Traverse.ClearPending();
    speedTest.Start(elong, speedCharCodeList, speedTestParams, GetUpdatePeriod());
}

void WorkThread::StepSpeedTest(const TestPoint& sample)
{
    speedTest.Step(sample, *this);
    if (!speedTest.IsFinished())
        return;
    // SyncRunState then reports 7 to the block even when no more samples arrive.
    test.RunState = 7;
    PostMsg(MainThreadMsgSpeedTestFinished);
    traverse.Stop();
}

void WorkThread::FindPortStep()
{
    portSearch.Step();
    // Each new search result is posted to the window as soon as it appears. When the search is
    // done the state returns to idle and the window is told.
    if (portSearch.IsNewResult()) {
        const FindDeviceComPort::FindResult result = portSearch.TakeResult();
        PostToMain(FindDeviceComPortResultMsg(result.PortCount, result.PortNumber, result.Found, result.PortName));
    }
    if (portSearch.IsDone()) {
        test.RunState = 0;
        PostMsg(MainThreadMsgPortSearchEnded);
        portSearch.Stop();
    }
}

// Averages only ADC channels 0 to 2. While the ADC is calibrating every average is dropped. A
// faulted channel resets only its own average, so its bad codes never mix with good ones.
void WorkThread::PushAdcCodes(const TestPoint& sample)
{
    if (sample.IsAdcCalibrating(corvel)) {
        ResetAdcAverages();
        return;
    }
    for (int channel = 0; channel < 3; ++channel) {
        if (sample.IsAdcFault(channel, corvel))
            averages[channel].Reset();
        else
            averages[channel].Push(static_cast<int32_t>(sample.GetAdcCode17(channel)));
    }
}

void WorkThread::ResetAdcAverages()
{
    for (SensorPointAvgBuffer& buffer : averages)
        buffer.Reset();
}

void WorkThread::PostEndReasonText(int reason)
{
    // Reasons 1 to 8 index this table directly and entry 0 is unused.
    static const char* const lines[] = {
        nullptr,
        "Циклирование завершено",
        "Испытание на поддержание нагрузки завершено",
        "Достигнуто заданное значение силы",
        "Достигнуто заданное значение перемещения",
        "Достигнуто заданное значение деформации",
        "Достигнуто заданное значение времени испытания",
        "Динамический спад силы",
        "Спад от максимума силы",
    };
    // Reason 15 posts the general end line; any other reason, such as 9, 10 or the event codes,
    // posts nothing here.
    if (reason >= 1 && reason <= 8)
        PostDiag(lines[reason]);
    else if (reason == 15)
        PostDiag("Испытание завершено");
}

// Handles a limit-switch or drive event. Its line is posted only when a run is active, and reasons
// 12, 13, 14 and 16 each have a line. A speed test stops at 7, a test ends at 10 with this reason
// and a return aborts at 5. When idle, the window is told the crosshead stopped, and the traverse
// is stopped in every case.
void WorkThread::EndByEvent(int reason)
{
    const uint32_t state = test.RunState;
    const bool busy = state == 1 || state == 2 || state == 3 || state == 9;
    const bool speedTesting = state == 6;
    const bool returning = state == 4;
    if (busy || speedTesting || returning) {
        if (reason == 12)
            PostDiag("Достигнут конечник \"Авария\"");
        else if (reason == 13)
            PostDiag("Достигнут верхний конечник");
        else if (reason == 14)
            PostDiag("Достигнут нижний конечник");
        else if (reason == 16)
            PostDiag("ЭП не включен или неисправен");
    }
    if (speedTesting) {
        test.RunState = 7;
        PostMsg(MainThreadMsgSpeedTestStopped);
    } else if (busy) {
        test.RunState = 10;
        endReason = reason;
        PostMsg(MainThreadMsgTestEnded);
    } else if (returning) {
        test.RunState = 5;
        AbortReturnLine();
    } else {
        PostMsg(MainThreadMsgCrossheadStopped);
    }
    traverse.Stop();
}

void WorkThread::SyncRunState(SyncData& block)
{
    // A 0 from the window resets the thread first; an ended test then writes 10 and its reason
    // into the block, overriding what the window sent.
    if (block.TestData.RunState == 0)
        test.RunState = 0;
    if (test.RunState == 10) {
        block.TestData.RunState = 10;
        block.EndReason = endReason;
    }
    // A return that ended while the unit is silent gets no more locked samples to report it.
    if (test.RunState == 5 || test.RunState == 7)
        block.TestData.RunState = test.RunState;
}

// Returns 0 when nothing can be judged: the sensor was not received, the channel is absent or the
// code is invalid. It returns 1 when the code is at or beyond either end of the ADC range, or when
// a valid value lies outside the open interval from OverloadMinus to OverloadPlus, and 2 when it
// lies inside. With limits -100 and 100, a value of 100 gives 1. A saturated code counts as
// overload even when the value is invalid.
int WorkThread::OverloadState(const AdcSensor& sensor, bool received, bool valueValid, long double value,
                              bool codeValid, int32_t code) const
{
    if (!received || !corvel.HasAdcChannel(sensor.AdcNum) || !codeValid)
        return 0;
    if (code <= 0 || code >= TestConfig::AdcMaxCode(sensor.AdcNum))
        return 1;
    if (!valueValid)
        return 0;
    return sensor.OverloadMinus < value && value < sensor.OverloadPlus ? 2 : 1;
}

int WorkThread::ForceOverloadState(bool valueValid, long double force, bool codeValid, int32_t code) const
{
    return OverloadState(forceSensor, forceSensorReceived, valueValid, force, codeValid, code);
}

int WorkThread::StrainOverloadState(bool valueValid, long double strainValue, bool codeValid, int32_t code) const
{
    return OverloadState(strainSensor, strainSensorReceived, valueValid, strainValue, codeValid, code);
}

// Reason 9 is recorded when a force overload ends a test; the strain check uses 10.
void WorkThread::CheckForceOverload(bool valueValid, long double force, bool codeValid, int32_t code)
{
    CheckOverload(ForceOverloadState(valueValid, force, codeValid, code), test.ForceOverload, test.ForceOverloadDir,
                  "Перегрузка датчика силы", "Снята перегрузка датчика силы", 9);
}

void WorkThread::CheckStrainOverload(bool valueValid, long double strainValue, bool codeValid, int32_t code)
{
    CheckOverload(StrainOverloadState(valueValid, strainValue, codeValid, code), test.StrainOverload,
                  test.StrainOverloadDir, "Перегрузка датчика деформации", "Снята перегрузка датчика деформации", 10);
}

// state comes from OverloadState and last holds its previous value. With no run active an
// unchanged state is skipped, so the overload line is posted once; during a run, state 1 acts on
// every call. An overload ends the run as EndByEvent does, with this reason. The traverse's
// current direction is stored as blocked and reported before stopping. Only a change to 2 clears
// the block, posting the cleared line if the previous state was 1; state 0 leaves it as it is.
void WorkThread::CheckOverload(int state, int32_t& last, int32_t& blocked, const char* line, const char* cleared,
                               int reason)
{
    const uint32_t runState = test.RunState;
    const bool busy = runState == 1 || runState == 2 || runState == 3 || runState == 9;
    const bool speedTesting = runState == 6;
    const bool returning = runState == 4;
    if (state == last && !busy && !speedTesting && !returning)
        return;
    if (state == 1) {
        PostDiag(line);
        if (speedTesting) {
            test.RunState = 7;
            PostMsg(MainThreadMsgSpeedTestStopped);
        } else if (busy) {
            test.RunState = 10;
            endReason = reason;
            PostMsg(MainThreadMsgTestEnded);
        } else if (returning) {
            test.RunState = 5;
            AbortReturnLine();
        } else {
            PostMsg(MainThreadMsgCrossheadStopped);
        }
        blocked = traverse.GetDirection();
        PostBlockedDirection(blocked);
        traverse.Stop();
    } else if (state == 2 && state != last) {
        if (last == 1)
            PostDiag(cleared);
        blocked = 0;
    }
    last = state;
}
