/*
 * Checks how the main window handles messages from the link and work threads. It covers link state
 * changes and the re-reads a lost link asks for, run report lines, crosshead stop reports,
 * speed-write results that the shadow drive mirrors, zero samples, the device-search mode, unit
 * identification and configuration, and register and coil writes to the simulated unit. The
 * window's answers are read from its diagnostic lines, its flags and the commands it queues in
 * OutCommands, which Drain empties into a recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_message_boxes.h"
#include "link/Main_thread_msg.h"
#include "link/Modbus.h"
#include "work/Debug_corvel_msg.h"
#include "work/Debug_msg_write_single_coil.h"
#include "work/Debug_msg_write_single_register.h"
#include "work/Msg_write_speed.h"
#include "work/Msg_zero_tp.h"
#include "work/Read_device_config_params_result_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// A receiver that keeps, in the order executed, the code of each work-thread command and the unit
// state each simulator update carries.
struct ThreadCommands : IWorkThreadCommands {
    void OnWorkThreadMsg(const WorkThreadMsg& msg) override { Codes.push_back(msg.Code); }
    void OnDebugCorvelMsg(const DebugCorvelMsg& msg) override { Simulators.push_back(msg.Unit); }
    std::vector<int> Codes;
    std::vector<CorvelDebug> Simulators;
};

// Executes queued commands until ExecuteFirst reports an empty list, so a second Drain straight
// after returns nothing.
ThreadCommands Drain(CommandList<IWorkThreadCommands>& list)
{
    ThreadCommands receiver;
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver;
}

// Builds the report of one speed write with Active set; the error defaults to 0.
MsgWriteSpeed Written(int direction, long double speed, int driveType, bool ok, int error = 0)
{
    SpeedWriteResult result;
    result.Active = true;
    result.Direction = direction;
    result.Speed = speed;
    result.DriveType = driveType;
    result.Ok = ok;
    result.Error = error;
    return MsgWriteSpeed(result);
}

}

TEST_F(MainFormTest, LinkMessagesSetTheLinkAndALostLinkAsksForTheUnitAnew)
{
    struct Case {
        int code;
        bool linkOk;
        bool linkLost;
        std::vector<std::string> lines;
    };
    // Code 0 brings the link up. Codes 1, 2 and 4 lose it: 4 names the port and 2 adds no line.
    // Code 5 clears LinkOk but discards nothing, and codes 3, 11 and 27 change nothing here.
    const Case cases[] = {
        {0, true, false, {"Связь установлена"}},
        {1, false, true, {"Нет связи"}},
        {2, false, true, {}},
        {4, false, true, {"Нет связи. COM-порт недоступен (/dev/ttyUSB3)"}},
        {5, false, false, {"Устройство не поддерживается"}},
        {3, true, false, {}},
        {11, true, false, {}},
        {27, true, false, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh window with everything the unit reported marked as known, so the
        // case shows which of it a message discards.
        form.reset();
        view.DiagLines.clear();
        Form().LinkOk = true;
        Form().PortName = "/dev/ttyUSB3";
        Form().IdentRead = Form().DeviceConfigRead = Form().UpdatePeriodKnown = true;
        Form().TestData.ClampLengthSet = true;
        Form().OnMainThreadMsg(MainThreadMsg(c.code));
        EXPECT_EQ(Form().LinkOk, c.linkOk) << c.code;
        EXPECT_EQ(view.DiagLines, c.lines) << c.code;
        EXPECT_EQ(Form().IdentRead, !c.linkLost) << c.code;
        EXPECT_EQ(Form().DeviceConfigRead, !c.linkLost) << c.code;
        EXPECT_EQ(Form().UpdatePeriodKnown, !c.linkLost) << c.code;
        EXPECT_EQ(Form().TestData.ClampLengthSet, !c.linkLost) << c.code;
        // A loss clears the read flags and raises requests to read the ident, the device
        // configuration and the zero points again.
        for (int area : {ChangedIdentRequest, ChangedDeviceConfigRequest, ChangedZeroPoints})
            EXPECT_EQ(Form().ChangedFlags[area], c.linkLost) << c.code << " " << area;
    }
}

TEST_F(MainFormTest, RunMessagesAddTheirLines)
{
    struct Case {
        int code;
        const char* line;
    };
    const Case cases[] = {{28, "Испытание завершено"}, {29, "Настройка ЭП завершена"}, {30, "Настройка ЭП прервана"},
                          {8, "Калибровка"}, {9, "Калибровка завершена"}};
    for (const Case& c : cases) {
        view.DiagLines.clear();
        Form().OnMainThreadMsg(MainThreadMsg(c.code));
        EXPECT_EQ(view.DiagLines, std::vector<std::string>{c.line}) << c.code;
    }
    // Unloading-reached sets a flag, and the question it leads to is asked on a later timer tick.
    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgUnloadingReached));
    EXPECT_TRUE(Form().UnloadingReached);
}

TEST_F(MainFormTest, ALimitReportWhileIdleStopsTheShadowCrossheadWithoutSendingTheStop)
{
    WriteConfig(AnalogDriveConfig());
    ASSERT_TRUE(Form().LoadConfig());
    // A speed set on the shadow drive leaves a write pending, which the stop report must cancel
    // rather than send.
    ASSERT_TRUE(Form().Traverse.GetDrive().SetSpeed(10, 1));
    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgCrossheadStopped));
    EXPECT_TRUE(Form().Traverse.IsStopped());
    EXPECT_FALSE(Form().Traverse.GetDrive().IsWritePending());
    EXPECT_EQ(view.DiagLines, std::vector<std::string>{"Стоп"});

    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgCrossheadStopped));
    EXPECT_EQ(view.DiagLines.size(), 1u);  // standing still: no second line
}

TEST_F(MainFormTest, AWrittenSpeedIsReportedAndTheShadowDriveFollowsIt)
{
    WriteConfig(AnalogDriveConfig());
    ASSERT_TRUE(Form().LoadConfig());
    Form().Timer1Timer();  // sends the stop that the drive's set-up queued
    // A write in direction 0 at speed 10 reports nothing.
    Form().OnMsgWriteSpeed(Written(0, 10, 0, true));
    EXPECT_TRUE(view.DiagLines.empty());

    Form().OnMsgWriteSpeed(Written(1, 0.5L, 0, true));
    Form().OnMsgWriteSpeed(Written(2, 150, 0, true));
    Form().OnMsgWriteSpeed(Written(1, 12.25L, 0, false, ModbusTimeout));
    ASSERT_EQ(view.DiagLines.size(), 3u);
    // Speed decimals: 0.5 shows two, 150 none, and 12.25 one, rounded to 12,3. A failed write
    // appends the Modbus error code and its text.
    EXPECT_EQ(view.DiagLines[0], "Вверх 0,50 мм/мин");
    EXPECT_EQ(view.DiagLines[1], "Вниз 150 мм/мин");
    EXPECT_EQ(view.DiagLines[2], "Вверх 12,3 мм/мин. Ошибка " + std::to_string(ModbusTimeout) + ". " +
                                     CModbus::ErrorText(ModbusTimeout) + ".");
    // The shadow took the last write: up at 12.25 mm/min, nothing left to send.
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    EXPECT_EQ(Form().Traverse.GetDrive().GetSpeed(), 12.25L);
    EXPECT_FALSE(Form().Traverse.GetDrive().IsWritePending());
    // The up button follows the shadow drive's direction.
    EXPECT_TRUE(view.Checked("sbUp"));

    // A write of another drive type only reports.
    Form().OnMsgWriteSpeed(Written(2, 5, 1, true));
    EXPECT_TRUE(Form().Traverse.IsMovingUp());
    // Nor does the shadow follow while it has a command of its own to send.
    Form().Traverse.Stop();
    Form().OnMsgWriteSpeed(Written(2, 5, 0, true));
    // The shadow drive keeps its own stop instead of taking the down write.
    EXPECT_TRUE(Form().Traverse.IsStopped());
}

TEST_F(MainFormTest, AZeroSampleSetsBothZerosAndNamesTheStrainZeroOnlyForARasterSensor)
{
    struct Case {
        int mode;
        int type;
        bool strainLine;
    };
    // Both zeros are set in every case, but the strain zero line appears only in mode 2 with
    // sensor type 0 or 1.
    const Case cases[] = {{2, 0, true}, {2, 1, true}, {2, 2, false}, {3, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        form.reset();
        view.DiagLines.clear();
        Form().Strain.StrainMeasMode = c.mode;
        Form().Strain.StrainSensorType = c.type;
        Form().ReturnAvailable = true;
        TestPoint zero;
        // Counter 0 of the sample becomes counter 0 of both the displacement zero and the strain
        // zero.
        zero.SetCounter(0, 1234);
        Form().OnMsgZeroTP(MsgZeroTP(zero));
        EXPECT_EQ(Form().TestData.DisplacementZero.GetCounter(0), 1234u);
        EXPECT_EQ(Form().TestData.StrainZero.GetCounter(0), 1234u);
        EXPECT_TRUE(Form().ChangedFlags[ChangedZeroPoints]);
        // A new zero disables the return, both its flag and its button.
        EXPECT_FALSE(Form().ReturnAvailable);
        EXPECT_FALSE(view.Enabled("bbReturn"));
        std::vector<std::string> lines{"Нуль перемещения"};
        if (c.strainLine)
            lines.push_back("Нуль деформации");
        EXPECT_EQ(view.DiagLines, lines) << c.mode << " " << c.type;
    }
}

TEST_F(MainFormTest, DeviceSearchModeSwitchesOnlyAnIdleWindow)
{
    Form().TestData.RunState = 1;
    Form().SetDeviceSearchMode(true);
    // A window with a run under way, state 1, ignores the request and queues no command.
    EXPECT_EQ(Form().TestData.RunState, 1u);
    EXPECT_TRUE(Drain(Form().OutCommands).Codes.empty());

    Form().TestData.RunState = 0;
    Form().SetDeviceSearchMode(true);
    // An idle window enters state 8 and copies it to the shared Sync data, and force zeroing is
    // disabled meanwhile.
    EXPECT_EQ(Form().TestData.RunState, 8u);
    EXPECT_EQ(Form().Sync.Get()->TestData.RunState, 8u);
    EXPECT_FALSE(view.Enabled("btZeroForce"));

    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgPortSearchEnded));
    // The end of the search returns the window to idle and enables force zeroing again.
    EXPECT_EQ(Form().TestData.RunState, 0u);
    EXPECT_EQ(Form().Sync.Get()->TestData.RunState, 8u);  // left to the work thread
    EXPECT_TRUE(view.Enabled("btZeroForce"));
    // Both the start and the stop of the search were queued, in that order.
    EXPECT_EQ(Drain(Form().OutCommands).Codes,
              (std::vector<int>{WorkThreadMsgStartPortSearch, WorkThreadMsgStopPortSearch}));
}

TEST_F(MainFormTest, IdentificationAndConfigurationOfTheUnitAreKept)
{
    IdentParams ident;
    ident.IdentCode = 3;
    ident.Version = 0x1228;
    Form().OnReadIdentParamsResultMsg(ReadIdentParamsResultMsg(ident));
    EXPECT_TRUE(Form().IdentRead);
    EXPECT_EQ(Form().Corvel.GetIdentCode(), 3);
    // Only the low byte of the version word, 0x28, is kept as the firmware version, and the
    // simulator receives the same unit.
    EXPECT_EQ(Form().Corvel.GetFirmwareVersion(), 0x28);
    EXPECT_EQ(Form().Simulator.Unit, Form().Corvel);

    struct Case {
        uint16_t word;  // period code in the low bits: 3 is 100 ms, 5 is 20 ms
        int wanted;
        bool raised;
    };
    // The change flag rises only in the first case, the unit at 100 ms against a wanted 20. The
    // matching 20 ms case and the wanted 60 raise nothing.
    for (const Case& c : {Case{0x8303, 20, true}, Case{0x8305, 20, false}, Case{0x8303, 60, false}}) {
        Form().ChangedFlags[ChangedDeviceCountPeriod] = false;
        Form().TestConfig.DeviceCountPeriod = c.wanted;
        DeviceConfigParams config;
        config.SetCorvelParams(Form().Corvel);
        config.SetConfigWord(3, c.word);
        Form().OnReadDeviceConfigParamsResultMsg(ReadDeviceConfigParamsResultMsg(config));
        EXPECT_TRUE(Form().DeviceConfigRead);
        EXPECT_TRUE(Form().UpdatePeriodKnown);
        // Whatever the word, the simulator's sample period follows the period the window derived.
        EXPECT_EQ(Form().Simulator.SamplePeriod, Form().UpdatePeriod);
        EXPECT_EQ(Form().ChangedFlags[ChangedDeviceCountPeriod], c.raised) << c.word << " " << c.wanted;
    }
}

TEST_F(MainFormTest, TheSimulatedUnitTakesTheDriveWritesOnlyInTheServiceMode)
{
    Form().Corvel.Set(1, 19, 38);
    // Outside the service mode the simulator ignores drive writes: its DAC code stays 2048 and the
    // drive does not run.
    Form().OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(1, 0x1000, 2100));
    Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 0x1000, 1));
    EXPECT_EQ(Form().Simulator.DacCode, 2048);
    EXPECT_FALSE(Form().Simulator.DriveRun);

    Form().ServiceSwitches.DebugNoPortOn = true;
    Form().DebugSpeedCharacteristics.SetProjectConfig(Form().ServiceSwitches);
    Form().DebugSpeedCharacteristics.LoadBuiltIn();
    // The built-in characteristic: code 2048 + 63 moves at 3.134 mm/min.
    Form().DebugSpeedCharacteristics.SetUseBuiltIn(true);
    // Only register 0x1000 of slave 1 sets the DAC code, and only coil 0x1000 of slave 1 runs the
    // drive; the other writes here are ignored.
    Form().OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(1, 0x1000, 2048 + 63));
    Form().OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(1, 0x1001, 7));  // another register
    Form().OnDebugMsgWriteSingleRegister(DebugMsgWriteSingleRegister(2, 0x1000, 7));  // another slave
    Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 0x1000, 1));
    Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 5, 1));
    EXPECT_EQ(Form().Simulator.DacCode, 2048 + 63);
    EXPECT_NEAR(static_cast<double>(Form().Simulator.DriveSpeed), 3.134, 1e-9);
    EXPECT_TRUE(Form().Simulator.DriveRun);
    // Each accepted write sends one copy of the simulated unit to the work thread. That gives two
    // copies: the first with the new DAC code, the second with the drive running.
    const ThreadCommands sent = Drain(Form().OutCommands);
    ASSERT_EQ(sent.Simulators.size(), 2u);
    EXPECT_EQ(sent.Simulators[0].DacCode, 2048 + 63);
    EXPECT_TRUE(sent.Simulators[1].DriveRun);
}

TEST_F(MainFormTest, TheSimulatedUnitTakesItsDiscreteDriveOutputs)
{
    Form().ServiceSwitches.DebugNoPortOn = true;
    Form().Corvel.Set(1, 19, 38);
    // Coils 0..3 switch the four discrete outputs on, and clearing coil 2 afterwards turns
    // OutputFast off.
    for (uint16_t coil = 0; coil < 4; ++coil)
        Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, coil, 1));
    Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(1, 2, 0));
    Form().OnDebugMsgWriteSingleCoil(DebugMsgWriteSingleCoil(2, 1, 0));  // another slave: no change
    EXPECT_TRUE(Form().Simulator.OutputUp);
    EXPECT_TRUE(Form().Simulator.OutputDown);
    EXPECT_FALSE(Form().Simulator.OutputFast);
    EXPECT_TRUE(Form().Simulator.OutputStop);
    const ThreadCommands sent = Drain(Form().OutCommands);
    // Four writes on and one off send five simulator copies; the write to slave 2 sends none.
    ASSERT_EQ(sent.Simulators.size(), 5u);
    EXPECT_TRUE(sent.Simulators[0].OutputUp);
    EXPECT_FALSE(sent.Simulators[4].OutputFast);
}

TEST_F(MainFormTest, TheEndOfTheUnloadingAsksWhetherTheMoveGoesOn)
{
    WriteConfig(AnalogDriveConfig());
    ASSERT_TRUE(Form().LoadConfig());
    // The first tick sends the stop queued by the drive set-up, and Drain discards it so that only
    // later commands are checked.
    Form().Timer1Timer();
    Drain(Form().OutCommands);
    const std::string head =
        "Разгружение образца завершено.\r\nУдалите образец и нажмите кнопку \"Да\" для продолжения";
    const std::string tail = "\r\nНажмите кнопку \"Нет\" для прекращения";

    // A return: Yes lets it go on, and the question is asked once.
    ScriptedMessageBoxes boxes;
    Form().TestConfig.IsReturn = true;
    // The question is shown on the timer tick, not on the message, and its text names the return;
    // Yes continues it.
    boxes.ExpectText("Внимание", head + " возврата траверсы." + tail + " возврата траверсы.", IDYES);
    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgUnloadingReached));
    view.DiagLines.clear();
    Form().Timer1Timer();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(view.DiagLines.front(), "Разгружение завершено");
    // Yes queues exactly one continue-return command.
    EXPECT_EQ(Drain(Form().OutCommands).Codes, std::vector<int>{WorkThreadMsgContinueReturn});
    Form().Timer1Timer();
    // A further tick asks nothing more, and the marker of a pending question is back to 0.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Form().UnloadingQuestionMarker, 0);

    // A positioning: No stops the run.
    Form().TestConfig.IsReturn = false;
    // With IsReturn off in run state 4, the question names positioning; No drops the run to idle
    // and queues no continue command.
    Form().TestData.RunState = 4;
    boxes.ExpectText("Внимание", head + " позиционирования траверсы." + tail + " позиционирования траверсы.", IDNO);
    Form().OnMainThreadMsg(MainThreadMsg(MainThreadMsgUnloadingReached));
    Form().Timer1Timer();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(Form().TestData.RunState, 0u);
    const std::vector<int> codes = Drain(Form().OutCommands).Codes;
    EXPECT_EQ(std::count(codes.begin(), codes.end(), WorkThreadMsgContinueReturn), 0);
}
