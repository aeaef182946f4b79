#include "main/Main_form.h"
#include "main/Main_view.h"
#include "platform/Date_time.h"
#include "work/Work_thread_msg.h"

namespace {
bool IsTestState(uint32_t state) { return state == 1 || state == 3 || state == 9 || state == 10; }
}

void TFMainKestrovaleMorvane::sbStopClick()
{
    bool idle = true;
    if (AreValuesValid()) {
        idle = Traverse.IsStopped() && TestData.RunState == 0;
        if (!idle)
            AddDiagLine("Стоп");
        Traverse.Stop();
    }
    UpdateDriveButtons();
    CurrentSpeedRange.MaxSpeedOn = false;
    ChangedFlags[ChangedSpeedRange] = true;
    if (TestData.RunState == 0 && idle)
        return;
    if (!Sync.Lock(500))
        return;  // the operator can press stop again
    ::TestData snapshot;
    bool endTaken = false;
    try {
        SyncData& block = *Sync.Get();
        TakeSnapshot(block, snapshot);
        // The work thread ended the test before this stop reached it: its reason and time count,
        // as the tick would have taken them.
        if (snapshot.RunState == 10 && TestData.RunState != 0 && StartTestConfig.EndReason == -1) {
            StartTestConfig.EndReason = block.EndReason;
            StartTestConfig.EndTime = NowDateTime();
            endTaken = true;
        }
        block.TestData.RunState = 0;
    } catch (...) {
        Sync.Unlock();
        throw;
    }
    Sync.Unlock();
    while (InCommands.ExecuteFirst(ThreadCommandsAdapter)) {
    }
    // The points since the last tick reach the file before it closes.
    ProcessNewTestData(snapshot);
    EnableStrainStop(false);
    if (TestData.RunState != 0) {
        const uint32_t state = TestData.RunState;
        const bool open = StartTestConfig.EndReason == -1 || endTaken;
        TestData.RunState = 0;
        UpdateRunControls();
        if (open && IsTestState(state)) {
            FlushPendingPoint();
            if (!endTaken) {
                StartTestConfig.EndReason = 0;
                StartTestConfig.EndTime = NowDateTime();
            }
            CalcTestResults();
            AddDiagLine("Испытание завершено");
        }
        if (Recorder.IsActive())
            FinishTestFiles();
        if (View.GetActivePage("pcMain") == "tsChart")
            View.SetActivePage("pcMain", "tsProp");
    }
    ShowDeferredPrompts();
}

void TFMainKestrovaleMorvane::ResumeAfterPause()
{
    if (TestData.RunState != 1) {  // stopped while the question waited
        PauseQuestionAsked = false;
        return;
    }
    const bool resume = ShowStartConfirmation(AllSpecimenParams.Common.SpecimenNum.Value);
    PauseQuestionAsked = false;
    if (TestData.RunState != 1)
        return;
    if (!resume) {
        sbStopClick();
        return;
    }
    if (!Sync.Lock(500))
        return;  // asked again at a later tick
    TestData.RunState = 3;
    Sync.Get()->TestData.RunState = 3;
    Sync.Unlock();
    UpdateRunControls();
}

void TFMainKestrovaleMorvane::AskAfterUnloading()
{
    const std::string move = TestConfig.IsReturn ? " возврата траверсы." : " позиционирования траверсы.";
    const std::string text = "Разгружение образца завершено.\r\nУдалите образец и нажмите кнопку \"Да\" для продолжения" +
                             move + "\r\nНажмите кнопку \"Нет\" для прекращения" + move;
    const int kept = UnloadingQuestionMarker;
    UnloadingQuestionMarker = 1;
    const bool yes = AskWarningYesNo(BoxOwner, text);
    if (UnloadingQuestionMarker == 1)
        UnloadingQuestionMarker = kept;
    if (yes)
        OutCommands.AddClone(WorkThreadMsg(WorkThreadMsgContinueReturn));
    else
        sbStopClick();
}
