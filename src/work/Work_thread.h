#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "link/Command_list.h"
#include "drive/Corvel_debug.h"
#include "link/Corvel_params.h"
#include "link/Corvel_shd_test_point_ring.h"
#include "link/Dastin_s_test_point_ring.h"
#include "link/Debug_tp_counter.h"
#include "link/Device_config_params.h"
#include "link/Device_link_status.h"
#include "link/Discrete_inputs.h"
#include "link/Find_device_com_port.h"
#include "link/Ident_params.h"
#include "link/Main_thread_commands.h"
#include "link/Modbus.h"
#include "work/Sync_data.h"
#include "link/Sync_ptr.h"
#include "link/System_timer.h"
#include "link/Test_point_round.h"
#include "link/Test_point_seq_time.h"
#include "link/Test_point_time.h"
#include "work/Traverse_context_comm.h"
#include "work/Work_thread_adapter_to_compr_gost17053_1_test_client.h"
#include "work/Work_thread_adapter_to_creep_compr_gost17053_1_test_client.h"
#include "work/Work_thread_adapter_to_creep_test_client.h"
#include "work/Work_thread_adapter_to_springs_compr_gost16118_test_client.h"
#include "work/Work_thread_adapter_to_springs_tension_gost16118_test_client.h"
#include "work/Work_thread_adapter_to_work_thread_commands.h"
#include "work/Work_thread_commands.h"
#include "link/Work_thread_interface.h"
#include "drive/Deceleration.h"
#include "drive/Force_rate_measure.h"
#include "drive/Speed_char.h"
#include "drive/Speed_char_code_list.h"
#include "drive/Speed_list.h"
#include "drive/Speed_measure.h"
#include "drive/Speed_range.h"
#include "drive/Speed_test.h"
#include "drive/Speed_test_params.h"
#include "drive/Test_end_conditions.h"
#include "drive/Test_end_conditions_params.h"
#include "drive/Traverse.h"
#include "drive/Traverse_return.h"
#include "drive/procedures/Compr_gost17053_1_test.h"
#include "drive/procedures/Creep_compr_gost17053_1_test.h"
#include "drive/procedures/Creep_test.h"
#include "drive/procedures/Cycle_test.h"
#include "drive/procedures/Springs_compr_gost16118_test.h"
#include "drive/procedures/Springs_tension_gost16118_test.h"
#include "link/Project_config.h"
#include "foundation/Test_config.h"
#include "measure/Adc_sensor.h"
#include "link/Elong_params.h"
#include "measure/Force_sensor.h"
#include "measure/Sensor_point_avg_buffer.h"
#include "measure/Strain_params.h"
#include "measure/Table_strain_sensor.h"
#include "measure/Test_data.h"
#include "results/files/Debug_sample.h"

class WorkThreadMsg;

// The second thread of the program: owns the serial port and the control unit, the crosshead
// drive, the running test and its procedures. It repeats a polling cycle (exchange with the shared
// block, drive steps, one queued command, sleep, reading of the unit's new samples); every new
// sample runs the test state machine. It reaches the main window only through the shared block
// under its lock and never shows a message box.
// Start runs the cycle on its own thread; the cycle's steps are public so that they can also be
// driven one at a time.
class WorkThread : public IWorkThread {
public:
    // ports: where the port search looks for serial ports.
    explicit WorkThread(const CSyncPtr<SyncData>& owner, const SerialPortRoots& ports = SerialPortRoots());
    ~WorkThread();
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    // Starts the thread (once). The loop has no exit of its own; the destructor asks it to stop
    // after its current cycle and waits for it (the thread stops a moving crosshead on its way out).
    void Start();
    // False once an exception left a cycle: the port was closed and the thread ended.
    bool IsRunning() const { return running.load(); }

    // The thread body: WorkLoop inside a catch-all handler, then the port is closed.
    void Execute();
    // Once when the loop starts.
    void EnterLoop();
    // Once when the loop has ended: a crosshead that moves, or whose stop is not written yet, is
    // stopped, so that it never goes on moving after the thread (and the program) ended.
    void StopCrossheadAtExit();
    // One polling cycle.
    void RunCycle();

    bool Exchange(int timeoutMs, bool moveCommands, bool applySettings, bool handOver);
    void ApplySettings(SyncData& block);
    void ExecuteOneCommand();
    void ResetDevice();
    bool IsUnitKnown() const { return unitType == 1 || unitType == 3 || unitType == 4; }
    int GetUpdatePeriod() const { return updatePeriodKnown ? updatePeriod : 100; }
    void UpdateLinkStatus(int status);
    void SetLinkStatusFromResult(int result);
    void KeepLinkAlive(int result);
    void CheckPortError(int result);
    // Sleep of the cycle given the ms already passed since the cycle start.
    uint32_t CycleSleep(uint32_t elapsed) const;

