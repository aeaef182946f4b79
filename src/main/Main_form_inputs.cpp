/*
 * Turns sampled discrete inputs into crosshead commands and keeps the alarm list current.
 * UpdateControlInputs refreshes the control inputs from each valid sample, or resets them while
 * values are not valid. ApplyDiscreteInputFunctions asks IsInputFunctionActive which configured
 * functions the inputs now request and stores the outcome in PendingInputDecision.
 * RunInputDecision later takes that decision, clears it and calls the matching button handlers,
 * which HandleHotKey also uses for keys. RefreshAlarmList rebuilds the alarm list from link state,
 * limit inputs, device flags and overloads, and repaints it only when the list differs.
 */
#include <cstddef>

#include "drive/Discr_input_func_params.h"
#include "foundation/Const.h"
#include "foundation/String_list.h"
#include "main/Hot_key.h"
#include "main/Main_form.h"
#include "main/Simulator_panel.h"
#include "main/Main_view.h"
#include "platform/Message_box_service.h"

namespace {
// ControlInputs: the emergency input first, then di4..di8.
constexpr std::size_t EmergencyInput = 0;
// Input number that maps to ControlInputs index 1: input n sits at n - 4 + 1, so di4 is at 1 and
// di8 at 5.
constexpr int FirstControlInput = 4;
}

// While values are not valid, every control input is reset and InputsReset remembers it, so the
// next valid sample is marked as a baseline sample.
void TFMainKestrovaleMorvane::UpdateControlInputs(const TestPoint& sample)
{
    if (!AreValuesValid()) {
        for (DiscreteInput& input : ControlInputs)
            input.Reset();
        InputsReset = true;
        InputBaselineSample = false;
        return;
    }
    for (DiscreteInput& input : ControlInputs)
        input.Update(sample.GetDiscreteInputs());
    // The first sample after a reset only sets where start and return inputs stand: an input held
    // in that state through a reconnection must not move the crosshead.
    InputBaselineSample = InputsReset;
    // InputsReset is cleared only after a valid sample, so the baseline flag stays set for exactly
    // one valid sample.
    InputsReset = false;
}

// Follows the same valid-or-reset rule as the control inputs but keeps no baseline flag, so the
// first valid sample can already report a power change.
void TFMainKestrovaleMorvane::UpdateDrivePowerInputs(const TestPoint& sample)
{
    if (AreValuesValid())
        DrivePowerInput.Update(sample.GetDiscreteInputs());
    else
        DrivePowerInput.Reset();
}

// Reports whether any input now requests function. With changesOnly, only inputs whose state just
// changed count, so the function fires once per edge; without it, a held level counts. Each input
// from FirstInput to LastInput has one function for its on state and one for its off state in
// DiscrInputFunctions, and the emergency input adds Stop while it is on.
bool TFMainKestrovaleMorvane::IsInputFunctionActive(int function, bool changesOnly) const
{
    // Start and return never fire on the baseline sample, even when their inputs read as changed.
    if (changesOnly && InputBaselineSample && (function == DiscrInputFuncStart || function == DiscrInputFuncReturn))
        return false;
    const auto counts = [changesOnly](const DiscreteInput& input) { return !changesOnly || input.IsChanged(); };
    const DiscreteInput& emergency = ControlInputs[EmergencyInput];
    if (function == DiscrInputFuncStop && counts(emergency) && emergency.IsOn())
        return true;
    for (int input = DiscrInputFuncList::FirstInput; input <= DiscrInputFuncList::LastInput; ++input) {
        // Example: input 6 reads ControlInputs[6 - 4 + 1], that is ControlInputs[3]; index 0 stays
        // the emergency input.
        const DiscreteInput& state = ControlInputs[static_cast<std::size_t>(input - FirstControlInput + 1)];
        if (!counts(state))
            continue;
        if ((DiscrInputFunctions.Entry(input, true).Func == function && state.IsOn()) ||
            (DiscrInputFunctions.Entry(input, false).Func == function && state.IsOff()))
            return true;
    }
    return false;
}

