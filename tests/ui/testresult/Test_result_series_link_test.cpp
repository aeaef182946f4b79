/*
 * Tests how TFTestResult works with the series window it holds in seriesWindow. The series button
 * hands over the settings that window needs and opens the series file of the shown test. The close
 * query and hide events consult or hide that window, series records load their data files, and a
 * save reloads a visible series window. RecordingSeriesWindow logs each call as text starting with
 * its command word and keeps what was handed over. It answers the close question through modified
 * and agreeToClose. LinkedWindow fills a form with one point, series 3, folders, units, remembered
 * lists and report parameters, so each can be compared on the receiving side.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/File_name.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "support/Dat_file_samples.h"
#include "support/Recording_series_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// CurrIndex is set as given; no texts with -1 gives an empty list with no current item.
StrParamList ListOf(std::initializer_list<const char*> texts, int current)
{
    StrParamList list;
    for (const char* t : texts)
        list.Append(t);
    list.CurrIndex = current;
    return list;
}

// A window showing an in-memory test of series 3 whose data file lies in dir, with a series window.
struct LinkedWindow {
    TestData data;
    TFTestResult form;
    // Shared with the form through seriesWindow, so the test can still read the log and the
    // handed-over values after the calls.
    std::shared_ptr<RecordingSeriesWindow> series = std::make_shared<RecordingSeriesWindow>();
    // An ini file with an empty name; only its address is compared.
    IniFile ini{std::string()};
    UserTestTypeList types;

    explicit LinkedWindow(const TempDir& dir)
    {
        data.AddPoint(TestPoint_2{1, 1, 1, 1});
        form.seriesWindow = series;
        form.shownData = &data;
        form.startConfig.TestTypeId = 9;
        form.specimenParams.Common.SeriesNum.Text = "3";
        form.specimenParams.Common.SeriesNum.Value = 3;
        form.dataFileName = dir.File("12.03.2026_10-00-00.dat");
        form.iniFile = &ini;
        form.resultsSubDir = "Результаты";
        form.templateSubDir = "Шаблоны";
        form.templatePictureSubDir = "Шаблоны с рисунками";
        form.units = UnitsConfig{1, 4};
        // CurrIndex alternates between 0 and 1, so a list handed over in the wrong slot shows up;
        // list 10 is left empty.
        for (std::size_t i = 0; i < form.rememberedLists.size(); ++i)
            form.rememberedLists[i] = ListOf({"первый", "второй"}, static_cast<int>(i % 2));
        form.rememberedLists[10] = ListOf({}, -1);
        form.reportParams.MachName = "Машина 5";
        form.reportParams.Company = "Лаборатория";
        form.userTestTypes = &types;
    }

    std::string SeriesFile() const
    {
        // The expected series file is built the same way as in the save tests: the data folder,
        // then "серия 3. ", then the test name.
        return CFileName(form.dataFileName).GetPath() + "серия 3. " + form.startConfig.GetTestName() + ".ser";
    }
};

}  // namespace

TEST(TestResultSeriesLink, TheSeriesButtonHandsEverythingOverBeforeTheSeriesOpens)
{
    TempDir dir;
    LinkedWindow w(dir);
    w.form.btSeriesClick();
    // A single log entry shows that the window was opened with the series file and this data file,
    // then shown, and nothing else was called.
    ASSERT_EQ(w.series->log, (std::vector<std::string>{"open " + w.SeriesFile() + " | " + w.form.dataFileName + " | show"}));
    const RecordingSeriesWindow::HandOver& k = w.series->kept;
    EXPECT_EQ(k.IniFile, &w.ini);
    EXPECT_EQ(k.DataFolder, "Результаты");
    EXPECT_EQ(k.TemplateFolder, "Шаблоны");
    EXPECT_EQ(k.PictureTemplateFolder, "Шаблоны с рисунками");
    EXPECT_EQ(k.WindowForceUnit, 1);
    EXPECT_EQ(k.WindowStrengthUnit, 4);
    EXPECT_EQ(k.UnitsChoice.ForceUnit, 1);
    EXPECT_EQ(k.UnitsChoice.StrengthUnit, 4);
    // Every remembered list must arrive with the same items and the same CurrIndex.
    for (std::size_t i = 0; i < k.History.size(); ++i) {
        StringList got;
        k.History[i].CopyToStrings(&got, true);
        StringList want;
        w.form.rememberedLists[i].CopyToStrings(&want, true);
        EXPECT_EQ(got, want) << i;
        EXPECT_EQ(k.History[i].CurrIndex, w.form.rememberedLists[i].CurrIndex) << i;
    }
    EXPECT_EQ(k.MachineName, "Машина 5");
    EXPECT_EQ(k.Company, "Лаборатория");
    EXPECT_EQ(k.UserTypes, &w.types);
}

TEST(TestResultSeriesLink, WithoutATestTheSeriesWindowOpensNoFileAndAMinimisedOneIsRestored)
{
    TempDir dir;
    LinkedWindow w(dir);
    // Without shown data the series name is left empty, and a minimized window is restored after
    // it is shown.
    w.form.shownData = nullptr;
    w.series->minimized = true;
    w.form.btSeriesClick();
    EXPECT_EQ(w.series->log, (std::vector<std::string>{"open  | " + w.form.dataFileName + " | show", "restore"}));
    EXPECT_TRUE(w.series->visible);
    EXPECT_FALSE(w.series->minimized);
}

TEST(TestResultSeriesLink, UnsavedChangesOfTheSeriesWindowAreOfferedBeforeTheButtonReplacesThem)
{
    // An unmodified series window opens without asking; a modified one asks first and opens only
    // if the user agrees.
    const struct {
        bool modified;
        bool agrees;
        std::vector<std::string> calls;
    } cases[] = {
        {false, true, {"open"}},
        {true, true, {"question", "open"}},
        {true, false, {"question"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        LinkedWindow w(dir);
        w.series->modified = c.modified;
        w.series->agreeToClose = c.agrees;
        w.form.btSeriesClick();
        std::vector<std::string> calls;
        for (const std::string& entry : w.series->log)
            calls.push_back(entry.substr(0, entry.find(' ')));
        EXPECT_EQ(calls, c.calls) << c.modified << c.agrees;
        // Cancel abandons the command before anything is handed over.
        EXPECT_EQ(w.series->IniFile, c.agrees ? &w.ini : nullptr);
    }
}

TEST(TestResultSeriesLink, TheCloseQueryAsksTheSeriesWindowOnlyWhileItIsVisible)
{
    const struct {
        bool visible;
        bool agrees;
        bool canClose;
        bool asked;
    } cases[] = {{true, true, true, true}, {true, false, false, true}, {false, false, true, false}};
    for (const auto& c : cases) {
        TempDir dir;
        LinkedWindow w(dir);
        w.series->visible = c.visible;
        w.series->modified = true;
        w.series->agreeToClose = c.agrees;
        bool canClose = true;
        w.form.FormCloseQuery(canClose);
        EXPECT_EQ(canClose, c.canClose) << c.visible << c.agrees;
        EXPECT_EQ(!w.series->log.empty(), c.asked) << c.visible << c.agrees;
    }
}

TEST(TestResultSeriesLink, AClosingWindowHidesTheSeriesWindowAndTakesBackItsPictureSwitch)
{
    TempDir dir;
    LinkedWindow w(dir);
    w.form.seriesReportWithPicture = true;
    // FormShow shows btSeries and passes seriesReportWithPicture on; FormHide hides the series
    // window and reads its switch back.
    w.form.FormShow();
    EXPECT_TRUE(w.form.Controls.Visible("btSeries"));
    EXPECT_TRUE(w.series->ReportWithPicture);
    w.series->visible = true;
    w.series->ReportWithPicture = false;
    w.form.FormHide();
    EXPECT_FALSE(w.series->visible);
    EXPECT_FALSE(w.form.seriesReportWithPicture);
}

TEST(TestResultSeriesLink, WithoutASeriesWindowTheButtonStaysHidden)
{
    // Without a series window, btSeries stays hidden and the close query never refuses.
    TFTestResult form;
    form.FormShow();
    EXPECT_FALSE(form.Controls.Visible("btSeries"));
    bool canClose = true;
    form.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

TEST(TestResultSeriesLink, ASeriesRecordLoadsItsDataFileOrKeepsThePreviousTest)
{
    TempDir dir;
    const std::string first = dir.File("a.dat");
    const std::string second = dir.File("b.dat");
    WriteRecordedTest(first, {{1, 10, 1, 0}, {2, 20, 2, 0}});
    WriteRecordedTest(second, {{1, 10, 1, 0}, {2, 20, 2, 0}, {3, 30, 3, 0}});
    TFTestResult form;
    TestResult_2 record;
    record.FileName = first;
    // Opening a record switches dataFileName and the shown data to that file's points.
    ASSERT_TRUE(form.OpenSeriesRecord(record));
    EXPECT_EQ(form.dataFileName, first);
    EXPECT_EQ(form.shownData->GetPointCount(), 2);

    record.FileName = dir.File("missing.dat");
    {
        ScriptedMessageBoxes boxes;
        // A missing file is reported, and the test shown before, with its two points, stays.
        boxes.ExpectText("Ошибка", "Файл диаграммы испытания не найден:\r\n\"" + record.FileName + "\".");
        EXPECT_FALSE(form.OpenSeriesRecord(record));
    }
    EXPECT_EQ(form.dataFileName, first);
    EXPECT_EQ(form.shownData->GetPointCount(), 2);

    record.FileName = second;
    ASSERT_TRUE(form.OpenSeriesRecord(record));
    EXPECT_EQ(form.dataFileName, second);
    EXPECT_EQ(form.shownData->GetPointCount(), 3);
}

TEST(TestResultSeriesLink, ASaveReloadsAVisibleSeriesWindowAfterOfferingItsUnsavedChanges)
{
    // A hidden series window is never called. A visible one is reloaded with the series file and
    // this data file once its unsaved changes are offered, and a refusal skips the reload.
    const struct {
        bool visible;
        bool modified;
        bool agrees;
        std::vector<std::string> calls;
    } cases[] = {
        {false, true, true, {}},
        {true, false, true, {"reload"}},
        {true, true, true, {"question", "reload"}},
        {true, true, false, {"question"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("a.dat");
        WriteStoredTest(path, CompressionTest(20));
        TFTestResult form;
        auto series = std::make_shared<RecordingSeriesWindow>();
        form.seriesWindow = series;
        {
            ScriptedMessageBoxes none;
            ASSERT_TRUE(form.LoadDataFile(path, false));
        }
        IniFile ini{std::string()};
        form.iniFile = &ini;
        form.resultsSubDir = "Результаты";
        series->visible = c.visible;
        series->modified = c.modified;
        series->agreeToClose = c.agrees;
        form.Controls.SetTextFromView("cbConclusion", "Годен");
        form.SaveTest(false);
        std::vector<std::string> calls;
        for (const std::string& entry : series->log)
            calls.push_back(entry.substr(0, entry.find(' ')));
        EXPECT_EQ(calls, c.calls) << c.visible << c.modified << c.agrees;
        if (!c.calls.empty() && c.calls.back() == "reload") {
            // The reload names the series file and this data file, and hands over the ini file and
            // results folder just as the series button does.
            EXPECT_EQ(series->log.back(), "reload " + form.GetSeriesFileName() + " | " + path);
            EXPECT_EQ(series->kept.IniFile, &ini);
            EXPECT_EQ(series->kept.DataFolder, "Результаты");
        }
        // The test is saved whatever the series window answered.
        TFTestResult again;
        ASSERT_TRUE(again.LoadDataFile(path, false));
        EXPECT_EQ(again.specimenParams.Common.Conclusion, "Годен");
    }
}