    // Samples.
    bool ReadPoints();
    bool ReadPointsType1();
    bool ReadPointsType3();
    bool ReadPointsType4();
    bool SubstituteSimulated(bool readResult, TestPoint& sample);
    bool SimulateSample(TestPoint& sample);
    bool IsSimulatorRunning();
    void EnsureForceChannelOn(const TestPoint& last);
    bool ProcessPoint(bool status, const TestPoint& sample, bool last);
    void PostCalibrationMessages(const TestPoint& sample);
    void PostBlockedDirection(int direction);
    void OnNewSample(const TestPoint& sample, bool last);

    // State machine and runs.
    void TakeCommand(SyncData& block, const TestPoint& sample);
    // The window's stop raised beside the lock: the run and the crosshead stop at once.
    void ApplyStopRequest();
    // The window's order to go idle, even when a new command already stands in the word.
    void TakeIdleOrder(SyncData& block);
    void StartTest(SyncData& block);
    void StepRecording(const TestPoint& sample);
    void StartReturn(SyncData& block, const TestPoint& sample);
    void StepReturn(const TestPoint& sample);
    void StartSpeedTest(SyncData& block);
    void StepSpeedTest(const TestPoint& sample);
    void EndTest(int reason, bool withLine);
    // Procedures of the test type: parameters at the start command, start with recording, one step
    // per recorded sample, and the hand-over of their results.
    void TakeProcedureParams(SyncData& block);
    void StartProcedure(const TestPoint& sample);
    void StepProcedure(const TestPoint& sample);
    void HandOverResults(SyncData& block);

    // Events.
    void FindPortStep();
    void PushAdcCodes(const TestPoint& sample);
    void ResetAdcAverages();
    void PostEndReasonText(int reason);
    void EndByEvent(int reason);
    void SyncRunState(SyncData& shared);
    void CheckForceOverload(bool valueValid, long double force, bool codeValid, int32_t code);
    void CheckStrainOverload(bool valueValid, long double strain, bool codeValid, int32_t code);
    int ForceOverloadState(bool valueValid, long double force, bool codeValid, int32_t code) const;
    int StrainOverloadState(bool valueValid, long double strain, bool codeValid, int32_t code) const;

    // Unit tasks and commands.
    void OnWorkThreadMsg(const WorkThreadMsg& msg);
    void OnDebugCorvelMsg(const CorvelDebug& unit) { simulator.Assign(unit); }
    void SetDrivePower(bool on);
    bool ReadIdentParams(bool post);
    bool ReadDeviceConfigParams(bool post);
    bool WriteDeviceConfigParams(bool post);
    void SetSimulatedConfigWords();
    void PostPendingResults();
    void AddClosePoints(TestData& data);
    // Service mode: loads the recorded test that the simulated unit replays, from the working folder.
    void LoadDebugSample();

    // IWorkThread.
    void PostToMain(const CommandBase<IMainThreadCommands>& msg) override;
    bool WriteSingleRegister(uint8_t slave, uint16_t address, uint16_t value, int* error) override;
    bool WriteSingleCoil(uint8_t slave, uint16_t address, int value, int* error) override;
    const CorvelParams& GetDeviceInfo() const override { return corvel; }

    // Read access for the traverse context and for tests.
    const SpeedList& GetSpeedList() const { return speedList; }
    const SpeedChar& GetSpeedChar() const { return speedChar; }
    const SpeedRange& GetSpeedRange() const { return speedRange; }
    const TestData& GetTestData() const { return test; }
    int GetRunState() const { return static_cast<int>(test.RunState); }
    int GetEndReason() const { return endReason; }
    int GetUnitType() const { return unitType; }
    int GetLinkStatus() const { return linkStatus.Get(); }
    bool IsPortOpen() const { return port.IsOpen(); }
    Traverse& GetTraverse() { return traverse; }
    CorvelDebug& GetSimulator() { return simulator; }
    const DebugSample& GetDebugSample() const { return debugSample; }

private:
    // What the conversion of one sample found besides the readings.
    struct Conversion {
        bool preloadValid = false;
        float preloadForce = 0;
        bool absoluteValid = false;
        float absoluteDisplacement = 0;
        long double plainStrain = 0;  // strain-gauge value before rounding, for the overload watch
    };

    bool ReadRingBlock(TestPointRing& ring, bool type4);
    bool EncoderUsable(const TestPoint& sample, int encoder) const;
    bool AdcCode(const TestPoint& sample, int channel, int32_t& code) const;
    long double ReturnPosition(const TestPoint& sample) const;
    Conversion Convert(const TestPoint& sample, Readings& readings);
    void StartRecording(const TestPoint& sample, const Readings& readings, const Conversion& values);
    TestPoint_2 RecordedPoint(const Readings& readings);
    void HandOverPoints(SyncData& block);
    void HandOver(SyncData& block, const TestPoint_2& point);
    void Handshake(SyncData& block);
    void AbortReturnLine();
    void PostDiag(const std::string& text);
    void PostMsg(int code);
    // The replayed test's force and deformation at the crosshead travel since the test started.
    void ReplayDebugSample();
    int OverloadState(const AdcSensor& sensor, bool received, bool valueValid, long double value, bool codeValid,
                      int32_t code) const;
    void CheckOverload(int state, int32_t& last, int32_t& blocked, const char* line, const char* cleared,
                       int reason);

