/*
 * Answers the parameter pages' dialog requests. Each call fills a form object, runs a Qt dialog
 * over it modally, and copies results back to the caller mostly only on accept. Some forms are
 * members made once in the constructor and reused on every call, so any field a call does not set
 * keeps its value from the previous opening. Other forms are locals made fresh per call. While
 * certain dialogs run, a pointer to them is kept so that refresh calls can update the open dialog.
 * Some dialogs also register with OpenWindows so that the main window can close or answer them.
 */
#include "qt/Qt_param_page_dialogs.h"

#include "main/Open_windows.h"
#include "platform/Message_box_service.h"
#include "qt/About_dialogs.h"

#include <QDialog>

#include "foundation/User_test_type_list.h"
#include "link/Com_port_enum.h"
#include "qt/Add_new_test_type_dialog.h"
#include "qt/Adc_sensor_chart_dialog.h"
#include "qt/Sensor_point_avg_params_dialog.h"
#include "qt/Stiffness_dialog.h"
#include "qt/Calc_params_dialog.h"
#include "qt/Com_port_form_dialog.h"
#include "qt/Control_from_discr_inputs_dialog.h"
#include "qt/Deceleration_form_dialog.h"
#include "qt/Machine_config_setup_dialog.h"
#include "qt/Speed_char_dialog.h"
#include "qt/Start_dialog.h"
#include "qt/Speed_form_dialog.h"
#include "qt/Psw_form_dialog.h"
#include "qt/Report_params_form_dialog.h"
#include "qt/Scale_dialog.h"
#include "qt/Shift_dialog.h"
#include "qt/Str_params_dialog.h"
#include "qt/Test_config_presets_dialog.h"
#include "qt/Test_type_config_dialog.h"
#include "qt/Test_type_list_dialog.h"
#include "qt/Units_of_measurement_dialog2.h"
#include "ui/dialogs/Add_new_test_type_form.h"
#include "ui/dialogs/Calc_params_form.h"
#include "ui/dialogs/Com_port_form.h"
#include "ui/dialogs/Control_from_discr_inputs_form.h"
#include "ui/dialogs/Deceleration_form.h"
#include "ui/dialogs/Machine_config_setup_form.h"
#include "ui/dialogs/Speed_char_form.h"
#include "ui/dialogs/Speed_form.h"
#include "ui/dialogs/Str_params_form.h"
#include "ui/dialogs/Test_config_presets_form.h"
#include "ui/dialogs/Test_type_config_form.h"
#include "ui/dialogs/Test_type_list_form.h"

// Each member form is created once here and outlives every dialog built over it.
QtParamPageDialogs::QtParamPageDialogs(QWidget* parent, OpenWindows* windows)
    : parent_(parent),
      windows_(windows),
      calcParamsForm_(std::make_unique<TCalcParamsForm>()),
      addNewTestTypeForm_(std::make_unique<TAddNewTestTypeForm>()),
      comPortForm_(std::make_unique<TFComPort>()),
      speedForm_(std::make_unique<TFSpeed>()),
      decelerationForm_(std::make_unique<TFDeceleration>()),
      discrInputsForm_(std::make_unique<TControlFromDiscrInputsForm>()),
      machineConfigForm_(std::make_unique<TMachineConfigSetupForm>()),
      stiffnessForm_(std::make_unique<TFStiffness>()),
      avgForm_(std::make_unique<TSensorPointAvgParamsForm>()),
      sensorChartForm_(std::make_unique<TAdcSensorChartForm>()),
      speedCharForm_(std::make_unique<TFSpeedChar>())
{
}

QtParamPageDialogs::~QtParamPageDialogs() = default;

bool QtParamPageDialogs::ConfirmStart(const StartConfirmationTexts& texts)
{
    // OpenWindows is given a callback that finishes the dialog. An IDOK result accepts it, and any
    // other result rejects it.
    StartDialog dialog(parent_, texts);
    // F2 and a start input confirm it, F4 and the stop inputs cancel it, through the main window.
    const OpenWindows::Scope shown(windows_, {"FStart", "Подтверждение начала испытания", true, [&dialog](int result) {
                                                  dialog.done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
                                              }});
    return dialog.exec() == QDialog::Accepted;
}

bool QtParamPageDialogs::EnterAccessCode(const std::string& accessCode)
{
    // The dialog passes the access code to its form. Only whether the form accepted is returned.
    PswFormDialog dialog(parent_, accessCode);
    return dialog.exec() == QDialog::Accepted;
}

