/*
 * Drives the series window through the program's Qt file dialogs and message boxes, which a helper
 * installs for each test and removes when it ends. The first test adds three stored compression
 * tests, excludes, deletes, refreshes and opens them, then closes the new series without saving.
 * The second test checks that the template dialog lists RTF templates in either case. Each modal
 * is answered from a zero-delay timer armed before the click that opens it, so the answer runs
 * inside the modal's loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "platform/File_dialog_service.h"
#include "platform/Message_box_service.h"
#include "qt/Qt_file_dialog_service.h"
#include "qt/Qt_message_box_service.h"
#include "qt/Series_result_window.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// The whole screen as it stands, when screenshots are asked for.
void SaveScreen(const char* name)
{
    const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR");
    if (folder == nullptr)
        return;
    // Twenty passes of the event loop let pending paints reach the screen before it is grabbed.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    // Grabbing window 0 takes the whole primary screen, so modals over the window appear in the
    // picture.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/" + name);
}

void WriteCompressionTest(const std::string& path, int specimenNum)
{
    StoredTest test = CompressionTest(40, 21, 5);
    MakeCompressionSpecimen(test.Specimen, specimenNum, 5);
    // Model index 1 is stored in each test's start config.
    test.Config.ModelIndex = 1;
    WriteStoredTest(path, test);
}

QPoint CellCentre(QTableView& grid, int row, int col)
{
    // Clicks go to the centre of a cell's visual rectangle, as given by the view for that model
    // index.
    return grid.visualRect(grid.model()->index(row, col)).center();
}

// A double click as the window system delivers it: press, release, then the second press as a
// double click, and its release.
void DoubleClick(QWidget& target, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global = target.mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The button is held for both presses and the double click; it is released only in the
        // release events.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers each event at once, in order, straight to the target.
        QApplication::sendEvent(&target, &event);
    }
}

// The program's own dialogs and boxes, installed while it lives.
struct QtDialogs {
    // The services point at the given window and are installed globally for as long as this object
    // lives.
    explicit QtDialogs(QWidget* window) : files(window), boxes(window)
    {
        SetFileDialogService(&files);
        SetMessageBoxService(&boxes);
    }
    ~QtDialogs()
    {
        // Uninstalling in the destructor keeps later code from reaching services whose window has
        // been destroyed.
        SetFileDialogService(nullptr);
        SetMessageBoxService(nullptr);
    }
    QtFileDialogService files;
    QtMessageBoxService boxes;
};

TEST(SeriesComposeWindowTest, TestsAreAddedDeletedExcludedAndOpenedFromTheWindow)
{
    OffscreenApp();
    TempDir dir;
    const std::string data = dir.Path().string() + "/Data/";
    std::filesystem::create_directories(data);
    for (int i = 1; i <= 3; ++i)
        WriteCompressionTest(data + "t" + std::to_string(i) + ".dat", 4 - i);
    TSeriesResultForm logic;
    // The data folder used by the add dialog is found from this program folder, so it must end in
    // a slash.
    logic.ProgramFolder = dir.Path().string() + "/";
    TFTestResult result;
    // The result form is given to the series form so that opening a test can be seen in its
    // fields.
    logic.FTestResult = &result;
    SeriesResultWindow window(logic, nullptr);
    window.show();
    QtDialogs dialogs(&window);
    const auto action = [&](const char* name) { return window.findChild<QAction*>(name); };
    action("miNew")->trigger();
    auto* grid = window.findChild<QTableView*>("sgResults");
    ASSERT_NE(grid, nullptr);

    // "Добавить...": the dialog starts in the data folder and takes three files at once.
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Открыть файл диаграммы испытаний");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString() + "/", data);
        // A string of quoted names selects several files at once in a dialog that accepts existing
        // files.
        dialog->selectFile(QStringLiteral("\"t1.dat\" \"t2.dat\" \"t3.dat\""));
        SaveScreen("series_add_dialog.png");
        chosen = dialog->selectedFiles().size() == 3;
        // accept is called through the meta-object, which queues nothing here and closes the
        // dialog with its selection.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window.findChild<QPushButton*>("btAddResults")->click();
    EXPECT_TRUE(chosen);
    ASSERT_EQ(logic.WorkingList.GetCount(), 3);
    // The grid shows one row per test plus the statistics rows, as many as StatConfig counts.
    EXPECT_EQ(grid->model()->rowCount(), 3 + logic.StatConfig.Count());
    EXPECT_EQ(window.windowTitle(), "Серия испытаний - Новая");
    EXPECT_TRUE(action("miDeleteResults")->isEnabled());
    EXPECT_FALSE(action("miCancelChange")->isEnabled());
    SaveScreen("series_tests_added.png");

    // "Исключить" on one of the three: its row stays, the count names it excluded.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 1, 1));
    window.findChild<QPushButton*>("btExcludeResults")->click();
    EXPECT_TRUE(logic.WorkingList.Get(1)->Excluded);
    EXPECT_EQ(grid->model()->rowCount(), 3 + logic.StatConfig.Count());
    // The count reads the included tests first, then the total and the excluded number.
    EXPECT_EQ(logic.Controls.Text("edNumOfTests"), "2 (всего 3, искл. 1)");
    // Selecting another row leaves the excluded row unselected, so the picture shows how it is
    // drawn.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 2, 1));
    SaveScreen("series_one_of_three_excluded.png");
    // Every test is included again before the next step, so the delete below works on three
    // included tests.
    action("miIncludeAllResults")->trigger();

    // "Удалить...": the question over the window; Yes deletes the selected test.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 1, 1));
    // For the grid's second row the selection's Top reads 2, and the question below names test №2.
    ASSERT_EQ(logic.sgResultsSelection.Top, 2);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text() == "Вы действительно хотите удалить из серии испытание №2?";
        SaveScreen("series_delete_question.png");
        box->button(QMessageBox::Yes)->click();
    });
    window.findChild<QPushButton*>("btDeleteResults")->click();
    EXPECT_TRUE(asked);
    ASSERT_EQ(logic.WorkingList.GetCount(), 2);

    // "Исключить": the first test is greyed and leaves the statistics.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 0, 1));
    window.findChild<QPushButton*>("btExcludeResults")->click();
    EXPECT_TRUE(logic.WorkingList.Get(0)->Excluded);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 1, 1));
    SaveScreen("series_test_excluded.png");
    action("miIncludeAllResults")->trigger();
    EXPECT_FALSE(logic.WorkingList.Get(0)->Excluded);

    // "Обновить результаты" takes a changed file in.
    WriteCompressionTest(logic.WorkingList.Get(1)->FileName, 9);
    action("tbRefresh")->trigger();
    EXPECT_EQ(logic.WorkingList.Get(1)->SpecimenParams.Common.SpecimenNum.Value, 9);

    // A double click on a test's cell opens it in the result window.
    DoubleClick(*grid->viewport(), CellCentre(*grid, 1, 1));
    // The double click passes the test's data file name to the result form.
    EXPECT_EQ(result.dataFileName, logic.WorkingList.Get(1)->FileName);
    action("miExcludeAllResults")->trigger();
    action("tbDiagram")->trigger();
    // With every test excluded, the diagram still opens test 1 into the result form.
    EXPECT_EQ(result.seriesRecordIndex, 1);

    // The menu "Серия испытаний" with what it offers now.
    QMenu* menu = action("miAddResults")->associatedObjects().isEmpty()
                      ? nullptr
                      : qobject_cast<QMenu*>(action("miAddResults")->associatedObjects().front());
    ASSERT_NE(menu, nullptr);
    menu->popup(window.mapToGlobal(QPoint(70, 30)));
    SaveScreen("series_menu.png");
    menu->hide();
    // With tests in the list, each series item here is enabled.
    for (const char* name : {"miAddResults", "miDeleteResults", "miDeleteAllResults", "miExcludeResults",
                             "miIncludeResults", "miDiagram", "miRefresh", "miCalc", "miSeriesReport"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;

    // "Закрыть" offers the new series for saving; No gives it up.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Сохранить изменения в новом файле серии испытаний?");
        box->button(QMessageBox::No)->click();
    });
    action("miClose")->trigger();
    EXPECT_EQ(logic.WorkingList.GetCount(), 0);
    window.close();
}

// The template dialog shows the program's exact filter and still offers a template whose
// extension is in capitals.
TEST(SeriesComposeWindowTest, TheTemplateDialogOffersTemplatesWhateverTheCaseOfTheirExtension)
{
    // Three files go into the template folder, one with an extension in capitals and one that is
    // not RTF.
    OffscreenApp();
    TempDir dir;
    const std::string templates = dir.Path().string() + "/Template/";
    std::filesystem::create_directories(templates);
    for (const char* name : {"A.RTF", "b.rtf", "c.txt"})
        std::ofstream(templates + name) << "{\\rtf1}";
    TSeriesResultForm logic;
    logic.ProgramFolder = dir.Path().string() + "/";
    SeriesResultWindow window(logic, nullptr);
    QtDialogs dialogs(&window);
    QStringList listed;
    QString filter;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filter = dialog->selectedNameFilter();
        auto* list = dialog->findChild<QListView*>("listView");
        ASSERT_NE(list, nullptr);
        // The dialog's file model fills in the background, so events are processed until it has at
        // least two rows or the limit runs out.
        ProcessEventsUntil([&] { return list->model()->rowCount(list->rootIndex()) >= 2; }, 10);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        dialog->reject();
    });
    // The dialog is rejected, so the service returns an empty name.
    EXPECT_TRUE(GetFileDialogService()->OpenFile(logic.msgOwner.Handle(), logic.PrepareTemplateDialog())
                    .empty());
    EXPECT_EQ(filter, QStringLiteral("Шаблон в формате RTF (*.rtf)"));
    listed.sort();
    // c.txt is left out by the filter, while A.RTF is listed in spite of its capital extension.
    EXPECT_EQ(listed, (QStringList{"A.RTF", "b.rtf"}));
}

}  // namespace
