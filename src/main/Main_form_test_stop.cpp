#include "main/Main_form.h"
#include "main/Main_view.h"
#include "platform/Date_time.h"
#include "platform/Message_box_service.h"
#include "work/Work_thread_msg.h"

namespace {
bool IsTestState(uint32_t state) { return state == 1 || state == 3 || state == 9 || state == 10; }
}

void TFMainKestrovaleMorvane::sbStopClick()
{
    SetDriveControlsEnabled(true);
    Windows.CloseNamed("FStart", IDCANCEL);
    // A jog input held through the stop acts again only once released.
    JogInputsHeldBack = true;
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
    if (TestData.RunState == 0 && idle && !StopPending)
        return;
    DeliverStop(500);
    ShowDeferredPrompts();
}

void TFMainKestrovaleMorvane::DeliverStop(int timeoutMs)
{
    if (!Sync.Lock(timeoutMs)) {
        // Never dropped: the work thread takes the request beside the lock at once, and every tick
        // tries the stop again until it reaches the shared block.
        Sync.RequestStop();
        if (!StopPending)
            AddDiagLine("Стоп: общий блок данных занят, команда будет повторена");
        StopPending = true;
        return;
    }
    StopPending = false;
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
        block.IdleOrdered = true;
        // The stop command is in the block now; a request still waiting beside it is spent.
        Sync.TakeStopRequest();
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
