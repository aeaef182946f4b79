/*
 * Runs the work thread's polling loop until it is asked to stop, then halts a moving crosshead and
 * closes the port. Each cycle trades with the shared block under a timed lock: the window's
 * commands and changed settings come in, while queued messages, readings and results go out.
 * Between exchanges it keeps the port open, drives the crosshead, runs one queued command and
 * sleeps to hold the period. It then reads new samples or, while the unit type is unknown, the
 * ident registers. In service mode the simulator's state replaces the port's answers.
 */
#include "work/Work_thread.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "work/Debug_msg_write_single_coil.h"
#include "work/Debug_msg_write_single_register.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "work/Read_device_config_params_result_msg.h"
#include "work/Read_ident_params_result_msg.h"
#include "work/Work_thread_msg.h"
#include "platform/Tick.h"

namespace {

// Slot of simulatedConfigWords per unit type: type 3 gives 1, type 4 gives 2, and any other type,
// type 1 included, gives 0.
int SimulatedWordIndex(int unitType) { return unitType == 3 ? 1 : unitType == 4 ? 2 : 0; }

}  // namespace

WorkThread::WorkThread(const CSyncPtr<SyncData>& owner, const SerialPortRoots& ports)
    : context(this),
      commandAdapter(this),
      creepClient(this),
      comprClient(this),
      creepComprClient(this),
      springsComprClient(this),
      springsTensionClient(this),
      portSearch(ports),
      shared(owner)
{
}

// The loop checks stopRequested only between cycles, so join waits out the current cycle, the
// crosshead stop and the port close.
WorkThread::~WorkThread()
{
    stopRequested = true;
    if (thread.joinable())
        thread.join();
}

// Does nothing while the thread object is joinable, even after its thread has ended; running is
// set first so that IsRunning is true at once.
void WorkThread::Start()
{
    if (thread.joinable())
        return;
    running = true;
    thread = std::thread([this] { Execute(); });
}

void WorkThread::Execute()
{
    running = true;
    // An exception from EnterLoop or any cycle ends the loop for good; the exit stop has its own
    // handler, so the port is still closed and running cleared.
    try {
        EnterLoop();
        while (!stopRequested)
            RunCycle();
    } catch (...) {
    }
    try {
        StopCrossheadAtExit();
    } catch (...) {
    }
    port.Close();
    running = false;
}

void WorkThread::StopCrossheadAtExit()
{
    // Nothing can be written without an open port, and a stopped crosshead with no write pending
    // needs nothing.
    if (!port.IsOpen() || (traverse.IsStopped() && !traverse.GetDrive().IsWritePending()))
        return;
    // Zero speed first, then the drive off at once: nobody is left to wait out the stop delay.
    traverse.Stop();
    traverse.Poll();
    traverse.GetDrive().Stop(false);
    traverse.Poll();
}

void WorkThread::EnterLoop()
{
    std::error_code error;
    // The error_code overload never throws; on failure the folder is empty and the debug sample
    // file is then looked for under a relative path.
    workingFolder = std::filesystem::current_path(error).string();
    traverse.SetContext(&context);
    cycleStart = GetTickCount32();
    secondTimer.Set(true, 1000);
    silenceTimer.Start(1000);
    SetSimulatedConfigWords();
    simulator.SamplePeriod = GetUpdatePeriod();
}

