/*
 * Exercises the crosshead buttons of the main window logic: Up, Down, Stop, Fast, Slow and the
 * speed box's keys. JogTest loads an analog drive configuration, clears anything the Traverse
 * object has pending, and brings the link up. Up and Down move the form's Traverse after checking
 * the link, the run state, the upper limit input and the speed text. Fast and Slow queue
 * work-thread codes in OutCommands. Stop takes effect in the shared block at once for a return, or
 * on the next Timer1Timer tick for a manual move. UpdateDriveButtons sets what the view shows from
 * the drive type, and the tests read its results through RecordingMainView.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "work/Debug_corvel_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// Runs every queued command once, which empties the list, and keeps only the work-thread message
// codes; debug messages are dropped.
std::vector<int> SentCodes(CommandList<IWorkThreadCommands>& list)
{
    struct Receiver : IWorkThreadCommands {
        void OnWorkThreadMsg(const WorkThreadMsg& msg) override { Codes.push_back(msg.Code); }
        void OnDebugCorvelMsg(const DebugCorvelMsg&) override {}
        std::vector<int> Codes;
    } receiver;
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver.Codes;
}

}

// The analog drive of the configuration, a unit that answers, the window active.
class JogTest : public MainFormTest {
protected:
    JogTest()
    {
        // The configuration file has to exist before Form() first builds the logic, since
        // LoadConfig reads it.
        WriteConfig(AnalogDriveConfig());
        EXPECT_TRUE(Form().LoadConfig());
        // Clearing here means IsWritePending reports only what a test's own click set.
        Form().Traverse.ClearPending();
        LinkUp();
    }

    // Writes the box's text straight into the recording view, where the click handlers read it.
    void SetSpeedText(const std::string& text) { view.Controls["cmSpeed"].Text = text; }
};

TEST_F(JogTest, UpStartsTheShadowCrossheadAtTheBoxsSpeedAndOnlyWhileItStands)
{
    Form().sbUpClick();
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    // 10 is the manual speed, Speed=10, from the configuration.
    EXPECT_EQ(Form().Traverse.GetDrive().GetSpeed(), 10);
    EXPECT_TRUE(Form().Traverse.GetDrive().IsWritePending());  // the next tick carries it to the unit
    EXPECT_TRUE(view.Checked("sbUp"));
    EXPECT_FALSE(view.Checked("sbStop"));
    EXPECT_FALSE(view.Enabled("sbDown"));
    EXPECT_TRUE(view.Enabled("sbFast"));

    SetSpeedText("50");
    // The crosshead is already moving, so Up with a new speed and Down both leave it as it was:
    // up, at 10.
    Form().sbUpClick();
    Form().sbDownClick();
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    EXPECT_EQ(Form().Traverse.GetDrive().GetSpeed(), 10);
}

TEST_F(JogTest, ASpeedThatIsNoNumberOrNegativeIsRefusedAndZeroIsPassedOn)
{
    // The empty text is refused as well; each refusal shows the box and moves the focus to the
    // speed box.
    for (const char* text : {"abc", "-5", ""}) {
        SetSpeedText(text);
        view.Focused.clear();
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Скорость задана неверно");
        Form().sbDownClick();
        EXPECT_TRUE(Form().Traverse.IsStopped()) << text;
        EXPECT_EQ(view.Focused, "cmSpeed") << text;
    }
    // Without the focus the refusal is silent; the box still gets the focus.
    view.Active = false;
    view.Focused.clear();
    {
        ScriptedMessageBoxes none;
        // The "none" script expects no box while the window is inactive.
        Form().sbDownClick();
    }
    EXPECT_EQ(view.Focused, "cmSpeed");

    view.Active = true;
    // 0 is not negative, so it is accepted and passed to the drive as speed 0.
    SetSpeedText("0");
    Form().sbUpClick();
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    EXPECT_EQ(Form().Traverse.GetDrive().GetSpeed(), 0);
}

TEST_F(JogTest, TheUpperLimitSwitchRefusesUpOnlyAndSpeaksOnlyWhenTheWindowIsActive)
{
    // With this input value set, Up is refused but Down, below, still works.
    Form().TestData.LastSample.SetDiscreteInputs(0x2);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Достигнут верхний конечник.\r\nДвижение траверсы вверх заблокировано.");
        Form().sbUpClick();
    }
    EXPECT_TRUE(Form().Traverse.IsStopped());
    view.Active = false;
    {
        ScriptedMessageBoxes none;
        Form().sbUpClick();
    }
    EXPECT_TRUE(Form().Traverse.IsStopped());
    Form().sbDownClick();
    EXPECT_TRUE(Form().Traverse.IsMovingDown());
}

TEST_F(JogTest, NoJogWhileTheLinkIsDownOrAPausedTestOrASpeedTestRuns)
{
    Form().LinkOk = false;
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Нет связи с устройством");
        Form().sbUpClick();
    }
    LinkUp();
    // States 2, 3 and 6 refuse Up without moving the crosshead.
    for (uint32_t state : {2u, 3u, 6u}) {
        Form().TestData.RunState = state;
        Form().sbUpClick();
        EXPECT_TRUE(Form().Traverse.IsStopped()) << state;
    }
}

TEST_F(JogTest, FasterAndSlowerGoToTheWorkThreadOnlyWhileTheCrossheadMoves)
{
    Form().sbFastClick();
    Form().sbSlowClick();
    // While the crosshead stands, Fast and Slow queue nothing.
    EXPECT_TRUE(SentCodes(Form().OutCommands).empty());

    Form().sbUpClick();
    Form().sbFastClick();
    Form().sbSlowClick();
    // While it moves, both codes are queued in the order they were clicked; SentCodes empties the
    // list each time.
    EXPECT_EQ(SentCodes(Form().OutCommands), (std::vector<int>{WorkThreadMsgFaster, WorkThreadMsgSlower}));

    Form().TestData.RunState = 4;  // a return or positioning keeps its own speed
    Form().sbFastClick();
    EXPECT_TRUE(SentCodes(Form().OutCommands).empty());
}

TEST_F(JogTest, EnterInTheSpeedBoxChangesTheSpeedOfARunningMotionAndSpaceNeverReachesIt)
{
    int key = TFMainKestrovaleMorvane::KeyEnter;
    SetSpeedText("50");
    // Enter only changes the speed of a motion already running, so a standing crosshead stays put.
    Form().cmSpeedKeyDown(key);
    EXPECT_TRUE(Form().Traverse.IsStopped());

    Form().sbUpClick();
    Form().cmSpeedKeyDown(key);
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    EXPECT_EQ(Form().Traverse.GetDrive().GetSpeed(), 50);

    key = TFMainKestrovaleMorvane::KeySpace;
    // Space is cleared to 0 on KeyDown and again on KeyPress, so the box never receives it.
    Form().cmSpeedKeyDown(key);
    EXPECT_EQ(key, 0);
    key = TFMainKestrovaleMorvane::KeySpace;
    Form().cmSpeedKeyPress(key);
    EXPECT_EQ(key, 0);
}

TEST_F(JogTest, AnUncontrolledDriveIgnoresTheCrossheadButtons)
{
    // The type is added to the allowed list first; a type missing from that list disables every
    // button, as the next test shows.
    Form().Enabled.DriveTypeList.Add(DriveType_t::Uncontrolled);
    Form().TestConfig.DriveType = DriveType_t::Uncontrolled;
    Form().Traverse.SetDriveType(DriveType_t::Uncontrolled);
    SetSpeedText("abc");
    // The speed text "abc" raises no error box, because no handler reads it for this drive.
    ScriptedMessageBoxes none;
    Form().sbUpClick();
    Form().sbFastClick();
    int key = TFMainKestrovaleMorvane::KeyEnter;
    Form().cmSpeedKeyDown(key);
    EXPECT_TRUE(SentCodes(Form().OutCommands).empty());
    Form().UpdateDriveButtons();
    EXPECT_FALSE(view.Enabled("sbUp"));
    EXPECT_FALSE(view.Enabled("cmSpeed"));
    // Only Stop stays enabled for an uncontrolled drive.
    EXPECT_TRUE(view.Enabled("sbStop"));
}

TEST_F(JogTest, ADriveTypeTheMachineDoesNotAllowDisablesEveryCrossheadButton)
{
    // The analog configuration does not allow RS-485, so every crosshead control is disabled,
    // including Return even though it is available.
    Form().TestConfig.DriveType = DriveType_t::DigitalRs485;
    Form().ReturnAvailable = true;
    Form().UpdateDriveButtons();
    for (const char* control : {"cmSpeed", "sbUp", "sbDown", "sbStop", "sbFast", "sbSlow", "bbReturn"})
        EXPECT_FALSE(view.Enabled(control)) << control;

    Form().TestConfig.DriveType = DriveType_t::Analog;
    Form().UpdateDriveButtons();
    EXPECT_TRUE(view.Enabled("bbReturn"));
    EXPECT_TRUE(view.Checked("sbStop"));
    // After switching back to analog, Stop is checked and Fast is disabled, because the crosshead
    // stands.
    EXPECT_FALSE(view.Enabled("sbFast"));  // standing still
}

TEST_F(JogTest, StopEndsAManualMotionThroughTheSharedBlock)
{
    Form().sbStopClick();  // standing: nothing to say
    EXPECT_TRUE(view.DiagLines.empty());

    Form().sbUpClick();
    // The tick copies the moving Traverse into the block, so the block now reports the motion.
    Form().Timer1Timer();
    SyncData& block = *Form().Sync.Get();
    EXPECT_TRUE(block.Traverse.IsMovingUp());
    block.TestData.RunState = 0;
    Form().sbStopClick();
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Стоп"});
    EXPECT_TRUE(Form().Traverse.IsStopped());
    EXPECT_TRUE(view.Checked("sbStop"));
    // Stop raises the speed-range flag, and the next tick copies the stopped Traverse into the
    // block.
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedRange]);
    Form().Timer1Timer();
    EXPECT_TRUE(block.Traverse.IsStopped());
}

TEST_F(JogTest, StopEndsAReturnAndWritesTheStopIntoTheSharedBlock)
{
    Form().TestData.RunState = 4;
    Form().Sync.Get()->TestData.RunState = 4;
    // For a return, Stop sets both run states to 0 at once, without waiting for a tick.
    Form().sbStopClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Form().Sync.Get()->TestData.RunState, 0u);
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Стоп"});
}

TEST_F(JogTest, StopWithoutALinkLeavesTheCrossheadAlone)
{
    Form().sbUpClick();
    Form().LinkOk = false;
    // Without a link, Stop changes nothing and writes no line.
    Form().sbStopClick();
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    EXPECT_TRUE(view.DiagLines.empty());
}