bool QtParamPageDialogs::EditReportParams(ReportParams& params)
{
    ReportParamsFormDialog dialog(parent_, params);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's params change only on accept. On cancel they stay as they were.
    params = dialog.Form().params;
    return true;
}

bool QtParamPageDialogs::EditScale(ScaleParams& params)
{
    ScaleDialog dialog(parent_);
    // The caller's scale is loaded into the form before the dialog runs, and copied back only on
    // accept.
    dialog.Form().Params = params;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    params = dialog.Form().Params;
    return true;
}

bool QtParamPageDialogs::EditCalcParams(const UserCalcParams& params, IniFile& ini, UserTestTypeList& list,
                                        bool validateOnShow)
{
    // The shared form gets a copy of params plus pointers to the caller's ini and list. Nothing is
    // copied back to the caller here, because params is const and the form's work goes through
    // those pointers.
    TCalcParamsForm& form = *calcParamsForm_;
    form.Params = params;
    form.IniFile = &ini;
    form.InMemory = false;
    form.UserTestTypes = &list;
    form.ValidateOnShow = validateOnShow;
    StringList names;
    // The list's names fill the form's test-type items afresh on every opening.
    list.FillNames(&names);
    form.SetUserTestTypeItems(names);
    CalcParamsDialog dialog(parent_, form);
    return dialog.exec() == QDialog::Accepted;
}

bool QtParamPageDialogs::EditCalcParamsInMemory(UserCalcParams& params, UserTestTypeList& list)
{
    // This is the same form with no ini file and InMemory set, so the caller's params are the only
    // place a result goes.
    TCalcParamsForm& form = *calcParamsForm_;
    form.Params = params;
    form.IniFile = nullptr;
    form.InMemory = true;
    form.UserTestTypes = &list;
    form.ValidateOnShow = false;
    StringList names;
    list.FillNames(&names);
    form.SetUserTestTypeItems(names);
    CalcParamsDialog dialog(parent_, form);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // InMemory is cleared whatever the outcome. params is copied back only on accept.
    form.InMemory = false;
    if (ok)
        params = form.Params;
    return ok;
}

AddNewTestTypeResult QtParamPageDialogs::AddNewTestType(UserTestTypeList& list, const std::string& programDir,
                                                        const std::string& templateSubDir)
{
    TAddNewTestTypeForm& form = *addNewTestTypeForm_;
    form.OwnerList = &list;
    form.ProgramDir = programDir;
    form.TemplateSubDir = templateSubDir;
    AddNewTestTypeDialog dialog(parent_, form);
    // On cancel the result is default-constructed. On accept it is true, then the form's source
    // index, then its new index.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {true, form.ParamsSourceIndex, form.NewIndex};
}

bool QtParamPageDialogs::ConfigureTestTypes(const UserTestTypeList& main, UserTestTypeList& copy,
                                            const std::string& programDir, const std::string& templateSubDir)
{
    // A fresh local form per call. It reads main through InitialList and edits its own copy of
    // copy, which goes back to the caller only on accept.
    TTestTypeConfigForm form;
    form.InitialList = &main;
    form.List = copy;
    form.ProgramDir = programDir;
    form.TemplateSubDir = templateSubDir;
    TestTypeConfigDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copy = form.List;
    return true;
}

bool QtParamPageDialogs::EditTestTypeList(UserTestTypeList& copy)
{
    // The form edits a copy of the list, which replaces the caller's only on accept.
    TTestTypeListForm form;
    form.List = copy;
    TestTypeListDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copy = form.List;
    return true;
}

bool QtParamPageDialogs::EditTestConfigPresets(TestConfigPresetsList& presets, const ForceSensorList& sensors,
                                               const CZoneList& zones)
{
    TFTestConfigPresets form;
    form.Presets = presets;
    // Sensors are passed by pointer and zones by value. Only presets are copied back.
    form.ForceSensors = &sensors;
    form.Zones = zones;
    TestConfigPresetsDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    presets = form.Presets;
    return true;
}

// Both work through static Edit helpers of their dialogs, which return whether the caller's value
// was accepted.
bool QtParamPageDialogs::EditShifts(ShiftList& shifts) { return ShiftDialog::Edit(parent_, shifts); }

bool QtParamPageDialogs::EditUnits(UnitsConfig& units) { return UnitsOfMeasurementDialog2::Edit(parent_, units); }

bool QtParamPageDialogs::EditStrParams(int kind, StrParamList& list)
{
    TStrParamsForm form;
    form.ListKind = kind;
    // kind selects the list kind for the form, and list is written back only on accept.
    form.List = list;
    StrParamsDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    list = form.List;
    return true;
}