void WorkThread::RunCycle()
{
    // The stop raised beside the lock is taken before the lock is tried, so a failed 10 ms lock,
    // which only skips this exchange, cannot hold it back.
    ApplyStopRequest();
    Exchange(10, true, true, false);
    // State 8 is the port search: every queued command runs first, and unless one of them left
    // state 8 the cycle does only a search step.
    if (test.RunState == 8) {
        while (incoming.ExecuteFirst(commandAdapter)) {
        }
        if (test.RunState == 8) {
            FindPortStep();
            return;
        }
    }
    // Opened only once the window has sent port settings; the reset after an open makes the unit
    // be identified again before samples are read.
    if (!port.IsOpen() && portSettingsReceived && port.Open(portName, portSpeed)) {
        previousStatusKnown = false;
        ResetDevice();
    }
    if (!port.IsOpen()) {
        while (incoming.ExecuteFirst(commandAdapter)) {
        }
        SetLinkStatusFromResult(ModbusPortNotOpen);
        KeepLinkAlive(ModbusPortNotOpen);
        SleepMs(100);
        return;
    }
    // Only their own run drives the crosshead: a speed test or a return that a limit switch, an
    // overload or a fault ended may still hold a motion it asked for, which must not follow the stop.
    if (test.RunState == 6)
        speedTest.Poll(*this);
    if (test.RunState == 4)
        traverseReturn.ApplyMotion(traverse);
    // An overload blocks only the direction it was reached in: with ForceOverload 1 and
    // ForceOverloadDir 1, a move in direction 1 is stopped while a move in direction 2 may go on.
    const int direction = traverse.GetDirection();
    if ((direction == 1 || direction == 2) &&
        ((test.ForceOverload == 1 && direction == test.ForceOverloadDir) ||
         (test.StrainOverload == 1 && direction == test.StrainOverloadDir)))
        traverse.Stop();
    traverse.Poll();
    ExecuteOneCommand();
    if (test.RunState == 8)
        return;
    PostPendingResults();
    SleepMs(CycleSleep(TicksSince(cycleStart, GetTickCount32())));
    const uint32_t afterSleep = GetTickCount32();
    bool pointsRead = false;
    if (IsUnitKnown()) {
        pointsRead = ReadPoints();
        UpdateLinkStatus(pointLinkStatus.Get());
    } else {
        ReadIdentParams(true);
        UpdateLinkStatus(identLinkStatus.Get());
    }
    CheckPortError(port.GetLastResult());
    bool secondPassed = false;
    if (secondTimer.IsElapsed()) {
        secondTimer.Restart();
        secondPassed = true;
    }
    if (silenceTimer.IsElapsed()) {
        ResetDevice();
        EndByEvent(11);
    }
    // cycleStart moves only when samples were read; otherwise the next sleep counts from the older
    // start, so a type 3 unit 65 ms past it sleeps only 10 ms.
    if (pointsRead)
        cycleStart = afterSleep;
    // Once a second the missing ident and config reads are retried, and so is a pending period
    // write.
    if (secondPassed) {
        if (!identRead)
            ReadIdentParams(true);
        if (IsUnitKnown() && !configRead)
            ReadDeviceConfigParams(true);
        if (IsUnitKnown() && updatePeriodToWrite)
            WriteDeviceConfigParams(true);
    }
}

// Type 1 aims at 50 ms per cycle, other types at 60. Below 50 ms elapsed it sleeps the rest, so
// type 3 after 20 ms sleeps 40; from 50 ms on it sleeps a fixed 10, so the subtraction never
// wraps. A debug read period above 0 overrides both, capped at 100.
uint32_t WorkThread::CycleSleep(uint32_t elapsed) const
{
    const uint32_t period = unitType == 1 ? 50 : 60;
    uint32_t sleep = elapsed < 50 ? period - elapsed : 10;
    if (serviceSwitches.IsDebug() && serviceSwitches.DebugReadPeriod > 0)
        sleep = static_cast<uint32_t>(std::min(serviceSwitches.DebugReadPeriod, 100));
    return sleep;
}

