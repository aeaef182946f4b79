#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drive/Corvel_debug.h"
#include "drive/Debug_speed_chars.h"
#include "drive/Deceleration.h"
#include "drive/Discr_input_func_list.h"
#include "drive/Drive_params.h"
#include "drive/Position_params.h"
#include "drive/Speed_char.h"
#include "drive/Speed_char_code_list.h"
#include "drive/Speed_list.h"
#include "drive/Speed_range.h"
#include "drive/Speed_range_list.h"
#include "drive/Speed_test_str_params.h"
#include "drive/Test_end_conditions_str_params.h"
#include "drive/Traverse.h"
#include "drive/procedures/Compr_gost17053_1_result.h"
#include "drive/procedures/Compr_gost17053_1_test_str_params.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_str_params.h"
#include "drive/procedures/Creep_tension_result.h"
#include "drive/procedures/Creep_test_str_params.h"
#include "drive/procedures/Cycle_test_str_params.h"
#include "drive/procedures/Springs_compr_gost16118_test_str_params.h"
#include "drive/procedures/Springs_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_test_str_params.h"
#include "foundation/Chart_view_list.h"
#include "foundation/Av_list_flags.h"
#include "foundation/Control_state_store.h"
#include "foundation/Enabled_test_config.h"
#include "foundation/Ini_file.h"
#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Report_params.h"
#include "foundation/Scale_params.h"
#include "foundation/Shift_list.h"
#include "foundation/Str_param_list.h"
#include "foundation/Text_grid.h"
#include "foundation/Test_config.h"
#include "foundation/Test_config_presets_list.h"
#include "foundation/Units_config.h"
#include "foundation/User_test_type_list.h"
#include "foundation/Value_accumulator.h"
#include "link/Command_list.h"
#include "link/Corvel_params.h"
#include "link/Device_config_params.h"
#include "link/Av_list.h"
#include "link/Device_link_status.h"
#include "link/Discrete_input.h"
#include "link/Elong_str_params.h"
#include "link/Ident_params.h"
#include "link/Main_thread_commands.h"
#include "link/Project_config.h"
#include "link/Sync_ptr.h"
#include "link/Test_point_round.h"
#include "main/Deferred_prompts.h"
#include "main/Input_functions.h"
#include "main/Open_windows.h"
#include "kinds/Test_result_calc.h"
#include "main/Main_form_adapter.h"
#include "main/Main_form_adapter_to_com_port_form_out.h"
#include "main/Main_thread_adapter_to_main_thread_commands.h"
#include "main/Param_page_dialogs.h"
#include "main/Param_pages.h"
#include "main/Springs_gost16118_sheet.h"
#include "main/Test_recorder.h"
#include "main/Traverse_context_main.h"
#include "measure/Chart.h"
#include "measure/Ext_analyzer_params.h"
#include "measure/Force_sensor_zone_list.h"
#include "measure/Sensor_list.h"
#include "measure/Start_test_config.h"
#include "measure/Strain_str_params.h"
#include "measure/Table_strain_sensor_list.h"
#include "measure/Test_data.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/calc_params/Calc_params.h"
#include "results/test_specimens/Dim_sheet_engine.h"
#include "results/test_specimens/Edited_specimen_params.h"
#include "results/records/Test_result.h"
#include "results/calc_params/User_calc_params.h"
#include "work/Sync_data.h"
#include "work/Work_thread_commands.h"

class IAdditionalValuesWindow;
class IMainView;
class ISimulatorPanel;
class ITestResultWindow;
class WorkThread;
struct FolderSyncFault;
struct TestResult_2;

// Indexes of the settings areas that the window raises when it changed a setting the work thread
// uses; the next timer tick copies each raised area into the shared block.
enum ChangedArea : int {
    ChangedServiceSwitches = 0,
    ChangedForceSensor = 3,
    ChangedAdcSensor = 4,
    ChangedTableStrainSensor = 5,
    ChangedSpeedList = 6,
    ChangedSpeedChar = 7,
    ChangedSpeedRange = 9,
    ChangedPort = 10,
    ChangedElong = 11,
    ChangedStrain = 12,
    ChangedDeceleration = 13,
    ChangedZeroPoints = 14,
    ChangedDeviceCountPeriod = 15,
    ChangedIdentRequest = 16,
    ChangedDeviceConfigRequest = 18,
    ChangedAreaCount = 19,
};

// The main window's logic without its widgets: it owns the configuration and the current test,
// the command lists to and from the work thread and the shared block; it starts the work thread,
// exchanges with it on the 200 ms timer, handles its messages, shows the live values, checks the
// unit before a motion and moves the crosshead by hand. It reaches its window through IMainView
// and shows every message box through the replaceable message-box service. Members are public as
// a form's are: the pages and dialogs that come later read and write them.
class TFMainKestrovaleMorvane {
public:
    // One object and its sections, loaded and saved in the configuration's order.
    struct ConfigStep {
        std::string Name;
        std::function<void(IniFile&)> Load;
        std::function<void(IniFile&)> Save;  // empty: the step is only loaded
    };
    // A measured value with its valid flag.
    struct MeasuredValue {
        bool Valid = false;
        float Value = 0;
    };

    // Opens the configuration file named after the program and debug.ini, both in the program
    // folder, and builds the shared block; nothing is loaded yet.
    explicit TFMainKestrovaleMorvane(IMainView& view);
    // Stops the work thread (a moving crosshead is stopped first) before the shared block goes.
    ~TFMainKestrovaleMorvane();
    TFMainKestrovaleMorvane(const TFMainKestrovaleMorvane&) = delete;
    TFMainKestrovaleMorvane& operator=(const TFMainKestrovaleMorvane&) = delete;

    // Create, close and destroy.
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    // Ends the work thread; the window calls it once it has closed.
    void FormDestroy();

