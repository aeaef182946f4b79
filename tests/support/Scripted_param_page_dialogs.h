#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Report_params.h"
#include "drive/Speed_char.h"
#include "foundation/Str_param_list.h"
#include "main/Param_page_dialogs.h"

// The parameter pages' dialogs for tests: the start confirmation is answered as told and what it
// showed is kept; the calculation check passes; the test-type dialogs are cancelled.
struct ScriptedParamPageDialogs : IParamPageDialogs {
    bool ConfirmStart(const StartConfirmationTexts& texts) override
    {
        ++confirmations;
        shown = texts;
        return answer;
    }
    bool EditCalcParams(const UserCalcParams&, IniFile& ini, UserTestTypeList& list, bool validateOnShow) override
    {
        ++calcChecks;
        calcValidateOnShow = validateOnShow;
        return editCalcParams ? editCalcParams(ini, list) : false;
    }
    bool EditCalcParamsInMemory(UserCalcParams& params, UserTestTypeList& list) override
    {
        return editCalcParamsInMemory ? editCalcParamsInMemory(params, list) : false;
    }
    AddNewTestTypeResult AddNewTestType(UserTestTypeList&, const std::string&, const std::string&) override { return {}; }
    bool ConfigureTestTypes(const UserTestTypeList&, UserTestTypeList&, const std::string&, const std::string&) override
    {
        return false;
    }
    bool EditTestTypeList(UserTestTypeList&) override { return false; }
    bool EditSpeeds(SpeedList& speeds, SpeedRangeList& ranges) override
    {
        return editSpeeds ? editSpeeds(speeds, ranges) : false;
    }
    bool EditDeceleration(Deceleration& points, TestConfig::FloatText& nullSpeedTime, TestConfig::IntText& stopTime) override
    {
        return editDeceleration ? editDeceleration(points, nullSpeedTime, stopTime) : false;
    }
    bool EditTestConfigPresets(TestConfigPresetsList& presets, const ForceSensorList&, const CZoneList&) override
    {
        return editPresets ? editPresets(presets) : false;
    }
    bool EditStrParams(int kind, StrParamList& list) override
    {
        return editStrParams ? editStrParams(kind, list) : false;
    }
    void ShowAbout(bool identified) override { aboutShown.push_back(identified ? "О программе: да" : "О программе: нет"); }
    void ShowAboutDevice(bool identified, const IdentParams&) override
    {
        aboutShown.push_back(identified ? "О контроллере: да" : "О контроллере: нет");
    }
    void RefreshIdentification(bool identified, const IdentParams&) override
    {
        aboutShown.push_back(identified ? "обновлено: да" : "обновлено: нет");
    }
    bool EditSensorAveraging(SensorPointAvgParams& params, const std::string& name, const std::string& nominal) override
    {
        averagingShown = name + " " + nominal;
        return editAveraging ? editAveraging(params) : false;
    }
    bool EditStiffness(ForceSensor& sensor, const TestData&, const StartTestConfig&) override
    {
        return editStiffness ? editStiffness(sensor) : false;
    }
    void ShowSensorChart(AdcSensor& sensor, int kind) override { charts.push_back({sensor.Name, kind}); }
    void ShowSpeedChar(const SpeedChar& speedChar) override { speedCharsShown.push_back(speedChar); }
    void RefreshSpeedChar(const SpeedChar& speedChar) override { speedCharsRefreshed.push_back(speedChar); }
    bool EnterAccessCode(const std::string& code) override
    {
        ++codeRequests;
        return typedCode == code;
    }
    bool EditReportParams(ReportParams& params) override
    {
        return editReportParams ? editReportParams(params) : false;
    }
    bool EditScale(ScaleParams& params) override { return editScale ? editScale(params) : false; }
    bool EditShifts(ShiftList& shifts) override { return editShifts ? editShifts(shifts) : false; }
    bool EditUnits(UnitsConfig& units) override { return editUnits ? editUnits(units) : false; }
    bool EditComPort(IComPortFormOut& searchControl, std::string& portName, int& baudRate) override
    {
        return editComPort ? editComPort(searchControl, portName, baudRate) : false;
    }
    void ShowSearchProgress(int total, int current, bool found, const std::string& portName) override
    {
        searchReports.push_back({total, current, found, portName});
    }
    bool EditDiscrInputFunctions(DiscrInputFuncList& functions, const StringList& names,
                                 const DiscreteInputStates& states) override
    {
        return editDiscrInputs ? editDiscrInputs(functions, names, states) : false;
    }
    void ShowDiscreteInputs(const DiscreteInputStates& states) override { inputStatesShown.push_back(states); }
    bool EditMachineConfig(MachineConfigSetup& setup) override
    {
        return editMachineConfig ? editMachineConfig(setup) : false;
    }

    bool answer = true;
    int confirmations = 0;
    int calcChecks = 0;
    bool calcValidateOnShow = false;
    // What the calculation-parameters dialog does to the working copies; none: it is cancelled.
    std::function<bool(IniFile& ini, UserTestTypeList& list)> editCalcParams;
    std::function<bool(UserCalcParams& params, UserTestTypeList& list)> editCalcParamsInMemory;
    // What the speed, deceleration and preset dialogs do; none: they are cancelled.
    std::function<bool(SpeedList&, SpeedRangeList&)> editSpeeds;
    std::function<bool(ScaleParams&)> editScale;
    std::function<bool(ShiftList&)> editShifts;
    std::function<bool(UnitsConfig&)> editUnits;
    std::function<bool(Deceleration&, TestConfig::FloatText&, TestConfig::IntText&)> editDeceleration;
    std::function<bool(TestConfigPresetsList&)> editPresets;
    // What the averaging and stiffness dialogs do; none: they are cancelled.
    std::function<bool(SensorPointAvgParams&)> editAveraging;
    std::function<bool(ForceSensor&)> editStiffness;
    std::string averagingShown;
    // The sensors whose calibration charts were shown, with the kind.
    std::vector<std::pair<std::string, int>> charts;
    std::vector<SpeedChar> speedCharsShown;
    std::vector<SpeedChar> speedCharsRefreshed;
    // What the operator types into the access-code dialog (empty: Cancel).
    std::string typedCode;
    // What the report parameters dialog does to its copy; none: it is cancelled.
    std::function<bool(ReportParams&)> editReportParams;
    int codeRequests = 0;
    // What the COM-port dialog does; none: it is cancelled.
    std::function<bool(IComPortFormOut&, std::string&, int&)> editComPort;
    struct SearchReport {
        int Total, Current;
        bool Found;
        std::string PortName;
        bool operator==(const SearchReport&) const = default;
    };
    std::vector<SearchReport> searchReports;
    // What the discrete-input dialog does; none: it is cancelled.
    std::function<bool(DiscrInputFuncList&, const StringList&, const DiscreteInputStates&)> editDiscrInputs;
    std::vector<DiscreteInputStates> inputStatesShown;
    // What the machine configuration dialog does; none: it is cancelled.
    std::function<bool(MachineConfigSetup&)> editMachineConfig;
    StartConfirmationTexts shown;
    // What the remembered-list dialog does to the list of its kind; none: it is cancelled.
    std::function<bool(int, StrParamList&)> editStrParams;
    // The identification windows shown and refreshed, with whether the unit was identified.
    std::vector<std::string> aboutShown;
};