bool WorkThread::Exchange(int timeoutMs, bool moveCommands, bool applySettings, bool handOver)
{
    // No lock within timeoutMs: nothing is traded and false is returned.
    if (!shared.Lock(timeoutMs))
        return false;
    bool ok = true;
    try {
        SyncData& block = *shared.Get();
        TakeIdleOrder(block);
        if (moveCommands) {
            incoming.TakeFrom(block.ToWorkThread);
            block.ToMainThread.TakeFrom(outgoing);
        }
        if (applySettings) {
            ApplySettings(block);
            // The window's stop is taken before its crosshead: merged as during a run, only the
            // speed would pass and the stop that came with it would be lost.
            if (block.TestData.RunState == 0) {
                test.RunState = 0;
                stopHeld = false;  // the window's stop has arrived
            }
            // ClearPending keeps the same crosshead orders from being merged again at the next
            // exchange.
            traverse.MergeState(block.Traverse, static_cast<int>(test.RunState));
            block.Traverse.ClearPending();
        }
        block.DeviceLink = linkStatus;
        if (handOver) {
            block.EndReason = endReason;
            block.MeasuredSpeedValid = speedValid;
            block.MeasuredSpeed = speed;
            block.ForceRateValid = forceRateValid;
            block.ForceRate = forceRate;
            block.TestData.LastSample = test.LastSample;
            block.TestData.Current = test.Current;
            block.TestData.Readings = test.Readings;
            block.TestData.ForceOverload = test.ForceOverload;
            block.TestData.ForceOverloadDir = test.ForceOverloadDir;
            block.TestData.StrainOverload = test.StrainOverload;
            block.TestData.StrainOverloadDir = test.StrainOverloadDir;
            block.TestData.DriveCommand = test.DriveCommand;
        }
        if (applySettings || handOver) {
            // Results and points left waiting by a failed per-sample lock go before the state word
            // can say that the test ended, so that the window never finishes a test without them.
            HandOverResults(block);
            HandOverPoints(block);
            SyncRunState(block);
        }
    } catch (...) {
        // A throw under the lock gives false, and Unlock below is still reached.
        ok = false;
    }
    shared.Unlock();
    return ok;
}

// Each area is copied only when its flag is set, and the flag is cleared in the same locked pass,
// so a later change by the window raises it again.
void WorkThread::ApplySettings(SyncData& block)
{
    if (block.ProjectConfigChanged) {
        block.ProjectConfigChanged = false;
        serviceSwitches = block.ServiceSwitches;
        port.SetProjectConfig(serviceSwitches);
        LoadDebugSample();
    }
    if (block.ForceSensorChanged) {
        block.ForceSensorChanged = false;
        forceSensor = block.ForceSensor;
        forceSensorReceived = true;
        rounding.SetForceRange(static_cast<float>(forceSensor.GetNominalValue()));
        forceRateMeasure.ClearValue();
        forceRateMeasure.SetUpdatePeriod(GetUpdatePeriod());
    }
    if (block.AdcSensorChanged) {
        block.AdcSensorChanged = false;
        strainSensor = block.AdcSensor;
        strainSensorReceived = true;
        rounding.SetSecondRange(static_cast<float>(strainSensor.GetNominalValue()));
    }
    if (block.TableStrainSensorChanged) {
        block.TableStrainSensorChanged = false;
        tableStrainSensor = block.TableStrainSensor;
        tableSensorReceived = true;
    }
    if (block.SpeedListChanged) {
        block.SpeedListChanged = false;
        speedList = block.SpeedList;
    }
    if (block.SpeedCharChanged) {
        block.SpeedCharChanged = false;
        speedChar = block.SpeedChar;
    }
    if (block.SpeedRangeChanged) {
        block.SpeedRangeChanged = false;
        speedRange = block.SpeedRange;
    }
    // The port is only closed here, and the link is set to unknown without a message; RunCycle
    // reopens the port with the new name and rate in its next pass, since portSettingsReceived is
    // now set.
    if (block.PortChanged) {
        block.PortChanged = false;
        portName = block.PortName;
        portSpeed = block.BaudRate;
        linkStatus.Set(LinkUnknown);
        port.Close();
        portSettingsReceived = true;
    }
    if (block.ElongParamsChanged) {
        block.ElongParamsChanged = false;
        elong = block.ElongParams;
        elongReceived = true;
        speedMeasure.SetEncoder(elong);
        speedMeasure.SetUpdatePeriod(GetUpdatePeriod());
    }
    if (block.StrainParamsChanged) {
        block.StrainParamsChanged = false;
        strain = block.StrainParams;
        strainParamsReceived = true;
    }
    if (block.DecelerationChanged) {
        block.DecelerationChanged = false;
        deceleration = block.Deceleration;
        config.StopTimeCycle = block.TestConfig.StopTimeCycle;
    }
    if (block.ZeroPointsChanged) {
        block.ZeroPointsChanged = false;
        test.DisplacementZero = block.TestData.DisplacementZero;
        test.ClampLengthSet = block.TestData.ClampLengthSet;
        test.ClampLengthZero = block.TestData.ClampLengthZero;
        test.StrainZero = block.TestData.StrainZero;
        config.Zone = block.TestConfig.Zone;
    }
    // Only marks the write; the once-a-second step in RunCycle does it when the unit is known.
    if (block.UpdatePeriodChanged) {
        block.UpdatePeriodChanged = false;
        config.DeviceCountPeriod = block.TestConfig.DeviceCountPeriod;
        updatePeriodToWrite = true;
    }
    if (block.IdentRequested) {
        block.IdentRequested = false;
        identRequested = true;
    }
    if (block.DeviceConfigRequested) {
        block.DeviceConfigRequested = false;
        configRequested = true;
    }
}