    // Configuration.
    bool LoadConfig();
    bool SaveConfig();
    bool SaveConfigOrWarn();
    void LoadComPortSettings(const IniFile& ini);
    void SaveComPortSettings(IniFile& ini) const;
    // The controls of the parameter pages from the objects, and back.
    void ParamsToControls();
    void ControlsToParams();

    // Parameter pages (tsProp): transfers, groups, the test-type change and the specimen sheets.
    void UpdateCaption();
    void ShowMachineConfigInfo();
    void FillSavePeriodList(int period);
    void ShowTestTypePages();
    void FillTestTypePages();
    void ReadTestTypePages();
    void cmTestChange();
    void cbTestSchemeChange();
    void ShowPrelimParams();
    void ReadPrelimParams();
    void ShowReturnParams();
    void ReadReturnParams();
    // The load-hold record of the current test type (10, 11, 84), or nullptr.
    CreepTestStrParams* CurrentCreepParams();
    void ShowCreepParams();
    void ReadCreepParams();

    // Procedure sheets: creep, shock absorbers (47, 48) and springs (97, 96). Each operation does
    // nothing, and each validation passes, unless the current test type is the sheet's own.
    void cbCreepQuantityChange();
    void StoreCreepHoldValueText();
    void ShowCreepQuantityControls();
    void ParseCreepParams();
    bool ValidateCreepParams(bool show);
    void FocusCreepParamsControl(int code);
    void ShowCreepParamsError(int code);
    void ComprGost17053_1ParamsToControls();
    void ControlsToComprGost17053_1Params();
    void ParseComprGost17053_1Params();
    bool ValidateComprGost17053_1Params(bool show);
    void CreepComprGost17053_1ParamsToControls();
    void ControlsToCreepComprGost17053_1Params();
    void ParseCreepComprGost17053_1Params();
    bool ValidateCreepComprGost17053_1Params(bool show);
    SpringsGost16118Sheet SpringsComprSheet();
    SpringsGost16118Sheet SpringsTensionSheet();
    void SpringsComprGost16118ParamsToControls();
    void ControlsToSpringsComprGost16118Params();
    void SpringsTensionGost16118ParamsToControls();
    void ControlsToSpringsTensionGost16118Params();
    void cbSpringsComprGost16118SpringComprPreloadChange();
    void cbSpringsComprGost16118SpringLoadChange();
    void cbSpringsComprGost16118NumOfStagesChange();
    void cbSpringsComprGost16118PreloadValUnitChange();
    void cbSpringsComprGost16118ValUnitChange();
    void cbSpringsTensionGost16118SpringTensionPreloadChange();
    void cbSpringsTensionGost16118SpringLoadChange();
    void cbSpringsTensionGost16118NumOfStagesChange();
    void cbSpringsTensionGost16118PreloadValUnitChange();
    void cbSpringsTensionGost16118ValUnitChange();
    void ParseSpringsComprGost16118Params();
    void ParseSpringsTensionGost16118Params();
    bool ValidateSpringsComprGost16118Params(bool show);
    bool ValidateSpringsTensionGost16118Params(bool show);
    // A failed spring check: the sheet in front, the control of the code focused (when there is
    // one), its message; or the grip-distance refusal of a valid record. Always false.
    bool RefuseSpringsParams(bool show, const SpringsGost16118Sheet& sheet, const char* page, int code,
                             const std::string& message);
    // Remembered-value lists of the description fields, kinds 1..11: the list dialog over a copy,
    // taken back on OK with its combo box refilled.
    void EditRememberedList(int kind);
    void FillRememberedListCombo(int kind);
    void FillRememberedListCombos();
    void miSpecimenTitleClick() { EditRememberedList(1); }
    void miMaterialClick() { EditRememberedList(2); }
    void miOperatorClick() { EditRememberedList(3); }
    void miCommentClick() { EditRememberedList(4); }
    void miMaterialMarkClick() { EditRememberedList(5); }
    void miEnvDescrClick() { EditRememberedList(6); }
    void miClientClick() { EditRememberedList(7); }
    void miSpecimenTypeDescrClick() { EditRememberedList(8); }
    void miTestNameClick() { EditRememberedList(9); }
    void miNormDocClick() { EditRememberedList(10); }
    void miConclusionClick() { EditRememberedList(11); }
    // The identification windows: "О программе..." and "Информация о контроллере...".
    void miAboutClick();
    void miAboutDeviceClick();
    // The displacement readout's switch to the grip distance, the positioning texts and the
    // simulated unit's hooks.
    void UpdateReadoutCaptions();
    void pnElongClick();
    void PositionParamsToControls();
    void ControlsToPositionParams();
    void UpdateSimulatorSample(const TestPoint& sample);
    void SetSimulatorUseBuiltInSpeedChar(bool use);
    // The transfers of the four sheets after creep, both ways.
    void ShowProcedureSheets();
    void ReadProcedureSheets();
    void ShowTestEndConditions();
    void ReadTestEndConditions();
    void ShowCycleParams();
    void ReadCycleParams();
    void ShowCycleLimits();
    void ReadCycleLimits();
    void cbCycleQuantityChange();
    void chBeforeStopClick();
    void ShowSpecimenParams();
    void ReadSpecimenParams();
    void SelectSpecimenDimSheet();
    // The dimension sheets over the current type's specimen records.
    SpecimenDimSheetEngine DimSheets();
    // A choice list of a dimension sheet changed (cbPlasticTensionShapeChange and the others).
    void SpecimenChoiceChange(const std::string& combo);
    void cbPlasticTensionShapeChange() { SpecimenChoiceChange("cbPlasticTensionShape"); }
    void cbPlasticCompressionShapeChange() { SpecimenChoiceChange("cbPlasticCompressionShape"); }
    void cbTensionGostR53226DensityTypeChange() { SpecimenChoiceChange("cbTensionGostR53226DensityType"); }
    void cbBeltTension10Gost20_85StrengthTypeChange() { SpecimenChoiceChange("cbBeltTension10Gost20_85StrengthType"); }
    void cbNailWithdrawalGost10637FastenerChange() { SpecimenChoiceChange("cbNailWithdrawalGost10637Fastener"); }
    void cbAdhesionToBaseGost26589MethodChange() { SpecimenChoiceChange("cbAdhesionToBaseGost26589Method"); }
    void cbAdhesivesShearIso10123DimChange() { SpecimenChoiceChange("cbAdhesivesShearIso10123Dim"); }

