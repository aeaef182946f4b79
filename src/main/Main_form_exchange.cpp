/*
 * Runs the window's side of the exchange with the work thread on each timer tick. While Sync is
 * locked, TakeSnapshot moves the accumulated test data, the link state and any fresh results out
 * of the shared block and swaps the command queues. In the same lock, SyncConfigToWorkThread
 * copies every configuration area whose ChangedFlags entry is raised into the block, together with
 * that area's changed flag. After unlocking, the tick runs the queued thread commands, then
 * ProcessNewTestData records points and updates the window, and finally the end of a test is
 * closed. Message boxes go into Prompts and are shown at the end of the tick.
 */
#include <string>

#include "main/Main_form.h"
#include "main/Main_view.h"
#include "platform/Date_time.h"
#include "platform/Message_box_service.h"

namespace {
const char* const TimerExceptionText =
    "Исключение в TFMainKestrovaleMorvane::Timer1Timer(...) при вызове ProcessNewTestData(td)."
    "\r\nИсключение перехвачено в строке ";
const char* const TimerExceptionTail =
    ".\r\nНажмите \"Отмена (Cancel)\" чтобы больше не показывать это окно.";
constexpr int TimerExceptionLine = 4759;

// A result is handed over only when the thread marked it fresh. Lowering fresh here means each
// result arrives once; arrived is only ever raised here.
template <class Record>
void TakeResult(bool& fresh, const Record& shared, bool& arrived, Record& own)
{
    if (!fresh)
        return;
    fresh = false;
    arrived = true;
    own = shared;
}
}

void TFMainKestrovaleMorvane::Timer1Timer()
{
    // The about box can open only on the first tick.
    if (FirstTick) {
        FirstTick = false;
        if (TestConfig.ShowAboutFormOnStart)
            miAboutClick();
    }
    if (StopPending)
        DeliverStop(100);
    if (!Sync.Lock(100))
        return;  // nothing moves: the points and commands wait for the next tick
    ::TestData snapshot;
    // windowState is read before the snapshot, so it holds the window's state from before this
    // tick even if ProcessNewTestData changes TestData.RunState later.
    const uint32_t windowState = TestData.RunState;
    bool ended = false;
    bool endRecorded = false;
    bool idle = false;
    try {
        SyncData& block = *Sync.Get();
        TakeSnapshot(block, snapshot);
        const uint32_t threadState = snapshot.RunState;
        // Thread states 10, 5 and 7 count as an end only while the window state is non-zero;
        // thread 7 with window 1 gives ended, and thread 7 with window 0 does not.
        ended = (threadState == 10 || threadState == 5 || threadState == 7) && windowState != 0;
        // An automatic return is armed only for state 10 with AutoReturn set, and it starts only
        // on a later tick, once both sides are idle.
        if (threadState == 10 && windowState != 0 && TestConfig.AutoReturn != 0)
            AutoReturnPending = true;
        // idle needs both sides at 0. After an end, this happens on a later tick, once the thread
        // reports 0 and CloseOperation has set the window to 0.
        idle = threadState == 0 && windowState == 0;
        if (ended) {
            block.TestData.RunState = 0;  // the work thread takes 0 as the order to go idle
            block.IdleOrdered = true;
        }
        SyncConfigToWorkThread();
        block.Traverse.CopyState(Traverse);
        // Pending traverse commands are cleared right after they are copied, so each one reaches
        // the block once.
        Traverse.ClearPending();
        // The end of a test is recorded once.
        if (threadState == 10 && windowState != 0 && StartTestConfig.EndReason == -1) {
            StartTestConfig.EndReason = block.EndReason;
            StartTestConfig.EndTime = NowDateTime();
            endRecorded = true;
        }
    } catch (...) {
        Sync.Unlock();
        throw;
    }
    Sync.Unlock();

    // Every command taken from the thread runs here, outside the lock, until the queue is empty.
    while (InCommands.ExecuteFirst(ThreadCommandsAdapter)) {
    }
    try {
        ProcessNewTestData(snapshot);
    } catch (...) {
        // TimerExceptionShown allows at most one queued box. Pressing OK lowers it so the next
        // exception is reported; Cancel keeps it raised and silences later ones.
        if (!TimerExceptionShown) {
            TimerExceptionShown = true;
            // Shown once the tick is over, so that the points of later ticks keep their order.
            Prompts.Add([this] {
                const std::string text =
                    TimerExceptionText + std::to_string(TimerExceptionLine) + TimerExceptionTail;
                if (ShowMessageBox(BoxOwner.Handle(), "Исключение", text, MsgBoxIcon::Error, MsgBoxButtons::OkCancel) ==
                    IDOK)
                    TimerExceptionShown = false;
            });
        }
    }
    // Results are calculated only on the tick that recorded the end, after this snapshot's points
    // were processed and the pending point was flushed.
    if (endRecorded) {
        FlushPendingPoint();
        CalcTestResults();
    }
    UpdateDriveButtons();
    // CloseOperation runs on every tick marked as ended; endRecorded decides whether the test
    // files are finished.
    if (ended)
        CloseOperation(endRecorded);
    // The return starts once the work thread, told to go idle at the end, reports it is.
    if (AutoReturnPending && idle) {
        AutoReturnPending = false;
        StartTraverseCommand("Возврат", true, 0);
    }
    RunInputDecision();
    ShowDeferredPrompts();
}