    TraverseContextComm context;
    WorkThreadAdapterToWorkThreadCommands commandAdapter;
    WorkThreadAdapterToCreepTestClient creepClient;
    WorkThreadAdapterToComprGost17053_1TestClient comprClient;
    WorkThreadAdapterToCreepComprGost17053_1TestClient creepComprClient;
    WorkThreadAdapterToSpringsComprGost16118TestClient springsComprClient;
    WorkThreadAdapterToSpringsTensionGost16118TestClient springsTensionClient;
    std::string portName;
    int portSpeed = 57600;
    int unitType = 0;
    DeviceLinkStatus linkStatus;
    DeviceLinkStatus identLinkStatus;
    DeviceLinkStatus pointLinkStatus;
    SystemTimer silenceTimer;
    bool previousStatusKnown = false;
    uint16_t previousStatus = 0;
    DiscreteInputs limitSwitches;
    bool driveFault = false;
    CModbus port;
    FindDeviceComPort portSearch;
    bool identRead = false;
    IdentParams ident;
    CorvelParams corvel;
    bool configRead = false;
    DeviceConfigParams deviceConfig;
    bool updatePeriodKnown = false;
    int updatePeriod = 100;
    TestData test;
    TestConfig config;
    ForceSensor forceSensor;
    AdcSensor strainSensor;
    TableStrainSensor tableStrainSensor;
    ElongParams elong;
    StrainParams strain;
    Traverse traverse;
    TraverseReturn traverseReturn;
    SpeedList speedList;
    SpeedChar speedChar;
    SpeedRange speedRange;
    SpeedTestParams speedTestParams;
    SpeedTest speedTest;
    SpeedCharCodeList speedCharCodeList;
    Deceleration deceleration;
    SpeedMeasure speedMeasure;
    bool speedValid = false;
    float speed = 0;
    ForceRateMeasure forceRateMeasure;
    bool forceRateValid = false;
    float forceRate = 0;
    SensorPointAvgBuffer averages[3];
    TestEndConditionsParams endConditionsParams;
    TestEndConditionsParams testTypeEndConditionsParams;
    TestEndConditions endConditions;
    TestEndConditions testTypeEndConditions;
    int endReason = -1;
    CycleTestParams cycleTestParams;
    CycleTest cycleTest;
    CreepTestParams creepTestParams;
    CreepTest creepTest;
    bool creepResultFresh = false;
    CreepTensionResult creepResult;
    bool creepResultTaken = false;
    ComprGost17053_1TestParams comprTestParams;
    ComprGost17053_1Test comprTest;
    bool comprResultFresh = false;
    ComprGost17053_1Result comprResult;
    CreepComprGost17053_1TestParams creepComprParams;
    CreepComprGost17053_1Test creepComprTest;
    SpringsComprGost16118TestParams springsComprParams;
    SpringsComprGost16118Test springsComprTest;
    bool springsComprResultFresh = false;
    SpringsGost16118Result springsComprResult;
    bool springsComprResultTaken = false;
    SpringsTensionGost16118TestParams springsTensionParams;
    SpringsTensionGost16118Test springsTensionTest;
    bool springsTensionResultFresh = false;
    SpringsTensionGost16118Result springsTensionResult;
    bool springsTensionResultTaken = false;
    TestPointTime testTime;
    TestPointRound rounding;
    CommandList<IWorkThreadCommands> incoming;
    CommandList<IMainThreadCommands> outgoing;
    CSyncPtr<SyncData> shared;
    bool forceSensorReceived = false;
    bool strainSensorReceived = false;
    bool tableSensorReceived = false;
    bool portSettingsReceived = false;
    bool elongReceived = false;
    bool strainParamsReceived = false;
    bool updatePeriodToWrite = false;
    // A stop taken beside the lock: the block's command word still holds the old order, which is
    // not taken again until the window's stop (command 0) has reached the block.
    bool stopHeld = false;
    bool identRequested = false;
    bool configRequested = false;
    CorvelDebug simulator;
    ProjectConfig serviceSwitches;
    uint16_t simulatedConfigWords[3] = {};
    DebugTpCounter debugCounter;
    std::string workingFolder;  // the process's current folder when the loop started
    DebugSample debugSample;
    bool takeDisplacementZero = false;  // set at every test start, taken by the next simulated sample
    long double displacementZero = 0;
    DastinSTestPointRing dastinRing;
    CorvelShdTestPointRing corvelShdRing;
    TestPointSeqTime seqTime;

    // Cycle state.
    uint32_t cycleStart = 0;
    SystemTimer secondTimer;

    std::atomic<bool> stopRequested{false};
    std::atomic<bool> running{false};
    std::thread thread;
};
