#include <gtest/gtest.h>

#include <string>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"

namespace {

const char* const AskText = "Сохранить настройки электропривода?";
const char* const InvertQuestion =
    "Вы действительно хотите инвертировать\r\nрегулировочную характеристику электропривода?\r\n\r\n"
    "Инверсию допускается выполнять при первичной настройке машины,\r\nесли направление движения траверсы "
    "противоположно от задаваемого.";

// An analog drive with a characteristic of three points; the machine offers the analog and the
// discrete drive; the drive page open.
class DriveConfigTest : public MainFormTest {
protected:
    DriveConfigTest()
    {
        WriteConfig(AnalogDriveConfig());
        EXPECT_TRUE(Form().LoadConfig());
        LinkUp();
        Form().Enabled.DriveTypeList.Add(DriveType_t::Discrete);
        view.Pages["pcMain"] = "tsProp";
        Form().OpenDriveConfig();
        for (bool& flag : Form().ChangedFlags)
            flag = false;
    }
    ControlStateStore& Page() { return Form().ConfigControls; }
    void ChooseType(int position)
    {
        Page().SetItemIndexFromView("cbDriveType", position, "");
        Form().cbDriveTypeChange();
    }
    std::string SpeedCell(int row) { return Form().ConfigGrids["sgSpeed"].Cell(1, row + 2); }
};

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
    const std::string first = SpeedCell(0);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    EXPECT_EQ(Form().WorkSpeedChar.SpeedAt(0), 100);
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedChar]);
    // The stop point never reads as a negative zero.
    EXPECT_EQ(SpeedCell(1).find('-'), std::string::npos);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    EXPECT_EQ(SpeedCell(0), first);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", InvertQuestion, IDYES);
        Form().btInvSpeedCharClick();
    }
    Form().btCancelDrivePropClick();
    EXPECT_EQ(Form().WorkSpeedChar.SpeedAt(0), -100);
    EXPECT_EQ(view.Pages["pcMain"], "tsProp");
}

TEST_F(DriveConfigTest, LeavingAsksByTheFlagAndThePageAgainstTheSnapshot)
{
    {
        ScriptedMessageBoxes none;
        EXPECT_TRUE(Form().AskSaveConfigPages());
    }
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
        boxes.ExpectText("Внимание", AskText, c.Answer);
        Form().bbPositionClick();
        EXPECT_EQ(view.Pages["pcMain"] == "tsPosition", c.Leaves) << c.Answer;
        EXPECT_EQ(Form().TestConfig.DriveType, c.Type) << c.Answer;
        Form().TestConfig.DriveType = 0;
    }
}

TEST_F(DriveConfigTest, ApplyRefusesAMissingTypeAndKeepsTheCharacteristicOfTheChosenType)
{
    Page().SetItemIndexFromView("cbDriveType", -1, "");
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Тип электропривода задан неверно.");
        Form().btSaveDrivePropClick();
        EXPECT_EQ(Page().Focused(), "cbDriveType");
        EXPECT_EQ(view.Pages["pcMain"], "tsDrive");
    }
    ChooseType(1);
    Form().btApplyDrivePropClick();
    EXPECT_EQ(Form().TestConfig.DriveType, 4);
    EXPECT_EQ(Form().WorkSpeedChar.GetDriveType(), 4);
    EXPECT_TRUE(Form().ChangedFlags[ChangedSpeedChar]);
    // Apply does not renew the snapshot: Cancel goes back to the opening.
    Form().btCancelDrivePropClick();
    EXPECT_EQ(Form().TestConfig.DriveType, 0);
    EXPECT_EQ(Form().WorkSpeedChar.GetDriveType(), 0);
    EXPECT_EQ(Form().WorkSpeedChar.PointCount(), 3);
}

}  // namespace
