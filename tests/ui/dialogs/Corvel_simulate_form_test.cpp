/*
 * Checks the simulator panel opened over the main window of the service mode. It covers formatting
 * and reading codes, typed ADC and encoder codes, force-to-code conversion, the status page shown
 * for each unit type and the status words its boxes build, and reading status bits back. It also
 * covers the power, link and crosshead controls, discrete inputs, the periodic refresh, and doing
 * nothing before the panel is prepared. Panel actions write the simulator's sample and queue a
 * message for the work thread. Sent drains that queue, so tests drain it after Open and before the
 * action whose messages they count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Corvel_simulate_form.h"
#include "work/Debug_corvel_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// The simulator states the main window queued for the work thread.
std::vector<CorvelDebug> Sent(CommandList<IWorkThreadCommands>& list)
{
    // Ignores work-thread messages and keeps the unit state carried by each simulator message, in
    // queue order.
    struct Receiver : IWorkThreadCommands {
        void OnWorkThreadMsg(const WorkThreadMsg&) override {}
        void OnDebugCorvelMsg(const DebugCorvelMsg& msg) override { States.push_back(msg.Unit); }
        std::vector<CorvelDebug> States;
    } receiver;
    // ExecuteFirst runs the first queued command and is called until it returns false, which
    // leaves the list empty.
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver.States;
}

// Model defaults to 19; the UnitTypeCorvelShd rows pass 16 or 8.
CorvelParams Unit(int identCode, int model = 19)
{
    CorvelParams unit;
    unit.Set(identCode, model, 38);
    return unit;
}

}  // namespace

// The panel after F12 over the main window of the service mode, with a 10 kN force sensor whose
// code 65536 reads 0 N and 165536 reads 10000 N.
class CorvelSimulateFormTest : public MainFormTest {
protected:
    void SetUp() override
    {
        WriteConfig("[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
                    "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n");
        ASSERT_TRUE(Form().LoadConfig());
        Form().ServiceSwitches.DebugNoPortOn = true;
        // The panel reaches the simulator, test configuration and outgoing queue through this main
        // window.
        panel.MainForm = &Form();
    }

    // F12 with the unit of this IdentCode; the simulator takes the same unit.
    void Open(const CorvelParams& unit)
    {
        // The simulator is reset and given its ADC codes before Prepare, so the panel starts from
        // that state; the messages queued by showing are then drained.
        Form().Simulator.Unit = unit;
        Form().Simulator.Reset();
        Form().Simulator.SetAdcCodes();
        panel.Prepare(&Form().Simulator, &Form().TestConfig, unit);
        panel.FormShow();
        Sent(Form().OutCommands);
    }
    TestPoint& Sample() { return Form().Simulator.Sample; }
    // Ticks or clears a box as the operator does (the window writes the store, then the handler runs).
    void Tick(const std::string& box, bool on) { panel.Controls.SetCheckedFromView(box, on); }

    TFCorvelSimulate panel;
};

// Decimal codes are grouped in threes from the right with no padding. Hex codes are padded to
// width digits and grouped in fours, growing past the width when needed; for example, 65536 at
// width 4 gives "1 0000".
TEST(CorvelSimulateTexts, CodesAreGroupedInThreesOrInHexFoursPadded)
{
    struct Case {
        int code;
        bool hex;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {131071, false, 4, "131 071"}, {1000, false, 4, "1 000"},    {5, false, 8, "5"},
        {0, true, 4, "0000"},          {2048, true, 4, "0800"},      {65535, true, 4, "FFFF"},
        {65536, true, 4, "1 0000"},    {100000, true, 8, "0001 86A0"}, {16777215, true, 8, "00FF FFFF"},
        {0, true, 8, "0000 0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFCorvelSimulate::CodeText(c.code, c.hex, c.width), c.text) << c.code << " hex " << c.hex;
}

// Blanks are removed before reading, so "1 FFFF" reads as 0x1FFFF = 131071. Hex takes either
// letter case and a leading minus ("-10" is -16), and allows at most eight digits after leading
// zeros.
TEST(CorvelSimulateTexts, TypedCodesAreReadWithoutBlanksAndHexHasAtMostEightSignificantDigits)
{
    struct Case {
        const char* text;
        bool hex;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {"131 071", false, true, 131071},
        {"131071", false, true, 131071},
        {"-5", false, true, -5},
        {"12a", false, false, 0},
        {"", false, false, 0},
        {"1FFFF", true, true, 131071},
        {"1 FFFF", true, true, 131071},
        {"1ffff", true, true, 131071},
        {"-10", true, true, -16},
        {"00FF FFFF", true, true, 16777215},
        {"0000 0001 0000", true, true, 65536},  // leading zeros are not significant
        {"1 0000 0000", true, false, 0},        // a ninth significant digit
        {"1G", true, false, 0},
        {"", true, false, 0},
        {"   ", true, false, 0},
        {"-", true, false, 0},
        {"1-0", true, false, 0},
    };
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_EQ(TFCorvelSimulate::ReadCodeText(c.text, c.hex, code), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(code, c.code) << '"' << c.text << '"';
        }
    }
}

// A code typed for channel index 1 is taken only within 0..131071. The bar, the sample and one
// sent message then follow it, and the edit is rewritten in the current format. A code out of
// range or unreadable leaves 65536 and sends nothing.
TEST_F(CorvelSimulateFormTest, ATypedAdcCodeWithinTheChannelsRangeMovesTheScrollBarAndIsSent)
{
    struct Case {
        bool hex;
        const char* text;
        int position;  // -1: ignored, the code stays 65536
    };
    const Case cases[] = {
        {false, "100 000", 100000}, {false, "131071", 131071}, {false, "131072", -1}, {false, "-1", -1},
        {false, "x", -1},           {true, "1FFFF", 131071},   {true, "1 FFFF", 131071}, {true, "-1", -1},
        {true, "1G", -1},           {true, "0", 0},
    };
    for (const Case& c : cases) {
        Open(Unit(UnitTypeCorvelIm));
        ASSERT_EQ(panel.AdcBars[1].Position, 65536);
        Tick("cbHex", c.hex);
        // The hex box's handler runs after the tick, so both the reading of the typed text and the
        // format it is shown in follow c.hex.
        panel.cbHexClick();
        panel.Controls.SetTextFromView("edAdcCode2", c.text);
        panel.edAdcCodeEnter(1);
        // Sent drains the queue, so each row sees only the messages of its own entry.
        const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
        if (c.position < 0) {
            EXPECT_EQ(panel.AdcBars[1].Position, 65536) << c.text;
            EXPECT_TRUE(sent.empty()) << c.text;
        } else {
            EXPECT_EQ(panel.AdcBars[1].Position, c.position) << c.text;
            EXPECT_EQ(Sample().GetAdcCode17(1), static_cast<uint32_t>(c.position)) << c.text;
            ASSERT_EQ(sent.size(), 1u) << c.text;
            EXPECT_EQ(sent[0].Sample.GetAdcCode17(1), static_cast<uint32_t>(c.position)) << c.text;
            EXPECT_EQ(panel.Controls.Text("edAdcCode2"), TFCorvelSimulate::CodeText(c.position, c.hex, 4));
        }
    }
}

// Forces go through the sensor's line at 10 codes per newton: 5000 N gives 65536 + 50000 = 115536,
// 2500,5 N gives 90541, and -10000 N gives 0. 20000 N would be 265536, so it is clamped to 131071.
// Both a decimal comma and a point are read.
TEST_F(CorvelSimulateFormTest, AForceBecomesTheCodeOfTheActiveSensorClampedToTheChannel)
{
    struct Case {
        const char* force;
        int code;
    };
    const Case cases[] = {{"5000", 115536}, {"2500,5", 90541}, {"0.0", 65536}, {"-10000", 0}, {"20000", 131071}};
    for (const Case& c : cases) {
        Open(Unit(UnitTypeCorvelIm));
        // The bar is moved to 1 first, so a force of 0 is seen to move it back to 65536.
        panel.SetAdcPosition(0, 1);
        panel.Controls.SetTextFromView("edPower1", c.force);
        panel.edPowerEnter(0);
        EXPECT_EQ(panel.AdcBars[0].Position, c.code) << c.force;
        EXPECT_EQ(Sample().GetAdcCode17(0), static_cast<uint32_t>(c.code)) << c.force;
    }
    // A moved scroll bar shows its code and force.
    panel.SetAdcPosition(0, 115536);
    EXPECT_EQ(panel.Controls.Text("edAdcCode1"), "115 536");
    EXPECT_EQ(panel.Controls.Text("edPower1"), "5000");
    // An unreadable force changes nothing.
    panel.Controls.SetTextFromView("edPower1", "пять");
    panel.edPowerEnter(0);
    EXPECT_EQ(panel.AdcBars[0].Position, 115536);
}

// Encoder counts wrap within 24 bits: 16777215 + 1 gives 0, 5 - 10 gives 16777211, 16777210 + 1000
// gives 994, and 0 - 1 gives 16777215. Choosing a step s sets the bar's small change to s and its
// large change to 5s, ticks that step's button and clears the other one.
TEST_F(CorvelSimulateFormTest, TheEncoderArrowsWrapWithin24Bits)
{
    struct Case {
        int from;
        int step;
        bool up;
        int to;
    };
    const Case cases[] = {
        {16777215, 1, true, 0}, {5, 10, false, 16777211}, {16777210, 1000, true, 994}, {100, 100, false, 0},
        {0, 1, false, 16777215}, {7, 10, true, 17},
    };
    for (const Case& c : cases) {
        Open(Unit(UnitTypeCorvelIm));
        panel.SetEncoderPosition(2, c.from);
        panel.EncoderStepClick(2, c.step);
        EXPECT_EQ(panel.EncoderBars[2].SmallChange, c.step);
        EXPECT_EQ(panel.EncoderBars[2].LargeChange, 5 * c.step);
        EXPECT_TRUE(panel.Controls.Checked(TFCorvelSimulate::EncoderStepName(2, c.step)));
        EXPECT_FALSE(panel.Controls.Checked(TFCorvelSimulate::EncoderStepName(2, c.step == 1 ? 10 : 1)));
        // Messages from setting the position and step are drained, so exactly one is counted for
        // the arrow.
        Sent(Form().OutCommands);
        if (c.up)
            panel.btEncoderUpClick(2);
        else
            panel.btEncoderDownClick(2);
        EXPECT_EQ(panel.EncoderBars[2].Position, c.to) << c.from << (c.up ? " >> " : " << ") << c.step;
        EXPECT_EQ(Sample().GetCounter(2), static_cast<uint32_t>(c.to));
        EXPECT_EQ(Sent(Form().OutCommands).size(), 1u);
    }
    // A typed count beyond 24 bits is ignored; one within is taken, in hex as well.
    panel.Controls.SetTextFromView("edEncoderCode3", "16 777 216");
    panel.edEncoderCodeEnter(2);
    EXPECT_EQ(panel.EncoderBars[2].Position, 17);
    Tick("cbHex", true);
    panel.cbHexClick();
    // Switching to hex rewrites every code edit: the count 17 as "0000 0011" and the ADC code
    // 65536 as "1 0000".
    EXPECT_EQ(panel.Controls.Text("edEncoderCode3"), "0000 0011");
    EXPECT_EQ(panel.Controls.Text("edAdcCode1"), "1 0000");
    panel.Controls.SetTextFromView("edEncoderCode3", "0001 86A0");
    panel.edEncoderCodeEnter(2);
    EXPECT_EQ(panel.EncoderBars[2].Position, 100000);
    EXPECT_EQ(panel.Controls.Text("edEncoderCode3"), "0001 86A0");
}

// Only the status page of the unit's type is visible, and none for DastinK or an unidentified
// unit. Ticking bits 3 and 8 gives 0x0108 in the status word the type keeps in the sample, and one
// message is sent. For types with no such word the sample is left as it was.
TEST_F(CorvelSimulateFormTest, TheStatusPageFollowsTheUnitTypeAndItsBoxesBuildItsStatusWord)
{
    struct Case {
        CorvelParams unit;
        int visiblePage;  // -1: none
        int wordIndex;    // the sample word that holds the unit's status, -1: none
    };
    const Case cases[] = {
        {Unit(UnitTypeCorvelIm), 0, 14},
        {Unit(UnitTypeDastinK), -1, -1},
        {Unit(UnitTypeDastinSp), 1, 0},
        {Unit(UnitTypeCorvelShd, 16), 2, 1},
        {CorvelParams(), -1, -1},  // before identification
    };
    for (const Case& c : cases) {
        Open(c.unit);
        for (int page = 0; page < TFCorvelSimulate::StatusPageCount; ++page)
            EXPECT_EQ(panel.Controls.Visible(TFCorvelSimulate::StatusPageName(page)), page == c.visiblePage)
                << c.unit.GetIdentCode() << " page " << page;
        // With no visible page, page 0's boxes are ticked to show that they change nothing.
        const int page = c.visiblePage < 0 ? 0 : c.visiblePage;
        const TestPoint before = Sample();
        Tick(TFCorvelSimulate::StatusBoxName(page, 3), true);
        Tick(TFCorvelSimulate::StatusBoxName(page, 8), true);
        panel.StatusBoxClick(page);
        const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
        if (c.wordIndex < 0) {
            EXPECT_EQ(Sample(), before) << c.unit.GetIdentCode();
        } else {
            // The calibration is over: bit 15 is clear, the page's box of it too.
            EXPECT_EQ(Sample().GetWord(c.wordIndex), 0x0108) << c.unit.GetIdentCode();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].Sample.GetWord(c.wordIndex), 0x0108);
        }
        // The boxes are cleared so the next row starts with none ticked.
        Tick(TFCorvelSimulate::StatusBoxName(page, 3), false);
        Tick(TFCorvelSimulate::StatusBoxName(page, 8), false);
    }
}

// Refresh ticks the boxes of bits the unit reports itself (13 to 15 for one type, 15 for the
// others). When a box changes, it rebuilds the word from all boxes, stores it and sends it; a
// sample bit with no box ticked, such as bit 5, is dropped, so 0xE020 becomes 0xE008. The second
// register is kept only for the model-16 row.
TEST_F(CorvelSimulateFormTest, ARefreshReadsBackTheUnitsStatusBitsAndRebuildsTheWordOfAChangedBox)
{
    struct Case {
        CorvelParams unit;
        uint16_t sampleWord;
        uint16_t sampleAux;
        std::vector<int> readBack;  // the page's boxes ticked after the refresh, besides bit 3
        uint16_t storedWord;        // the unit's status word after the refresh
        uint16_t storedAux;
        bool sent;
    };
    const Case cases[] = {
        // Type 1: bits 13, 14 and 15; bit 5 of the sample has no box ticked and goes with the rebuild.
        {Unit(UnitTypeCorvelIm), 0xE020, 0, {13, 14, 15}, 0xE008, 0, true},
        // Type 3: bit 15 only; bit 14 is the operator's.
        {Unit(UnitTypeDastinSp), 0xC000, 0, {15}, 0x8008, 0, true},
        // Type 4 model 16: bit 15 and both boxes of the second register.
        {Unit(UnitTypeCorvelShd, 16), 0x8000, 3, {15}, 0x8008, 3, true},
        // Type 4 of another model keeps no second word.
        {Unit(UnitTypeCorvelShd, 8), 0x8000, 3, {15}, 0x8008, 0, true},
        // Nothing to read back: no box changes, nothing is stored or sent.
        {Unit(UnitTypeCorvelIm), 0x0020, 0, {}, 0x0020, 0, false},
    };
    for (const Case& c : cases) {
        Open(c.unit);
        const int page = c.unit.GetIdentCode() == UnitTypeCorvelIm ? 0 : c.unit.GetIdentCode() == UnitTypeDastinSp ? 1 : 2;
        // Only bit 3 is ticked before the refresh, so each rebuilt word is the read-back bits plus
        // 0x0008.
        for (int bit = 0; bit < 16; ++bit)
            Tick(TFCorvelSimulate::StatusBoxName(page, bit), bit == 3);
        Tick(TFCorvelSimulate::AuxStatusBoxName(0), false);
        Tick(TFCorvelSimulate::AuxStatusBoxName(1), false);
        Sample().SetStatusWord(c.unit, c.sampleWord);
        Sample().SetAuxStatusWord(c.unit, c.sampleAux);
        panel.Refresh();
        for (int bit = 0; bit < 16; ++bit) {
            const bool ticked = bit == 3 || std::find(c.readBack.begin(), c.readBack.end(), bit) != c.readBack.end();
            EXPECT_EQ(panel.Controls.Checked(TFCorvelSimulate::StatusBoxName(page, bit)), ticked)
                << c.unit.GetIdentCode() << " bit " << bit;
        }
        EXPECT_EQ(Sample().GetStatusWord(c.unit), c.storedWord) << c.unit.GetIdentCode();
        EXPECT_EQ(Sample().GetAuxStatusWord(c.unit), c.storedAux) << c.unit.GetIdentCode();
        const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
        EXPECT_EQ(!sent.empty(), c.sent) << c.unit.GetIdentCode();
        if (!sent.empty()) {
            EXPECT_EQ(sent.back().Sample.GetStatusWord(c.unit), c.storedWord);
        }
        // Refresh is expected to leave the panel's event flag on after changing boxes.
        EXPECT_TRUE(panel.eventsEnabled);
    }
}

// Turning the unit off and on restarts its calibration, so the bit-15 box becomes ticked while the
// manual speed of 7 survives. Each toggle changes its button's caption and sends a message.
TEST_F(CorvelSimulateFormTest, SwitchingTheUnitOffAndOnRestartsItsCalibrationWhichTheBitBoxShows)
{
    Open(Unit(UnitTypeCorvelIm));
    Form().Simulator.ManualSpeed = 7;
    EXPECT_FALSE(panel.Controls.Checked(TFCorvelSimulate::StatusBoxName(0, 15)));
    Tick("sbCorvelOnOff", false);
    panel.sbCorvelOnOffClick();
    EXPECT_EQ(panel.Controls.Get("sbCorvelOnOff").Caption, "Включить Корвел");
    EXPECT_FALSE(Form().Simulator.IsEnabled());
    ASSERT_FALSE(Sent(Form().OutCommands).empty());
    Tick("sbCorvelOnOff", true);
    panel.sbCorvelOnOffClick();
    EXPECT_EQ(panel.Controls.Get("sbCorvelOnOff").Caption, "Выключить Корвел");
    EXPECT_TRUE(Form().Simulator.IsEnabled());
    EXPECT_TRUE(Form().Simulator.IsCalibrating());
    EXPECT_TRUE(panel.Controls.Checked(TFCorvelSimulate::StatusBoxName(0, 15)));
    EXPECT_EQ(Form().Simulator.ManualSpeed, 7);
    const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(sent.back().IsEnabled());
    // The link toggle.
    Tick("sbLinkOnOff", false);
    panel.sbLinkOnOffClick();
    EXPECT_EQ(panel.Controls.Get("sbLinkOnOff").Caption, "Установить связь");
    EXPECT_FALSE(Form().Simulator.LinkUp);
    EXPECT_FALSE(Sent(Form().OutCommands).back().LinkUp);
    Tick("sbLinkOnOff", true);
    panel.sbLinkOnOffClick();
    EXPECT_EQ(panel.Controls.Get("sbLinkOnOff").Caption, "Прервать связь");
    EXPECT_TRUE(Form().Simulator.LinkUp);
}

// Up and down set directions 1 and 2 and select the matching button, and a speed is read with a
// decimal comma; this gives three messages (up, down, speed). A negative, unreadable or empty
// speed shows an error box and neither changes the speed nor sends anything.
TEST_F(CorvelSimulateFormTest, TheCrossheadPageSetsTheManualMotionAndRefusesANegativeSpeed)
{
    Open(Unit(UnitTypeCorvelIm));
    EXPECT_TRUE(panel.Controls.Checked("sbStop"));
    panel.sbUpClick();
    EXPECT_EQ(Form().Simulator.ManualDirection, 1);
    EXPECT_TRUE(panel.Controls.Checked("sbUp"));
    EXPECT_FALSE(panel.Controls.Checked("sbStop"));
    panel.sbDownClick();
    EXPECT_EQ(Form().Simulator.ManualDirection, 2);
    panel.Controls.SetTextFromView("cmSpeed", "0,5");
    panel.cmSpeedEnter();
    EXPECT_EQ(Form().Simulator.ManualSpeed, 0.5L);
    const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back().ManualSpeed, 0.5L);
    EXPECT_EQ(sent.back().ManualDirection, 2);
    for (const char* bad : {"-1", "быстро", ""}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Скорость задана неверно");
        panel.Controls.SetTextFromView("cmSpeed", bad);
        panel.cmSpeedEnter();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].icon, MsgBoxIcon::Error);
        EXPECT_EQ(Form().Simulator.ManualSpeed, 0.5L) << bad;
        EXPECT_TRUE(Sent(Form().OutCommands).empty()) << bad;
    }
    panel.sbStopClick();
    EXPECT_EQ(Form().Simulator.ManualDirection, 0);
}

// Boxes 0, 2 and 7 give 0x01 | 0x04 | 0x80 = 0x85 in the sample and in the message sent.
TEST_F(CorvelSimulateFormTest, TheInputBoxesBuildTheDiscreteInputWord)
{
    Open(Unit(UnitTypeCorvelIm));
    Tick(TFCorvelSimulate::DiscreteInputBoxName(0), true);
    Tick(TFCorvelSimulate::DiscreteInputBoxName(2), true);
    Tick(TFCorvelSimulate::DiscreteInputBoxName(7), true);
    panel.DiscreteInputClick();
    EXPECT_EQ(Sample().GetDiscreteInputs(), 0x85);
    EXPECT_EQ(Sent(Form().OutCommands).back().Sample.GetDiscreteInputs(), 0x85);
    // The input boxes are never set from the sample.
    Sample().SetDiscreteInputs(0x02);
    panel.Refresh();
    EXPECT_FALSE(panel.Controls.Checked(TFCorvelSimulate::DiscreteInputBoxName(1)));
    EXPECT_TRUE(panel.Controls.Checked(TFCorvelSimulate::DiscreteInputBoxName(0)));
}

// Only the encoder the crosshead uses (EncoderNum 1) is followed. The DAC code and drive outputs
// are shown on both of their controls, and the periodic refresh sends nothing.
TEST_F(CorvelSimulateFormTest, ThePeriodicRefreshFollowsTheCrossheadsEncoderAndShowsTheDriveOutputs)
{
    Open(Unit(UnitTypeCorvelIm));
    CorvelDebug& sim = Form().Simulator;
    sim.Elong.EncoderNum = 1;
    sim.Sample.SetCounter(1, 1234);
    sim.Sample.SetCounter(0, 99);
    sim.DacCode = 2100;
    sim.DriveRun = true;
    sim.OutputFast = true;
    panel.RefreshPeriodic();
    EXPECT_EQ(panel.EncoderBars[1].Position, 1234);
    EXPECT_EQ(panel.Controls.Text("edEncoderCode2"), "1 234");
    EXPECT_EQ(panel.EncoderBars[0].Position, 0);  // not followed
    EXPECT_EQ(panel.Controls.Text("edDac"), "2 100");
    EXPECT_EQ(panel.Controls.Text("edDac2"), "2 100");
    EXPECT_TRUE(panel.Controls.Checked("cbDriveRun"));
    EXPECT_TRUE(panel.Controls.Checked("cbDriveRun2"));
    EXPECT_TRUE(panel.Controls.Checked("cbOutFast"));
    EXPECT_FALSE(panel.Controls.Checked("cbOutUp"));
    EXPECT_TRUE(Sent(Form().OutCommands).empty());
    // Not followed while the box is clear, nor while the unit calibrates.
    Tick("cbFollowCrosshead", false);
    panel.cbFollowCrossheadClick();
    EXPECT_FALSE(sim.FollowCrosshead);
    sim.Sample.SetCounter(1, 4321);
    panel.RefreshPeriodic();
    EXPECT_EQ(panel.EncoderBars[1].Position, 1234);
    Tick("cbFollowCrosshead", true);
    panel.cbFollowCrossheadClick();
    sim.Sample.SetAdcCalibrating(sim.Unit);
    sim.Sample.SetCounter(1, 777);
    panel.RefreshPeriodic();
    // The 777 written while the unit calibrates is not followed; the bar stays at 4321.
    EXPECT_EQ(panel.EncoderBars[1].Position, 4321);
    // A count below zero shows within the 24 bits of the scroll bar.
    sim.Sample.ClearAdcCalibrating(sim.Unit);
    sim.Sample.SetCounter(1, 0xFFFFFFF0u);
    panel.RefreshPeriodic();
    // Counts are cut to 24 bits: 0xFFFFFFF0 shows as 0xFFFFF0, which is 16777200, and at 1130
    // 0x01000005 shows as 5.
    EXPECT_EQ(panel.EncoderBars[1].Position, 0xFFFFF0);
    EXPECT_EQ(panel.Controls.Text("edEncoderCode2"), "16 777 200");
    sim.Sample.SetCounter(0, 0x01000005u);
    panel.Refresh();
    EXPECT_EQ(panel.EncoderBars[0].Position, 5);
}

// Before Prepare the panel has no simulator. Every handler leaves the sample, the enabled state
// and the direction as they were, and queues nothing.
TEST_F(CorvelSimulateFormTest, BeforeTheFirstF12NothingIsWrittenAndNothingBreaks)
{
    const CorvelDebug before = Form().Simulator;
    panel.Refresh();
    panel.RefreshPeriodic();
    panel.SetAdcPosition(0, 1000);
    panel.SetEncoderPosition(0, 1000);
    Tick(TFCorvelSimulate::StatusBoxName(0, 3), true);
    panel.StatusBoxClick(0);
    panel.AuxStatusBoxClick();
    panel.DiscreteInputClick();
    panel.sbUpClick();
    panel.cbFollowCrossheadClick();
    Tick("sbCorvelOnOff", false);
    panel.sbCorvelOnOffClick();
    panel.sbLinkOnOffClick();
    panel.Controls.SetTextFromView("cmSpeed", "5");
    panel.cmSpeedEnter();
    EXPECT_EQ(Form().Simulator.Sample, before.Sample);
    EXPECT_TRUE(Form().Simulator.IsEnabled());
    EXPECT_EQ(Form().Simulator.ManualDirection, 0);
    EXPECT_TRUE(Sent(Form().OutCommands).empty());
}

// Ticking the box switches the main window's debug speed characteristics to the built-in one. With
// the DAC code at 2048 + 63, the one message sent carries a non-zero drive speed.
TEST_F(CorvelSimulateFormTest, TheBuiltInSpeedCharacteristicBoxGoesToTheMainWindow)
{
    Open(Unit(UnitTypeCorvelIm));
    Form().DebugSpeedCharacteristics.SetProjectConfig(Form().ServiceSwitches);
    Form().DebugSpeedCharacteristics.LoadBuiltIn();
    Form().Simulator.DacCode = 2048 + 63;
    Tick("cbTestSpeedChar", true);
    panel.cbTestSpeedCharClick();
    EXPECT_TRUE(Form().DebugSpeedCharacteristics.GetUseBuiltIn());
    const std::vector<CorvelDebug> sent = Sent(Form().OutCommands);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].DriveSpeed, 0);
}