    // Checks before a start: the parse stage, the check stage and the page of each failure.
    bool CheckTestParams(bool show);
    bool ValidateTestParams(bool show);
    bool ParseContinueTestParams(bool show);
    bool ValidateContinueTestParams(bool show);
    bool ParseMainTestParams(bool show);
    bool ParseUnloadingParams(bool show);
    bool ParseTestEndConditions(bool show);
    void ParseSpecimenParams();
    void ParseCalcParams();
    void ParseCycleParams();
    bool ValidateMachineConfig(bool show);
    bool ValidateSpeedRange(bool show);
    bool ValidateForceSensor(bool show);
    bool ValidateElongParams(bool show);
    bool ValidateStrainParams(bool show);
    bool ValidateStrainGaugeSensor(bool show);
    bool ValidateMainTestParams(bool show);
    bool CheckUnloadingParams(bool show);
    bool ValidateSpecimenParams(bool show);
    bool ValidateCalcParams(bool show);
    bool ValidateTestEndConditions(bool show);
    bool ValidateCycleParams(bool show);
    // The cycling check's code, with the two refusals of this window: 9 limits not in order,
    // 10 cycling by strain without a strain measurement.
    int CycleParamsCode() const;
    void FocusCycleField(int code);
    void ShowCycleError(int code);
    void FocusSpecimenField(int code);
    void ShowSpecimenError(int code);
    void ShowParamsPage(const std::string& page);
    // Parses a number text of the test settings: the value and its valid flag when it is one,
    // the valid flag cleared (value kept) when not.
    bool ParseFloatText(::TestConfig::FloatText& value) const;
    // With show: the page in front, the control focused and one error box. Always false.
    bool RefuseOnPage(bool show, const char* page, const char* control, const std::string& text);
    void ShowTestParamsPage() { ShowParamsPage("tsTestParams"); }
    void ShowSpecimenParamsPage() { ShowParamsPage("tsSpecimenParams"); }
    void ShowDescrPage() { ShowParamsPage("tsDescr"); }
    void ShowTestEndConditionsPage() { ShowParamsPage("tsTestEndConditions"); }

    // Start confirmation and start configuration.
    bool ShowStartConfirmation(int specimenNumber);
    // The same dialog for continuing a recorded test: the machine and the type from the window,
    // the rest from the test's own start configuration and specimen parameters.
    bool ShowContinueConfirmation(const ::StartTestConfig& loaded, const ::AllSpecimenParams& specimen);
    void IncrementSpecimenNumber();
    void FillStartTestConfig();
    long double GetActiveForceSensorNominal() const;
    std::string GetActiveForceSensorName() const;
    long double GetActiveStrainSensorNominal() const;
    std::string GetActiveStrainSensorName() const;

    // User test types: per-type storage and the "Настройка" menu items.
    void PageToTestTypeParams();
    void TestTypeParamsToPage();
    void SaveTestTypeParams(bool force);
    void LoadTestTypeParams();
    bool CopyRenamedTestTypeParams(UserTestTypeList& oldList, UserTestTypeList& newList);
    static bool SameTestTypeNames(const UserTestTypeList& a, const UserTestTypeList& b);
    void miSaveTestTypeParamsClick();
    void miAddNewTestTypeClick();
    void miTestTypeConfigClick();
    void miTestTypeListClick();
    void SelectTestTypeIndex(int index);
    void RefreshTestTypeDisplay();

    // The main menu: item states, the settings lock, the option items, help and service items.
    void UpdateMenuItems();
    void miEnableConfigClick();
    void miDisableConfigClick();
    void ShowOptionItems();
    void miWriteIdenticalTpClick() { ToggleOptionItem("miWriteIdenticalTp", TestConfig.WriteIdenticalTp); }
    void miGroupByProdDateClick() { ToggleOptionItem("miGroupByProdDate", TestConfig.GroupByProdDate); }
    void miGroupByTestTypeAndSeriesClick() { ToggleOptionItem("miGroupByTestTypeAndSeries", TestConfig.GroupByTestTypeAndSeries); }
    void miShowAboutFormOnStartClick() { ToggleOptionItem("miShowAboutFormOnStart", TestConfig.ShowAboutFormOnStart); }
    void miHelpDocClick();
    void miHelpPdfClick();
    void miDebugSelectDatFileClick();
    // Configuration files: the whole configuration saved as another file, or loaded from one.
    void miSaveAsConfigClick();
    void miLoadConfigClick();
    // Calculation parameters of every user test type through the dialog and the working-copy
    // sections; true when the dialog closed with OK.
    void miCalcParamsClick();
    // "Параметры для протоколов...": the texts reach the file with the next configuration save.
    void miReportParamsClick();
    // "Рабочие смены..." (hidden in this build): on OK the shifts are kept and the file saved.
    void miShiftClick();
    // "Единицы измерения..." (hidden in this build): on OK the units are kept; they reach the
    // file with the next save where units are selectable.
    void miUnitsClick();
    // Machine dialogs.
    void miComPortClick();
    void miControlFromDiscrInputsClick();
    void RefreshDiscreteInputsDialog();
    DiscreteInputStates DiscreteInputStatesNow() const;
    bool ReadWriteCalcParams(bool validateOnShow);
    // The speed, deceleration and preset dialogs over copies of the window's objects.
    void ShowSpeedDialog();
    void ShowDecelerationDialog();
    void ShowTestConfigPresetsDialog();
    // "Доп. величины…": the loading-rate window with the last rate texts.
    void btAdditionalValuesClick();