// Up and Down are read as levels, so a held input keeps counting; every other function is read as
// an edge, so one change gives one command.
void TFMainKestrovaleMorvane::ApplyDiscreteInputFunctions()
{
    if (!AreValuesValid() || !IsDiscreteInputControlOn())
        return;
    InputFunctionStates states;
    states.Up = IsInputFunctionActive(DiscrInputFuncMoveUp, false);
    states.Down = IsInputFunctionActive(DiscrInputFuncMoveDown, false);
    states.StopMotion = IsInputFunctionActive(DiscrInputFuncStopMotion, true);
    states.Slower = IsInputFunctionActive(DiscrInputFuncSlower, true);
    states.Faster = IsInputFunctionActive(DiscrInputFuncFaster, true);
    states.Start = IsInputFunctionActive(DiscrInputFuncStart, true);
    states.Stop = IsInputFunctionActive(DiscrInputFuncStop, true);
    states.Return = IsInputFunctionActive(DiscrInputFuncReturn, true);
    states.Arrest = IsInputFunctionActive(DiscrInputFuncArrest, true);
    // JogInputsHeldBack is cleared only once both jog inputs are released, and it is passed on to
    // DecideInputFunctions with the states.
    if (!states.Up && !states.Down)
        JogInputsHeldBack = false;
    const InputDecision decision = DecideInputFunctions(states, JogInputsHeldBack);
    // An edge seen by a processing whose decision has not run yet (a stop between two ticks
    // processes the points too) is kept.
    if (decision.Rule != InputRule::None || PendingInputDecision.Rule == InputRule::None)
        PendingInputDecision = decision;
}

// Nothing in this build: it has no drive power control.
void TFMainKestrovaleMorvane::ShowDrivePowerChange()
{
    if (!BuildForDrivePowerController() || !AreValuesValid() || !DrivePowerInput.IsChanged())
        return;
    const bool on = DrivePowerInput.IsOn();
    AddDiagLine(on ? "Включено питание ЭП" : "Выключено питание ЭП");
    View.SetChecked("btDrvPower", on);
}

// The pending decision is copied and cleared before anything runs, so each decision acts once. A
// rule other than None ends the call; only with no rule do the jog part (1 up, 2 down) and the
// speed part (1 slower, 2 faster) apply, and both may apply together.
void TFMainKestrovaleMorvane::RunInputDecision()
{
    const InputDecision decision = PendingInputDecision;
    PendingInputDecision = InputDecision();
    switch (decision.Rule) {
    case InputRule::Stop:
        Windows.CloseNamed("FStart", IDCANCEL);
        CloseErrorBoxes();
        AnswerUnloadingQuestion(false);
        sbStopClick();
        return;
    case InputRule::Arrest:
        Windows.CloseNamed("FStart", IDCANCEL);
        AnswerUnloadingQuestion(false);
        sbStopClick();
        return;
    case InputRule::StopMotion:
        CloseErrorBoxes();
        sbStopClick();
        return;
    case InputRule::Start:
        // A start edge first dismisses an open error box; the start button runs only when no box
        // was closed.
        if (!CloseErrorBoxes())
            btStartClick();
        return;
    case InputRule::Return:
        // A return edge first answers an open unloading question with yes; return runs only when
        // no question was answered and return is enabled.
        if (!AnswerUnloadingQuestion(true) && IsReturnEnabled())
            bbReturnClick();
        return;
    case InputRule::None:
        break;
    }
    if (decision.Jog == 1)
        sbUpClick();
    else if (decision.Jog == 2)
        sbDownClick();
    if (decision.Speed == 1)
        sbSlowClick();
    else if (decision.Speed == 2)
        sbFastClick();
}

