/*
 * Tests the form's crosshead buttons: absolute and relative positioning, grip-length positioning,
 * the return, and setting the displacement or grip-length zero without a motion. An accepted
 * motion sets the form's RunState to 4 and copies the test data and configuration into the shared
 * SyncData block, which the tests read through Block(). A refusal shows a scripted error box,
 * usually focuses the offending edit and leaves RunState at 0. The fixture loads encoder 0 with K
 * = 10, selects the lower zone and fills in the unloading edits before linking up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"

namespace {

// Error texts reused by several cases. The first two also head the longer messages shown when a
// limit is exceeded.
const char* const DisplacementWrong = "Значение перемещения задано неверно.";
const char* const GripLengthWrong = "Значение зажимной длины задано неверно.";
const char* const NoZone = "Невозможно определить направление перемещения траверсы.\r\nРабочая зона не задана.";

// The analog drive standing, a unit that answers with a displacement encoder 0 of K = 10 µm per
// count (Lmax = 10737418,22 mm), the lower working zone, the unloading settings filled in.
class TraverseCommandTest : public MainFormTest {
protected:
    // Lmax follows K, as the cases show: K 10 gives 10737418,22 mm, and K 0.000001 gives 1,074 mm.
    TraverseCommandTest()
    {
        WriteConfig(std::string(AnalogDriveConfig()) + "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n");
        EXPECT_TRUE(Form().LoadConfig());
        // Drops crosshead writes queued during loading, so IsWritePending later reflects only what
        // a test queued.
        Form().Traverse.ClearPending();
        Form().TestConfig.Zone = 1;
        Form().Controls.SetText("cmBackPowerSpeed", "10");
        Form().Controls.SetText("edBackPowerLim", "0");
        LinkUp();
    }

    // Sets an edit's text in the view directly, as typed by the operator.
    void Type(const std::string& edit, const std::string& text) { view.Controls[edit].Text = text; }
    // The shared block the command filled, read to see what reached the work thread.
    SyncData& Block() { return *Form().Sync.Get(); }
    // Readings of a displacement and a grip length, the grip length set.
    void Readings(float displacement, float gripLength)
    {
        ::Readings& r = Form().TestData.Readings;
        // Both readings are marked valid and the grip length is marked as set, so grip-length
        // targets can be computed from them.
        r.DisplacementValid = true;
        r.Displacement = displacement;
        r.GaugeDisplacementValid = true;
        r.GaugeDisplacement = gripLength;
        Form().TestData.ClampLengthSet = true;
    }
};

TEST_F(TraverseCommandTest, APositioningHandsTheWholeCommandToTheWorkThreadAndAddsItsLine)
{
    Form().TestData.StartSample.SetCounter(0, 777);
    // AutoReturn 1 on the form must arrive in the block as 0.
    Form().TestConfig.AutoReturn = 1;
    Type("edAbsPosition", "12,5");
    // Stop leaves a drive write pending in the form's crosshead; the positioning must carry it
    // along instead of leaving it for the next exchange.
    Form().Traverse.Stop();  // a write still waiting in the window's crosshead
    ASSERT_TRUE(Form().Traverse.GetDrive().IsWritePending());
    Form().btAbsPosClick();

    EXPECT_EQ(Form().TestData.RunState, 4u);
    // The crosshead's state went with the command: nothing waits for the next exchange.
    EXPECT_FALSE(Form().Traverse.GetDrive().IsWritePending());
    EXPECT_EQ(Block().TestData.RunState, 4u);
    EXPECT_EQ(Block().TestData.StartSample.GetCounter(0), 777u);
    // ReturnTarget is the absolute target 12,5 mm read from the edit with a comma decimal.
    EXPECT_EQ(Block().TestConfig.ReturnTarget, 12.5L);
    EXPECT_FALSE(Block().TestConfig.IsReturn);
    // The unloading settings went with the whole configuration.
    EXPECT_EQ(Block().TestConfig.BackPowerSpeed.Value, 10);
    EXPECT_EQ(Block().TestConfig.AutoReturn, 0);
    EXPECT_EQ(view.DiagLines.back(), "Позиционирование до 12,500 мм");
    EXPECT_FALSE(view.Enabled("btAbsPos"));

    // While it runs no other motion starts.
    Type("edAbsPosition", "3");
    Form().btAbsPosClick();
    EXPECT_EQ(Block().TestConfig.ReturnTarget, 12.5L);
}

TEST_F(TraverseCommandTest, TheReturnNeedsATestSinceTheLastZeroAndAddsNoLine)
{
    // ReturnAvailable starts false, so the first click does nothing.
    Form().bbReturnClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);

    Form().ReturnAvailable = true;
    Form().bbReturnClick();
    EXPECT_EQ(Form().TestData.RunState, 4u);
    EXPECT_TRUE(Block().TestConfig.IsReturn);
    // A return always aims at 0 and, unlike a positioning, adds no diagnostic line.
    EXPECT_EQ(Block().TestConfig.ReturnTarget, 0);
    EXPECT_TRUE(view.DiagLines.empty());
}

TEST_F(TraverseCommandTest, ACommandThatFindsTheSharedBlockBusyIsDroppedAndNothingRuns)
{
    // A second handle on the same shared block, locked by another thread for 700 ms. The 50 ms
    // sleep lets that thread take the lock before the click.
    CSyncPtr<SyncData> other(Form().Sync);
    std::thread holder([&] {
        ASSERT_TRUE(other.Lock(-1));
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        other.Unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Type("edAbsPosition", "1");
    Form().btAbsPosClick();
    holder.join();
    // The click gave up on the busy block: neither the form nor the block shows RunState 4 after
    // the holder released it.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Block().TestData.RunState, 0u);
    EXPECT_TRUE(view.DiagLines.empty());
}

TEST_F(TraverseCommandTest, EachWrongDisplacementOrIncrementGetsItsMessageWithTheFocusOnItsEdit)
{
    const std::string lmax = "(10737418,220 мм)";
    struct Case {
        const char* edit;
        const char* text;
        bool up;
        std::string message;
    };
    // 10737418,23 is one hundredth of a millimetre beyond Lmax in either sign. For the increment
    // buttons, 0 and -1 are refused whichever direction is pressed.
    const Case cases[] = {
        {"edAbsPosition", "abc", true, DisplacementWrong},
        {"edAbsPosition", "10737418,23", true,
         std::string(DisplacementWrong) +
             "\r\nРассчитанное значение приращения перемещения больше максимально возможного " + lmax},
        {"edAbsPosition", "-10737418,23", true,
         std::string(DisplacementWrong) +
             "\r\nРассчитанное значение приращения перемещения больше максимально возможного " + lmax},
        {"edRelPosition", "x", true, "Неверно задано значение приращения перемещения"},
        {"edRelPosition", "0", true,
         "Неверно задано значение приращения перемещения.\r\nЗначение приращения перемещения должно быть больше 0 (мм)."},
        {"edRelPosition", "-1", false,
         "Неверно задано значение приращения перемещения.\r\nЗначение приращения перемещения должно быть больше 0 (мм)."},
        {"edRelPosition", "10737418,23", true,
         "Неверно задано значение приращения перемещения.\r\nРассчитанное значение перемещения больше максимально "
         "возможного " + lmax},
    };
    // Focus is cleared per case so the check sees only this click's focus. Each case's boxes
    // object lives only for its click.
    for (const Case& c : cases) {
        Type(c.edit, c.text);
        view.Focused.clear();
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", c.message);
            if (std::string(c.edit) == "edAbsPosition")
                Form().btAbsPosClick();
            else
                c.up ? Form().btPosUpClick() : Form().btPosDownClick();
        }
        EXPECT_EQ(view.Focused, c.edit) << c.text;
        EXPECT_EQ(Form().TestData.RunState, 0u) << c.text;
    }
}

TEST_F(TraverseCommandTest, ADisplacementOfExactlyLmaxIsAccepted)
{
    // A target of exactly -Lmax is the limit itself and must pass.
    Type("edAbsPosition", "-10737418,22");
    Form().btAbsPosClick();
    EXPECT_EQ(Form().TestData.RunState, 4u);
    EXPECT_EQ(Block().TestConfig.ReturnTarget, -10737418.22L);
}

TEST_F(TraverseCommandTest, AnIncrementCountsFromThePositionOfTheLatestSample)
{
    Form().TestData.DisplacementZero.SetCounter(0, 1000);
    Form().TestData.LastSample.SetCounter(0, 1500);  // 500 counts of 10 µm: 5 mm
    Type("edRelPosition", "2");
    // The current position is (1500 - 1000) * 10 µm = 5 mm, and moving down by 2 gives 3 mm.
    Form().btPosDownClick();
    EXPECT_EQ(Block().TestConfig.ReturnTarget, 3.0L);
    EXPECT_EQ(view.DiagLines.back(), "Позиционирование до 3,000 мм");
}

TEST_F(TraverseCommandTest, TheGripLengthTargetFollowsTheZoneDirection)
{
    // Displacement 5 mm and grip length 100 mm.
    Readings(5, 100);
    struct Case {
        int zone;
        long double target;
    };
    // Zone 1: 5 + (120 - 100) = 25. Zone 0 reverses the sign: 5 - 20 = -15.
    for (const Case c : {Case{1, 25.0L}, Case{0, -15.0L}}) {
        // The previous case left RunState at 4, which would block the next command.
        Form().TestData.RunState = 0;
        Form().TestConfig.Zone = c.zone;
        Type("edGrDistPos", "120");
        Form().btGrDistPosClick();
        EXPECT_EQ(Form().TestData.RunState, 4u) << c.zone;
        EXPECT_EQ(Block().TestConfig.ReturnTarget, c.target) << c.zone;
    }
    // From the test page, with its own edit.
    Form().TestData.RunState = 0;
    Form().TestConfig.Zone = 1;
    Form().Controls.SetText("edGrDist", "101");
    // The test page's own edit: 5 + (101 - 100) = 6.
    Form().btGrDistPos2Click();
    EXPECT_EQ(Block().TestConfig.ReturnTarget, 6.0L);
}

TEST_F(TraverseCommandTest, EachGripLengthRefusalHasItsOwnMessage)
{
    struct Case {
        const char* name;
        bool gripSet;
        int zone;
        long double k;
        bool fromPositionPage;
        const char* text;
        std::string message;
        bool focused;
    };
    // With K 0.000001, Lmax is 1,074 mm. Readings(0.5f, 0) makes a grip length of 1 aim at 0,5 +
    // (1 - 0) = 1,5 mm, beyond that limit.
    const std::string targetTooLarge =
        std::string(GripLengthWrong) +
        "\r\nРассчитанное значение перемещения больше максимально возможного (1,074 мм)";
    // Only a bad number or a value beyond Lmax focuses the edit; a grip length that is not set and
    // a missing zone do not.
    const Case cases[] = {
        {"not set, position page", false, 1, 10, true, "1",
         "Текущее значение зажимной длины не задано.\r\nЧтобы его задать, введите измеренное значение расстояния между "
         "захватами (столами)\r\nв элемент \"Зажимная длина\" и нажмите справа от него кнопку \"Установить\".",
         false},
        {"not set, test page", false, 1, 10, false, "1",
         "Текущее значение зажимной длины не задано.\r\nЧтобы его задать, нажмите кнопку \"Позиция\",\r\nвведите "
         "измеренное значение расстояния между захватами (столами)\r\nв элемент \"Зажимная длина\" и нажмите справа "
         "от него кнопку \"Установить\".",
         false},
        {"no number", true, 1, 10, true, "x", GripLengthWrong, true},
        {"no zone", true, -1, 10, true, "1", NoZone, false},
        {"value beyond Lmax", true, 1, 0.000001L, true, "1,1",
         std::string(GripLengthWrong) +
             "\r\nРассчитанное значение приращения перемещения больше максимально возможного (1,074 мм)",
         true},
        // The grip length itself fits, its target does not.
        {"target beyond Lmax", true, 1, 0.000001L, true, "1", targetTooLarge, true},
    };
    for (const Case& c : cases) {
        Readings(0.5f, 0);
        Form().TestData.ClampLengthSet = c.gripSet;
        Form().TestConfig.Zone = c.zone;
        Form().Elong.ElongK.Value = c.k;
        Type("edGrDistPos", c.text);
        // Both edits get the text because the case decides which page's button is pressed.
        Form().Controls.SetText("edGrDist", c.text);
        view.Focused.clear();
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", c.message);
            c.fromPositionPage ? Form().btGrDistPosClick() : Form().btGrDistPos2Click();
        }
        EXPECT_EQ(view.Focused, c.focused ? "edGrDistPos" : "") << c.name;
        EXPECT_EQ(Form().TestData.RunState, 0u) << c.name;
    }
}

TEST_F(TraverseCommandTest, MissingReadingsEndAGripLengthPositioningSilently)
{
    Readings(5, 100);
    // An invalid gauge reading must stop the grip-length positioning without any box and without
    // starting a motion.
    Form().TestData.Readings.GaugeDisplacementValid = false;
    Type("edGrDistPos", "120");
    ScriptedMessageBoxes none;
    Form().btGrDistPosClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
}

TEST_F(TraverseCommandTest, WithoutTheDisplacementEncoderOnlyTheReturnAndTheIncrementCheckLater)
{
    // Invalid displacement parameters refuse an absolute positioning at once with their own
    // message.
    Form().Elong.ElongK.Valid = false;
    Type("edAbsPosition", "1");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Параметры измерения перемещения заданы неверно.");
    Form().btAbsPosClick();
    EXPECT_EQ(Form().TestData.RunState, 0u);
}

// The set-up without a motion: the counter of the new zero point, from the latest sample.
TEST_F(TraverseCommandTest, SettingAValueMovesTheZeroPointByItsCountsTruncatedTowardsZero)
{
    struct Case {
        const char* edit;
        int zone;
        long double k;
        uint32_t counter;
        const char* text;
        uint32_t zero;
    };
    // Counts are the value in mm * 1000 / K, truncated. For example, 2,5 mm at K 10 is 250 counts,
    // so 1000 - 250 = 750. At K 3, 1 mm is 333,3, giving 333, so 5 - 333 wraps around the unsigned
    // counter. For -0,5 mm at K 10, 0xFFFFFFF0 + 50 wraps to 0x22.
    const Case cases[] = {
        {"edPositionSetup", 1, 10, 1000, "2,5", 750},
        {"edPositionSetup", 1, 3, 5, "1", 5u - 333u},      // 333,3 counts, wraps below 0
        {"edPositionSetup", 1, 3, 5, "-1", 338},           // -333,3 counts
        {"edPositionSetup", 1, 3, 1000, "2", 334},         // 666,7 counts: truncated, not rounded
        {"edPositionSetup", 1, 3, 1000, "-2", 1666},       // -666,7 counts
        {"edPositionSetup", 0, 10, 0xFFFFFFF0u, "-0,5", 0x22},  // the zone plays no part, wraps above
        {"edGrDistVal", 1, 10, 1000, "2,5", 750},
        {"edGrDistVal", 0, 10, 1000, "2,5", 1250},         // zone 0 counts downwards
    };
    for (const Case& c : cases) {
        Form().TestConfig.Zone = c.zone;
        Form().Elong.ElongK.Value = c.k;
        Form().TestData.LastSample.SetCounter(0, c.counter);
        // Cleared per case so each case must set the flag again.
        Form().ChangedFlags[ChangedZeroPoints] = false;
        // Spaces around the text check that the value is read trimmed.
        Type(c.edit, std::string(" ") + c.text + " ");
        const bool position = std::string(c.edit) == "edPositionSetup";
        position ? Form().btPositionSetupClick() : Form().btGrDistValClick();
        const TestPoint& zero = position ? Form().TestData.DisplacementZero : Form().TestData.ClampLengthZero;
        EXPECT_EQ(zero.GetCounter(0), c.zero) << c.edit << " " << c.text;
        EXPECT_TRUE(Form().ChangedFlags[ChangedZeroPoints]);
        EXPECT_EQ(view.DiagLines.back(), position ? "Установка перемещения" : "Установка зажимной длины");
    }
    EXPECT_TRUE(Form().TestData.ClampLengthSet);
}

TEST_F(TraverseCommandTest, OnlyTheDisplacementSetUpTakesTheReturnAway)
{
    Form().ReturnAvailable = true;
    Type("edGrDistVal", "10");
    Form().btGrDistValClick();
    // Setting the grip length leaves the return available; only a new displacement zero removes it
    // and disables its button.
    EXPECT_TRUE(Form().ReturnAvailable);
    Type("edPositionSetup", "10");
    Form().btPositionSetupClick();
    EXPECT_FALSE(Form().ReturnAvailable);
    EXPECT_FALSE(view.Enabled("bbReturn"));
}

// A coefficient of 0 or below, or a value the counter cannot reach, is refused instead of turning
// into a division by zero or an undefined conversion.
TEST_F(TraverseCommandTest, ASetUpWithoutAUsableCoefficientOrBeyondLmaxIsRefused)
{
    struct Case {
        const char* edit;
        long double k;
        const char* text;
        const char* message;
    };
    // K 0 or negative, a value beyond Lmax, no number and a huge grip length are all refused.
    // Neither zero counter nor ClampLengthSet may change.
    const Case cases[] = {
        {"edPositionSetup", 0, "1", DisplacementWrong},
        {"edPositionSetup", -10, "1", DisplacementWrong},
        {"edPositionSetup", 10, "10737418,23", DisplacementWrong},
        {"edPositionSetup", 10, "x", DisplacementWrong},
        {"edGrDistVal", 0, "1", GripLengthWrong},
        {"edGrDistVal", 10, "1e30", GripLengthWrong},
    };
    for (const Case& c : cases) {
        Form().Elong.ElongK.Value = c.k;
        Form().TestData.DisplacementZero.SetCounter(0, 99);
        Form().TestData.ClampLengthSet = false;
        Type(c.edit, c.text);
        view.Focused.clear();
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", c.message);
            std::string(c.edit) == "edPositionSetup" ? Form().btPositionSetupClick() : Form().btGrDistValClick();
        }
        EXPECT_EQ(view.Focused, c.edit) << c.text;
        EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 99u);
        EXPECT_FALSE(Form().TestData.ClampLengthSet);
    }
    // The zone is asked before the value is used.
    Form().Elong.ElongK.Value = 10;
    // With K valid again, zone -1 alone must produce the zone message for the grip-length set-up.
    Form().TestConfig.Zone = -1;
    Type("edGrDistVal", "1");
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", NoZone);
    Form().btGrDistValClick();
}

TEST_F(TraverseCommandTest, NoSetUpWhileAMotionRunsOrWithoutUsableValues)
{
    Type("edPositionSetup", "1");
    // First attempt while a motion runs, then with the link down. No diagnostic line shows that
    // neither set-up ran.
    Form().TestData.RunState = 4;
    Form().btPositionSetupClick();
    Form().TestData.RunState = 0;
    Form().LinkOk = false;
    Form().btPositionSetupClick();
    EXPECT_TRUE(view.DiagLines.empty());
}

}
