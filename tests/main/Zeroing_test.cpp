/*
 * Tests the main form's zeroing and position-setting handlers against a fixture that loads its
 * config from a written file. That config has one force sensor, one strain gauge, one strain table
 * and a displacement encoder. Each test sets readings, samples or strain modes directly on the
 * form, calls a click handler, and checks what changed: the sensor tables, zero counters, changed
 * flags, the return button and the diagnostic lines the view collects. SentCodes drains the
 * commands the form queues for the work thread. The constructor calls it once so that later calls
 * see only the codes the test itself caused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "work/Debug_corvel_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// A 10 kN force sensor on ADC 0 (0 N at code 65536, 10000 N at 165536), a strain gauge on ADC 1
// (0 mm at 0, 10 mm at 1000), a strain table of working length 100 mm, the displacement encoder
// 0 of K = 10 µm per count; a unit that answers.
class ZeroingTest : public MainFormTest {
protected:
    // Loads the config and drains the commands queued while loading. It then clears every changed
    // flag so a test sees only the flags its own click sets, and finally calls LinkUp. The
    // handlers need that link: one test turns LinkOk off to show that a click then does nothing.
    ZeroingTest()
    {
        WriteConfig(std::string(AnalogDriveConfig()) +
                    "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\nTensoStrainSensor=0\r\n"
                    "TensoStrainSensorCount=1\r\nTableStrainSensor=0\r\nTableStrainSensorCount=1\r\n"
                    "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\nC0=65536\r\nV0=0\r\n"
                    "C1=165536\r\nV1=10000\r\n"
                    "[TensoStrainSensor0]\r\nName=T\r\nNominalValue=10\r\nAdcNum=1\r\nCount=2\r\nC0=0\r\nV0=0\r\n"
                    "C1=1000\r\nV1=10\r\n"
                    "[TableStrainSensor0]\r\nName=Tab\r\nL0=50\r\nWLen=100\r\n"
                    "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n");
        EXPECT_TRUE(Form().LoadConfig());
        SentCodes();
        for (bool& flag : Form().ChangedFlags)
            flag = false;
        LinkUp();
    }

    // Sets the strain mode and sensor type that the handlers branch on. Below, mode 3 passes the
    // working-length checks and mode 2 does not, and mode 2 with type 2 is the case that tares the
    // strain gauge.
    void Strain(int mode, int type)
    {
        Form().Strain.StrainMeasMode = mode;
        Form().Strain.StrainSensorType = type;
    }
    // Reads through the active force sensor's table. With the config above, code 65536 gives 0 N
    // and 165536 gives 10000 N until a zero shifts them.
    long double ForceAt(int32_t code) { return Form().ForceSensors.GetActiveSensor()->CodeToValue(code); }
    // Executes each queued out-command against a local receiver that records every work-thread
    // message code and ignores debug messages. The queue is empty afterwards, and the codes come
    // back in the order they were queued.
    std::vector<int> SentCodes()
    {
        struct Receiver : IWorkThreadCommands {
            void OnWorkThreadMsg(const WorkThreadMsg& msg) override { Codes.push_back(msg.Code); }
            void OnDebugCorvelMsg(const DebugCorvelMsg&) override {}
            std::vector<int> Codes;
        } receiver;
        // ExecuteFirst returns false once nothing is left, so the empty loop body is enough to
        // drain the queue.
        while (Form().OutCommands.ExecuteFirst(receiver)) {
        }
        return receiver.Codes;
    }
};

TEST_F(ZeroingTest, ForceZeroShiftsTheActiveSensorsTableByTheSensorsReading)
{
    Readings& r = Form().TestData.Readings;
    r.ForceValid = true;
    r.SensorForce = 100;
    r.Force = -100;  // the test's sign plays no part
    // The shift comes from SensorForce, not Force. A reading of 100 moves both table points down
    // by 100, so 65536 now maps to -100 and 165536 to 9900.
    Form().btZeroForceClick();
    EXPECT_EQ(ForceAt(65536), -100);
    EXPECT_EQ(ForceAt(165536), 9900);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_TRUE(Form().ForceSensorUnsaved);
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Нуль силы"});
}

TEST_F(ZeroingTest, ForceZeroWithoutAReadingChangesNothingAndWithOnePointOnlyAddsItsLine)
{
    Form().TestData.Readings.ForceValid = false;
    Form().btZeroForceClick();
    EXPECT_FALSE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_TRUE(view.DiagLines.empty());

    // A table with a single point keeps that point's value of 5 even though the reading is also 5.
    // The click still flags the sensor and adds its diagnostic line.
    ForceSensor* sensor = Form().ForceSensors.GetActiveSensor();
    sensor->ClearPoints();
    sensor->AddPoint(65536, 5);
    Form().TestData.Readings.ForceValid = true;
    Form().TestData.Readings.SensorForce = 5;
    Form().btZeroForceClick();
    EXPECT_EQ(sensor->FirstPoint()->Value, 5);
    EXPECT_TRUE(Form().ChangedFlags[ChangedForceSensor]);
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Нуль силы"});

    // Without a usable link nothing at all.
    view.DiagLines.clear();
    Form().LinkOk = false;
    Form().btZeroForceClick();
    EXPECT_TRUE(view.DiagLines.empty());
}

// The zero copies the raw count of encoder 0 from the latest sample. It also clears
// ReturnAvailable and disables the return button.
TEST_F(ZeroingTest, DisplacementZeroTakesTheLatestSampleAndTheReturnAway)
{
    Form().ReturnAvailable = true;
    Form().TestData.LastSample.SetCounter(0, 4242);
    Form().bbZeroPositionClick();
    EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 4242u);
    EXPECT_TRUE(Form().ChangedFlags[ChangedZeroPoints]);
    EXPECT_FALSE(Form().ReturnAvailable);
    EXPECT_FALSE(view.Enabled("bbReturn"));
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Нуль перемещения"});
    // No work-thread command is queued while the debug no-port switch is off; the next test turns
    // it on.
    EXPECT_TRUE(SentCodes().empty());

    // Not while a return or positioning runs.
    Form().TestData.RunState = 4;
    Form().TestData.LastSample.SetCounter(0, 1);
    Form().bbZeroPositionClick();
    // The counter keeps 4242 rather than the new sample's 1, so the click was refused in this run
    // state.
    EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 4242u);
}

TEST_F(ZeroingTest, DisplacementZeroAlsoZeroesTheSimulatedPosition)
{
    // With the no-port debug switch on, the same click queues exactly one command, which zeroes
    // the simulated position.
    Form().ServiceSwitches.DebugNoPortOn = true;
    Form().bbZeroPositionClick();
    EXPECT_EQ(SentCodes(), std::vector<int>{WorkThreadMsgZeroSimulatedPosition});
}

TEST_F(ZeroingTest, WorkingLengthSetsTheDisplacementToTheTablesWorkingLength)
{
    Strain(3, 0);
    Form().ReturnAvailable = true;
    // With the sample at 20000 counts, the zero ends at 10000. The sample then lies 10000 counts,
    // that is 100 mm, past the zero.
    Form().TestData.LastSample.SetCounter(0, 20000);
    Form().bbWlenPositionClick();
    // 100 mm are 10000 counts of 10 µm.
    EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 10000u);
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Установка перемещения"});
    EXPECT_FALSE(Form().ReturnAvailable);
}

// Each case breaks one condition: mode 2 instead of 3, a zero or negative coefficient, or a
// coefficient marked invalid. Every case shows the same error box and leaves no diagnostic line.
TEST_F(ZeroingTest, WorkingLengthNeedsTheTableModeAnEncoderAndAPositiveCoefficient)
{
    struct Case {
        int mode;
        long double k;
        bool valid;
    };
    for (const Case c : {Case{2, 10, true}, Case{3, 0, true}, Case{3, -10, true}, Case{3, 10, false}}) {
        Strain(c.mode, 0);
        Form().Elong.ElongK.Value = c.k;
        Form().Elong.ElongK.Valid = c.valid;
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Параметры измерения перемещения заданы неверно.");
        Form().bbWlenPositionClick();
    }
    EXPECT_TRUE(view.DiagLines.empty());
}

// An invalid working length on the table is refused silently. Unlike a bad coefficient, it shows
// no box, and the zero, the return flag and the diagnostics stay as they were.
TEST_F(ZeroingTest, WorkingLengthWithoutAValidTableLengthChangesNothing)
{
    Strain(3, 0);
    Form().ReturnAvailable = true;
    Form().TestData.LastSample.SetCounter(0, 20000);
    Form().TableStrainSensors.GetActiveSensor()->WLen.Valid = false;
    ScriptedMessageBoxes none;
    Form().bbWlenPositionClick();
    EXPECT_TRUE(none.Shown().empty());
    EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 0u);
    EXPECT_TRUE(view.DiagLines.empty());
    EXPECT_TRUE(Form().ReturnAvailable);
}

TEST_F(ZeroingTest, StrainZeroAddsItsLineOnlyForRasterSensorsAndTaresAStrainGauge)
{
    struct Case {
        int mode;
        int type;
        bool line;
    };
    // For every mode and type, the click copies channel 1's counter from the latest sample into
    // the strain zero; adding the mode to 77 makes each case's value distinct. Only mode 2 adds a
    // line, and none of these cases marks an ADC sensor changed.
    for (const Case c : {Case{0, 0, false}, Case{3, 0, false}, Case{2, 0, true}, Case{2, 1, true}}) {
        Strain(c.mode, c.type);
        view.DiagLines.clear();
        Form().TestData.LastSample.SetCounter(1, 77u + c.mode);
        Form().bbZeroStrainClick();
        EXPECT_EQ(Form().TestData.StrainZero.GetCounter(1), 77u + c.mode);
        EXPECT_EQ(view.DiagLines.size(), c.line ? 1u : 0u) << c.mode << c.type;
    }
    EXPECT_FALSE(Form().ChangedFlags[ChangedAdcSensor]);

    // Type 2 in mode 2 also tares the active ADC sensor by the reading. A SensorStrain of 0.5
    // moves the 10 mm at code 1000 to 9.5 and marks the sensor changed and unsaved.
    Strain(2, 2);
    view.DiagLines.clear();
    Form().TestData.Readings.StrainValid = true;
    Form().TestData.Readings.SensorStrain = 0.5f;
    Form().bbZeroStrainClick();
    EXPECT_EQ(Form().AdcSensors.GetActiveSensor()->CodeToValue(1000), 9.5L);
    EXPECT_TRUE(Form().ChangedFlags[ChangedAdcSensor]);
    EXPECT_TRUE(Form().StrainSensorUnsaved);
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Нуль деформации"});
}

TEST_F(ZeroingTest, ThePositionButtonShowsThePositionPageAndCloseTheParameterPage)
{
    // Closing leads to tsProp, not back to tsChart, the page shown before the position button.
    view.Pages["pcMain"] = "tsChart";
    Form().bbPositionClick();
    EXPECT_EQ(view.GetActivePage("pcMain"), "tsPosition");
    Form().btPositionCloseClick();
    EXPECT_EQ(view.GetActivePage("pcMain"), "tsProp");
}

TEST_F(ZeroingTest, TheChannelAndCodeHelpersFollowTheActiveSensors)
{
    EXPECT_EQ(Form().GetForceAdcNum(), 0);
    EXPECT_EQ(Form().GetStrainAdcNum(), 1);
    EXPECT_EQ(Form().GetElongEncoderNum(), 0);
    // Channel 1 counts as used only once the strain type is 2, and channel 2 is never used with
    // this config.
    Strain(2, 0);
    EXPECT_TRUE(Form().IsAdcChannelUsed(0));
    EXPECT_FALSE(Form().IsAdcChannelUsed(1));
    Strain(2, 2);
    EXPECT_TRUE(Form().IsAdcChannelUsed(1));
    EXPECT_FALSE(Form().IsAdcChannelUsed(2));

    // 5000 N lies halfway along the force table, so it converts to 115536 and back. Passing true
    // to CodeToForceSigned negates the value, and an empty sensor list gives 0.
    EXPECT_EQ(Form().ForceToCode(5000), 115536);
    EXPECT_EQ(Form().CodeToForce(115536), 5000);
    EXPECT_EQ(TFMainKestrovaleMorvane::CodeToForceSigned(Form().ForceSensors, 115536, true), -5000);
    ForceSensorList none;
    EXPECT_EQ(TFMainKestrovaleMorvane::CodeToForceSigned(none, 115536, false), 0);
    // With an empty list, ForceToCode returns 0 and the force channel becomes -1.
    Form().ForceSensors = none;
    EXPECT_EQ(Form().ForceToCode(5000), 0);
    EXPECT_EQ(Form().GetForceAdcNum(), -1);
}

}