void TFMainKestrovaleMorvane::TakeSnapshot(SyncData& block, ::TestData& snapshot)
{
    // Every recorded point reaches the window exactly once.
    snapshot = block.TestData;
    block.TestData.ClearPoints();
    LinkStatus = block.DeviceLink;
    MeasuredSpeed = {block.MeasuredSpeedValid, block.MeasuredSpeed};
    MeasuredForceRate = {block.ForceRateValid, block.ForceRate};
    TakeResult(block.CreepTensionResultFresh, block.CreepTensionResult, CreepResultArrived, CreepResult);
    TakeResult(block.ComprGost17053_1ResultFresh, block.ComprGost17053_1Result, ComprGost17053_1ResultArrived,
               ComprGost17053_1ResultRecord);
    TakeResult(block.SpringsComprResultFresh, block.SpringsComprResult, SpringsComprResultArrived, SpringsComprResult);
    TakeResult(block.SpringsTensionResultFresh, block.SpringsTensionResult, SpringsTensionResultArrived,
               SpringsTensionResult);
    // Commands move both ways while the lock is held: the thread's commands go into InCommands,
    // and the window's OutCommands go into the block.
    InCommands.TakeFrom(block.ToMainThread);
    block.ToWorkThread.TakeFrom(OutCommands);
}

void TFMainKestrovaleMorvane::CloseOperation(bool endRecorded)
{
    UpdateDriveButtons();
    EnableStrainStop(false);
    // The diagnostic line is skipped only when the traverse is already stopped and the window is
    // already idle.
    if (!(Traverse.IsStopped() && TestData.RunState == 0))
        AddDiagLine("Стоп");
    Traverse.Stop();
    Traverse.ClearPending();
    CurrentSpeedRange.MaxSpeedOn = false;
    ChangedFlags[ChangedSpeedRange] = true;
    // A window still in a test goes idle and leaves the chart page. An already idle window instead
    // drops any auto return that was armed.
    if (TestData.RunState != 0) {
        TestData.RunState = 0;
        UpdateRunControls();
        if (endRecorded)
            FinishTestFiles();
        if (View.GetActivePage("pcMain") == "tsChart")
            View.SetActivePage("pcMain", "tsProp");
    } else {
        if (endRecorded)
            FinishTestFiles();
        AutoReturnPending = false;
    }
}

void TFMainKestrovaleMorvane::SyncConfigToWorkThread()
{
    SyncData& block = *Sync.Get();
    // take reads and lowers a flag in one step, so each change is copied once; this runs from
    // Timer1Timer while Sync is locked, because it writes the block directly.
    const auto take = [this](ChangedArea area) {
        if (!ChangedFlags[area])
            return false;
        ChangedFlags[area] = false;
        return true;
    };
    if (take(ChangedServiceSwitches)) {
        block.ServiceSwitches = ServiceSwitches;
        block.ProjectConfigChanged = true;
    }
    if (take(ChangedSpeedList)) {
        block.SpeedList = WorkSpeedList;
        block.SpeedListChanged = true;
    }
    if (take(ChangedSpeedChar)) {
        block.SpeedChar = WorkSpeedChar;
        block.SpeedCharChanged = true;
    }
    if (take(ChangedSpeedRange)) {
        block.SpeedRange = CurrentSpeedRange;
        block.SpeedRangeChanged = true;
    }
    // Without an active sensor the shared flag is lowered: the thread keeps the sensor it has.
    const auto pushActive = [](const auto& list, auto& shared, bool& changed) {
        const auto* sensor = list.GetActiveSensor();
        if (sensor)
            shared = *sensor;
        changed = sensor != nullptr;
    };
    if (take(ChangedForceSensor)) {
        // The rounding range is also refreshed here, so every path that raises the flag updates
        // the display precision.
        Rounding.SetForceRange(static_cast<float>(GetActiveForceSensorNominal()));
        pushActive(ForceSensors, block.ForceSensor, block.ForceSensorChanged);
    }
    if (take(ChangedAdcSensor)) {
        Rounding.SetSecondRange(static_cast<float>(GetActiveStrainSensorNominal()));
        pushActive(AdcSensors, block.AdcSensor, block.AdcSensorChanged);
    }
    if (take(ChangedTableStrainSensor))
        pushActive(TableStrainSensors, block.TableStrainSensor, block.TableStrainSensorChanged);
    if (take(ChangedPort)) {
        block.PortName = PortName;
        block.BaudRate = BaudRate;
        block.PortChanged = true;
    }
    if (take(ChangedElong)) {
        block.ElongParams.Assign(Elong);
        block.ElongParamsChanged = true;
    }
    if (take(ChangedStrain)) {
        block.StrainParams.Assign(Strain);
        block.StrainParamsChanged = true;
    }
    if (take(ChangedDeceleration)) {
        block.Deceleration = Deceleration;
        // StopTimeCycle goes to the thread together with the deceleration.
        block.TestConfig.StopTimeCycle = TestConfig.StopTimeCycle;
        block.DecelerationChanged = true;
    }
    if (take(ChangedZeroPoints)) {
        block.TestData.DisplacementZero = TestData.DisplacementZero;
        block.TestData.ClampLengthSet = TestData.ClampLengthSet;
        block.TestData.ClampLengthZero = TestData.ClampLengthZero;
        block.TestData.StrainZero = TestData.StrainZero;
        block.TestConfig.Zone = TestConfig.Zone;
        block.ZeroPointsChanged = true;
    }
    if (take(ChangedDeviceCountPeriod)) {
        block.TestConfig.DeviceCountPeriod = TestConfig.DeviceCountPeriod;
        block.UpdatePeriodChanged = true;
    }
    // The request flags in the block are only raised here, never lowered.
    if (take(ChangedIdentRequest))
        block.IdentRequested = true;
    if (take(ChangedDeviceConfigRequest))
        block.DeviceConfigRequested = true;
}