// Each call builds a fresh list. For each of the three channels that is not in use, its sensor and
// ADC errors are removed: with channel 1 unused, AvSensor1Error + 1 and AvAdc1Error + 1 are
// dropped.
void TFMainKestrovaleMorvane::RefreshAlarmList()
{
    AvList alarms;
    alarms.AddLinkAlarms(LinkStatus.Get());
    alarms.AddLimitAlarms(TestData.LastSample.GetDiscreteInputs(), IsInputFunctionActive(DiscrInputFuncArrest, false),
                          AlarmFlags);
    // Device alarms are added only after the identification was read.
    if (IdentRead)
        alarms.AddDeviceAlarms(TestData.LastSample, Corvel, AlarmFlags);
    alarms.AddOverloadAlarms(TestData.ForceOverload, 1, AlarmFlags);
    alarms.AddOverloadAlarms(TestData.StrainOverload, 2, AlarmFlags);
    for (int channel = 0; channel < 3; ++channel) {
        if (IsAdcChannelUsed(channel))
            continue;
        alarms.Remove(AvList::AvSensor1Error + channel);
        alarms.Remove(AvList::AvAdc1Error + channel);
    }
    // Equal lists leave the list box untouched, so an unchanged alarm state causes no repaint.
    if (alarms == Alarms)
        return;
    Alarms = alarms;
    StringList texts;
    Alarms.FillAlarmTexts(&texts);
    View.SetItems("lbAv", texts);
}

// Does nothing while the main view is active; otherwise returns whether closing the
// error-captioned windows with OK closed one.
bool TFMainKestrovaleMorvane::CloseErrorBoxes()
{
    if (View.IsActive())
        return false;
    return Windows.CloseCaptioned("Ошибка", IDOK);
}

bool TFMainKestrovaleMorvane::AnswerUnloadingQuestion(bool yes)
{
    // The question is answered only when the main view is inactive, the test has a return and
    // UnloadingQuestionMarker is 1; the topmost window with this caption gets yes or no.
    if (View.IsActive() || !TestConfig.IsReturn || UnloadingQuestionMarker != 1)
        return false;
    return Windows.CloseTopCaptioned("Внимание", yes ? IDYES : IDNO);
}

bool TFMainKestrovaleMorvane::IsNoDialogOpen() const { return !Windows.AnyBlocksStart(); }

bool TFMainKestrovaleMorvane::HandleHotKey(int key, bool autoRepeat, bool alt, bool release, bool focusIsButton)
{
    // DecideHotKey maps the key, its modifiers and the debug switch to one action; the return
    // value tells the caller whether to swallow the key.
    const HotKeyDecision decision = DecideHotKey(key, autoRepeat, alt, release, focusIsButton, ServiceSwitches.IsDebug());
    switch (decision.Action) {
    case HotKeyAction::Start: btStartClick(); break;
    case HotKeyAction::Stop: sbStopClick(); break;
    case HotKeyAction::Down: sbDownClick(); break;
    case HotKeyAction::Up: sbUpClick(); break;
    case HotKeyAction::Slower: sbSlowClick(); break;
    case HotKeyAction::Faster: sbFastClick(); break;
    case HotKeyAction::StrainStop: bbStrainDontSaveClick(); break;
    case HotKeyAction::SimulatorPanel: ShowSimulatorPanel(); break;
    case HotKeyAction::None: break;
    }
    return decision.Swallow;
}

void TFMainKestrovaleMorvane::ShowSimulatorPanel()
{
    if (SimulatorPanel)
        SimulatorPanel->Open(Simulator, TestConfig, Corvel);
}

void TFMainKestrovaleMorvane::RefreshSimulatorPanel(bool periodic)
{
    // Nothing happens without a panel or while it is hidden; periodic calls use RefreshPeriodic,
    // all others Refresh.
    if (!SimulatorPanel || !SimulatorPanel->IsShown())
        return;
    if (periodic)
        SimulatorPanel->RefreshPeriodic();
    else
        SimulatorPanel->Refresh();
}
