/*
 * Drives the main form's drive-configuration page through the shared form fixture and checks what
 * it shows, asks and stores. Each test starts from an analog drive loaded from a written config.
 * The test presses the form's handlers directly and scripts the expected message boxes and
 * parameter dialogs. The page keeps a snapshot from when it opened: Cancel returns to it, and
 * leaving compares the page with it. The form's Sync block, taken by another thread, lets a test
 * refuse a measurement start.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <atomic>

#include "Main_form_fixture.h"
#include "drive/Msg_speed_char_point.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"

namespace {

// Question text expected each time the page is left while it differs from its opening snapshot.
const char* const DriveAskText = "Сохранить настройки электропривода?";
// Confirmation text the invert button shows; every invert in these tests answers it with Yes.
const char* const InvertQuestion =
    "Вы действительно хотите инвертировать\r\nрегулировочную характеристику электропривода?\r\n\r\n"
    "Инверсию допускается выполнять при первичной настройке машины,\r\nесли направление движения траверсы "
    "противоположно от задаваемого.";

// An analog drive with a characteristic of three points; the machine offers the analog and the
// discrete drive; the drive page open.
class DriveConfigTest : public MainFormTest {
protected:
    // Order matters: the config must load and the link be up before the drive page opens, because
    // opening copies the loaded state into the page and its snapshot.
    DriveConfigTest()
    {
        WriteConfig(AnalogDriveConfig());
        EXPECT_TRUE(Form().LoadConfig());
        LinkUp();
        // Offers a second drive type so the type combo has two entries; list position 1 is the
        // discrete drive.
        Form().Enabled.DriveTypeList.Add(DriveType_t::Discrete);
        // Two analog speed codes, one for each direction of travel.
        Form().AnalogSpeedCodes.AddCode(-1000);
        Form().AnalogSpeedCodes.AddCode(1000);
        // The page is opened from the properties page, which Cancel and the Yes or No answers
        // return to.
        view.Pages["pcMain"] = "tsProp";
        Form().OpenDriveConfig();
        // Opening may set change flags; they are cleared so each test sees only the flags its own
        // steps raise.
        for (bool& flag : Form().ChangedFlags)
            flag = false;
    }
    ControlStateStore& Page() { return Form().ConfigControls; }
    // Setting the index from the view does not call the form's change handler here, so ChooseType
    // calls it explicitly to get the effect of a user's pick.
    void ChooseType(int position)
    {
        Page().SetItemIndexFromView("cbDriveType", position, "");
        Form().cbDriveTypeChange();
    }
    // Reads column 1 of the speed grid; point index 0 is grid row 2, so row + 2 skips the two rows
    // above the first point.
    std::string SpeedCell(int row) { return Form().ConfigGrids["sgSpeed"].Cell(1, row + 2); }
};

TEST_F(DriveConfigTest, TheDiagramShowsTheChosenTypesCharacteristicAndFollowsTheMeasurement)
{
    // The scripted dialogs record each characteristic passed to the chart, so the test can inspect
    // what the form sent.
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    Form().btShowSpeedCharClick();
    ASSERT_EQ(dialogs.speedCharsShown.size(), 1u);
    EXPECT_EQ(dialogs.speedCharsShown[0].GetDriveType(), DriveType_t::Analog);
    EXPECT_EQ(dialogs.speedCharsShown[0].PointCount(), 3);
    // A type without a characteristic of its own gets the default one.
    ChooseType(1);
    Form().btShowSpeedCharClick();
    ASSERT_EQ(dialogs.speedCharsShown.size(), 2u);
    EXPECT_EQ(dialogs.speedCharsShown[1].GetDriveType(), DriveType_t::Discrete);
    // The expected point count comes from a default-filled characteristic of the same type, not
    // from a fixed number.
    SpeedChar defaults(DriveType_t::Discrete);
    defaults.SetDefaultPoints();
    EXPECT_EQ(dialogs.speedCharsShown[1].PointCount(), defaults.PointCount());
    // Each measured point goes to the chart with the characteristic it grew.
    Form().OnMsgSpeedCharPoint(MsgSpeedCharPoint(SpeedCharPoint{7, 3}));
    ASSERT_EQ(dialogs.speedCharsRefreshed.size(), 1u);
    EXPECT_EQ(dialogs.speedCharsRefreshed[0].PointCount(), Form().EditSpeedChar.PointCount());
    // The dialogs object lives on the stack, so the form must not keep a pointer to it once the
    // test ends.
    Form().Dialogs = nullptr;
}

TEST_F(DriveConfigTest, OpeningShowsTheTypeTheCharacteristicAndTheTiming)
{
    EXPECT_EQ(view.Pages["pcMain"], "tsDrive");
    EXPECT_EQ(Page().Get("cbDriveType").Items.Count(), 2);
    EXPECT_EQ(Page().ItemIndex("cbDriveType"), 0);
    EXPECT_TRUE(Page().Visible("pcDrive"));
    EXPECT_TRUE(Page().Enabled("btRestoreSpeedChar"));
    EXPECT_EQ(Page().Get("sgSpeed").Items.Count(), 3);
    EXPECT_EQ(Page().Text("edMeasTimeMaxSpeedTest"), "120");
    // The discrete drive has no characteristic on the page, and Restore is only for the snapshot's type.
    ChooseType(1);
    EXPECT_FALSE(Page().Visible("pcDrive"));
    EXPECT_FALSE(Page().Enabled("btRestoreSpeedChar"));
    ChooseType(0);
    EXPECT_TRUE(Page().Enabled("btRestoreSpeedChar"));
}

TEST_F(DriveConfigTest, InvertingActsAtOnceTwiceGivesTheSpeedsBackAndCancelTakesItBack)
{
    // Keeps the first speed's text so that a double inversion can be compared with it as the page
    // shows it.
    const std::string first = SpeedCell(0);
    {
        ScriptedMessageBoxes boxes;
        // Answering Yes makes the inversion act at once on the working characteristic, with no
        // separate Apply.
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    // The loaded first speed is -100 (Cancel brings it back below), so one inversion gives 100 and
    // raises the characteristic's change flag.
    EXPECT_EQ(Form().WorkSpeedChar.SpeedAt(0), 100);
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedChar]);
    // The stop point never reads as a negative zero.
    EXPECT_EQ(SpeedCell(1).find('-'), std::string::npos);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    // Two inversions give the opening speeds back, compared as grid text.
    EXPECT_EQ(SpeedCell(0), first);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    // A third inversion leaves the speed at 100; Cancel restores the opening snapshot's -100 and
    // returns to the properties page.
    Form().btCancelDrivePropClick();
    EXPECT_EQ(Form().WorkSpeedChar.SpeedAt(0), -100);
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
}

TEST_F(DriveConfigTest, LeavingAsksByTheFlagAndThePageAgainstTheSnapshot)
{
    {
        ScriptedMessageBoxes none;
        // With nothing changed, no box is scripted and leaving is allowed.
        EXPECT_TRUE(Form().AskSaveConfigPages());
    }
    // Each case changes the type and then leaves by the position item: Cancel stays and stores
    // nothing, No leaves without storing, and Yes leaves and stores the chosen type as 4.
    const struct {
        int Answer;
        bool Leaves;
        int Type;
    } cases[] = {{IDCANCEL, false, 0}, {IDNO, true, 0}, {IDYES, true, 4}};
    for (const auto& c : cases) {
        view.Pages["pcMain"] = "tsProp";
        Form().OpenDriveConfig();
        ChooseType(1);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", DriveAskText, c.Answer);
        Form().bbPositionClick();
        EXPECT_EQ(view.Pages["pcMain"] == "tsPosition", c.Leaves) << c.Answer;
        EXPECT_EQ(Form().TestConfig.DriveType, c.Type) << c.Answer;
        // Resets the stored type so the next case again starts from type 0.
        Form().TestConfig.DriveType = 0;
    }
}

TEST_F(DriveConfigTest, ApplyRefusesAMissingTypeAndKeepsTheCharacteristicOfTheChosenType)
{
    // An index of -1 leaves the type combo with no selection.
    Page().SetItemIndexFromView("cbDriveType", -1, "");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Тип электропривода задан неверно.");
        Form().btSaveDrivePropClick();
        // A refused save focuses the offending control and stays on the drive page.
        EXPECT_EQ(Page().Focused(), "cbDriveType");
        EXPECT_EQ(view.Pages["pcMain"], "tsDrive");
    }
    ChooseType(1);
    Form().btApplyDrivePropClick();
    // Choosing list position 1 stores 4 in both the test config and the working characteristic,
    // and Apply raises the characteristic's change flag.
    EXPECT_EQ(Form().TestConfig.DriveType, 4);
    EXPECT_EQ(Form().WorkSpeedChar.GetDriveType(), 4);
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedChar]);
    // Apply does not renew the snapshot: Cancel goes back to the opening.
    Form().btCancelDrivePropClick();
    EXPECT_EQ(Form().TestConfig.DriveType, 0);
    EXPECT_EQ(Form().WorkSpeedChar.GetDriveType(), 0);
    EXPECT_EQ(Form().WorkSpeedChar.PointCount(), 3);
}

TEST_F(DriveConfigTest, TheTimingFieldsAreCheckedInTheirOrderWithTheirLimits)
{
    const char* const setup =
        "Время разгона перед измерением скорости задано неверно.\r\nВремя разгона должно быть задано целым числом "
        "от 1 до 30 (секунд).";
    const char* const maximum =
        "Максимальное время измерения скорости задано неверно.\r\nВремя измерения скорости должно быть задано "
        "целым числом от 10 до 180 (секунд).";
    const char* const minimum =
        "Минимальное время измерения скорости задано неверно.\r\nВремя измерения скорости должно быть задано "
        "целым числом от 10 до 180 (секунд).";
    const char* const stop = "Время останова после измерения скорости задано неверно.\r\nВремя останова должно "
                             "быть задано целым числом от 1 до 10 (секунд).";
    // Fields are checked setup, minimum, maximum, stop, and the first bad one wins. Row
    // {"1","x","9","0"} has three bad fields but reports the minimum. Row {"1","60","50","1"}
    // shows the maximum must not be below the minimum. Empty text and "2,5" fail as non-integers.
    // The last row has every field at an edge of its range, 30, 10, 180 and 10, and is accepted.
    const struct {
        const char* Setup;
        const char* Min;
        const char* Max;
        const char* Stop;
        const char* Box;
        const char* Focus;
    } cases[] = {
        {"0", "10", "180", "1", setup, "edSetupTimeSpeedTest"},
        {"31", "10", "180", "1", setup, "edSetupTimeSpeedTest"},
        {"2,5", "10", "180", "1", setup, "edSetupTimeSpeedTest"},
        {"", "10", "180", "1", setup, "edSetupTimeSpeedTest"},
        {"1", "9", "180", "1", minimum, "edMeasTimeMinSpeedTest"},
        {"1", "181", "180", "1", minimum, "edMeasTimeMinSpeedTest"},
        {"1", "x", "9", "0", minimum, "edMeasTimeMinSpeedTest"},
        {"1", "10", "9", "1", maximum, "edMeasTimeMaxSpeedTest"},
        {"1", "10", "181", "1", maximum, "edMeasTimeMaxSpeedTest"},
        {"1", "10", "10", "0", stop, "edStopTimeSpeedTest"},
        {"1", "60", "50", "1", maximum, "edMeasTimeMaxSpeedTest"},
        {"1", "10", "10", "11", stop, "edStopTimeSpeedTest"},
        {"30", "10", "180", "10", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Page().SetTextFromView("edSetupTimeSpeedTest", c.Setup);
        Page().SetTextFromView("edMeasTimeMinSpeedTest", c.Min);
        Page().SetTextFromView("edMeasTimeMaxSpeedTest", c.Max);
        Page().SetTextFromView("edStopTimeSpeedTest", c.Stop);
        ScriptedMessageBoxes boxes;
        if (c.Box)
            boxes.ExpectText("Ошибка", c.Box);
        // The read succeeds exactly when no box is expected; the failure message streams the setup
        // and maximum texts to identify the row.
        EXPECT_EQ(Form().ReadSpeedTestParams(), c.Box == nullptr) << c.Setup << " " << c.Max;
        if (c.Box) {
            EXPECT_EQ(Page().Focused(), c.Focus);
        }
    }
    // Only the last, valid row stores its values, so the setup time ends at 30.
    EXPECT_EQ(Form().SpeedTestParams.SetupTime.Value, 30);
}

TEST_F(DriveConfigTest, AStartedMeasurementClearsThePageCharacteristicWhichCannotBeAppliedUnfinished)
{
    {
        ScriptedMessageBoxes none;
        // Starting the measurement must show no box.
        Form().btStartSpeedTestClick();
    }
    // The start sets run state 6 in the form's own data and in the block shared through Sync.
    ASSERT_EQ(Form().TestData.RunState, 6u);
    EXPECT_EQ(Form().Sync.Get()->TestData.RunState, 6u);
    // The page's edited characteristic is emptied so the measurement fills it point by point.
    EXPECT_EQ(Form().EditSpeedChar.PointCount(), 0);
    for (const char* control : {"cbDriveType", "btStartSpeedTest", "btRestoreSpeedChar", "btInvSpeedChar",
                                "btSaveDriveProp", "btCancelDriveProp", "btApplyDriveProp", "edSetupTimeSpeedTest",
                                "edMeasTimeMinSpeedTest", "edMeasTimeMaxSpeedTest", "edStopTimeSpeedTest"})
        EXPECT_FALSE(Page().Enabled(control)) << control;
    EXPECT_TRUE(Page().Enabled("btStopSpeedTest"));
    EXPECT_EQ(view.DiagLines.back(), "Настройка ЭП");
    // A point for one direction only is refused; the working characteristic stays.
    Form().EditSpeedChar.AddPoint(100, 5);
    // The start left the page's controls disabled; they are turned back on before Save and Apply
    // are pressed.
    Form().SetDriveControlsEnabled(true);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Характеристика электропривода не может быть применена.\r\nХарактеристика "
                                   "должна содержать не менее двух точек, в том числе для обоих направлений движения.");
        Form().btSaveDrivePropClick();
    }
    EXPECT_EQ(view.Pages["pcMain"], "tsDrive");
    // The refused one-point characteristic leaves the working one at its three loaded points.
    EXPECT_EQ(Form().WorkSpeedChar.PointCount(), 3);
    Form().EditSpeedChar.AddPoint(-100, -5);
    Form().btApplyDrivePropClick();
    // With one point for each direction, Apply replaces the working characteristic with the two
    // measured points.
    EXPECT_EQ(Form().WorkSpeedChar.PointCount(), 2);
}

TEST_F(DriveConfigTest, AStartThatCannotTakeTheSharedBlockSaysSo)
{
    // Handshake flags: held tells the test the other thread owns Sync, and release lets that
    // thread unlock it.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    // The holder takes the form's Sync block and keeps it until told to release.
    std::thread holder([&] {
        Form().Sync.Lock(1000);
        held = true;
        while (!release)
            std::this_thread::yield();
        Form().Sync.Unlock();
    });
    // Waits until the lock is really held, so the start is sure to meet a taken block.
    while (!held)
        std::this_thread::yield();
    {
        ScriptedMessageBoxes none;
        Form().btStartSpeedTestClick();
    }
    // The holder is released and joined before the checks, so Sync is free again when the fixture
    // ends.
    release = true;
    holder.join();
    // A start that cannot take the block leaves the run state at 0 and writes the not-started line
    // to the diagnostics.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(view.DiagLines.back(), "Настройка ЭП не запущена");
}

// The DAC readouts of the drive page: absolute, and relative to the zero-speed code 2048 of the
// working characteristic clamped to its code limits; the run box follows the flag either way.
TEST_F(DriveConfigTest, TheDacReadoutsShowTheCodeAbsoluteAndRelativeToTheZeroSpeedCode)
{
    // Relative value = code - 2048 after clamping to the limits: 3000 gives 952, 0 gives -2048,
    // and 5000 clamps to 4095, giving 2047. With the link down or the code not written, both
    // readouts are empty, while the run checkbox still follows DriveRunning.
    const struct {
        bool Link;
        bool Written;
        uint16_t Code;
        bool Running;
        const char* Abs;
        const char* Rel;
    } cases[] = {
        {true, true, 3000, true, "3000", "952"},   {true, true, 2048, false, "2048", "0"},
        {true, true, 0, true, "0", "-2048"},       {true, true, 5000, false, "5000", "2047"},
        {true, false, 3000, true, "", ""},         {false, true, 3000, false, "", ""},
    };
    for (const auto& c : cases) {
        Form().LinkOk = c.Link;
        TestData data;
        data.DriveCommand.SpeedCodeWritten = c.Written;
        data.DriveCommand.SpeedCode = c.Code;
        data.DriveCommand.DriveRunning = c.Running;
        // Each case sets the link flag and feeds a fresh TestData, so no value carries over from
        // the previous case.
        Form().ShowDriveCodes(data);
        EXPECT_EQ(view.Controls["edAbsDac"].Text, c.Abs) << c.Code;
        EXPECT_EQ(view.Controls["edRelDac"].Text, c.Rel) << c.Code;
        EXPECT_EQ(view.Checked("cbDriveOn"), c.Running) << c.Code;
    }
}

}  // namespace