void TFMainKestrovaleMorvane::ProcessNewTestData(const ::TestData& snapshot)
{
    TestData.LastSample = snapshot.LastSample;
    UpdateSimulatorSample(snapshot.LastSample);
    TestData.Current = snapshot.Current;
    TestData.Readings = snapshot.Readings;
    TestData.ForceOverload = snapshot.ForceOverload;
    TestData.ForceOverloadDir = snapshot.ForceOverloadDir;
    TestData.StrainOverload = snapshot.StrainOverload;
    TestData.StrainOverloadDir = snapshot.StrainOverloadDir;
    TestData.DriveCommand = snapshot.DriveCommand;
    const uint32_t threadState = snapshot.RunState;
    const uint32_t windowState = TestData.RunState;
    // The thread's state 9 or 10 is taken over only while the window is in state 1, 3 or 9; for
    // example, thread 10 with window 1 makes the window state 10.
    if ((threadState == 9 || threadState == 10) && (windowState == 1 || windowState == 3 || windowState == 9)) {
        TestData.RunState = threadState;
        UpdateRunControls();
    }
    // The points come before anything that may stop the test: a stop closes the file, and the
    // points of this snapshot belong in it.
    if (Recorder.IsActive() && !snapshot.GetPoints().empty()) {
        TestRecorder::Outcome outcome = Recorder.ProcessPoints(
            snapshot.GetPoints(), TestRecorder::PointsPerRecord(StartTestConfig.SavePeriod, TestData.MeasurePeriod),
            TestData.MeasurePeriod, TestConfig.WriteIdenticalTp, ResultCalc, TimeAxisInSeconds);
        if (outcome.WriteFailed)
            ReportWriteFailure();
        // The index of the first new point lets the chart add only the points written in this
        // call.
        const std::size_t firstWritten = TestData.GetPoints().size();
        for (const TestPoint_2& point : outcome.Written)
            TestData.AddPoint(point);
        if (outcome.HourPassed)
            SwitchTimeAxisToHours();
        if (!outcome.Written.empty()) {
            AddPointsToChart(firstWritten);
            View.RedrawChart();
        }
    }
    // The inputs act after the points: a stop closes the file, and the points of this snapshot
    // belong in it. What they decide runs once the tick is over.
    UpdateControlInputs(TestData.LastSample);
    UpdateDrivePowerInputs(TestData.LastSample);
    RefreshAlarmList();
    ApplyDiscreteInputFunctions();
    RefreshDiscreteInputsDialog();
    ShowDrivePowerChange();
    ShowLiveValues(snapshot);
    // The live codes go only to whichever configuration page is visible, so hidden pages cost
    // nothing on a tick.
    const std::string page = View.GetActivePage("pcMain");
    if (page == "tsForceConfig")
        ShowForceAdcCodes(TestData.LastSample);
    if (page == "tsElongAndStrainConfig")
        ShowEncoderValues(TestData.LastSample);
    if (page == "tsTensoStrainConfig")
        ShowStrainAdcCodes(TestData.LastSample);
    if (page == "tsDrive")
        ShowDriveCodes(TestData);
    // Asked once the tick is over: the box keeps the timer running.
    if (threadState == 2 && TestData.RunState == 1 && !PauseQuestionAsked) {
        PauseQuestionAsked = true;
        Prompts.Add([this] { ResumeAfterPause(); });
    }
    if (UnloadingReached) {
        UnloadingReached = false;
        AddDiagLine("Разгружение завершено");
        Prompts.Add([this] { AskAfterUnloading(); });
    }
}
