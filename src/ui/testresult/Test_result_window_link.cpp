/*
 * Connects the main window to the result window. HandOver copies the parameters and the result
 * into the window, and passes config, test data, analyzer and user types as pointers into the main
 * window. ShowCurrentTest runs HandOver, FormShow, the modal show, FormHide and TakeBack in that
 * order. The getters read what the window holds after it has closed.
 */
#include "ui/testresult/Test_result_window_link.h"

#include "main/Main_form.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

void TestResultWindowLink::HandOver()
{
    TFMainKestrovaleMorvane& m = main_;
    TFTestResult& w = window_;
    // Must be set before LoadSettings below, which reads from it.
    w.iniFile = &m.Config;
    // Copies of the parameters and the result; the points are the main window's own, used in place.
    w.specimenParams = m.AllSpecimenParams;
    w.calcParams = m.CalcParams;
    w.startConfig = m.StartTestConfig;
    // The window works on the main window's TestData in place, not on a copy.
    w.shownData = &m.TestData;
    w.testResult = m.TestResult;
    w.pointRound.SetForceRange(static_cast<float>(m.StartTestConfig.ForceSensorNominal));
    w.pointRound.SetSecondRange(static_cast<float>(m.StartTestConfig.StrainSensorNominal));
    w.dataFileName = m.TestFileName;
    w.resultsSubDir = m.TestConfig.RezSubDir;
    w.analyzerParams = &m.ExtAnalyzer;
    w.templateSubDir = m.TestConfig.TemplateSubDir;
    w.templatePictureSubDir = m.TestConfig.TemplateWithPictureSubDir;
    w.reportWithPicture = m.TestConfig.ReportWithPicture;
    w.seriesReportWithPicture = m.TestConfig.SeriesReportWithPicture;
    // A folder already set in the window is kept.
    if (w.programDir.empty())
        w.programDir = m.ProgramFolder;
    w.LoadSettings(w.iniFile);
    w.inMemoryTest = true;
    w.MeasureDataFile();
    w.resultUnits.ApplyUnits(m.Units);
    w.units = m.Units;
    w.projectConfig = m.ServiceSwitches;
    // Both hooks hold references to the main window and the result window, so both must outlive
    // any call to them.
    w.savedHook = [&m] { m.TakeSavedTestParams(); };
    w.renamedHook = [&m, &w] { m.TestFileName = w.dataFileName; };
    w.rememberedLists = m.RememberedLists;
    w.reportParams = m.ReportParams;
    w.userTestTypes = &m.UserTestTypes;
    w.mainForm = &m.ResultWindowAdapter;
}

void TestResultWindowLink::TakeBack()
{
    main_.TestConfig.ReportWithPicture = window_.reportWithPicture;
    main_.TestConfig.SeriesReportWithPicture = window_.seriesReportWithPicture;
    main_.RememberedLists = window_.rememberedLists;
    // An entry added in the window is offered by the main window's boxes at once.
    main_.FillRememberedListCombos();
    // Writes to the same iniFile that HandOver set.
    window_.SaveSettings(window_.iniFile);
}

int TestResultWindowLink::ShowCurrentTest()
{
    HandOver();
    window_.FormShow();
    // Without a view, no modal show happens and the result is mrCancel. FormHide and TakeBack
    // still run.
    const int result = window_.View != nullptr ? window_.View->ShowModal() : mrCancel;
    window_.FormHide();
    TakeBack();
    return result;
}

bool TestResultWindowLink::InMemoryTest() const { return window_.inMemoryTest; }
const AllSpecimenParams& TestResultWindowLink::SavedSpecimenParams() const { return window_.specimenParams; }
const StartTestConfig& TestResultWindowLink::SavedStartConfig() const { return window_.startConfig; }
const TestResult& TestResultWindowLink::SavedTestResult() const { return window_.testResult; }
bool TestResultWindowLink::ContinueRequested() const { return window_.continueAfterClose; }
const std::string& TestResultWindowLink::DataFileName() const { return window_.dataFileName; }
TestData* TestResultWindowLink::ShownData() { return window_.shownData; }
const CalcParams& TestResultWindowLink::SavedCalcParams() const { return window_.calcParams; }
