#pragma once
#include <string>

#include "link/Command_list.h"
#include "link/Device_link_status.h"
#include "link/Main_thread_commands.h"
#include "work/Work_thread_commands.h"
#include "drive/Deceleration.h"
#include "drive/Speed_char.h"
#include "drive/Speed_char_code_list.h"
#include "drive/Speed_list.h"
#include "drive/Speed_range.h"
#include "drive/Speed_test_params.h"
#include "drive/Test_end_conditions_params.h"
#include "drive/Traverse.h"
#include "drive/procedures/Compr_gost17053_1_test_params.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_params.h"
#include "drive/procedures/Creep_test_params.h"
#include "drive/procedures/Cycle_test_params.h"
#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "link/Project_config.h"
#include "foundation/Test_config.h"
#include "drive/procedures/Compr_gost17053_1_result.h"
#include "drive/procedures/Creep_tension_result.h"
#include "drive/procedures/Springs_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"
#include "measure/Adc_sensor.h"
#include "link/Elong_params.h"
#include "measure/Force_sensor.h"
#include "measure/Strain_params.h"
#include "measure/Table_strain_sensor.h"
#include "measure/Test_data.h"

// The one block that the main window and the work thread share (through CSyncPtr<SyncData>, only
// under its lock): settings for the thread with a changed flag per area, the command word and run
// state of the test, the thread's readings and results, and the two command queues.
struct SyncData {
    SyncData() = default;
    SyncData(const SyncData&) = delete;
    SyncData& operator=(const SyncData&) = delete;

    // Clears every request flag.
    void ResetFlags();

    // Set by the window when an area changed, cleared by the thread when it takes the area.
    bool ProjectConfigChanged = false;
    bool ForceSensorChanged = false;
    bool AdcSensorChanged = false;
    bool TableStrainSensorChanged = false;
    bool SpeedListChanged = false;
    bool SpeedCharChanged = false;
    bool SpeedRangeChanged = false;
    bool PortChanged = false;  // the thread reopens its port with the new name and rate
    bool ElongParamsChanged = false;
    bool StrainParamsChanged = false;
    bool DecelerationChanged = false;  // with the stop time of TestConfig
    bool ZeroPointsChanged = false;    // zero samples of position and strain, with the zone
    bool UpdatePeriodChanged = false;
    bool IdentRequested = false;         // answered with a ReadIdentParamsResultMsg
    bool DeviceConfigRequested = false;  // answered with a ReadDeviceConfigParamsResultMsg

    ProjectConfig ServiceSwitches;
    std::string PortName;
    int BaudRate = 57600;
    ::TestData TestData;  // RunState doubles as the command word
    // Raised by the window with every 0 it writes into the command word, lowered by the thread when
    // it goes idle on it: a start written before the thread's next exchange replaces that 0, and
    // without the flag the thread would keep the end it reported and hand it to the new run.
    bool IdleOrdered = false;
    ::TestConfig TestConfig;
    ::ForceSensor ForceSensor;
    ::AdcSensor AdcSensor;
    ::TableStrainSensor TableStrainSensor;
    ::ElongParams ElongParams;
    ::StrainParams StrainParams;
    ::Traverse Traverse;  // the window's crosshead commands
    ::SpeedList SpeedList;
    ::SpeedChar SpeedChar;
    ::SpeedRange SpeedRange;
    ::SpeedCharCodeList SpeedCharCodeList;  // codes to measure in the speed test
    ::SpeedTestParams SpeedTestParams;
    ::Deceleration Deceleration;
    TestEndConditionsParams EndConditions;          // the operator's
    TestEndConditionsParams TestTypeEndConditions;  // added by the window for the test type
    ::CycleTestParams CycleTestParams;
    ::CreepTestParams CreepTestParams;
    ::ComprGost17053_1TestParams ComprGost17053_1TestParams;
    ::CreepComprGost17053_1TestParams CreepComprGost17053_1TestParams;
    ::SpringsComprGost16118TestParams SpringsComprGost16118TestParams;
    ::SpringsTensionGost16118TestParams SpringsTensionGost16118TestParams;
    DeviceLinkStatus DeviceLink;
    int EndReason = -1;
    bool MeasuredSpeedValid = false;
    float MeasuredSpeed = 0;  // mm/min
    bool ForceRateValid = false;
    float ForceRate = 0;
    // Procedure results, each fresh until the window takes it.
    bool ComprGost17053_1ResultFresh = false;
    ::ComprGost17053_1Result ComprGost17053_1Result;
    bool CreepTensionResultFresh = false;
    ::CreepTensionResult CreepTensionResult;
    bool SpringsComprResultFresh = false;
    SpringsGost16118Result SpringsComprResult;
    bool SpringsTensionResultFresh = false;
    SpringsTensionGost16118Result SpringsTensionResult;
    CommandList<IWorkThreadCommands> ToWorkThread;
    CommandList<IMainThreadCommands> ToMainThread;
};
