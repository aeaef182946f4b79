/*
 * Applies the messages delivered to the main window to the form's state: link status,
 * identification and device configuration results, speed writes, zero points, speed-characteristic
 * points, and, in debug mode, register and coil writes that drive the simulator. A lost link
 * clears what was read from the unit and raises the request flags. Error and information texts are
 * queued in Prompts instead of being shown while the message is handled. Commands to the work
 * thread go through OutCommands. Starting a device search sets the run state both locally and in
 * the Sync-shared copy while the lock is held.
 */
#include <string>

#include "drive/Msg_speed_char_point.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "link/Main_thread_str_msg.h"
#include "link/Modbus.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "work/Debug_corvel_msg.h"
#include "work/Debug_msg_write_single_coil.h"
#include "work/Debug_msg_write_single_register.h"
#include "work/Find_device_com_port_result_msg.h"
#include "work/Msg_write_speed.h"
#include "work/Msg_zero_tp.h"
#include "work/Read_device_config_params_result_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread_msg.h"

void TFMainKestrovaleMorvane::OnMainThreadMsg(const MainThreadMsg& msg)
{
    // Shared by the no-link, unknown-link and port-unavailable cases. UnitNotSupported clears
    // LinkOk but keeps what was read.
    const auto linkLost = [this] {
        IdentRead = false;
        DeviceConfigRead = false;
        UpdatePeriodKnown = false;
        TestData.ClampLengthSet = false;
        // Once the unit answers again the thread sends its identification and configuration anew.
        ChangedFlags[ChangedIdentRequest] = true;
        ChangedFlags[ChangedDeviceConfigRequest] = true;
        ChangedFlags[ChangedZeroPoints] = true;
        if (Dialogs)
            Dialogs->RefreshIdentification(false, Ident);
    };
    switch (msg.Code) {
    case MainThreadMsgLinkUp:
        LinkOk = true;
        AddDiagLine("Связь установлена");
        break;
    case MainThreadMsgNoLink:
        LinkOk = false;
        linkLost();
        AddDiagLine("Нет связи");
        break;
    case MainThreadMsgLinkUnknown:
        // Same reset as no link, but no diagnostic line is written.
        LinkOk = false;
        linkLost();
        break;
    case MainThreadMsgPortUnavailable:
        LinkOk = false;
        linkLost();
        // The port tried, so that a wrong name in the settings shows at once.
        AddDiagLine("Нет связи. COM-порт недоступен" + (PortName.empty() ? std::string() : " (" + PortName + ")"));
        break;
    case MainThreadMsgUnitNotSupported:
        LinkOk = false;
        AddDiagLine("Устройство не поддерживается");
        break;
    case MainThreadMsgCalibrationStarted:
        // The simulator resets only in debug mode; otherwise only the diagnostic line is written.
        if (ServiceSwitches.IsDebug()) {
            Simulator.ResetState();
            RefreshSimulatorPanel(false);
        }
        AddDiagLine("Калибровка");
        break;
    case MainThreadMsgCalibrationFinished:
        if (ServiceSwitches.IsDebug()) {
            Simulator.SetAdcCodes();
            RefreshSimulatorPanel(false);
        }
        AddDiagLine("Калибровка завершена");
        break;
    case MainThreadMsgPortSearchEnded:
        // Leaving search mode resets the run state to 0 and sends the stop-search command.
        SetDeviceSearchMode(false);
        break;
    case MainThreadMsgTestEnded:
        AddDiagLine("Испытание завершено");
        break;
    case MainThreadMsgSpeedTestFinished:
        SetDriveControlsEnabled(true);
        AddDiagLine("Настройка ЭП завершена");
        break;
    case MainThreadMsgSpeedTestStopped:
        SetDriveControlsEnabled(true);
        AddDiagLine("Настройка ЭП прервана");
        break;
    case MainThreadMsgCrossheadStopped:
        StopCrosshead();
        break;
    case MainThreadMsgUnloadingReached:
        UnloadingReached = true;
        break;
    default:
        break;
    }
}

