#pragma once
#include <memory>

#include "main/Param_page_dialogs.h"

class About2Dialog;
class AboutCorvelForm2Dialog;
class OpenWindows;
class TAddNewTestTypeForm;
class TCalcParamsForm;
class ComPortFormDialog;
class TFComPort;
class TMachineConfigSetupForm;
class TControlFromDiscrInputsForm;
class ControlFromDiscrInputsDialog;
class TFDeceleration;
class TFSpeed;
class TFStiffness;
class TSensorPointAvgParamsForm;
class TAdcSensorChartForm;
class TFSpeedChar;
class SpeedCharDialog;

class QWidget;

// The modal dialogs of the main window in the program: the start confirmation "FStart", the
// calculation parameters, the three user test type dialogs, the remembered text lists and the
// access code.
class QtParamPageDialogs : public IParamPageDialogs {
public:
    // windows: where the open dialogs register themselves, or none.
    QtParamPageDialogs(QWidget* parent, OpenWindows* windows);
    ~QtParamPageDialogs() override;

    bool ConfirmStart(const StartConfirmationTexts& texts) override;
    bool EditCalcParamsInMemory(UserCalcParams& params, UserTestTypeList& list) override;
    bool EditCalcParams(const UserCalcParams& params, IniFile& ini, UserTestTypeList& list,
                        bool validateOnShow) override;
    AddNewTestTypeResult AddNewTestType(UserTestTypeList& list, const std::string& programDir,
                                        const std::string& templateSubDir) override;
    bool ConfigureTestTypes(const UserTestTypeList& main, UserTestTypeList& copy, const std::string& programDir,
                            const std::string& templateSubDir) override;
    bool EditTestTypeList(UserTestTypeList& copy) override;
    bool EditTestConfigPresets(TestConfigPresetsList& presets, const ForceSensorList& sensors,
                               const CZoneList& zones) override;
    bool EditStrParams(int kind, StrParamList& list) override;
    bool EditSensorAveraging(SensorPointAvgParams& params, const std::string& name,
                             const std::string& nominal) override;
    bool EditStiffness(ForceSensor& sensor, const TestData& test, const StartTestConfig& start) override;
    void ShowSensorChart(AdcSensor& sensor, int kind) override;
    void ShowSpeedChar(const SpeedChar& speedChar) override;
    void RefreshSpeedChar(const SpeedChar& speedChar) override;
    bool EnterAccessCode(const std::string& accessCode) override;
    bool EditReportParams(ReportParams& params) override;
    bool EditScale(ScaleParams& params) override;
    bool EditShifts(ShiftList& shifts) override;
    bool EditUnits(UnitsConfig& units) override;
    void ShowAbout(bool identified) override;
    void ShowAboutDevice(bool identified, const IdentParams& ident) override;
    void RefreshIdentification(bool identified, const IdentParams& ident) override;

    // Machine dialogs.
    bool EditSpeeds(SpeedList& speeds, SpeedRangeList& ranges) override;
    bool EditDeceleration(Deceleration& points, TestConfig::FloatText& nullSpeedTimeForStop,
                          TestConfig::IntText& stopTimeCycle) override;
    bool EditComPort(IComPortFormOut& searchControl, std::string& portName, int& baudRate) override;
    void ShowSearchProgress(int total, int current, bool found, const std::string& portName) override;
    bool EditDiscrInputFunctions(DiscrInputFuncList& functions, const StringList& speedRangeNames,
                                 const DiscreteInputStates& states) override;
    void ShowDiscreteInputs(const DiscreteInputStates& states) override;
    bool EditMachineConfig(MachineConfigSetup& setup) override;

private:
    QWidget* parent_;
    OpenWindows* windows_;
    // Kept for the whole run: it keeps its last contents between openings.
    std::unique_ptr<TCalcParamsForm> calcParamsForm_;
    // Keeps its standard list and its check box between openings.
    std::unique_ptr<TAddNewTestTypeForm> addNewTestTypeForm_;
    // The identification windows while they are shown.
    About2Dialog* about_ = nullptr;
    AboutCorvelForm2Dialog* aboutDevice_ = nullptr;

    // Machine dialogs.
    std::unique_ptr<TFComPort> comPortForm_;
    std::unique_ptr<TFSpeed> speedForm_;
    std::unique_ptr<TFDeceleration> decelerationForm_;
    // The COM-port dialog while it is shown.
    ComPortFormDialog* openComPort_ = nullptr;
    std::unique_ptr<TControlFromDiscrInputsForm> discrInputsForm_;
    // The discrete-input dialog while it is shown.
    ControlFromDiscrInputsDialog* openDiscrInputs_ = nullptr;
    std::unique_ptr<TMachineConfigSetupForm> machineConfigForm_;
    // Sensor dialogs: each keeps its state (fit settings, filled lists) between openings.
    std::unique_ptr<TFStiffness> stiffnessForm_;
    std::unique_ptr<TSensorPointAvgParamsForm> avgForm_;
    std::unique_ptr<TAdcSensorChartForm> sensorChartForm_;
    // Keeps its "Показать точки" between openings.
    std::unique_ptr<TFSpeedChar> speedCharForm_;
    // The characteristic chart while it is shown.
    SpeedCharDialog* openSpeedChar_ = nullptr;
};
