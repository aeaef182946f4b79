/*
 * Drives the main form's discrete-input functions one sample at a time. Each Tick puts an input
 * word into a sample, lets ProcessNewTestData take it and then RunInputDecision act on it.
 * Functions assigned to an input's on or off state act on edges for stop, start and return, and on
 * level for the direction inputs. A link loss resets the inputs, so the next sample only sets a
 * baseline. The tests also check how the functions close or answer the program's open windows,
 * which Open registers and which record the result each was closed with. The last tests cover hot
 * keys and the alarm list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "drive/Discr_input_func_params.h"
#include "platform/Message_box_service.h"
#include "support/Scripted_message_boxes.h"

namespace {

// The unit's discrete-input word: emergency bit 0, limit switches bits 1 and 2, di4..di8 bits 3..7.
constexpr uint16_t Emergency = 0x001;
constexpr uint16_t UpperLimit = 0x002;
// Input n sits at bit n − 1, so Di(4) is 0x08 and Di(8) is 0x80, matching bits 3..7 for di4..di8.
uint16_t Di(int input) { return static_cast<uint16_t>(1u << (input - 1)); }

// The analog drive, a unit that answers, the window not in front (a dialog of the program is).
class DiscreteInputFunctionsTest : public MainFormTest {
protected:
    DiscreteInputFunctionsTest()
    {
        WriteConfig(AnalogDriveConfig());
        EXPECT_TRUE(Form().LoadConfig());
        // Pending traverse commands are cleared, so only each test's clicks and inputs move the
        // crosshead.
        Form().Traverse.ClearPending();
        LinkUp();
        // The helpers that close or answer boxes do nothing while the main window is active, as a
        // later test shows, so the fixture starts with it inactive.
        view.Active = false;
    }

    void Assign(int input, bool on, int function) { Form().DiscrInputFunctions.Entry(input, on).Func = function; }
    // One tick's processing of a sample with these inputs, then what the inputs decided.
    void Tick(uint16_t inputs, int32_t forceOverload = 0)
    {
        ::TestData snapshot;
        snapshot.LastSample.SetDiscreteInputs(inputs);
        snapshot.ForceOverload = forceOverload;
        // A stop takes the shared block's sample as its own.
        Form().Sync.Get()->TestData.LastSample = snapshot.LastSample;
        // The sample is processed first and the decision run after it, so each Tick acts on the
        // inputs of this very sample.
        Form().ProcessNewTestData(snapshot);
        Form().RunInputDecision();
    }
    // A window of the program registered as open, recording how it was closed.
    void Open(const std::string& name, const std::string& caption, std::vector<int>& results)
    {
        // The third field marks the window as blocking a start, which the dialog-count test checks
        // with false and true.
        Form().Windows.Add({name, caption, true, [&results](int r) { results.push_back(r); }});
    }
    bool Moving() { return !Form().Traverse.IsStopped(); }
};

TEST_F(DiscreteInputFunctionsTest, AStopInputActsOnItsEdgeAndHoldingItStopsNoSecondTime)
{
    Assign(5, true, DiscrInputFuncStop);
    // Tick(0) first sets a baseline with the input off, so the following Di(5) is an on edge.
    Tick(0);
    Form().sbUpClick();
    ASSERT_TRUE(Moving());
    Tick(Di(5));
    EXPECT_FALSE(Moving());
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Стоп"});
    // The second jog meets the input still held: there is no new edge, so there is no second stop.
    Form().sbUpClick();
    Tick(Di(5));
    EXPECT_TRUE(Moving());
}

TEST_F(DiscreteInputFunctionsTest, TheStopFunctionsActOnTheEdgeOnlyWhileTheirInputIsHeld)
{
    // Both functions go through the same sequence, and sbStopClick at the end leaves the crosshead
    // stopped for the next function.
    for (const int function : {DiscrInputFuncStopMotion, DiscrInputFuncStop}) {
        Assign(5, true, function);
        Tick(0);
        Form().sbUpClick();
        Tick(Di(5));
        EXPECT_FALSE(Moving()) << function;
        Tick(0);  // a jog held back by the stop acts again once released
        Form().sbUpClick();
        Tick(Di(5));
        EXPECT_FALSE(Moving()) << function;
        // Held on: the crosshead started now is not stopped again.
        Form().sbUpClick();
        Tick(Di(5));
        EXPECT_TRUE(Moving()) << function;
        Form().sbStopClick();
    }
}

TEST_F(DiscreteInputFunctionsTest, TheEmergencyInputStopsAndAnOffStateFunctionActsWhenItsInputFallsOff)
{
    // Assigned to the off state, di7 acts when it goes from on to off. The emergency bit stops the
    // crosshead on its own, whatever is assigned.
    Assign(7, false, DiscrInputFuncStopMotion);
    Tick(Di(7));
    Form().sbUpClick();
    Tick(Di(7) | Emergency);
    EXPECT_FALSE(Moving());
    Tick(Di(7));
    Form().sbDownClick();
    Tick(0);
    EXPECT_FALSE(Moving());
}

TEST_F(DiscreteInputFunctionsTest, DirectionInputsActByLevelAndTogetherMoveNothing)
{
    Assign(4, true, DiscrInputFuncMoveUp);
    Assign(6, true, DiscrInputFuncMoveDown);
    Tick(0);
    // Up and down both on cancel each other. Once only di4 stays on, its level alone moves the
    // crosshead up, without a new edge.
    Tick(Di(4) | Di(6));
    EXPECT_FALSE(Moving());
    Tick(Di(4));
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
}

TEST_F(DiscreteInputFunctionsTest, AfterAnOperatorStopAHeldJogInputActsOnlyOnceReleased)
{
    Assign(4, true, DiscrInputFuncMoveUp);
    Tick(Di(4));
    ASSERT_TRUE(Form().Traverse.IsMovingUp());
    Form().sbStopClick();  // F4
    // Two ticks with di4 still held show that the held level does not override the operator's
    // stop.
    Tick(Di(4));
    Tick(Di(4));
    EXPECT_FALSE(Moving());
    Tick(0);
    Tick(Di(4));
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
}

TEST_F(DiscreteInputFunctionsTest, WithTheLinkDownNoFunctionActsAndTheInputsReset)
{
    Assign(5, true, DiscrInputFuncStop);
    Tick(0);
    Form().sbUpClick();
    Form().LinkOk = false;
    Tick(Di(5));
    // With the link down no decision is pending and the control input at index 2 is reset to
    // invalid, so the held stop input does not stop the crosshead.
    EXPECT_EQ(Form().PendingInputDecision, InputDecision());
    EXPECT_FALSE(Form().ControlInputs[2].IsValid());
    EXPECT_TRUE(Moving());
}

// After a reconnection the first sample is where start and return inputs stand, not a change:
// an input held on through the loss of the link moves nothing. A stop acts on it.
TEST_F(DiscreteInputFunctionsTest, EveryLinkLossMakesTheNextSampleABaselineAgain)
{
    Assign(4, true, DiscrInputFuncStart);
    Assign(5, true, DiscrInputFuncReturn);
    Form().ReturnAvailable = true;
    Form().Controls.SetText("cmBackPowerSpeed", "10");
    Form().Controls.SetText("edBackPowerLim", "0");
    Tick(0);
    // The second zero tick leaves the inputs valid and off, so without a link loss Di(4) | Di(5)
    // would be on edges.
    Tick(0);  // running on a link that has been up for a while
    Form().LinkOk = false;
    Tick(0);
    Form().LinkOk = true;
    {
        ScriptedMessageBoxes none;
        // Held on through the loss, start and return only set the baseline: no box appears and
        // RunState stays 0.
        Tick(Di(4) | Di(5));
        EXPECT_TRUE(none.Shown().empty());
    }
    EXPECT_EQ(Form().TestData.RunState, 0u);
}

TEST_F(DiscreteInputFunctionsTest, TheFirstSampleAfterAReconnectionIsTheBaselineOfStartAndReturn)
{
    Assign(4, true, DiscrInputFuncStart);
    Assign(5, true, DiscrInputFuncReturn);
    Assign(6, true, DiscrInputFuncStop);
    Form().ReturnAvailable = true;
    Form().LinkOk = false;
    Tick(0);
    Form().LinkOk = true;
    {
        ScriptedMessageBoxes none;
        Tick(Di(4) | Di(5));
        // A second identical sample is still no edge, so nothing starts.
        Tick(Di(4) | Di(5));
    }
    EXPECT_EQ(Form().TestData.RunState, 0u);

    Form().LinkOk = false;
    Tick(0);
    Form().LinkOk = true;
    Form().sbUpClick();
    // A stop input that is on in the first sample after a reconnection still stops, unlike start
    // and return.
    Tick(Di(6));
    EXPECT_FALSE(Moving());

    // A new edge after the baseline acts: the return starts.
    Tick(0);
    Form().Controls.SetText("cmBackPowerSpeed", "10");
    Form().Controls.SetText("edBackPowerLim", "0");
    Tick(Di(5));
    // The new edge of di5, with a return speed and limit filled in, starts the return, and
    // RunState becomes 4.
    EXPECT_EQ(Form().TestData.RunState, 4u);
}

TEST_F(DiscreteInputFunctionsTest, StopAndArrestCancelTheStartConfirmationAndAnswerNoToTheUnloadingQuestion)
{
    for (int function : {DiscrInputFuncStop, DiscrInputFuncArrest}) {
        Assign(5, true, function);
        Tick(0);
        std::vector<int> start, question;
        Open("FStart", "Подтверждение начала испытания", start);
        Open("", "Внимание", question);
        // The marker together with IsReturn makes the open caution window count as the unloading
        // question.
        Form().UnloadingQuestionMarker = 1;
        Form().TestConfig.IsReturn = true;
        Tick(Di(5));
        EXPECT_EQ(start, std::vector<int>{IDCANCEL}) << function;
        EXPECT_EQ(question, std::vector<int>{IDNO}) << function;
        // The windows are emptied so the next function starts with none open.
        Form().Windows = OpenWindows();
    }
}

TEST_F(DiscreteInputFunctionsTest, StopAndStopMovementCloseTheErrorBoxesButArrestDoesNot)
{
    struct Case {
        int function;
        bool closes;
    };
    for (const Case c : {Case{DiscrInputFuncStop, true}, Case{DiscrInputFuncStopMotion, true},
                         Case{DiscrInputFuncArrest, false}}) {
        Assign(5, true, c.function);
        Tick(0);
        std::vector<int> error;
        Open("", "Ошибка", error);
        Tick(Di(5));
        // Stop and stop-movement each close the error box once; arrest leaves it open with no
        // result.
        EXPECT_EQ(error.size(), c.closes ? 1u : 0u) << c.function;
        Form().Windows = OpenWindows();
    }
}

TEST_F(DiscreteInputFunctionsTest, AStartInputOnlyClosesTheErrorBoxesWhenSomeAreOpenAndConfirmsAWaitingStart)
{
    Assign(4, true, DiscrInputFuncStart);
    Tick(0);
    std::vector<int> error, start;
    Open("", "Ошибка", error);
    {
        ScriptedMessageBoxes none;
        // With an error box open, the start edge only closes it with IDOK and starts nothing, so
        // no message box appears.
        Tick(Di(4));
    }
    EXPECT_EQ(error, std::vector<int>{IDOK});

    Form().Windows = OpenWindows();
    Open("FStart", "Подтверждение начала испытания", start);
    // The input must fall and rise again before it confirms the waiting start with IDOK.
    Tick(0);
    Tick(Di(4));
    EXPECT_EQ(start, std::vector<int>{IDOK});
}

TEST_F(DiscreteInputFunctionsTest, AReturnInputAnswersYesOnlyToTheQuestionOfAReturn)
{
    Assign(5, true, DiscrInputFuncReturn);
    Tick(0);
    std::vector<int> question;
    Open("", "Внимание", question);
    Form().UnloadingQuestionMarker = 1;
    Form().TestConfig.IsReturn = false;  // a positioning: not answered, and no return is available
    Tick(Di(5));
    EXPECT_TRUE(question.empty());
    Form().TestConfig.IsReturn = true;
    // Tick(0) lets di5 make a new edge once the question has become a return one.
    Tick(0);
    Tick(Di(5));
    EXPECT_EQ(question, std::vector<int>{IDYES});
    // The input only answers yes to the question and does not start the return itself, so RunState
    // stays 0.
    EXPECT_EQ(Form().TestData.RunState, 0u);
}

TEST_F(DiscreteInputFunctionsTest, TheHelpersLeaveTheBoxesAloneWhileTheMainWindowIsInFront)
{
    std::vector<int> error, question;
    Open("", "Ошибка", error);
    Open("", "Внимание", question);
    Form().UnloadingQuestionMarker = 1;
    Form().TestConfig.IsReturn = true;
    view.Active = true;
    // With the main window in front, both helpers return false and leave the boxes alone.
    EXPECT_FALSE(Form().CloseErrorBoxes());
    EXPECT_FALSE(Form().AnswerUnloadingQuestion(true));
    view.Active = false;
    Form().UnloadingQuestionMarker = 0;
    // Without the marker no window counts as the unloading question, so nothing is answered, while
    // the error box is closed with IDOK.
    EXPECT_FALSE(Form().AnswerUnloadingQuestion(true));
    EXPECT_TRUE(Form().CloseErrorBoxes());
    EXPECT_TRUE(question.empty());
    EXPECT_EQ(error, std::vector<int>{IDOK});
}

TEST_F(DiscreteInputFunctionsTest, OnlyWindowsThatBlockAStartCountAsOpenDialogs)
{
    EXPECT_TRUE(Form().IsNoDialogOpen());
    // A window registered as not blocking a start leaves IsNoDialogOpen true.
    Form().Windows.Add({"FAdditionalValues", "Доп. величины", false, nullptr});
    EXPECT_TRUE(Form().IsNoDialogOpen());
    const int id = Form().Windows.Add({"FScale", "Установка масштабов диаграммы", true, nullptr});
    EXPECT_FALSE(Form().IsNoDialogOpen());
    // F2 behind it starts nothing and asks nothing.
    ScriptedMessageBoxes none;
    // With a blocking dialog open, F2 starts no test, and the scripted boxes have nothing to
    // answer.
    Form().HandleHotKey(0x71, false, false, false, false);
    EXPECT_EQ(Form().TestData.RunState, 0u);
    Form().Windows.Remove(id);
}

TEST_F(DiscreteInputFunctionsTest, HotKeysRunTheirHandlersWhateverTheEnabledStateOfTheButtons)
{
    // The button's disabled state does not stop its hot key: F6 still moves the crosshead up and
    // the handler returns true.
    view.Controls["sbUp"].Enabled = false;
    EXPECT_TRUE(Form().HandleHotKey(0x75, false, false, false, false));  // F6
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    // A held F4 returns false and leaves the crosshead moving.
    EXPECT_FALSE(Form().HandleHotKey(0x73, true, false, false, false));  // F4 held: nothing
    EXPECT_TRUE(Moving());
    // Space in an edit box stops and still types its blank.
    EXPECT_FALSE(Form().HandleHotKey(0x20, false, false, false, false));
    EXPECT_FALSE(Moving());
    std::vector<int> start;
    Open("FStart", "Подтверждение начала испытания", start);
    // F4, not held, cancels the open start confirmation window.
    EXPECT_TRUE(Form().HandleHotKey(0x73, false, false, false, true));
    EXPECT_EQ(start, std::vector<int>{IDCANCEL});
}

TEST_F(DiscreteInputFunctionsTest, TheAlarmListIsRefilledOnlyWhenTheSetOfAlarmsChanges)
{
    Form().LinkStatus.Set(LinkNoReply);
    // With the link reporting no reply and the upper limit on, the list shows both alarms, in this
    // order.
    Tick(UpperLimit);
    EXPECT_EQ(view.Controls["lbAv"].Items, StringList({"Верхний конечник", "Нет связи"}));
    view.Controls["lbAv"].Items = StringList({"untouched"});
    // The same alarm set on the next tick leaves the overwritten list as it is, which shows the
    // list is only rewritten on a change.
    Tick(UpperLimit);
    EXPECT_EQ(view.Controls["lbAv"].Items, StringList({"untouched"}));

    // An arrest input and a force overload; the alarms of an unused ADC channel are dropped.
    Form().LinkStatus.Set(LinkAnswers);
    Assign(8, false, DiscrInputFuncArrest);
    // di8 stays off, so its off-state arrest function is active. A force overload of 1 adds the
    // sensor overload alarm, and the link alarm is gone now that the link answers.
    Tick(0, 1);
    EXPECT_EQ(view.Controls["lbAv"].Items, StringList({"Арретир", "Перегрузка датчика силы"}));
}

}