// At most one command runs per cycle; the rest wait in incoming.
void WorkThread::ExecuteOneCommand() { incoming.ExecuteFirst(commandAdapter); }

// unitType 0 makes IsUnitKnown false, so later cycles read ident instead of samples until the unit
// answers again.
void WorkThread::ResetDevice()
{
    // A period the operator asked for stays pending: it is written once the unit is known again.
    silenceTimer.Restart();
    identRead = false;
    configRead = false;
    updatePeriodKnown = false;
    unitType = 0;
    deviceConfig.Reset();
    limitSwitches.Reset();
    driveFault = false;
    debugCounter.Start();
    speedMeasure.Reset();
    speedValid = false;
    speed = 0;
    forceRateMeasure.Reset();
    forceRateValid = false;
    forceRate = 0;
    dastinRing.Reset();
    corvelShdRing.Reset();
}

// Nothing is posted when Set returns false; statuses 0 to 5 index the code table in order, and any
// other status is stored without a message.
void WorkThread::UpdateLinkStatus(int status)
{
    if (!linkStatus.Set(status))
        return;
    static const int codes[] = {MainThreadMsgLinkUnknown,     MainThreadMsgLinkUp,          MainThreadMsgExceptionReply,
                                MainThreadMsgNoLink,          MainThreadMsgPortUnavailable, MainThreadMsgUnitNotSupported};
    if (status >= 0 && status <= 5)
        PostMsg(codes[status]);
}

void WorkThread::SetLinkStatusFromResult(int result)
{
    // Works on a copy: linkStatus changes only through UpdateLinkStatus, which posts the change.
    DeviceLinkStatus probe;
    probe.Set(linkStatus.Get());
    if (probe.SetFromResult(result))
        UpdateLinkStatus(probe.Get());
}

void WorkThread::KeepLinkAlive(int result)
{
    // Any reply but a timeout, even an error, restarts the silence timer.
    if (result != ModbusTimeout)
        silenceTimer.Restart();
}

void WorkThread::CheckPortError(int result)
{
    if (result != ModbusPortError)
        return;
    EndByEvent(11);
    // RunCycle reopens the closed port in a later cycle with the same settings.
    port.Close();
    SleepMs(100);
}

// A copy is queued in outgoing and reaches the block at the next exchange that moves commands.
void WorkThread::PostToMain(const CommandBase<IMainThreadCommands>& msg) { outgoing.AddClone(msg); }

void WorkThread::LoadDebugSample()
{
    if (!serviceSwitches.IsDebug())
        return;
    const std::filesystem::path file = std::filesystem::path(workingFolder) / serviceSwitches.DebugFileName;
    if (!debugSample.Load(file.string()))
        PostDiag("ОТЛАДКА: Ошибка инициализации образца");
}