void QtParamPageDialogs::ShowAbout(bool identified)
{
    About2Dialog dialog(parent_, identified);
    // about_ points at the dialog only while exec runs, so RefreshIdentification reaches it only
    // when it is open. The OpenWindows callback ignores its result and rejects the dialog.
    about_ = &dialog;
    const OpenWindows::Scope shown(windows_, {"FAbout2", "О программе", true, [&dialog](int) { dialog.reject(); }});
    dialog.exec();
    about_ = nullptr;
}

void QtParamPageDialogs::ShowAboutDevice(bool identified, const IdentParams& ident)
{
    AboutCorvelForm2Dialog dialog(parent_, identified, ident);
    // Works the same way as ShowAbout, using aboutDevice_.
    aboutDevice_ = &dialog;
    const OpenWindows::Scope shown(windows_, {"AboutCorvelForm2", "Информация о контроллере управления и измерения",
                                              true, [&dialog](int) { dialog.reject(); }});
    dialog.exec();
    aboutDevice_ = nullptr;
}

void QtParamPageDialogs::RefreshIdentification(bool identified, const IdentParams& ident)
{
    // When neither dialog is open, this does nothing.
    if (about_)
        about_->Refresh(identified);
    if (aboutDevice_)
        aboutDevice_->Refresh(identified, ident);
}

// Machine dialogs.

bool QtParamPageDialogs::EditSensorAveraging(SensorPointAvgParams& params, const std::string& name,
                                             const std::string& nominal)
{
    // The sensor's name and nominal text are for display. Only avgParams is copied back, and only
    // on accept.
    TSensorPointAvgParamsForm& form = *avgForm_;
    form.sensorName = name;
    form.nominalText = nominal;
    form.avgParams = params;
    SensorPointAvgParamsDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    params = form.avgParams;
    return true;
}

bool QtParamPageDialogs::EditStiffness(ForceSensor& sensor, const TestData& test, const StartTestConfig& start)
{
    // Nothing is copied back here: the dialog works on the caller's sensor through the pointer.
    // testTypeId points into start, so start must outlive the call.
    TFStiffness& form = *stiffnessForm_;
    form.forceSensor = &sensor;
    form.testData = &test;
    form.testTypeId = &start.TestTypeId;
    StiffnessDialog dialog(parent_, form);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The pointers are the caller's: none is kept past the call.
    form.forceSensor = nullptr;
    form.testData = nullptr;
    form.testTypeId = nullptr;
    return ok;
}

void QtParamPageDialogs::ShowSensorChart(AdcSensor& sensor, int kind)
{
    // A temporary dialog over the member form. No pointer to it is kept, so nothing can refresh it
    // while it is shown.
    AdcSensorChartDialog(parent_, *sensorChartForm_).ShowSensorChart(&sensor, kind);
}

void QtParamPageDialogs::ShowSpeedChar(const SpeedChar& speedChar)
{
    SpeedCharDialog dialog(parent_, *speedCharForm_);
    // openSpeedChar_ is set around ShowSpeedChar, so RefreshSpeedChar reaches the dialog while
    // that call runs.
    openSpeedChar_ = &dialog;
    dialog.ShowSpeedChar(speedChar);
    openSpeedChar_ = nullptr;
}

void QtParamPageDialogs::RefreshSpeedChar(const SpeedChar& speedChar)
{
    if (openSpeedChar_)
        openSpeedChar_->SetSpeedChar(speedChar);
}

bool QtParamPageDialogs::EditSpeeds(SpeedList& speeds, SpeedRangeList& ranges)
{
    TFSpeed& form = *speedForm_;
    // The form edits copies of both lists. Speeds and ranges are replaced together, and only on
    // accept.
    form.speedList = speeds;
    form.rangeList = ranges;
    SpeedFormDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    speeds = form.speedList;
    ranges = form.rangeList;
    return true;
}