void TFMainKestrovaleMorvane::OnMainThreadStrMsg(const MainThreadStrMsg& msg)
{
    // Shown after the tick (see DeferredPrompts).
    const std::string text = msg.Text;
    // The text is copied into the lambda so that it outlives msg. Kinds other than Error and
    // Information are dropped.
    if (msg.Kind == MainThreadStrMsg::Error)
        Prompts.Add([this, text] { ShowErrorBox(BoxOwner, text); });
    else if (msg.Kind == MainThreadStrMsg::Information)
        Prompts.Add([this, text] { ShowInfoBox(BoxOwner, text); });
}

void TFMainKestrovaleMorvane::OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& msg) { AddDiagLine(msg.Text); }

void TFMainKestrovaleMorvane::OnMsgWriteSpeed(const MsgWriteSpeed& msg)
{
    const SpeedWriteResult& written = msg.Result;
    // Any direction other than 1 or 2 is ignored without logging; 1 and 2 each get their own word
    // at the start of the line.
    if (written.Direction != 1 && written.Direction != 2)
        return;
    std::string line = written.Direction == 1 ? "Вверх" : "Вниз";
    line += " " +
            NumConverter.FixedToTextWith(written.Speed, 6,
                                         TestPointRound::SpeedDecimals(static_cast<double>(written.Speed))) +
            " мм/мин";
    if (!written.Ok)
        line += ". Ошибка " + std::to_string(written.Error) + ". " + CModbus::ErrorText(written.Error) + ".";
    AddDiagLine(line);
    // The shadow drive follows what the thread wrote, without sending it again.
    if (written.DriveType == Traverse.GetDriveType() && Traverse.IsAnalogDrive() &&
        !Traverse.GetDrive().IsWritePending()) {
        Traverse.GetDrive().SetSpeed(written.Speed, written.Direction);
        Traverse.ClearPending();
        UpdateDriveButtons();
    }
}

void TFMainKestrovaleMorvane::OnMsgZeroTP(const MsgZeroTP& msg)
{
    // A single point sets both the displacement zero and the strain zero.
    ZeroPosition(msg.Point);
    ZeroStrain(msg.Point);
}

void TFMainKestrovaleMorvane::OnMsgSpeedCharPoint(const MsgSpeedCharPoint& msg)
{
    // The drive page's characteristic under measurement grows by one row.
    EditSpeedChar.InsertPoint(msg.Point);
    // The grid is redrawn only while the drive page is active; the dialog is refreshed whenever
    // one is present.
    if (View.GetActivePage("pcMain") == "tsDrive")
        ShowSpeedCharGrid(EditSpeedChar);
    if (Dialogs)
        Dialogs->RefreshSpeedChar(EditSpeedChar);
}

void TFMainKestrovaleMorvane::OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& msg)
{
    IdentRead = true;
    Ident = msg.Params;
    // Corvel is rebuilt from the identification and then copied into the simulator, so the
    // simulator models the same unit.
    Corvel.Set(Ident.GetIdentCode(), Ident.GetModel(), Ident.GetSwVersion());
    Simulator.Unit = Corvel;
    if (Dialogs)
        Dialogs->RefreshIdentification(true, Ident);
}

void TFMainKestrovaleMorvane::OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& msg)
{
    DeviceConfigRead = true;
    DeviceConfig = msg.Params;
    int period = 100;
    UpdatePeriodKnown = DeviceConfig.GetUpdatePeriod(period);
    // If the device reports no period, 100 is used. For example, a reported 20 gives UpdatePeriod
    // 20 and UpdatePeriodKnown true.
    UpdatePeriod = UpdatePeriodKnown ? period : 100;
    Simulator.SamplePeriod = UpdatePeriod;
    const int wanted = TestConfig.DeviceCountPeriod;
    // Example: if the device reports 100 and the configuration wants a supported 20, the change
    // flag is raised. An equal or unsupported wanted value, or an unknown period, leaves the flag
    // alone.
    if (UpdatePeriodKnown && Corvel.IsUpdatePeriodSupported(wanted) && wanted != UpdatePeriod)
        ChangedFlags[ChangedDeviceCountPeriod] = true;
}

void TFMainKestrovaleMorvane::OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& msg)
{
    if (Dialogs)
        Dialogs->ShowSearchProgress(msg.PortCount, msg.PortNumber, msg.Found, msg.PortName);
}

