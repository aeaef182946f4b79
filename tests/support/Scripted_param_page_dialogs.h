#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/Report_params.h"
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
    bool EditStrParams(int, StrParamList&) override { return false; }
    bool EnterAccessCode(const std::string& code) override
    {
        ++codeRequests;
        return typedCode == code;
    }
    bool EditReportParams(ReportParams& params) override
    {
        return editReportParams ? editReportParams(params) : false;
    }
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
    // What the speed, deceleration and preset dialogs do; none: they are cancelled.
    std::function<bool(SpeedList&, SpeedRangeList&)> editSpeeds;
    std::function<bool(Deceleration&, TestConfig::FloatText&, TestConfig::IntText&)> editDeceleration;
    std::function<bool(TestConfigPresetsList&)> editPresets;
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
};