    // The timer: one exchange with the work thread, then the boxes the exchange raised.
    void Timer1Timer();
    void SyncConfigToWorkThread();
    void ProcessNewTestData(const ::TestData& snapshot);
    // Axis scales and titles of the main chart for its view.
    void SetupChartAxes();
    // Shows the boxes kept by the ticks and handlers (see DeferredPrompts).
    void ShowDeferredPrompts() { Prompts.ShowAll(); }

    // Handlers of the work thread's messages.
    void OnMainThreadMsg(const MainThreadMsg& msg);
    void OnMainThreadStrMsg(const MainThreadStrMsg& msg);
    void OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& msg);
    void OnMsgWriteSpeed(const MsgWriteSpeed& msg);
    void OnMsgZeroTP(const MsgZeroTP& msg);
    void OnMsgSpeedCharPoint(const MsgSpeedCharPoint& msg);
    void OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& msg);
    void OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& msg);
    void OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& msg);
    void OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& msg);
    void OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& msg);
    void AddDiagLine(const std::string& text);
    bool SetDeviceSearchMode(bool on);
    void DisableReturn();
    void ZeroPosition(const TestPoint& sample);
    void ZeroStrain(const TestPoint& sample);
    void SendSimulatorParams();

    // Live values and the speed box.
    void ClearLiveValues();
    void ShowLiveValues(const ::TestData& snapshot);
    void FillSpeedLists();
    // Keys of the speed box: Enter applies its speed, Space is swallowed (key becomes 0).
    enum SpeedBoxKey : int { KeyEnter = 13, KeySpace = 32 };
    void cmSpeedKeyDown(int& key);
    void cmSpeedKeyPress(int& key);
    bool AreValuesValid() const;
    bool CanStartJog(int direction);
    bool CanChangeSpeed(bool showMessages);

    // Device status and limit switches.
    bool CheckDeviceStatus(bool show);
    bool CheckDeviceStatusForMove(bool show, int direction);
    bool CheckLimitSwitches(bool show);
    bool CheckLimitSwitchesForMove(bool show, int direction);
    bool CheckDeviceConfig(bool show);
    bool CheckDeviceConfigParams(bool show);
    int GetDeviceUpdatePeriod() const;
    // Some control input assigned the function is in the state that triggers it, in the sample.
    bool IsInputFunctionOn(const TestPoint& sample, int function) const;

    // Manual jog, stop and the controls that follow the crosshead and the run state.
    void sbUpClick();
    void sbDownClick();
    void sbFastClick();
    void sbSlowClick();
    void sbStopClick();
    // A test paused after its preload: the start confirmation again; OK goes on, Cancel stops.
    void ResumeAfterPause();
    // The unloading before a return or positioning is over: Yes lets the move go on, No stops.
    void AskAfterUnloading();
    bool SetSpeedFromText(const std::string& text, int direction);
    void StopCrosshead();
    void UpdateDriveButtons();
    void UpdateRunControls();

    // The result window: "Диаграмма…" hands the current test over; its save hands it back.
    void bbTestResultClick();
    void TakeSavedTestParams();
    // bbTestResult and miTestResult are offered only while no test runs.
    bool IsTestResultEnabled() const;
    // Continuing the test the result window closed with its continue request: the checks, the
    // data file reopened behind its last point, the run context rebuilt from the test and the start
    // command marked as a continuation.
    void ContinueTest();
    // The recorded start configuration against the machine now; one error box per difference.
    // True: the test cannot be continued.
    bool CheckContinueCompatibility(const ::StartTestConfig& recorded);
    // Opens the data file for the continuation with the recorder's file object, checks its header
    // and places the file behind its last stored point, cutting off what follows it. The stored
    // points after the shown last point (all of them without one) come back in later, so that no
    // recorded point is overwritten. False after its error box.
    bool ReadTestDataFile(const std::string& fileName, const TestPoint_2* lastPoint, TestPointList& later);
    // The series entry of the continued test replaced by the test as it ended; false when the
    // series holds no entry of it (or cannot be read), so that the test is appended as usual.
    bool UpdateContinuedSeriesEntry(const std::string& seriesFileName);

    // Return and positioning: every motion ends in StartTraverseCommand, which hands the target
    // to the work thread; the set-ups change the zero points without a motion.
    void StartTraverseCommand(const std::string& text, bool isReturn, long double target);
    void bbReturnClick();
    void btAbsPosClick();
    void btGrDistPosClick() { PositionToGripLength("edGrDistPos", true); }
    void btGrDistPos2Click() { PositionToGripLength("edGrDist", false); }
    void PositionToGripLength(const std::string& edit, bool fromPositionPage);
    void btPosUpClick() { StepPosition(true); }
    void btPosDownClick() { StepPosition(false); }
    void StepPosition(bool up);
    void btPositionSetupClick();
    void btGrDistValClick();
    // The greatest position accepted, mm: |K x (2^30 - 2) x 0.001|.
    long double MaxPosition() const;
    // The displacement encoder exists on the unit and its coefficient is valid.
    bool IsElongMeasurable() const;
    bool IsReturnEnabled() const;

    // Zeroing and the tools panel.
    void btZeroForceClick();
    bool TareForceSensor(const ::Readings& readings);
    void ShiftForceSensor(long double value);
    void bbZeroPositionClick();
    void bbWlenPositionClick();
    void SetPositionToWorkLength(const TestPoint& sample);
    void bbZeroStrainClick();
    bool TareStrainSensor(const ::Readings& readings);
    void bbPositionClick();
    void btPositionCloseClick();
    int GetForceAdcNum() const;
    int GetStrainAdcNum() const;
    int GetElongEncoderNum() const { return Elong.EncoderNum; }
    bool IsAdcChannelUsed(int channel) const;
    int32_t ForceToCode(long double force) const;
    long double CodeToForce(int32_t code) const;
    static long double CodeToForceSigned(const ForceSensorList& sensors, int32_t code, bool negate);

    // Discrete inputs, the alarm list and the hot keys.
    void UpdateControlInputs(const TestPoint& sample);
    void UpdateDrivePowerInputs(const TestPoint& sample);
    void ApplyDiscreteInputFunctions();
    void ShowDrivePowerChange();
    bool IsInputFunctionActive(int function, bool changesOnly) const;
    void RefreshAlarmList();
    // Runs what the inputs decided in the last processing, once the tick is over.
    void RunInputDecision();
    bool CloseErrorBoxes();
    bool AnswerUnloadingQuestion(bool yes);
    bool IsNoDialogOpen() const;
    // One key message: runs its hot key's handler; true when the key goes no further.
    bool HandleHotKey(int key, bool autoRepeat, bool alt, bool release, bool focusIsButton);
    // F12 in debug mode: the simulated unit's panel over the simulator, the options and the unit.
    void ShowSimulatorPanel();
    // The panel, while it is shown: all of it, or the part that follows the unit's writes.
    void RefreshSimulatorPanel(bool periodic);
    // The test type's own end conditions, added to a block without limits.
    void AddTestTypeEndConditions(int testType, TestEndConditionsParams& params);

    // The test: start, recording, end results and files.
    void btStartClick();
    void EnableStrainStop(bool enable);
    void bbStrainDontSaveClick();
    void FlushPendingPoint();
    void CalcTestResults();
    void FinishTestFiles();
    // A folder that did not reach the disk at the end of a test: one line in the diagnostics list
    // per folder; the files in it are written all the same.
    void NoteUnsyncedFolder(const FolderSyncFault& fault);
    bool SaveSeriesResultsFile(const std::string& fileName);
    bool AppendSeriesResultsFile(const std::string& fileName);
    void FillSeriesResultRecord(TestResult_2& entry) const;
    // The live chart: the views offered for the test type and strain mode, and their points.
    // AddPointsToChart adds the window's points from index first on to the series of the view.
    void AddPointsToChart(std::size_t first);
    void SetChartAxisTitles();
    // The axis offsets a test run draws with (both ends of both axes).
    void SetRunChartOffsets();
    void FillChartViewList();
    void SelectChartView();
    int GetSelectedChartView() const;
    void cbViewSelect();
    // "Установка масштабов диаграммы" over a copy of Scale; OK applies the ranges to the diagram.
    void bbScaleClick();
    // The chart's events: a time label in seconds shown as minutes and seconds, or hours and
    // minutes after the first hour; the zero lines drawn over the curves.
    void Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const;
    void Chart1AfterDraw();

    IMainView& View;
    MsgBoxOwner BoxOwner;
    DeferredPrompts Prompts;
    MainThreadAdapterToMainThreadCommands ThreadCommandsAdapter{this};
    MainFormAdapterToIComPortFormOut ComPortFormOutAdapter{this};
    MainFormAdapter ResultWindowAdapter{this};
    TraverseContextMain TraverseContext{this};
    CNumConverter NumConverter;
    bool SettingsUnlocked = false;
    // The folders named by NoteUnsyncedFolder at this end of a test.
    std::vector<std::string> UnsyncedFolders;
    // The configuration file last chosen for a load in this run.
    std::string LastLoadedConfig;

    std::string ProgramFolder;
    std::string ConfigFileName;
    IniFile Config;
    IniFile DebugConfig;
    std::vector<ConfigStep> ConfigSteps;

    // Texts of the live values without unit, for the calibration pages.
    std::string ForceText;
    std::string DisplacementText;
    std::string GripLengthText;
    std::string StrainText;
    std::string ForceRateText;
    std::string StressRateText;

    SpeedList WorkSpeedList;
    SpeedRange CurrentSpeedRange;
    SpeedRangeList SpeedRanges;
    std::string PortName;
    int BaudRate = 57600;
    bool LinkOk = false;
    DeviceLinkStatus LinkStatus;
    bool IdentRead = false;
    IdentParams Ident;
    CorvelParams Corvel;
    bool DeviceConfigRead = false;
    DeviceConfigParams DeviceConfig;
    bool UpdatePeriodKnown = false;
    int UpdatePeriod = 100;
    bool UnloadingReached = false;
    // 1 while the question after the unloading is open.
    int UnloadingQuestionMarker = 0;
    bool ReturnAvailable = false;
    std::array<bool, ChangedAreaCount> ChangedFlags{};
    ::TestData TestData;
    ::TestConfig TestConfig;
    MeasuredValue MeasuredSpeed;
    MeasuredValue MeasuredForceRate;
    TestEndConditionsStrParams EndConditions;
    CycleTestStrParams CycleTestParams;
    SpeedTestStrParams SpeedTestParams;
    EnabledTestConfig Enabled;
    ::StartTestConfig StartTestConfig;
    ::Traverse Traverse;
    ::Deceleration Deceleration;
    TestPointRound Rounding;
    SpeedChar WorkSpeedChar;
    SpeedChar EditSpeedChar;
    DebugSpeedChars DebugSpeedCharacteristics;
    SpeedCharCodeList AnalogSpeedCodes{0};
    SpeedCharCodeList DigitalSpeedCodes{1};
    SpeedCharCodeList Digital60HzSpeedCodes{1};
    SpeedCharCodeList ImpulseSpeedCodes{3};
    CommandList<IWorkThreadCommands> OutCommands;
    CommandList<IMainThreadCommands> InCommands;
    CSyncPtr<SyncData> Sync;
    UserTestTypeList UserTestTypes;
    CreepTestStrParams CreepTensionParams;
    CreepTestStrParams CreepCompressionParams;
    CreepTestStrParams CreepParams;
    bool CreepResultArrived = false;
    CreepTensionResult CreepResult;
    ComprGost17053_1TestStrParams ComprGost17053_1Params;
    bool ComprGost17053_1ResultArrived = false;
    ComprGost17053_1Result ComprGost17053_1ResultRecord;
    CreepComprGost17053_1TestStrParams CreepComprGost17053_1Params;
    SpringsComprGost16118TestStrParams SpringsComprParams;
    bool SpringsComprResultArrived = false;
    SpringsGost16118Result SpringsComprResult;
    SpringsTensionGost16118TestStrParams SpringsTensionParams;
    bool SpringsTensionResultArrived = false;
    SpringsTensionGost16118Result SpringsTensionResult;
    ScaleParams Scale;
    ElongStrParams Elong;
    StrainStrParams Strain;
    ForceSensorList ForceSensors;
    AdcSensorList AdcSensors;
    TableStrainSensorList TableStrainSensors;
    ::PositionParams PositionParams;
    ShiftList Shifts;
    AvListFlags AlarmFlags;
    TestConfigPresetsList Presets;
    ForceSensorZoneList ForceSensorZones;
    ExtAnalyzerParams ExtAnalyzer;
    DiscrInputFuncList DiscrInputFunctions;
    UnitsConfig Units;
    // The result window's choice of units; stored only.
    void SetUnitsOfMeasurement(const UnitsConfig& units) { Units = units; }
    std::array<StrParamList, 11> RememberedLists;
    ::ReportParams ReportParams;
    bool FirstTick = true;
    // No point of the run has reached one hour yet: the time axis counts seconds.
    bool TimeAxisInSeconds = true;
    // Set once a box about an exception of the live processing is shown; Cancel keeps it set.
    bool TimerExceptionShown = false;
    // The question that resumes a paused test is waiting or open: it is asked once at a time.
    bool PauseQuestionAsked = false;
    CorvelDebug Simulator;
    ProjectConfig ServiceSwitches;
    // The simulated unit's panel (none in a window-less run).
    ISimulatorPanel* SimulatorPanel = nullptr;
    // The main chart: Series1 and Series2 over the bottom and left axes.
    Chart Chart1;

    // The parameter pages' controls, the specimen and calculation settings of the next test and
    // the dialogs the pages open (none: a start is confirmed, a menu dialog counts as cancelled).
    ControlStateStore Controls;
    ::SpecimenParams SpecimenParams;
    ::UserCalcParams UserCalcParams;
    IParamPageDialogs* Dialogs = nullptr;
    // The loading-rate window, fed while it is shown; none in a window without it.
    IAdditionalValuesWindow* AdditionalValuesWindow = nullptr;
    // The texts of the last start confirmation asked for.
    StartConfirmationTexts LastStartConfirmation;

    // The windows and boxes open now (see OpenWindows).
    OpenWindows Windows;
    // The keyboard hook is in place: the hot keys act from every window of the program.
    bool KeyboardHookInstalled = false;
    // The configuration file named in the last load command.
    std::string LastLoadedConfigName;
    // The two running accumulators of force and strain between written points.
    ValueAccumulator ForceAccumulator;
    ValueAccumulator StrainAccumulator;
    // A test ended with the automatic return on; the return starts once both sides are idle.
    bool AutoReturnPending = false;
    // An operator stop that did not get the shared block: every tick tries it again.
    bool StopPending = false;
    // The unit's discrete inputs: emergency, di4..di8, and the drive power input.
    std::array<DiscreteInput, 6> ControlInputs{DiscreteInput(0x001), DiscreteInput(0x008), DiscreteInput(0x010),
                                               DiscreteInput(0x020), DiscreteInput(0x040), DiscreteInput(0x080)};
    DiscreteInput DrivePowerInput{0x100};
    // The inputs were reset (link lost): their next sample is the baseline of start and return.
    bool InputsReset = true;
    bool InputBaselineSample = false;
    // After an operator stop a held up or down input acts again only once released.
    bool JogInputsHeldBack = false;
    InputDecision PendingInputDecision;
    // The alarms shown in lbAv.
    AvList Alarms;
    // Unsaved tares of the force and strain-gauge sensor pages.
    bool ForceSensorUnsaved = false;
    bool StrainSensorUnsaved = false;
    // Unsaved edits of the strain tables page.
    bool TableStrainUnsaved = false;

    // The work thread, running from the create handler until the window is destroyed.
    std::unique_ptr<WorkThread> Worker;
    // Off: the create handler prepares the work thread's loop without starting its thread, and
    // the caller runs its cycles one by one.
    bool StartWorkerThread = true;

    // The parameter pages, and the test of the run: its parameters fixed at the start, its
    // result, the calculation, the recording and its data file.
    std::unique_ptr<IParamPages> ParamPages;
    ::AllSpecimenParams AllSpecimenParams;
    ::CalcParams CalcParams;
    ::TestResult TestResult;
    TestResultCalc ResultCalc;
    TestRecorder Recorder;
    std::string TestFileName;
    bool StrainStopEnabled = false;

    // The result window (none in a window-less run); while it is open it is the open window
    // "FTestResult" of Windows.
    ITestResultWindow* TestResultWindow = nullptr;

    // Configuration pages (hidden tabs of pcMain behind the settings lock): the question asked
    // before leaving one, and the force sensors page.
    bool AskSaveConfigPages();
    bool AskSaveForceSensors();
    void miForceClick();
    void OpenForceConfig();
    void ShowForceConfigPage();
    void KeepForceConfig();
    void RestoreForceConfig();
    // Calibration grids: the title row and one row per point, in the store as tab-separated cells.
    void ShowSensorPointsGrid(const std::string& grid, const Sensor* sensor, const char* codeTitle,
                              const char* valueTitle, int precision, int decimals);
    // A grid of two columns under their titles; one empty row when there is nothing to show.
    void ShowTwoColumnGrid(const std::string& grid, const char* title0, const char* title1, const StringList& column0,
                           const StringList& column1);
    void ShowForcePointsGrid(const ForceSensor* sensor);
    // The current grid row's cells into the two edits; both emptied on the title row.
    void GridRowToEdits(const std::string& grid, const std::string& codeEdit, const std::string& valueEdit);
    void SelectGridRowOfCode(const std::string& grid, const Sensor* sensor, int32_t code);
    // A cell of a grid, counted with its title row ("" outside).
    std::string GridCell(const std::string& grid, int col, int row) const;
    // The current row of a grid counted with its title row (0: the title row).
    int GridRow(const std::string& grid) const;
    void ShowSelectedForceSensor();
    void ForceSensorToEdits(const ForceSensor* sensor);
    void ShowAdcCodes(const TestPoint& sample, const std::string& edit1, const std::string& edit2,
                      const std::string& edit3, bool hex);
    void ShowForceAdcCodes(const TestPoint& sample);
    void FillAdcNumCombo(const std::string& combo);
    // The tare of the shown force page: its grid and point edits read the shifted table.
    void RefreshForceConfigGrid();
    void btSaveForceConfigClick();
    void btCancelForceConfigClick();
    void btZeroForceConfigClick();
    void cbHexForceAdcCodeClick();
    void cbConfigForceSensorChange();
    void sgForcePointsSelectCell();
    void btFixForcePointClick();
    void btAddForcePointClick();
    void btChangeForcePointClick();
    void btDeleteForcePointClick();
    void lbForceSensorListClick();
    void btAddForceSensorClick();
    void btChangeForceSensorClick();
    void btDeleteForceSensorClick();
    void btForceSensorAvgClick();
    void btForceSensorStiffnessClick();
    void btShowForceCharClick();
    // Elongation and strain measurement page.
    bool AskSaveElongAndStrain();
    void miElongClick();
    void miStrainClick();
    void OpenElongAndStrainConfig();
    void ElongParamsToControls();
    void StrainParamsToControls();
    void ControlsToElongParams(ElongStrParams& params) const;
    void ControlsToStrainParams(StrainStrParams& params) const;
    bool ApplyElongAndStrainParams(ElongStrParams params, StrainStrParams& strain, const AdcSensorList& sensors);
    void RestoreElongAndStrainParams();
    static bool IsElongPageUnchanged(const ElongStrParams& page, const ElongStrParams& reference);
    static bool IsStrainPageUnchanged(const StrainStrParams& page, const StrainStrParams& reference);
    void ShowElongParamsError(int code);
    void ShowStrainParamsError(int code);
    void FocusElongParamsControl(int code);
    void FocusStrainParamsControl(int code);
    void ShowEncoderValues(const TestPoint& sample);
    void FillEncoderNumCombo(const std::string& combo);
    void SetActiveStrainGaugeSensor(int index);
    void SetActiveStrainTable(int index);
    void ShowActiveStrainGaugeSensor();
    void ShowActiveTableLengths();
    void ShowStrainMeasModeControls();
    void ShowStrainSensorTypePage();
    void cbStrainMeasModeChange();
    void cbStrainSensorTypeChange();
    void btSaveStrainPropClick();
    void btApplyStrainPropClick();
    void btCancelStrainPropClick();
    void cbHexEncoderValClick();
    void cmTensoStrainSensor2Change();
    void cmTableStrainSensor2Change();
    // Strain-gauge sensors page, a sub-page of the measurement page.
    bool AskSaveStrainSensors();
    void btEditTensoStrainClick();
    void ShowStrainConfigPage();
    void KeepStrainSensorConfig();
    void RestoreStrainSensorConfig();
    void ShowStrainPointsGrid(const AdcSensor* sensor);
    void ShowSelectedStrainSensor();
    void StrainSensorToEdits(const AdcSensor* sensor);
    void ShowStrainAdcCodes(const TestPoint& sample);
    // The tare of the shown strain-gauge page: its grid and point edits read the shifted table.
    void RefreshStrainConfigGrid();
    void btSaveTensoStrainConfigClick();
    void btCancelTensoStrainConfigClick();
    void btZeroTensoStrainConfigClick();
    void cbHexTensoStrainAdcCodeClick();
    void cbConfigTensoStrainSensorChange();
    void sgTensoStrainPointsSelectCell();
    void btFixTensoStrainPointClick();
    void btAddTensoStrainPointClick();
    void btChangeTensoStrainPointClick();
    void btDeleteTensoStrainPointClick();
    void lbTensoStrainSensorListClick();
    void btAddTensoStrainSensorClick();
    void btChangeTensoStrainSensorClick();
    void btDeleteTensoStrainSensorClick();
    void btTensoStrainSensorAvgClick();
    void btShowTensoStrainCharClick();
    // Strain tables page, a sub-page of the measurement page.
    bool AskSaveStrainTables();
    void btEditTableStrainClick();
    void ShowTableStrainConfigPage();
    void KeepTableStrainConfig();
    void RestoreTableStrainConfig();
    void ShowTablePointsGrid(const TableStrainSensor* table);
    void ShowTableGrid(const std::string& grid, const TableStrainSensor* table, const char* title0, const char* title1);
    void ShowSelectedTable();
    void TableToEdits(const TableStrainSensor* table);
    void SelectGridRowOfDisplacement(const std::string& grid, const TableStrainSensor* table, float displacement);
    void btSaveTableStrainConfigClick();
    void btCancelTableStrainConfigClick();
    void btZeroTableStrainConfigClick();
    void cbConfigTableStrainSensorChange();
    void sgTableStrainPointsSelectCell();
    void btFixTableStrainPointClick();
    void btAddTableStrainPointClick();
    void btChangeTableStrainPointClick();
    void btDeleteTableStrainPointClick();
    void lbTableStrainSensorListClick();
    void btAddTableStrainSensorClick();
    void btChangeTableStrainSensorClick();
    void btDeleteTableStrainSensorClick();
    // Drive page and its speed characteristic.
    bool AskSaveDrive();
    void miDriveClick();
    void OpenDriveConfig();
    void DriveParamsToPage();
    void SpeedTestParamsToPage();
    void PageToDriveParams(DriveParams& params) const;
    static bool SameDriveParams(const DriveParams& a, const DriveParams& b);
    bool ApplyDriveParams(const DriveParams& params);
    void RestoreDriveParams();
    void ApplyDriveTypeToTraverse();
    void ShowDriveSubPage(int type);
    void ShowSpeedCharForDriveType(int type);
    void ShowSpeedCharGrid(const SpeedChar& speedChar);
    // The speed codes a drive type measures its characteristic at.
    const SpeedCharCodeList& GetSpeedCharForDriveType(int type) const;
    // The timing fields checked and taken over; false after the message with the focus.
    bool ReadSpeedTestParams();
    void btStartSpeedTestClick();
    void btStopSpeedTestClick() { sbStopClick(); }
    // The drive page's controls while a measurement runs (false) and after it.
    void SetDriveControlsEnabled(bool enable);
    // The DAC code being output, on the drive page.
    void ShowDriveCodes(const ::TestData& snapshot);
    // The combo's drive type is valid and the one the page was opened with.
    bool IsDriveTypeSaved() const;
    void cbDriveTypeChange();
    void btShowSpeedCharClick();
    void btRestoreSpeedCharClick();
    void btInvSpeedCharClick();
    void btApplyDrivePropClick();
    void btSaveDrivePropClick();
    void btCancelDrivePropClick();
    // The machine configuration dialog of the test parameter page, and the hidden presets combo.
    void btMachineConfigSetupClick();
    // The work thread writes the configured update period to the device when the device's
    // configuration was read, allows the period and reports another one.
    void RaiseDeviceCountPeriodWrite();
    void cbTestConfigPresetsChange() {}
    // The controls of the configuration pages, and the opening copy of the force sensors.
    ControlStateStore ConfigControls;
    std::map<std::string, TextGrid> ConfigGrids;
    ForceSensorList EditForceSensors;
    // The opening copies of the elongation page; its two sub-pages share the list copies.
    ElongStrParams EditElong;
    StrainStrParams EditStrain;
    AdcSensorList EditAdcSensors;
    TableStrainSensorList EditTableStrainSensors;
    // The drive page: the drive settings and the characteristic at its opening, and whether the
    // characteristic was measured or inverted since.
    DriveParams DriveSnapshot;
    SpeedChar SavedSpeedChar;
    bool SpeedCharChanged = false;