void TFMainKestrovaleMorvane::OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& msg)
{
    // Outside debug mode, debug writes are ignored entirely.
    if (!ServiceSwitches.IsDebug())
        return;
    if (msg.Slave == 1) {
        // On slave 1, only the drive speed code register feeds the simulator. Any other register
        // returns before the panel refresh, while other slaves still refresh the panel.
        if (msg.Register != Corvel.DriveSpeedCodeRegister())
            return;
        Simulator.DacCode = msg.Value;
        // The DAC code is converted to a speed through the active debug speed characteristic
        // before it is sent to the simulator.
        Simulator.DriveSpeed = DebugSpeedCharacteristics.GetActiveSpeedChar().CodeToSpeed(msg.Value);
        SendSimulatorParams();
    }
    RefreshSimulatorPanel(true);
}

void TFMainKestrovaleMorvane::OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& msg)
{
    if (!ServiceSwitches.IsDebug())
        return;
    if (msg.Slave == 1) {
        const bool on = msg.Value != 0;
        // The drive's run coil and the four discrete drive outputs 0..3 (up, down, fast, stop).
        bool* const outputs[] = {&Simulator.OutputUp, &Simulator.OutputDown, &Simulator.OutputFast,
                                 &Simulator.OutputStop};
        // For ident UnitTypeCorvelShd, model 16, coils 16 and 17 set the auxiliary status word to
        // 1 or 2, and only when switched on. Coil 0x1000 sets DriveRun, and coils 0 to 3 index the
        // outputs array.
        if (Corvel.GetIdentCode() == UnitTypeCorvelShd && Corvel.GetModel() == 16 && on &&
            (msg.Coil == 16 || msg.Coil == 17))
            Simulator.Sample.SetAuxStatusWord(Corvel, msg.Coil == 16 ? 1 : 2);
        else if (msg.Coil == 0x1000)
            Simulator.DriveRun = on;
        else if (msg.Coil < 4)
            *outputs[msg.Coil] = on;
        else
            return;
        SendSimulatorParams();
    }
    RefreshSimulatorPanel(true);
}

void TFMainKestrovaleMorvane::AddDiagLine(const std::string& text) { View.AddDiagLine(text); }

bool TFMainKestrovaleMorvane::SetDeviceSearchMode(bool on)
{
    bool started = false;
    if (on) {
        // A search starts only from run state 0; otherwise false is returned and the run controls
        // are left as they are.
        if (TestData.RunState != 0)
            return false;
        // Both copies of the run state change under the lock. If the lock fails, nothing starts
        // and false is returned, but the run controls are still updated.
        if (Sync.Lock(500)) {
            TestData.RunState = 8;
            Sync.Get()->TestData.RunState = 8;
            Sync.Unlock();
            OutCommands.AddClone(WorkThreadMsg(WorkThreadMsgStartPortSearch));
            started = true;
        }
    } else {
        // Stopping is unconditional: it sets only the local run state, without the lock, and
        // always sends the stop command.
        TestData.RunState = 0;
        OutCommands.AddClone(WorkThreadMsg(WorkThreadMsgStopPortSearch));
    }
    UpdateRunControls();
    return started;
}

void TFMainKestrovaleMorvane::DisableReturn()
{
    ReturnAvailable = false;
    View.SetEnabled("bbReturn", false);
}

void TFMainKestrovaleMorvane::ZeroPosition(const TestPoint& sample)
{
    TestData.DisplacementZero = sample;
    ChangedFlags[ChangedZeroPoints] = true;
    AddDiagLine("Нуль перемещения");
    // Zeroing the displacement also withdraws the return option.
    DisableReturn();
}

void TFMainKestrovaleMorvane::ZeroStrain(const TestPoint& sample)
{
    TestData.StrainZero = sample;
    // The change flag is always raised; the diagnostic line appears only in measurement mode 2
    // with sensor type 0 or 1.
    ChangedFlags[ChangedZeroPoints] = true;
    if (Strain.StrainMeasMode == 2 && (Strain.StrainSensorType == 0 || Strain.StrainSensorType == 1))
        AddDiagLine("Нуль деформации");
}

void TFMainKestrovaleMorvane::SendSimulatorParams()
{
    // Does nothing outside debug mode.
    if (ServiceSwitches.IsDebug())
        OutCommands.AddClone(DebugCorvelMsg(Simulator));
}