bool QtParamPageDialogs::EditDeceleration(Deceleration& points, TestConfig::FloatText& nullSpeedTimeForStop,
                                          TestConfig::IntText& stopTimeCycle)
{
    TFDeceleration& form = *decelerationForm_;
    // Each setting goes in both as text and as value, so the form keeps the operator's text as
    // well as the number.
    form.decelPoints = points;
    form.holdTimeText = nullSpeedTimeForStop.Text;
    form.holdTime = nullSpeedTimeForStop.Value;
    form.stopTimeText = stopTimeCycle.Text;
    form.stopTime = stopTimeCycle.Value;
    DecelerationFormDialog dialog(parent_, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    points = form.decelPoints;
    // On accept, both settings are rebuilt whole from the form's text and value pairs.
    nullSpeedTimeForStop = {form.holdTimeText, form.holdTime, true};
    stopTimeCycle = {form.stopTimeText, form.stopTime};
    return true;
}

bool QtParamPageDialogs::EditComPort(IComPortFormOut& searchControl, std::string& portName, int& baudRate)
{
    TFComPort& form = *comPortForm_;
    form.searchControl = &searchControl;
    form.portName = portName;
    form.baudRate = baudRate;
    // The dialog gets a provider of port names. Each call makes a fresh ComPortEnum, so the list
    // matches the ports present at that moment.
    ComPortFormDialog dialog(parent_, form, [] {
        ComPortEnum ports;
        return ports.GetPorts().Items();
    });
    // openComPort_ is set while the dialog runs, so ShowSearchProgress can reach it during a port
    // search.
    openComPort_ = &dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    openComPort_ = nullptr;
    if (ok) {
        portName = form.portName;
        baudRate = form.baudRate;
    }
    return ok;
}

void QtParamPageDialogs::ShowSearchProgress(int total, int current, bool found, const std::string& portName)
{
    if (openComPort_)
        openComPort_->ShowSearchProgress(total, current, found, portName);
}

bool QtParamPageDialogs::EditDiscrInputFunctions(DiscrInputFuncList& functions, const StringList& speedRangeNames,
                                                 const DiscreteInputStates& states)
{
    TControlFromDiscrInputsForm& form = *discrInputsForm_;
    // Only Items crosses into the form and back. Any other member of the caller's list is left
    // untouched.
    form.inputFuncs = functions.Items;
    form.speedRangeNames = speedRangeNames;
    form.inputStates = states;
    ControlFromDiscrInputsDialog dialog(parent_, form);
    openDiscrInputs_ = &dialog;
    const bool ok = dialog.exec() == QDialog::Accepted;
    openDiscrInputs_ = nullptr;
    if (ok)
        functions.Items = form.inputFuncs;
    return ok;
}

void QtParamPageDialogs::ShowDiscreteInputs(const DiscreteInputStates& states)
{
    if (!openDiscrInputs_)
        return;
    // RefreshLamps takes no arguments, so the new states must be in the shared form before it is
    // called.
    discrInputsForm_->inputStates = states;
    openDiscrInputs_->RefreshLamps();
}

bool QtParamPageDialogs::EditMachineConfig(MachineConfigSetup& setup)
{
    TMachineConfigSetupForm& form = *machineConfigForm_;
    // The name lists fill the form's combo boxes. The current choices and zones come in with them.
    form.cbSpeedRange.Items = setup.SpeedRangeNames;
    form.cbForceSensor.Items = setup.ForceSensorNames;
    form.strainGaugeNames = setup.StrainGaugeNames;
    form.strainTableNames = setup.StrainTableNames;
    form.speedRangeName = setup.SpeedRangeName;
    form.forceSensorName = setup.ForceSensorName;
    form.strainMeasMode = setup.StrainMeasMode;
    form.strainSensorType = setup.StrainSensorType;
    form.zoneIndex = setup.ZoneIndex;
    form.rasterSensorName = setup.RasterSensorName;
    form.dualRasterSensorName = setup.DualRasterSensorName;
    form.strainGaugeName = setup.StrainGaugeName;
    form.strainTableName = setup.StrainTableName;
    form.zones = setup.Zones;
    form.forceSensorZones = setup.ForceSensorZones;
    form.updatePeriod = setup.UpdatePeriod;
    form.unit = setup.Unit;
    MachineConfigSetupDialog dialog(parent_, form);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The force-sensor zones go back to the caller even on cancel. The other choices go back only
    // on accept. The name lists, Zones, the raster sensor names and Unit are never copied back.
    setup.ForceSensorZones = form.forceSensorZones;
    if (!ok)
        return false;
    setup.SpeedRangeName = form.speedRangeName;
    setup.ForceSensorName = form.forceSensorName;
    setup.StrainMeasMode = form.strainMeasMode;
    setup.StrainSensorType = form.strainSensorType;
    setup.StrainGaugeName = form.strainGaugeName;
    setup.StrainTableName = form.strainTableName;
    setup.ZoneIndex = form.zoneIndex;
    setup.UpdatePeriod = form.updatePeriod;
    return true;
}