private:
    void BuildConfigSteps();
    // The four lists of speed codes with their sections, in the file's order.
    std::array<std::pair<SpeedCharCodeList*, const char*>, 4> SpeedCodeLists();
    void RaiseLoadedAreas();
    // User test types whose names differ only in letter case share their INI sections: say so.
    void ReportCaseOnlyTestTypeNames();
    // Under the lock: the shared test with its new points, the link, the measured rates, fresh
    // procedure results and both command queues.
    void TakeSnapshot(SyncData& block, ::TestData& snapshot);
    void CloseOperation(bool endRecorded);
    bool CheckAdcChannel(bool show, int channel, const char* adcText, const char* sensorText);
    bool CheckEncoder(bool show, int encoder, const char* text);
    bool CheckOverload(bool show, int32_t flag, int32_t direction, int wanted, const char* text);
    bool LinkAndCalibrationChecks(bool show);
    // The emergency switch or the arrest: every motion is blocked. Empty when neither.
    std::string FullStopFailure(const TestPoint& sample) const;
    bool ChannelChecks(bool show);
    void ShowError(bool show, const std::string& text);
    void ShowForce(const ::TestData& snapshot, bool valid);
    void ShowDisplacement(const ::TestData& snapshot, bool valid);
    void ShowStrain(const ::TestData& snapshot, bool valid);
    void ShowMeasuredSpeed(bool valid);
    void ShowTestTime(const ::TestData& snapshot, bool valid);
    void ShowForceRate(bool valid);
    void Jog(int direction);
    void ChangeSpeed(bool faster);
    void SetupChart();
    // The data file of a new test, with its header; false (message shown) when it cannot be made.
    bool CreateTestFile();
    void DiscardTestFile();
    // With Sync held: the run state, the configuration, the end conditions and the procedure's
    // parameters go to the worker, which starts from an empty point list.
    void StartRunInBlock(const TestEndConditionsParams& typeEndConditions);
    void WriteProcedureBlock(SyncData& block);
    void ReportWriteFailure();
    // A test that the unit, a sensor, a limit switch or the drive ended gets an error box after
    // the tick, so that it is not taken for a test that ran to its end.
    void ReportFaultEnd(bool pointsKept);
    const CreepTestStrParams& CreepParamsOf(int testType) const;
    bool MergeProcedureResults();
    static void MergeSpringsValues(const SpringsGost16118ResultBase& received, SpringsGost16118ResultBase& result);
    ChartViewList OfferedChartViews() const;
    bool ChartXY(const TestPoint_2& point, int view, double& x, double& y) const;
    // The view a series draws in the current view (-1: none), and its point for the window's
    // point at an index.
    int SeriesView(int series) const;
    bool ChartPoint(int series, std::size_t index, ChartSeries::Point& point) const;
    // Before the window's points from the index on leave its list, the chart keeps their values:
    // the curve drawn during the run stays as it was.
    void KeepChartPointsFrom(std::size_t first);
    void SwitchTimeAxisToHours();
    void ToggleOptionItem(const char* item, bool& field);
    void OpenHelpFile(const std::string& extension, const std::string& configured);

    // Under the lock: the stop command with this tick's points; the test is closed after it.
    void DeliverStop(int timeoutMs);
    // The checks common to a return and the three positionings.
    bool CanStartTraverseMotion(bool needEncoder);
    // Parses a position edit; shows the message with the focus on it when it is not a number.
    bool ParsePositionEdit(const std::string& edit, bool positionPage, int precision, const std::string& error,
                           long double& value);
    void FocusPositionEdit(const std::string& edit, bool positionPage);
    // A copy of the sample whose displacement reads the value; false when it cannot.
    bool SampleReadingPosition(long double value, TestPoint& sample) const;
};