void WorkThread::PostDiag(const std::string& text) { PostToMain(MainThreadDiagStrMsg(text)); }

void WorkThread::PostMsg(int code) { PostToMain(MainThreadMsg(code)); }

bool WorkThread::WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error)
{
    // In service mode the simulator's state replaces the port's answer, and the write is posted to
    // the window. A successful write to the drive's speed-code register is kept in DriveCommand
    // for the next hand-over.
    bool ok = port.WriteSingleRegister(slave, address, value);
    if (serviceSwitches.IsDebug()) {
        ok = IsSimulatorRunning();
        PostToMain(DebugMsgWriteSingleRegister(slave, address, value));
    }
    if (ok && address == corvel.DriveSpeedCodeRegister()) {
        test.DriveCommand.SpeedCodeWritten = true;
        test.DriveCommand.SpeedCode = value;
    }
    // The port's last result, which IsSimulatorRunning sets to a timeout in service mode when the
    // simulated unit is off.
    if (error)
        *error = port.GetLastResult();
    return ok;
}

bool WorkThread::WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error)
{
    bool ok = port.WriteSingleCoil(slave, address, value != 0);
    if (serviceSwitches.IsDebug()) {
        ok = IsSimulatorRunning();
        PostToMain(DebugMsgWriteSingleCoil(slave, address, value != 0 ? 1 : 0));
    }
    if (ok && address == 0x1000)
        test.DriveCommand.DriveRunning = value != 0;
    if (error)
        *error = port.GetLastResult();
    return ok;
}

bool WorkThread::IsSimulatorRunning()
{
    if (simulator.IsEnabled() && simulator.LinkUp)
        return true;
    port.SetLastResult(ModbusTimeout);
    return false;
}

void WorkThread::OnWorkThreadMsg(const WorkThreadMsg& msg)
{
    switch (msg.Code) {
    case WorkThreadMsgContinueReturn:
        if (test.RunState == 4)
            traverseReturn.ClearPending();
        break;
    case WorkThreadMsgFaster:
        if (!traverse.IsStopped())
            traverse.GetDrive().Faster();
        break;
    case WorkThreadMsgSlower:
        if (!traverse.IsStopped())
            traverse.GetDrive().Slower();
        break;
    case WorkThreadMsgZeroSimulatedPosition:
        simulator.ZeroPosition();
        break;
    // The port is closed and search steps run until WorkThreadMsgStopPortSearch; RunCycle then
    // opens the port again as usual.
    case WorkThreadMsgStartPortSearch:
        port.Close();
        SleepMs(100);
        test.RunState = 8;
        portSearch.Start(portSpeed);
        break;
    case WorkThreadMsgStopPortSearch:
        test.RunState = 0;
        portSearch.Stop();
        break;
    case WorkThreadMsgDrivePowerOn:
        SetDrivePower(true);
        break;
    case WorkThreadMsgDrivePowerOff:
        SetDrivePower(false);
        break;
    default:
        break;
    }
}

void WorkThread::SetDrivePower(bool on)
{
    int error = 0;
    // Coil 0 of slave 1 switches drive power; in service mode a successful write sets or clears
    // bit 0x100 of the simulated status word to match.
    if (WriteSingleCoil(1, 0, on ? 1 : 0, &error)) {
        if (serviceSwitches.IsDebug()) {
            const uint16_t status = simulator.Sample.GetStatusWord(simulator.Unit);
            simulator.Sample.SetStatusWord(simulator.Unit,
                                           on ? static_cast<uint16_t>(status | 0x100) : static_cast<uint16_t>(status & ~0x100));
        }
        return;
    }
    PostDiag(std::string(on ? "Ошибка при включении питания ЭП." : "Ошибка при выключении питания ЭП.") + " Ошибка " +
             std::to_string(error) + ". " + CModbus::ErrorText(error) + ".");
}

