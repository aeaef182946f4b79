#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Control_state_store.h"
#include "foundation/Ini_file.h"
#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Report_params.h"
#include "foundation/Str_param_list.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "foundation/Units_config.h"
#include "foundation/User_test_type_list.h"
#include "link/Project_config.h"
#include "link/Test_point_round.h"
#include "measure/Chart.h"
#include "measure/Chart_test_data.h"
#include "measure/Ext_analyzer_params.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Date_time.h"
#include "platform/Emf_file.h"
#include "platform/File_dialog_service.h"
#include "report/Repo_rtf_interface.h"
#include "results/calc_params/Calc_params.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/Dim_sheet_engine.h"
#include "ui/dialogs/Debug_correct_dat_file_form.h"
#include "ui/dialogs/Debug_tangent_params_form.h"
#include "ui/dialogs/Select_analyzer_form.h"
#include "ui/testresult/Null_series_window.h"
#include "ui/testresult/Test_chart_points_form.h"

class CFileName;
class IMainForm;
struct NerithBendingCalcValParams;
class IParamPageDialogs;
class ISeriesResultForm;
class ITestResultView;
class SeriesResultsFile;
struct SeriesResultsFileHeader;
class TestDataFile;
class TestResultList;
struct TestResult_2;

// Modal results of the window.
enum TestResultModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The window "Диаграмма испытания" without its widgets: one recorded test (the main window's
// just-finished test used in place, or a test loaded from its data file), its pages, its result
// table and its calculation. Members are public as a form's are: the hand-over, the reports and
// the windows that come later read and write them.
class TFTestResult : public ITestChartPointsOwner {
public:
    using ResultColumn = TextGrid::Column;
    // A row filler of the result table.
    using ResultRowsFiller = void (TFTestResult::*)(ResultColumn& captions, ResultColumn& values) const;

    explicit TFTestResult(ITestResultView* view = nullptr);

    // Show, hide and the refresh of every page.
    void FormShow();
    void FormHide();
    void RefreshAll();
    void UpdateViewMenu();
    void UpdateCaption();
    void ShowTestInfo();
    void ClearTestInfo();
    void ShowRecordInfo();
    void UpdateFileControls();
    void btFullNameClick();
    bool HasData() const;
    // The size of the data file into fileSizeKnown and fileSize; the file is only measured.
    void MeasureDataFile();

    // Reads a test data file into the window; false after a failure that has been reported.
    bool LoadDataFile(const std::string& path, bool keepShown);
    // A file whose header names points beyond its last whole one (lastTick): the result is
    // computed anew from the points held, and no value at a point beyond them is kept.
    void RecalculateCutShort(long double lastTick);
    // Recomputes the result of the shown test from the members; other kinds' records unchanged.
    void CalculateResult();
    // "Рассчитать результаты".
    void miCalcTestResultClick();
    // "Найти участок упругой деформации": the elastic region is searched anew.
    void miFindElasticRegionClick();
    // The pages read back, parsed and checked (messages shown); false when a value is bad.
    bool AcceptParamPages(bool withDescription);

    // The result table and its formatters.
    void FillResultGrid();
    std::string ForceToText(long double value, const CNumConverter& converter) const;
    std::string DisplacementToText(long double value, const CNumConverter& converter) const;
    std::string StrainToText(long double value, const CNumConverter& converter) const;
    // The filler of a test type id; nullptr for an id without one.
    static ResultRowsFiller ResultRowsFillerOf(int testTypeId);
    void FillResultRows8(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows9(ResultColumn& captions, ResultColumn& values) const;
    // Plastics, compression, bending, metals tension, pipes, shock absorbers and adhesive joints;
    // ids 5 and 7 pick their variant by the specimen's test scheme.
    void FillResultRows0(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows10(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows11(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows12(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows14(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows15(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows2(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows3(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows4(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows5(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows5A(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows5B(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows6(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows7(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows7A(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows7B(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows13(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows16(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows17(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows40(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows42(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows43(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows21(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows22(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows28(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows33(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows39(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows44(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows45(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows49(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows46(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows50(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows51(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows52(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows47(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows48(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows53(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows54(ResultColumn& captions, ResultColumn& values) const;
    // " мм²", the unit of areas shown in the general value format.
    static std::string GridAreaUnit();

    int CalcKind() const;

    // Saving: "Сохранить", the save itself and the close question.
    void SaveClick();
    void SaveTest(bool askToClose);
    bool AskCloseAfterSave();
    // The header and the points into a new file that replaces the data file; the series number
    // the file held before. False after a failure that has been reported.
    bool RewriteDataFile(int& previousSeriesNum);
    // The data file opened for writing too, so that a file nobody may write is refused before
    // anything changes, its header read into specimen and then what readRest reads; false after
    // a reported failure.
    bool OpenDataFileForRewrite(TestDataFile& file, AllSpecimenParams& specimen, const std::function<bool()>& readRest);
    // "Продолжить испытание...": after the operator's Yes the test is saved and the window closes
    // with OK and its continue request set, which the main window acts on.
    void miContinueClick();

    // The test's entry in its series file.
    std::string GetSeriesFileName() const;
    std::string SeriesFileNameFor(int seriesNum) const;
    bool UpdateSeriesEntry(const std::string& seriesFileName);
    bool ReadSeriesForUpdate(const std::string& seriesFileName, SeriesResultsFile& file,
                             SeriesResultsFileHeader& header, TestResultList& list, const std::string& prefix);
    void MakeSeriesEntry(TestResult_2& entry) const;
    bool WriteSeriesEntries(const std::string& seriesFileName, SeriesResultsFile& file, TestResultList& list,
                            const std::string& prefix);

    // Specimen and description pages.
    void ShowSpecimenParams();
    void ReadSpecimenParams();
    void ShowDescription();
    void ReadDescription();
    bool CheckSpecimenParams(bool showMessage);
    void FocusSpecimenParam(int code);
    void ShowSpecimenParamError(int code);
    void ActivateTestParamsPage();
    void ActivateSpecimenParamsPage();
    void ActivateDescrPage();
    void SelectSpecimenDimSheet();
    // The belt sheet's own show step: the strength type by name, read-only.
    void ShowSpDimBeltTension10Gost20_85();
    // A choice list of an editable dimension sheet changed (cbPlasticTensionShapeChange and the others).
    void SpecimenChoiceChange(const std::string& combo);
    // The block of a specimen kind of the shown test; nullptr for kind 11 and unknown kinds.
    void* SpecimenBlock(int kind);
    // The sheets this window edits, or those it only shows.
    SpecimenDimSheetEngine DimSheets(bool readOnly);

    // Sizes after the test.
    void ShowEndSpecimenParams();
    void ReadEndSpecimenParams();
    void SelectEndSpecimenDimSheet();
    bool CheckEndSpecimenParams(bool showMessage);
    void FocusRubberEndLength(int code);
    void ShowRubberEndLengthError(int code);
    void FocusTensionEndParam(int code);
    void ShowTensionEndParamError(int code);
    void FocusNerithBendingEndParam(int code);
    void ShowNerithBendingEndParamError(int code);
    void FocusGost11701EndParam(int code);
    void ShowGost11701EndParamError(int code);
    // The after-test block of the shown test's calc kind (8 or 0), else nullptr.
    EndPlasticTensionSpecimenStrParams* GetEndShapeParams();
    void ShowTensionResultPage(EndPlasticTensionSpecimenStrParams& block);
    void ReadTensionResultPage(EndPlasticTensionSpecimenStrParams& block);
    void cbTensionResultShapeChange();

    // Row fillers of the nonwovens, belts, paper, rubber, peel, cracked-beam, shear, board, sealant,
    // film, fibre and wood test types, and of ids 87 to 114.
    void FillResultRows23(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows24(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows25(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows26(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows27(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows30(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows31(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows32(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows35(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows36(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows37(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows29(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows34(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows38(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows41(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows55(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows56(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows57(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows58(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows59(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows60(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows61(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows62(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows63(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows64(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows76(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows77(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows78(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows79(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows71(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows83(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows84(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows81(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows82(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows72(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows85(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows73(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows74(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows75(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows80(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRows86(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsLaminatedWoodShearGost9624(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsVeneerTensionGost20800(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsFibreboardBending(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsWoodPanelsBendingEn310(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsPlywoodShearEn314_1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsWireTensionGost3241(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsWeldMetalTensionIso5178(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsMetalsComprGost25_503(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsSpringsTensionGost16118(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsSpringsComprGost16118(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsRollMaterialsTensionGost55408(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsNailShankTearGost31898_1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsRoofingTensionGost31899_1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsPeelResistanceGost32315_1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsShearResistanceGost32316_1(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsMasticTensionGost26589(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsAdhesionToBaseGost26589(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsLayerAdhesionGost26589(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsMasticShearGost26589(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsSealantPeelGost21981(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsMetalBondGost24025(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsPolymerTensionGost25945(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsConcreteBondGost24064(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsReleaseForceFinat10(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsSealantTensionGost30740(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsParticleBoardsBendingGost10635(ResultColumn& captions, ResultColumn& values) const;
    void FillResultRowsAdhesivesShearIso10123(ResultColumn& captions, ResultColumn& values) const;
    // Reports of the shown test.
    void btReportClick();
    void miReportByTemplateClick();
    void miReportWithPictureClick();
    void miUnitsInReportClick();
    // The standard template's name without folder; false when there is none.
    bool GetReportTemplateName(std::string& name) const;
    void MakeTestReport(const std::string& templateFile);
    // True when the data file exists afterwards.
    bool WriteReportData(const std::string& dataFile, int testTypeId);
    void WriteReportResultKeys(int testTypeId, std::string& text) const;
    // True when the picture file exists afterwards.
    bool SaveReportPicture();
    std::string ReportPictureFileName() const;
    bool OpenWithViewer(const std::string& fileName);
    // A file that cannot be replaced: its folder is closed to writing, or an office program holds
    // it (it leaves ".~lock.<name>#" beside the file while it has it open).
    static bool FileInUse(const CFileName& file);
    // The template dialog's start from the remembered template.
    FileDialogRequest PrepareTemplateDialog(const std::string& rememberedTemplate) const;
    // Draws the chart on white for the report picture; unset or false: no picture.
    std::function<bool(RgbImage& image)> renderReportPicture;
    RepoRTF_interface reportEngine;

    ITestResultView* View;
    ControlStateStore Controls;
    TextGrid sgTestResult{2, 2};

    MsgBoxOwner msgOwner{this};
    CNumConverter numConverter;
    bool showFullName = false;
    TestData ownData;
    int chartView = 0;
    std::string resultColWidths;
    IniFile* iniFile = nullptr;
    bool inMemoryTest = true;
    bool fileSizeKnown = false;
    int64_t fileSize = 0;
    AllSpecimenParams specimenParams;
    CalcParams calcParams;
    TestData* shownData = nullptr;
    StartTestConfig startConfig;
    TestResult testResult;
    TestPointRound pointRound;
    std::string dataFileName;
    std::string resultsSubDir;
    std::string programDir;
    std::string templateSubDir;
    std::string templatePictureSubDir;
    std::string templateFileName;
    bool reportWithPicture = false;
    bool seriesReportWithPicture = false;
    bool unitsInReport = true;
    // The View menu's marker switches in their menu order.
    enum Marker : int {
        ShowElasticRegion, ShowModule, ShowOffsetYieldLimit, ShowYieldLimit, ShowUpYieldLimit,
        ShowLowYieldLimit, ShowEd, ShowZd, ShowComprGost17053_1_5p, ShowComprGost17053_1_100p,
        ShowSpringsGost16118Stage, ShowCalcInterval, ShowMaxForceList, ShowMinForceList,
        ShowEqdPointsList, ShowMaxForce, ShowBreakingPoint, ShowAfterBreakingPoints, MarkerCount
    };
    std::array<bool, MarkerCount> markers{};
    // The View menu items of the marker switches, in the same order.
    static const std::array<const char*, MarkerCount> MarkerItems;
    const ExtAnalyzerParams* analyzerParams = nullptr;
    TestResultUnits resultUnits;
    UnitsConfig units;
    bool timeAxisMinSec = true;
    ProjectConfig projectConfig;
    bool continueAfterClose = false;
    std::array<StrParamList, 11> rememberedLists;
    ReportParams reportParams;
    const UserTestTypeList* userTestTypes = nullptr;
    // Called after a save of the in-memory test; the hand-over sets it.
    std::function<void()> savedHook;
    // The main window's call-back; null when the window was not shown by it.
    IMainForm* mainForm = nullptr;
    // The list editor, the calculation-parameters and the units dialogs; null: the commands do nothing.
    IParamPageDialogs* Dialogs = nullptr;

    // The series window: a series record opened here, the series button and the close query.
    bool OpenSeriesRecord(const TestResult_2& record);
    void btSeriesClick();
    void FormCloseQuery(bool& canClose);
    // The INI object and the three folders, then the units, for the series window.
    void HandOverFoldersToSeriesWindow();
    void HandOverUnitsToSeriesWindow();
    // False when the series window holds unsaved changes and the operator cancels its question.
    bool SeriesWindowMayReplace();
    // After a save: a visible series window that shows the test's series reloads it.
    void ReloadSeriesWindow(const std::string& seriesFile);
    std::shared_ptr<ISeriesWindow> seriesWindow = std::make_shared<NullSeriesWindow>();
    // What the series window stores before OpenSeriesRecord; kept for it, never read here.
    ISeriesResultForm* seriesAdapter = nullptr;
    TestResultList* seriesWorkingList = nullptr;
    int seriesRecordIndex = -1;

    // The remembered description lists: the combo boxes filled from them and their editors.
    void FillDescriptionLists();
    void FillSpecimenTitleList();
    void FillMaterialList();
    void FillOperatorList();
    void FillCommentList();
    void FillMaterialMarkList();
    void FillEnvDescrList();
    void FillClientList();
    void FillSpecimenTypeDescrList();
    void FillTestNameList();
    void FillNormDocList();
    void FillConclusionList();
    // The combo box of a list kind 1..11 from its list; the typed text stays.
    void FillRememberedList(int kind);
    // The list of a kind 1..11 in the list editor; OK takes the edited list back.
    void EditRememberedList(int kind);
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

    // The shape and density-type choices of the specimen sheets.
    void cbPlasticTensionShapeChange();
    void cbPlasticCompressionShapeChange();
    void cbTensionGostR53226DensityTypeChange();

    // "Единицы измерения...".
    void miUnitsClick();
    // "Параметры расчета...".
    void miCalcParamsClick();
    // "Экспорт данных...".
    void miExportDataClick();
    void ExportDataToText();
    void GetKqPointParams(NerithBendingCalcValParams& out) const;

    // The chart page: the offered views, the four curves, the axes and what is drawn over them.
    // File commands: open, open of today's folder, rename or move, delete, the folders.
    void OpenClick();
    void miOpenTodayClick();
    void RenameClick();
    void DeleteClick();
    void btExplorerClick();
    void miTemplateDirClick();
    void miDataDirClick();
    void miTodayDataDirClick();
    void OpenTodayDataDir(TDateTime today);
    void OpenWithDialog(const FileDialogRequest& request);
    FileDialogRequest PrepareOpenDialog() const;
    // Reports a missing day folder.
    FileDialogRequest PrepareOpenTodayDialog(TDateTime today);
    // The dialog starts in the file's folder (with the file when it exists), else in the fallback
    // folder when it exists, else in the program folder.
    void DialogStartFor(const std::string& path, const std::string& fallbackFolder, FileDialogRequest& request) const;
    std::string ResultsFolder() const;
    // The shell shows the folder; a missing one is reported.
    void OpenFolder(const std::string& folder);
    bool RenameSeriesEntry(const std::string& seriesFile, const std::string& oldPath, const std::string& newPath);
    // Edits the entry naming path in the series file and writes the file when edit says so.
    bool EditSeriesEntry(const std::string& seriesFile, const std::string& path,
                         const std::function<bool(TestResultList&, TestResult_2&)>& edit);
    bool SeriesHasEntry(const std::string& seriesFile, const std::string& path);
    // Called after a rename of the in-memory test's file; the hand-over sets it.
    std::function<void()> renamedHook;

    // The external analysis program: the test goes to it as a .rez point file beside the data file.
    // True when the shown test's type names a program (one, or one per material).
    bool IsAnalyzerConfigured() const;
    // Writes the shown test; false after a failure that has been reported. The settings' force
    // ranges must have been read into ExtAnalyzerForceSensors.
    bool WriteRezFile(const std::string& rezFileName, const ExtAnalyzerList& settings);
    // "Анализатор": the .rez file written anew, then the program started with it.
    void btAnalyzerClick();
    void StartAnalyzer(const std::string& subFolder, const std::string& programFile, const std::string& rez);
    // "Создать rez-файл (старый формат)": only the file.
    void miDebugCreateRezFileClick();
    // The record's own program, or the one chosen by material; false when the choice was cancelled.
    bool ChooseAnalyzer(const ExtAnalyzerList& settings, std::string& folder, std::string& file);
    // The data file's name with its last extension replaced by "rez".
    std::string RezFileName() const;
    TFSelectAnalyzer FSelectAnalyzer;

    // The point list's choices: the elastic region, the yield points and the break point, each
    // followed by a recalculation; the points after the break cut or brought back.
    TangentLine* ElasticTangentOfKind();
    bool GetManualElasticRegion(TangentLine& out);
    void SetManualElasticRegion(const TangentLine& region) override;
    void SetManualYieldPoints(bool upperValid, const TestPoint_2& upper, bool upperAuto, bool lowerValid,
                              const TestPoint_2& lower, bool lowerAuto) override;
    void SetBreakPoint(bool set, const TestPoint_2& point) override;
    void ReloadAllPoints();
    // The point list beside this window: opened or brought forward, refreshed while visible, and
    // pointed at the point in the middle of the visible bottom axis.
    void btTestChartPointsClick();
    void UpdateChartPointsWindow();
    void Chart1Zoom();
    void Chart1UndoZoom();
    // A double click on the chart at the bottom-axis value x.
    void Chart1DblClick(double x);
    void miAfterBreakingPointsClick();
    // The point shown at a bottom-axis value of the current view; -1 for none.
    int ChartXToPointIndex(double x);

    // Service diagrams of the elastic-region search: the window centres over the points up to the
    // maximum force (windowSize receives the window's point count), the slope and the RMS curves.
    static std::vector<int> DiagnosticWindowCentres(int pointsToMax, float windowPercent, int& windowSize);
    void BuildDiagram(TestPointList& curve, bool rms);
    void BuildSlopeDiagram(TestPointList& curve);
    void BuildRmsDiagram(TestPointList& curve);
    // "Удалить идентичные точки": of a run of equal points the first stays.
    void miDelIdenticalTpClick();
    float rmsAllowedPercent = 5;
    float rmsWindowPercent = 10;
    // "Диаграмма СКО(l)": the two settings in the dialog, both curves built on OK.
    void miSko_lClick();
    // "Диаграмма СКО(l)-2": the automatic search's candidates of its last pass, and its tangent.
    void miSko_l2Click();

    // The debug menu "Отладка" and its data-file service commands.
    void UpdateDebugMenu();
    static bool DebugMenuVisible(bool debugMode, bool buildHidesMenu);
    void miDataFileInfoClick();
    // The five report lines of a header just read by file.
    static std::string DataFileInfoText(const TestDataFile& file);
    void miDebugCorrectDatFileClick();
    void miDebugCutDatFileClick();
    // The dialog's factors applied to every point of the shown test; nothing without one.
    void CorrectTestData();
    static void CorrectPoints(TestData& data, const TDebugCorrectDatFileForm& factors);
    // True when every value that CorrectPoints would store is a finite 32-bit float.
    static bool CorrectionStaysFinite(const TestData& data, const TDebugCorrectDatFileForm& factors);
    // The file's header and all its points into filePoints; false after a reported failure.
    bool ReadDataFileForRewrite(TestData& filePoints);
    // The header from the window and the points into a new file that replaces the data file, the
    // old one kept beside it as a backup; false after a reported failure.
    bool RewriteDataFileWith(const TestData& filePoints);
    TDebugTangentParamsForm tangentParamsForm;
    TDebugCorrectDatFileForm correctDatFileForm;

    // Print, preview and picture of the chart. While printing, the chart carries the first three
    // non-blank description lines as its title.
    void btPrintPreviewClick();
    void btPrintClick();
    void PrintChart(bool preview);
    std::vector<std::string> PrintTitleLines() const;
    void btPictureClick();
    bool OpenPictureWithViewer(const std::string& path);

    // The four curves: main, second of view 3, two service curves.
    void CreateChartSeries();
    void SetupChart();
    void RedrawChart();
    // Section "TestResultForm": view, column widths, template, units in reports, marker switches.
    // Nothing without an INI object.
    void LoadSettings(const IniFile* ini);
    void SaveSettings(IniFile* ini) const;
    void FillChartViewList();
    void SelectChartView();
    int GetSelectedChartView() const;
    void SetAxisTitles();
    void SetAxisFormats();
    void FillChartSeries();
    void cbViewSelect();
    void Chart1AfterDraw();
    void Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const;
    // The point-list window's current point; null: none.
    void SetSelectedPoint(const TestPoint_2* point) override;
    // The factors that turn a point into the values of the current view.
    void PrepareMarkerConversion();
    void GetPointCalcValParams(TestPointCalcValParams& out) const;

    // Result markers over the chart, drawn after each paint from the marker switches.
    void DrawResultMarkers();
    static bool IsForceView(int view);
    static bool IsDeformationView(int view);
    bool IsDebugMode() const;
    // A marker switch of the View menu inverted; the chart repaints.
    void MarkerSwitchClick(Marker marker);
    void DrawPointMarker(const TestPoint_4& point, uint32_t color, int view, bool dropX, bool dropY, bool circle);
    void DrawPointMarker(const TestPoint_2& point, uint32_t color, int view, bool dropX, bool dropY, bool circle);
    void DrawElongationDrop(const TestPoint_4& point, uint32_t color, int view, int elongDet,
                            const TangentLine& tangent);
    void DrawTangentMarker(const TangentLine& tangent, uint32_t color, bool onDeformationCurve);
    void DrawTangentLine(const TangentLine& tangent, uint32_t color);
    void DrawTangentWindowEnds(const TangentLine& tangent, uint32_t color, int view, bool dropX, bool dropY,
                               bool circle);
    // Type 3 a peak, 2 a valley.
    void DrawExtremumMarker(const TestPoint_4& point, int type, uint32_t color, int view, bool dropX, bool dropY);
    void DrawMaxForceMarker();
    void DrawBreakMarker();
    // Views 4-6 show the break alone; a force view the maximum force and the break, and then the
    // kind's own markers (true).
    bool DrawMaxForceAndBreakMarkers();
    void DrawWithElongationDrop(const TestPoint_2& point, uint32_t color, int view, int elongDet,
                                const TangentLine& tangent);
    void DrawOffsetYield(const OptionalPoint4& proof, const TangentLine& tangent, bool offsetValid, float offset);
    void DrawIso1924Tangent(const TangentLine& tangent, uint32_t color);
    // What the tension-like kinds draw: their lines, points and yield points.
    struct ElasticMarkers {
        struct Yield {
            Marker Switch;
            bool Valid;
            TestPoint_2 Point;
        };
        int ElongDet = -1;
        bool Plastics = false;
        bool TwoPoints = false;  // modulus as the chord between two points
        const TangentLine* Elastic = nullptr;
        const TangentLine* Modulus = nullptr;
        const OptionalPoint4* ModulusPoint1 = nullptr;
        const OptionalPoint4* ModulusPoint2 = nullptr;
        const OptionalPoint4* Proof = nullptr;
        bool OffsetValid = false;
        float Offset = 0;
        std::vector<Yield> Yields;
    };
    void DrawElasticKindMarkers(const ElasticMarkers& e);
    void DrawPlasticCutMarkers();
    void DrawTensionMarkers();
    void DrawComprGost4651Markers();
    void DrawMethod24prMarkers();
    void DrawCreepTensionMarkers();
    void DrawIso1924Markers(const TangentLine& slope, const OptionalPoint& max);
    void DrawBendingGost4648Markers();
    void DrawLaminatedWoodBendingMarkers();
    void DrawNerithBendingMarkers();
    // The point at the break or the maximum force of a cracked beam: drop lines, or with the
    // elongation read along the tangent the horizontal one and the line parallel to it.
    void DrawNerithBendingPoint(const TestPoint_2& point);
    void DrawRubberSeparationMarkers();
    void DrawSpringsMarkers(const SpringsGost16118ResultBase& r);
    void DrawPeelResistanceMarkers();
    void DrawParticleBoardsBendingMarkers();
    // An end of a calculation interval and a point the calculation used, both in a view.
    void DrawCalcIntervalMarker(const TestPoint_4& point, int view, bool dropY);
    void DrawCalcPointMarker(const TestPoint_4& point, int view);
    // "Точки": each recorded point of the four curves marked.
    void cbShowPointClick();
    // Screen rectangles of the point list beside this window.
    struct ScreenRect {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;

        bool operator==(const ScreenRect&) const = default;
    };
    // Where this window and the point list (listWidth wide) go on a screen screenWidth wide.
    // The test's markers into the point list (its configuration pointers too when it opens).
    void FillPointList(TFTestChartPoints& list, bool opening);
    void SendYieldPointsToPointList(TFTestChartPoints& list);
    // The point list's selection, 0 while it is hidden.
    int PointListSelection() const;
    static void PlacePointList(const ScreenRect& window, int listWidth, int screenWidth, ScreenRect& newWindow,
                               ScreenRect& list);
    // On the heap: the curves point to its axes, and the window's logic moves.
    std::unique_ptr<Chart> Chart1 = std::make_unique<Chart>();
    TestPointList serviceCurve1;
    TestPointList serviceCurve2;
    ChartTestData markerConversion;
    ChartTestData markerChartData;
    bool hasSelectedPoint = false;
    TestPoint_2 selectedPoint;
    // The diagnostic tangent, drawn in debug mode.
    TangentLine serviceTangent;
};
