#pragma once
#include <array>
#include <string>

#include "drive/Discr_input_func_list.h"
#include "foundation/Test_config.h"
#include "link/Discrete_input.h"
#include "main/Machine_config_setup.h"
#include "measure/Sensor_list.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"

class CZoneList;
class IComPortFormOut;
class Deceleration;
class IniFile;
struct ReportParams;
class ScaleParams;
class ShiftList;
class SpeedChar;
class SpeedList;
class SpeedRangeList;
class TestConfigPresetsList;
class StrParamList;
class IdentParams;
class UserCalcParams;
class UserTestTypeList;
struct UnitsConfig;

// The 13 texts of the start confirmation, in the dialog's order: speed range, force sensor, strain
// measurement mode, strain sensor, working zone, test type, test scheme, work speed, record
// period, specimen number, series number, operator, temperature.
using StartConfirmationTexts = std::array<std::string, 13>;

// The states of discrete inputs 4 to 8.
using DiscreteInputStates = std::array<DiscreteInput, 5>;

// What the "Добавить новый вид испытания..." dialog returns.
struct AddNewTestTypeResult {
    bool Ok = false;
    int SourceIndex = -1;  // the type whose parameters the new one takes over, -1 none
    int NewIndex = -1;     // the new type's index, -1 none
};

// The modal dialogs the parameter pages open; the window provides them, tests script them.
class IParamPageDialogs {
public:
    virtual ~IParamPageDialogs() = default;
    // The start confirmation; true for OK.
    virtual bool ConfirmStart(const StartConfirmationTexts& texts) = 0;
    // The calculation-parameters dialog over a copy of params, the configuration's working-copy
    // sections and the list (whose current index it may move); with validateOnShow it opens on
    // the first bad field. True for OK.
    virtual bool EditCalcParams(const UserCalcParams& params, IniFile& ini, UserTestTypeList& list,
                                bool validateOnShow) = 0;
    // The same dialog over a block held in memory for the list's one type (a recorded test's
    // own block): nothing goes through an INI file, and on OK params holds the edited block,
    // parsed and valid. True for OK.
    virtual bool EditCalcParamsInMemory(UserCalcParams& params, UserTestTypeList& list) = 0;
    // Appends the new type to the list itself.
    virtual AddNewTestTypeResult AddNewTestType(UserTestTypeList& list, const std::string& programDir,
                                                const std::string& templateSubDir) = 0;
    // Edits the copy's entries in place; true for OK.
    virtual bool ConfigureTestTypes(const UserTestTypeList& main, UserTestTypeList& copy,
                                    const std::string& programDir, const std::string& templateSubDir) = 0;
    // May reorder and delete the copy's entries; true for OK.
    virtual bool EditTestTypeList(UserTestTypeList& copy) = 0;
    // The speed series and the named speed ranges, edited in place; true for OK.
    virtual bool EditSpeeds(SpeedList& speeds, SpeedRangeList& ranges) = 0;
    // The deceleration points and the two stop times; OK only with both times valid.
    virtual bool EditDeceleration(Deceleration& points, TestConfig::FloatText& nullSpeedTimeForStop,
                                  TestConfig::IntText& stopTimeCycle) = 0;
    // The presets with their selection; the sensors and zones only offer their names.
    virtual bool EditTestConfigPresets(TestConfigPresetsList& presets, const ForceSensorList& sensors,
                                       const CZoneList& zones) = 0;
    // The remembered text list of a kind 1..11 edited in place; true for OK.
    virtual bool EditStrParams(int kind, StrParamList& list) = 0;
    // The averaging settings of a sensor, shown with its name and nominal text; true for OK.
    virtual bool EditSensorAveraging(SensorPointAvgParams& params, const std::string& name,
                                     const std::string& nominal) = 0;
    // The stiffness dialog writes the correction polynomial it fits to the test into the sensor;
    // true for OK.
    virtual bool EditStiffness(ForceSensor& sensor, const TestData& test, const StartTestConfig& start) = 0;
    // The calibration chart of a sensor, kind 1 force or 2 strain; its scale goes into the sensor.
    virtual void ShowSensorChart(AdcSensor& sensor, int kind) = 0;
    // "Регулировочная характеристика электропривода" over the characteristic, modal; while it is
    // open RefreshSpeedChar shows a new state of the characteristic in it.
    virtual void ShowSpeedChar(const SpeedChar& speedChar) = 0;
    virtual void RefreshSpeedChar(const SpeedChar& speedChar) = 0;
    // The access-code dialog; true when the code was typed as given.
    virtual bool EnterAccessCode(const std::string& accessCode) = 0;
    // "Параметры для протоколов" over a copy; true for OK.
    virtual bool EditReportParams(ReportParams& params) = 0;
    // The diagram's axis ranges, edited in place; true for OK. Dialog sets without it change
    // nothing.
    virtual bool EditScale(ScaleParams& /*params*/) { return false; }
    // "Рабочие смены" over the shifts with their grouping switch, edited in place; true for OK.
    virtual bool EditShifts(ShiftList& /*shifts*/) { return false; }
    // "Единицы измерения" over the force and stress units, edited in place; true for OK.
    virtual bool EditUnits(UnitsConfig& /*units*/) { return false; }
    // "О программе" and the unit's identification window, modal, with the identification so far;
    // while one of them is open RefreshIdentification shows the new state in it.
    virtual void ShowAbout(bool identified) = 0;
    virtual void ShowAboutDevice(bool identified, const IdentParams& ident) = 0;
    virtual void RefreshIdentification(bool identified, const IdentParams& ident) = 0;

    // Machine dialogs.
    // "COM-порт" over the port name and baud rate, searching through searchControl; true for OK.
    virtual bool EditComPort(IComPortFormOut& searchControl, std::string& portName, int& baudRate) = 0;
    // One report of the unit search for the COM-port dialog; dropped while that one is not shown.
    virtual void ShowSearchProgress(int total, int current, bool found, const std::string& portName) = 0;
    // "Управление от дискретных входов" over the ten assignments, offering the range names and
    // lighting the lamps from states; true for OK.
    virtual bool EditDiscrInputFunctions(DiscrInputFuncList& functions, const StringList& speedRangeNames,
                                         const DiscreteInputStates& states) = 0;
    // The input states for that dialog's lamps; nothing while it is not shown.
    virtual void ShowDiscreteInputs(const DiscreteInputStates& states) = 0;
    // "Конфигурация машины" over the setup; true for OK. The zone bindings come back whatever
    // the result.
    virtual bool EditMachineConfig(MachineConfigSetup& setup) = 0;
};