bool WorkThread::ReadIdentParams(bool post)
{
    IdentParams read;
    uint16_t words[3] = {};
    bool ok = port.ReadHoldingRegisters(1, RegIdentCode, 3, words);
    const bool debug = serviceSwitches.IsDebug();
    if (debug) {
        ok = IsSimulatorRunning();
        words[0] = serviceSwitches.Ident.IdentCode;
        words[1] = serviceSwitches.Ident.Version;
        words[2] = serviceSwitches.Ident.SerialNum;
    }
    if (ok) {
        read.SetRegisters(RegIdentCode, words, 3);
        unitType = read.GetIdentCode();
    }
    const int result = port.GetLastResult();
    // A reply from an unknown unit type counts as a working link to an unsupported unit.
    if (ok && !IsUnitKnown())
        identLinkStatus.Set(LinkNotSupported);
    else
        identLinkStatus.SetFromResult(result);
    KeepLinkAlive(result);
    // A failed read leaves unitType, ident, identRead and corvel as they were.
    if (!ok)
        return false;
    // The model is read only for a known unit that has the register; a failed model read is just
    // skipped.
    if (IsUnitKnown() && read.HasModelReg()) {
        uint16_t model = 0;
        if (debug) {
            if (serviceSwitches.Ident.IsModelRead())
                read.SetRegister(RegModel, serviceSwitches.Ident.GetModelWord());
        } else if (port.ReadHoldingRegisters(1, RegModel, 1, &model)) {
            read.SetRegister(RegModel, model);
        }
    }
    if (post) {
        PostToMain(ReadIdentParamsResultMsg(read));
        identRequested = false;
    }
    identRead = true;
    ident = read;
    corvel.Set(read.GetIdentCode(), read.GetModel(), read.GetSwVersion());
    simulator.Unit = corvel;
    return true;
}

bool WorkThread::ReadDeviceConfigParams(bool post)
{
    if (!IsUnitKnown())
        return false;
    DeviceConfigParams read;
    read.SetCorvelParams(corvel);
    // Type 1 units with firmware 37 or older are not asked for the config word: firmware 37 keeps
    // only the unit parameters, while firmware 38 reads the word.
    if (unitType != 1 || corvel.GetFirmwareVersion() > 37) {
        uint16_t word = 0;
        bool ok = port.ReadHoldingRegisters(1, RegDeviceConfig, 1, &word);
        if (serviceSwitches.IsDebug()) {
            ok = IsSimulatorRunning();
            word = simulatedConfigWords[SimulatedWordIndex(unitType)];
        }
        if (!ok)
            return false;
        read.SetConfigWord(unitType, word);
    }
    if (post) {
        PostToMain(ReadDeviceConfigParamsResultMsg(read));
        configRequested = false;
    }
    configRead = true;
    deviceConfig = read;
    // Without a period in the config, GetUpdatePeriod falls back to 100 ms; the measures and the
    // simulator follow it.
    int ms = 0;
    updatePeriodKnown = deviceConfig.GetUpdatePeriod(ms);
    if (updatePeriodKnown)
        updatePeriod = ms;
    speedMeasure.SetUpdatePeriod(GetUpdatePeriod());
    forceRateMeasure.SetUpdatePeriod(GetUpdatePeriod());
    simulator.SamplePeriod = GetUpdatePeriod();
    return true;
}

