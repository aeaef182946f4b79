/*
 * Opens a series of three tension tests, the second excluded, whose default template prints the
 * included and total test counts. The first test makes the report from both menu items and the
 * tool button. It expects "2/3" from the default template, and for a chosen template, the excluded
 * count. A recording opener catches each report that is opened. The second test shows the "Серия
 * испытаний" menu and the template dialog, then rejects the dialog and expects no report to be
 * made.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "qt/Qt_file_dialog_service.h"
#include "qt/Series_result_window.h"
#include "results/files/Series_file_flows.h"
#include "results/statistics/Test_result_list.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_file_dialogs.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

void SaveReportShot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

TestResult_2 ReportedTension(const std::string& fileName, int specimenNum, bool excluded)
{
    // Only the series record is built here; no data file is written for it.
    TestResult_2 e;
    e.Version = 21;
    e.FileName = fileName;
    e.Excluded = excluded;
    e.StartConfig.TestTypeId = 8;
    e.StartConfig.ModelIndex = 0;
    e.StartConfig.ForceSensorNominal = 10000;
    e.StartConfig.StartTime = 45000 + specimenNum;
    e.SpecimenParams.Common.SpecimenNum = {true, std::to_string(specimenNum), specimenNum};
    e.Result.TestType = 8;
    return e;
}

// The series window with an open series of three tests of "Растяжение стали" and its default
// template, which counts the tests of the report.
struct SeriesReportWindowTest : ::testing::Test {
    SeriesReportWindowTest()
    {
        logic.ProgramFolder = dir.Path().string() + "/";
        SeriesParameters header;
        header.SeriesNum = 2;
        header.TestTypeId = 8;
        header.ModelIndex = 0;
        header.Name = "Растяжение стали";
        TestResultList list;
        for (int i = 1; i <= 3; ++i)
            list.AddAsStored(ReportedTension("t" + std::to_string(i) + ".dat", i, i == 2));
        // The expectation does not stop the fixture, so a failed create shows up in the test that
        // follows.
        EXPECT_TRUE(CreateSeriesFile(series, header, list).Ok());
        std::filesystem::create_directories(dir.File("Template"));
        // With one test excluded, the template's two fields give 2/3: two included tests of three.
        WriteFileBytes(dir.File("Template/Серия. Растяжение стали.rtf"), "#NumOfTests#/#NumOfTestsAll#");
        // The series is opened in the constructor, so each test starts with the window open on it.
        logic.OpenSeriesAndSelect(series, "", true);
    }

    QAction* Action(const char* name) { return window.findChild<QAction*>(name); }

    // Members are built in order: the application, then the folder that the two paths below are
    // made from, then the form and its window.
    QApplication& app = OffscreenApp();
    TempDir dir;
    const std::string series = dir.File("серия 2.ser");
    const std::string report = dir.File("серия 2.rtf");
    TSeriesResultForm logic;
    SeriesResultWindow window{logic, nullptr};
    // Reports opened while this lives are recorded in opened, so the test can count them.
    RecordingDocumentOpener opener;
    ScriptedMessageBoxes boxes;
};

}  // namespace

TEST_F(SeriesReportWindowTest, BothItemsAndTheToolButtonMakeTheReport)
{
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(Action("miSeriesReport")->text(), "Протокол серии испытаний");
    EXPECT_EQ(Action("miSeriesReportByTemplate")->text(), "Протокол серии испытаний по шаблону...");
    EXPECT_EQ(Action("tbSeriesReport")->toolTip(), "Создать протокол серии испытаний");
    for (const char* name : {"miSeriesReport", "miSeriesReportByTemplate", "tbSeriesReport"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;

    Action("miSeriesReport")->trigger();
    // The report is written next to the series file, under its name with the .rtf extension.
    EXPECT_EQ(ReadFileBytes(report), "2/3");
    // The report is removed after each check, so the next check reads a fresh file.
    std::filesystem::remove(report);
    Action("tbSeriesReport")->trigger();
    EXPECT_EQ(ReadFileBytes(report), "2/3");
    std::filesystem::remove(report);
    ScriptedFileDialogs dialogs;
    const std::string chosen = dir.File("свой.rtf");
    // A template chosen from the dialog prints only the excluded count, which is 1.
    WriteFileBytes(chosen, "#NumOfTestsExcl#");
    dialogs.Answer(chosen);
    Action("miSeriesReportByTemplate")->trigger();
    EXPECT_EQ(ReadFileBytes(report), "1");
    // Each of the three reports is opened after it is made, always at the same path.
    EXPECT_EQ(opener.opened, std::vector<std::string>(3, report));
    // The chosen template is kept as the form's template file.
    EXPECT_EQ(logic.TemplateFileName, chosen);
}

TEST_F(SeriesReportWindowTest, MenuItemsAndTemplateDialogAsShown)
{
    QMenu* seriesMenu = nullptr;
    // The menu holding the report item is searched for among every menu under the window.
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->actions().contains(Action("miSeriesReport")))
            seriesMenu = menu;
    ASSERT_NE(seriesMenu, nullptr);
    EXPECT_EQ(seriesMenu->title(), "Серия испытаний");
    seriesMenu->popup(window.mapToGlobal(QPoint(80, 40)));
    // Making the report item the active action highlights it in the picture.
    seriesMenu->setActiveAction(Action("miSeriesReport"));
    QApplication::processEvents();
    SaveReportShot(*seriesMenu, "series_report_menu.png");
    seriesMenu->hide();

    // The real Qt file dialog service replaces the default one just for the dialog below and is
    // removed after it.
    QtFileDialogService service(&window);
    SetFileDialogService(&service);
    QString title;
    QString folder;
    // The 100 ms timer fires inside the dialog's modal loop, records its title and folder, and
    // rejects it.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        SaveReportShot(*dialog, "series_report_template_dialog.png");
        dialog->reject();
    });
    Action("miSeriesReportByTemplate")->trigger();
    SetFileDialogService(nullptr);
    EXPECT_EQ(title, "Выбрать шаблон для протокола испытания");
    EXPECT_EQ(folder.toStdString(), dir.File("Template"));
    // Rejecting the template dialog leaves no report and opens nothing.
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_TRUE(opener.opened.empty());
}