bool WorkThread::WriteDeviceConfigParams(bool post)
{
    // Only types 3 and 4 take the period; for other types the pending write is dropped and success
    // is returned.
    if (unitType != 3 && unitType != 4) {
        updatePeriodToWrite = false;
        return true;
    }
    const bool debug = serviceSwitches.IsDebug();
    const int index = SimulatedWordIndex(unitType);
    uint16_t block[9] = {};
    bool ok = port.ReadInputRegisters(1, 0, 9, block);
    bool calibrating = TestPoint::IsCalibratingStatus(block[1], corvel);
    if (debug) {
        ok = IsSimulatorRunning();
        calibrating = simulator.IsCalibrating();
    }
    // A failed read or a calibrating unit returns false with the write still pending, so it is
    // tried again a second later.
    if (!ok || calibrating)
        return false;
    uint16_t word = 0;
    ok = port.ReadHoldingRegisters(1, RegDeviceConfig, 1, &word);
    if (debug) {
        ok = IsSimulatorRunning();
        word = simulatedConfigWords[index];
    }
    if (!ok)
        return false;
    DeviceConfigParams record;
    record.SetCorvelParams(corvel);
    record.SetConfigWord(unitType, word);
    int ms = 0;
    // The unit already has the wanted period: nothing is written, and the config just read becomes
    // the cached one.
    if (record.GetUpdatePeriod(ms) && ms == config.DeviceCountPeriod) {
        if (post) {
            PostToMain(ReadDeviceConfigParamsResultMsg(record));
            configRequested = false;
        }
        updatePeriodToWrite = false;
        configRead = true;
        deviceConfig = record;
        return true;
    }
    if (!record.SetUpdatePeriod(config.DeviceCountPeriod)) {
        updatePeriodToWrite = false;
        return false;
    }
    record.GetConfigWord(unitType, word);
    word &= 0x3FFF;
    // Enable coil on, config register, enable coil off, restart coil: a failure in the first two
    // steps returns false with the write still pending, and the last two are not checked.
    ok = port.WriteSingleCoil(1, CoilConfigWriteEnable, true);
    if (debug)
        ok = IsSimulatorRunning();
    if (!ok)
        return false;
    ok = port.WriteSingleRegister(1, RegDeviceConfig, word);
    if (debug) {
        ok = IsSimulatorRunning();
        if (ok)
            simulatedConfigWords[index] = word;
    }
    if (!ok)
        return false;
    if (post) {
        PostDiag("Период обновления данных (" + std::to_string(config.DeviceCountPeriod) + " мс) успешно записан");
        PostDiag("Рестарт устройства");
    }
    port.WriteSingleCoil(1, CoilConfigWriteEnable, false);
    port.WriteSingleCoil(1, CoilRestart, true);
    updatePeriodToWrite = false;
    // The restarted unit is identified and configured afresh.
    ResetDevice();
    if (debug)
        simulator.ResetState();
    return true;
}

void WorkThread::SetSimulatedConfigWords()
{
    simulatedConfigWords[0] = 0x8003;
    simulatedConfigWords[1] = 0x8203;
    simulatedConfigWords[2] = 0x8303;
}

void WorkThread::PostPendingResults()
{
    // Requests are answered from the cached ident and config; a request made before the first
    // successful read is cleared with no reply here.
    if (identRequested) {
        identRequested = false;
        if (identRead)
            PostToMain(ReadIdentParamsResultMsg(ident));
    }
    if (configRequested) {
        configRequested = false;
        if (configRead)
            PostToMain(ReadDeviceConfigParamsResultMsg(deviceConfig));
    }
}

// Service mode only: copies of the last point are added in pairs, so an odd count rounds up. Last
// point at tick T, force F, count 3: T+1 (F+1), T+2 (F), T+3 (F+1), T+4 (F). testTime then starts
// again from the last sample's tick and the new last point's tick.
void WorkThread::AddClosePoints(TestData& data)
{
    const int count = serviceSwitches.AddClosePoints;
    const TestPoint_2* last = data.GetLastPoint();
    if (!serviceSwitches.IsDebug() || count <= 0 || !last)
        return;
    TestPoint_2 a = *last;
    a.Tick += 1;
    a.Force += 1;
    TestPoint_2 b = *last;
    b.Tick += 2;
    for (int added = 0; added < count; added += 2) {
        data.AddPoint(a);
        data.AddPoint(b);
        a.Tick += 2;
        b.Tick += 2;
    }
    testTime.Start(test.LastSample.GetTick(), data.GetLastPoint()->Tick);
}
