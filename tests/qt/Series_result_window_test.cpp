/*
 * Drives the series result window through its Qt widgets and checks that the screen and the
 * TSeriesResultForm logic behind it stay in step. Each test writes a small series file into a
 * temporary folder with WriteSeries, built from Entry records, and opens it through the logic. It
 * then reads the grid, its frozen first-column view, the description pages and the window's
 * actions by object name. Clicks go through QTest, or through ClickThroughWindow where modal
 * blocking must apply. The fixture builds a main window holding a recorded test and its series
 * file, so the series window can be opened from the modal result window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <string>

#include "Offscreen_app.h"
#include "foundation/File_name.h"
#include "main/Main_form.h"
#include "main/Test_file_names.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "qt/Series_result_window.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/statistics/Test_result_list.h"
#include "support/Scripted_message_boxes.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Saves a grab of the widget under the given name in the folder named by the screenshot
// environment variable. Without that variable nothing is written, so the tests behave the same
// either way.
void SaveSeriesWindowShot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// Builds one series record with just the fields the window reads: the file name, the exclusion
// flag, the test type, the sensor and start settings, and the specimen number. Records are not
// excluded unless asked.
TestResult_2 Entry(const std::string& fileName, int specimenNum, double startTime, bool excluded = false)
{
    TestResult_2 e;
    e.Version = 21;
    e.FileName = fileName;
    e.Excluded = excluded;
    e.StartConfig.TestTypeId = 8;
    e.StartConfig.ModelIndex = 0;
    e.StartConfig.ForceSensorNominal = 10000;
    e.StartConfig.StartTime = startTime;
    // The specimen number is kept as a flag, its text and its value, so specimenNum 3 gives {true,
    // "3", 3}.
    e.SpecimenParams.Common.SpecimenNum = {true, std::to_string(specimenNum), specimenNum};
    e.SpecimenParams.Common.Operator = "Петров";
    e.Result.TestType = 8;
    return e;
}

// Writes a series file at path with a fixed header and the records in the order given. A failing
// ASSERT_TRUE here returns only from this helper: the test is marked failed but the caller goes
// on.
void WriteSeries(const std::string& path, const std::vector<TestResult_2>& entries)
{
    SeriesParameters header;
    header.SeriesNum = 1;
    header.TestTypeId = 8;
    header.ModelIndex = 0;
    header.Operator = "Петров";
    header.Material = "Сталь 20";
    header.Temperature = {true, "20", 20};
    header.SpecimenDir = 1;
    TestResultList list;
    for (const TestResult_2& e : entries)
        list.AddAsStored(e);
    ASSERT_TRUE(CreateSeriesFile(path, header, list).Ok());
}

// A press and release at the point, delivered as the window system delivers them: through the
// window, where a modal window elsewhere would stop them.
void ClickThroughWindow(QWidget& target, const QPoint& at)
{
    QWidget* top = target.window();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    // The event goes to the top-level QWindow, so the position is mapped into the top-level
    // widget's frame; the global position is given as well, as a real event carries it.
    const QPointF local = target.mapTo(top, at);
    const QPointF global = target.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sending to the QWindow rather than to the widget lets the application's modal check see the
    // press, as it would see a real click.
    QGuiApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &release);
}

// Returns the cell's centre in viewport coordinates, which is the frame in which the viewport
// takes mouse events and in which its grab is drawn.
QPoint GridCellCentre(QTableView& grid, int row, int col)
{
    return grid.visualRect(grid.model()->index(row, col)).center();
}

TEST(SeriesResultWindowTest, ShowsTheSeriesItsSelectedRowAndTheDescription)
{
    OffscreenApp();
    TempDir dir;
    const std::string path = dir.File("серия 1. Растяжение.ser");
    // Three records with the second excluded, so the description later counts 2 tests out of 3.
    WriteSeries(path, {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002, true), Entry("c.dat", 3, 45003)});
    TSeriesResultForm logic;
    SeriesResultWindow window(logic, nullptr);
    ScriptedMessageBoxes boxes;
    // The name asked for is upper case while the record holds b.dat, so the lookup ignores letter
    // case and selects the second test.
    logic.OpenSeriesAndSelect(path, "B.DAT", true);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Серия испытаний - серия 1. Растяжение.ser");
    EXPECT_TRUE(window.findChild<QWidget*>("pnResults")->isVisible());
    auto* grid = window.findChild<QTableView*>("sgResults");
    ASSERT_NE(grid, nullptr);
    // The title row, three tests and the eight statistics rows.
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_EQ(grid->model()->columnCount(), 27);
    // The logic counts the grid's title row, so Top 2 is the second test; in the view's model that
    // test is row 1, as the next checks show.
    EXPECT_EQ(logic.sgResultsSelection.Top, 2);
    // The current cell stands beside the fixed first column.
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
    EXPECT_FALSE(grid->selectionModel()->isSelected(grid->model()->index(1, 0)));
    // The header must be at least two text lines high, because column titles hold line breaks.
    EXPECT_GE(grid->horizontalHeader()->height(), 2 * grid->fontMetrics().height());

    const QImage shot = grid->viewport()->grab().toImage();
    const QColor hotTrack = grid->palette().color(QPalette::Link);
    const QPoint selected = GridCellCentre(*grid, 1, 1);
    // A point a few pixels below the selected cell's centre must show the palette's Link colour,
    // and an unselected row's cell must show Base.
    EXPECT_EQ(shot.pixelColor(selected + QPoint(0, 6)), hotTrack);
    EXPECT_EQ(shot.pixelColor(GridCellCentre(*grid, 2, 1)), grid->palette().color(QPalette::Base));
    SaveSeriesWindowShot(window, "series_window_results.png");

    // A click selects another row for the logic too.
    ClickThroughWindow(*grid->viewport(), GridCellCentre(*grid, 2, 1));
    EXPECT_EQ(logic.sgResultsSelection.Top, 3);
    EXPECT_EQ(logic.sgResultsSelection.Left, 1);
    // A click on the fixed column (a view of its own left of the cells) selects that row beside it.
    auto* frozen = window.findChild<QTableView*>("sgResultsFixedCol");
    ASSERT_NE(frozen, nullptr);
    // Row 1 of the frozen view is the second test; the logic selects it in column 1 beside the
    // number, and the earlier row is no longer selected.
    ClickThroughWindow(*frozen->viewport(), GridCellCentre(*frozen, 1, 0));
    EXPECT_EQ(logic.sgResultsSelection.Top, 2);
    EXPECT_EQ(logic.sgResultsSelection.Left, 1);
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
    EXPECT_FALSE(grid->selectionModel()->isSelected(grid->model()->index(2, 1)));

    auto* pages = window.findChild<QTabWidget*>("pcResults");
    // The chart page is enabled because the series holds tests.
    EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(window.findChild<QWidget*>("tsChart"))));
    pages->setCurrentWidget(window.findChild<QWidget*>("tsSeriesDescr"));
    // Lets the newly shown page finish its pending events before its boxes are read.
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<QLineEdit*>("edSeries")->text(), "1");
    // Three records, one excluded: two counted, with the total and the excluded count in brackets.
    EXPECT_EQ(window.findChild<QLineEdit*>("edNumOfTests")->text(), "2 (всего 3, искл. 1)");
    auto* operators = window.findChild<QComboBox*>("cbOperator");
    EXPECT_EQ(operators->currentText(), "Петров");
    // The description is edited; a box takes no more than the file keeps of it.
    EXPECT_FALSE(operators->lineEdit()->isReadOnly());
    EXPECT_EQ(operators->lineEdit()->maxLength(), 50);
    EXPECT_EQ(window.findChild<QComboBox*>("cbComment")->lineEdit()->maxLength(), 200);
    EXPECT_FALSE(window.findChild<QLineEdit*>("edSeries")->isReadOnly());
    EXPECT_TRUE(window.findChild<QLineEdit*>("edNumOfTests")->isReadOnly());
    SaveSeriesWindowShot(window, "series_window_description.png");
    pages->setCurrentWidget(window.findChild<QWidget*>("tsSpecimenDescr"));
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<QComboBox*>("cbSpecimenDir")->currentText(), "Вдоль");
    EXPECT_EQ(window.findChild<QComboBox*>("cbMaterial")->currentText(), "Сталь 20");
    SaveSeriesWindowShot(window, "series_window_specimen.png");

    // The commands of the window are enabled for a series with tests.
    const auto action = [&](const char* name) { return window.findChild<QAction*>(name); };
    EXPECT_EQ(action("miOpen")->text(), "Открыть...");
    EXPECT_EQ(action("tbOpen")->toolTip(), "Открыть файл серии испытаний");
    // Every listed command, in the menu and on the toolbar, is enabled once a series with tests is
    // open.
    for (const char* name : {"miNew", "tbNew", "miOpen", "tbOpen", "miSave", "tbSave", "miSaveAs", "miCancelChange",
                             "tbCancelChange", "miClose", "tbClose", "miAddResults", "miDeleteResults", "miDiagram",
                             "tbDiagram", "miRefresh", "tbRefresh", "miCalc", "tbCalc", "tbPrint", "miPicture",
                             "miTemplateDir", "miDataDir", "miSeriesResultChartConfig", "miSeriesReport",
                             "tbSeriesReport", "miSeriesReportByTemplate"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_EQ(action("miSaveAs")->text(), "Сохранить как...");
    for (const char* name : {"miResultsGridWithUnits", "miMean", "miFixFirstCol", "miStatSelectAll"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("miMean")->isChecked());
    EXPECT_TRUE(action("miAutoColWidth")->isChecked());
    // These two commands exist but are hidden in this window.
    EXPECT_FALSE(action("miOpenGroupForSeries")->isVisible());
    EXPECT_FALSE(action("miHelp")->isVisible());

    // Closing the series empties the window: the title loses the file name and the results panel
    // is hidden, yet the window itself stays open until close().
    action("miClose")->trigger();
    EXPECT_EQ(window.windowTitle(), "Серия испытаний");
    EXPECT_FALSE(window.findChild<QWidget*>("pnResults")->isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST(SeriesResultWindowTest, ViewItemsSwitchAndTheFirstColumnStaysInPlace)
{
    OffscreenApp();
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteSeries(path, {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002), Entry("c.dat", 3, 45003)});
    TSeriesResultForm logic;
    SeriesResultWindow window(logic, nullptr);
    // A fixed size narrower than the widened column, so the grid gets a horizontal scroll bar.
    window.resize(700, 600);
    ScriptedMessageBoxes boxes;
    logic.OpenSeriesAndSelect(path, "", true);
    QApplication::processEvents();
    auto* grid = window.findChild<QTableView*>("sgResults");
    auto* frozen = window.findChild<QTableView*>("sgResultsFixedCol");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(frozen, nullptr);
    const auto action = [&](const char* name) { return window.findChild<QAction*>(name); };

    // A wide second column: the grid scrolls sideways, the first column stays where it was.
    logic.sgResults.SetColWidth(1, 1500);
    // Carries the width set in the logic over to the views.
    window.RepaintGrid();
    QApplication::processEvents();
    EXPECT_TRUE(frozen->isVisible());
    // The frozen view is exactly as wide as the logic's first column, so it covers that column and
    // nothing more.
    EXPECT_EQ(frozen->width(), logic.sgResults.ColWidth(0));
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // At full scroll the main grid's column 0 lies left of its viewport, while the frozen view
    // still draws it at 0.
    EXPECT_LT(grid->columnViewportPosition(0), 0);
    EXPECT_EQ(frozen->columnViewportPosition(0), 0);
    // The scrolled cells begin right of the frozen column: none hides under it, so a short text
    // such as "0 Н" is never cut to its unit.
    EXPECT_GE(grid->viewport()->x(), frozen->x() + frozen->width());
    // Scrolling steps whole columns here: value 1 brings column 2 flush to the viewport's left
    // edge.
    grid->horizontalScrollBar()->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnAt(0), 2);
    EXPECT_EQ(grid->columnViewportPosition(2), 0);
    // The operator widens the first column at the frozen column's edge; the cells move with it.
    frozen->horizontalHeader()->resizeSection(0, logic.sgResults.ColWidth(0) + 40);
    QApplication::processEvents();
    EXPECT_EQ(frozen->width(), logic.sgResults.ColWidth(0));
    EXPECT_GE(grid->viewport()->x(), frozen->x() + frozen->width());
    // The frozen view stays at the grid's left edge, inside its frame.
    EXPECT_LE(frozen->x(), grid->frameWidth());
    EXPECT_EQ(frozen->model()->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_FALSE(frozen->isColumnHidden(0));
    // The frozen view shows only column 0; column 1 and the rest are hidden there, and its first
    // cell holds the first test's number.
    EXPECT_TRUE(frozen->isColumnHidden(1));

    // Turning the fixed column off clears the logic's flag and its fixed-column count and hides
    // the frozen view; a second trigger shows it again.
    action("miFixFirstCol")->trigger();
    EXPECT_FALSE(logic.FixFirstCol);
    EXPECT_FALSE(action("miFixFirstCol")->isChecked());
    EXPECT_EQ(logic.sgResultsFixedCols, 0);
    EXPECT_FALSE(frozen->isVisible());
    action("miFixFirstCol")->trigger();
    EXPECT_TRUE(frozen->isVisible());

    // The statistics rows follow their items.
    EXPECT_EQ(grid->model()->rowCount(), 11);
    // Turning off the mean drops one statistics row, from 11 to 10.
    action("miMean")->trigger();
    EXPECT_FALSE(action("miMean")->isChecked());
    EXPECT_EQ(grid->model()->rowCount(), 10);
    action("miStatCancelAll")->trigger();
    // With every statistic off only the three test rows are left.
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_FALSE(action("miVariation")->isChecked());
    action("miStatSelectAll")->trigger();
    // Selecting all statistics restores all 11 rows and checks the mean again.
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_TRUE(action("miMean")->isChecked());

    // Runs only when screenshots are wanted. It maximises the window, opens the view menu and its
    // statistics submenu, and pumps events so both are drawn. It then grabs the whole screen,
    // hides the menus and triggers miMax again.
    if (std::getenv("KESTROVALE_SCREENSHOT_DIR") != nullptr) {
        // The menu "Вид" with its submenu open over the grid, as the screen shows them.
        action("miMax")->trigger();
        QMenu* view = action("N6")->menu();
        view->popup(window.mapToGlobal(QPoint(120, 30)));
        QApplication::processEvents();
        view->setActiveAction(action("miStat"));
        QMenu* stat = action("miStat")->menu();
        stat->popup(view->mapToGlobal(view->actionGeometry(action("miStat")).topRight()));
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        screen.save(QString::fromUtf8(std::getenv("KESTROVALE_SCREENSHOT_DIR")) + "/series_view_statistics.png");
        stat->hide();
        view->hide();
        action("miMax")->trigger();
    }
    // Each of these commands flips its own checked state on a trigger.
    for (const char* name : {"miResultsGridWithUnits", "miSeparateSpDir", "miAutoColWidth", "miReportWithPicture"}) {
        const bool before = action(name)->isChecked();
        action(name)->trigger();
        EXPECT_NE(action(name)->isChecked(), before) << name;
    }
    // After one flip each, the logic holds the new values.
    EXPECT_TRUE(logic.ResultsGridWithUnits);
    EXPECT_TRUE(logic.SeparateSpDir);
    EXPECT_FALSE(logic.AutoColWidth);
    EXPECT_TRUE(logic.ReportWithPicture);
    // These view settings do not mark the series as changed, so closing asks no question.
    EXPECT_FALSE(logic.Changed);
    window.close();
}

TEST(SeriesResultWindowTest, AClickOnATestsNumberSelectsItsRowForTheKeysAndTheCommands)
{
    OffscreenApp();
    TempDir dir;
    std::vector<TestResult_2> entries;
    // Three real stored compression tests, so opening a test from the series can read its data
    // file.
    for (int i = 1; i <= 3; ++i) {
        const std::string file = dir.File("t" + std::to_string(i) + ".dat");
        StoredTest test = CompressionTest(40);
        MakeCompressionSpecimen(test.Specimen, i, 1);
        WriteStoredTest(file, test);
        entries.push_back(Entry(file, i, 45000 + i));
    }
    const std::string path = dir.File("s.ser");
    WriteSeries(path, entries);
    TSeriesResultForm logic;
    TFTestResult result;
    // Links the result form so the diagram command records which record and file it opened.
    logic.FTestResult = &result;
    SeriesResultWindow window(logic, nullptr);
    window.resize(700, 600);
    ScriptedMessageBoxes boxes;
    logic.OpenSeriesAndSelect(path, "", true);
    window.activateWindow();
    // Waits until the window is active, so the key clicks below reach the grid.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == &window; }, 5));
    auto* grid = window.findChild<QTableView*>("sgResults");
    auto* frozen = window.findChild<QTableView*>("sgResultsFixedCol");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(frozen, nullptr);
    ASSERT_TRUE(frozen->isVisible());
    // Clicks the test's number in the frozen view; row is the view's model row, so row 2 is the
    // third test.
    const auto clickNumber = [&](int row) {
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, GridCellCentre(*frozen, row, 0));
    };
    // Compares the logic's selection rectangle, in grid rows with the title counted, against rows
    // top..bottom in column 1.
    const auto selected = [&](int top, int bottom) {
        const TSeriesResultForm::GridRect& s = logic.sgResultsSelection;
        return s.Top == top && s.Bottom == bottom && s.Left == 1 && s.Right == 1;
    };
    const auto excluded = [&] {
        std::vector<bool> flags;
        for (int i = 0; i < logic.WorkingList.GetCount(); ++i)
            flags.push_back(logic.WorkingList.Get(i)->Excluded);
        return flags;
    };
    // Starts from the first test's cell, logic row 1.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, GridCellCentre(*grid, 0, 1));
    ASSERT_TRUE(selected(1, 1));

    // The keys go on from the clicked number: Shift+Up from test 3's number takes tests 2 and 3,
    // not a range from the cell clicked before.
    clickNumber(2);
    EXPECT_TRUE(selected(3, 3));
    // Shift+Up from the third test extends the range to the second test, giving rows 2 to 3, so
    // the exclude button marks both.
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(selected(2, 3));
    window.findChild<QPushButton*>("btExcludeResults")->click();
    EXPECT_EQ(excluded(), (std::vector<bool>{false, true, true}));

    // Test 3's number, with the cells scrolled to their right end: the row is selected beside the
    // number, the cells stay where the operator scrolled them, and the grid takes the keys.
    auto* include = window.findChild<QPushButton*>("btIncludeResults");
    // Focus is put on a button first, so the check below shows that a click on a number hands
    // focus to the grid.
    include->setFocus();
    ASSERT_TRUE(include->hasFocus());
    const int scrolled = grid->horizontalScrollBar()->maximum();
    // The scroll bar must have room to move, or the check that the scroll position is kept would
    // prove nothing.
    ASSERT_GT(scrolled, 0);
    grid->horizontalScrollBar()->setValue(scrolled);
    clickNumber(2);
    EXPECT_TRUE(selected(3, 3));
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(2, 1)));
    EXPECT_FALSE(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), scrolled);
    EXPECT_TRUE(grid->hasFocus());
    // The row shows selected in the cells in view.
    const int last = grid->model()->columnCount() - 1;
    const QImage shot = grid->viewport()->grab().toImage();
    // With the grid focused, the selected third test's cell in the last column shows Highlight,
    // and the first test's cell shows Base.
    EXPECT_EQ(shot.pixelColor(GridCellCentre(*grid, 2, last) + QPoint(0, 6)), grid->palette().color(QPalette::Highlight));
    EXPECT_EQ(shot.pixelColor(GridCellCentre(*grid, 0, last) + QPoint(0, 6)), grid->palette().color(QPalette::Base));
    include->click();
    // The include button clears the exclusion of the selected third test only.
    EXPECT_EQ(excluded(), (std::vector<bool>{false, true, false}));

    // One selection for both parts: the arrows move it from a clicked number, the numbers follow.
    clickNumber(0);
    // Down from the first test's number selects the second test, and the frozen view's current row
    // follows it to model row 1.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(selected(2, 2));
    EXPECT_EQ(frozen->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    // Down to the third test, then Shift+Up, gives rows 2 to 3.
    EXPECT_TRUE(selected(2, 3));

    // Shift with a click, and a drag, take the numbers' range as they do the cells'.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, GridCellCentre(*grid, 0, 1));
    // Shift+click on the third number after clicking the first test's cell spans rows 1 to 3,
    // anchored at that cell.
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::ShiftModifier, GridCellCentre(*frozen, 2, 0));
    EXPECT_TRUE(selected(1, 3));
    clickNumber(1);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::ShiftModifier, GridCellCentre(*frozen, 2, 0));
    // After a plain click on the second number, Shift+click on the third spans rows 2 to 3,
    // anchored at that number.
    EXPECT_TRUE(selected(2, 3));
    QTest::mousePress(frozen->viewport(), Qt::LeftButton, {}, GridCellCentre(*frozen, 0, 0));
    SendMouseMove(*frozen->viewport(), GridCellCentre(*frozen, 1, 0), Qt::LeftButton);
    QTest::mouseRelease(frozen->viewport(), Qt::LeftButton, {}, GridCellCentre(*frozen, 1, 0));
    // Dragging over the numbers from the first to the second test selects rows 1 to 2.
    EXPECT_TRUE(selected(1, 2));

    // Opening a test and deleting one take the row whose number was clicked.
    clickNumber(2);
    window.findChild<QAction*>("tbDiagram")->trigger();
    // The diagram command opens the third test: record index 2, file t3.dat.
    EXPECT_EQ(result.seriesRecordIndex, 2);
    EXPECT_EQ(result.dataFileName, dir.File("t3.dat"));
    clickNumber(0);
    // The scripted box answers yes to deleting test 1, leaving t2 and t3 in order.
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из серии испытание №1?", IDYES);
    window.findChild<QPushButton*>("btDeleteResults")->click();
    ASSERT_EQ(logic.WorkingList.GetCount(), 2);
    EXPECT_EQ(logic.WorkingList.Get(0)->FileName, dir.File("t2.dat"));
    EXPECT_EQ(logic.WorkingList.Get(1)->FileName, dir.File("t3.dat"));
    // The series has changed, so closing asks whether to save it; the scripted answer is no.
    boxes.ExpectTextContaining("Внимание", "Сохранить изменения", IDNO);
    window.close();
}

TEST(SeriesResultWindowTest, TheColumnTitlesAreTheGridsHeaderDataForScreenReaders)
{
    OffscreenApp();
    TempDir dir;
    const std::string path = dir.File("s.ser");
    WriteSeries(path, {Entry("a.dat", 1, 45001), Entry("b.dat", 2, 45002)});
    TSeriesResultForm logic;
    SeriesResultWindow window(logic, nullptr);
    ScriptedMessageBoxes boxes;
    logic.OpenSeriesAndSelect(path, "", true);
    auto* grid = window.findChild<QTableView*>("sgResults");
    ASSERT_NE(grid, nullptr);
    const QAbstractItemModel& model = *grid->model();
    ASSERT_NE(logic.ColumnTitles, nullptr);
    // The view has exactly one column for each of the logic's column titles.
    ASSERT_EQ(model.columnCount(), logic.ColumnTitles->Count());
    // Shown text keeps the line break, while the accessible text joins the lines with a space.
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Максимальное\nусилие Pmax, Н");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Максимальное усилие Pmax, Н");
    for (int col = 0; col < model.columnCount(); ++col) {
        const QString read = model.headerData(col, Qt::Horizontal, Qt::AccessibleTextRole).toString();
        // Every accessible title is the logic's title with its "\r\n" breaks replaced by a space,
        // and none is blank.
        EXPECT_EQ(read, QString::fromStdString((*logic.ColumnTitles)[col]).replace("\r\n", " ")) << col;
        EXPECT_FALSE(read.trimmed().isEmpty()) << col;
    }

    // What a screen reader asks the grid for.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    QStringList headers;
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface* child = table->child(i); child != nullptr && child->role() == QAccessible::ColumnHeader)
            headers << child->text(QAccessible::Name);
    EXPECT_TRUE(headers.contains("Максимальное усилие Pmax, Н")) << headers.join(" | ").toStdString();
    EXPECT_FALSE(headers.contains(" "));

    // Other units give other titles, and the header data follows them.
    UnitsConfig units;
    units.ForceUnit = 4;
    logic.WindowUnits.ApplyUnits(units);
    // After the force unit changes, RefreshGrid must rebuild the header data as well as the cells.
    logic.RefreshGrid();
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Максимальное усилие Pmax, кгс");
    window.close();
}

// The main window holding a finished tension test (specimen 3 of series 1) recorded to a data file,
// and the series file of that test beside it.
class SeriesFromResultWindowTest : public ::testing::Test {
protected:
    // Builds the main window's logic with 100 test points, tension specimen parameters and a file
    // name. It writes that test to a data file, then writes a series file beside it whose second
    // record names the same file in upper case.
    SeriesFromResultWindowTest()
    {
        OffscreenApp();
        // Points the program folder at the temporary folder; the destructor clears it again.
        SetProgramFolder(dir.Path().string());
        window = std::make_unique<MainWindow>();
        window->resize(1200, 800);
        TFMainKestrovaleMorvane& logic = window->Logic();
        for (uint32_t t = 1; t <= 100; ++t)
            logic.TestData.AddPoint(TestPoint_2{t, 40.0f * t, 0.02f * t, 0.01f * t});
        logic.StartTestConfig.TestTypeId = 8;
        logic.StartTestConfig.Version = 21;
        logic.StartTestConfig.ForceSensorNominal = 10000;
        ::AllSpecimenParams& s = logic.AllSpecimenParams;
        s.Common.SpecimenNum.Text = "3";
        s.Common.SeriesNum.Text = "1";
        s.PlasticTensionParams.SpecimenShape = 0;
        s.PlasticTensionParams.L0.Text = "50";
        s.PlasticTensionParams.WLen.Text = "60";
        s.PlasticTensionParams.RectShape.Thickness.Text = "2";
        s.PlasticTensionParams.RectShape.Width.Text = "10";
        // Turns the specimen texts set above into their values.
        s.Parse();
        logic.TestFileName = dir.File("test.dat");
        TestDataFile file;
        EXPECT_TRUE(file.Create(logic.TestFileName));
        EXPECT_TRUE(file.WriteHeader(s, logic.StartTestConfig, logic.TestResult));
        EXPECT_TRUE(file.WriteAllPoints(logic.TestData));
        // Builds the series file name from the folder, series number 1 and the test's name, the
        // file the result window's Series button opens.
        seriesFile = MakeSeriesFileName(dir.Path().string() + "/", 1, logic.StartTestConfig.GetTestName());
        WriteSeries(seriesFile, {Entry(dir.File("other.dat"), 2, 45001), Entry(dir.File("TEST.DAT"), 3, 45002)});
    }
    ~SeriesFromResultWindowTest() override
    {
        // The window is destroyed before the program folder is reset; dir, declared first, is
        // destroyed last, so the folder outlives the window.
        window.reset();
        SetProgramFolder("");
    }

    static SeriesResultWindow* FindSeriesWindow()
    {
        // Returns the first top-level SeriesResultWindow, or null when none exists.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* series = dynamic_cast<SeriesResultWindow*>(widget))
                return series;
        return nullptr;
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
    std::string seriesFile;
};

TEST_F(SeriesFromResultWindowTest, SeriesOpensTheShownTestsSeriesWhichTakesClicksBesideTheModalWindow)
{
    window->show();
    bool ran = false;
    SeriesResultWindow* series = nullptr;
    // Triggering miTestResult opens the modal result window and blocks in its event loop, so the
    // checks run from a zero timer inside that loop. `ran` shows that the timer fired; an ASSERT
    // in the lambda returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        auto* button = dialog->findChild<QPushButton*>("btSeries");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), "Серия");
        button->click();
        series = FindSeriesWindow();
        ASSERT_NE(series, nullptr);
        EXPECT_TRUE(series->isVisible());
        EXPECT_EQ(series->windowTitle().toStdString(), "Серия испытаний - " + CFileName(seriesFile).GetName());
        // The shown test's row (its name differs only in letter case) is selected.
        auto* grid = series->findChild<QTableView*>("sgResults");
        EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
        // The modal result window blocks the main window but not the series window.
        ASSERT_NE(series->windowHandle(), nullptr);
        // The series window's transient parent is the modal result window, which is why the modal
        // block does not reach it.
        EXPECT_EQ(series->windowHandle()->transientParent(), dialog->windowHandle());
        // A click routed through the window system reaches the series grid while the modal window
        // is up.
        ClickThroughWindow(*grid->viewport(), GridCellCentre(*grid, 0, 1));
        EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(0, 1)));
        auto* start = window->findChild<QPushButton*>("bbTestResult");
        int clicked = 0;
        QObject::connect(start, &QPushButton::clicked, [&] { ++clicked; });
        ClickThroughWindow(*start, start->rect().center());
        // The same kind of click on the main window's button is blocked, so the button never
        // fires.
        EXPECT_EQ(clicked, 0);
        // Closing the result window asks the series window, then hides it.
        dialog->findChild<QPushButton*>("btCancel")->click();
    });
    window->findChild<QAction*>("miTestResult")->trigger();
    // The trigger returns once the dialog has closed.
    EXPECT_TRUE(ran);
    ASSERT_NE(series, nullptr);
    EXPECT_FALSE(series->isVisible());
}

TEST_F(SeriesFromResultWindowTest, TheDiagramCommandBringsTheResultWindowForwardWithTheSelectedTest)
{
    // The shown test's entry under its file's exact name.
    WriteSeries(seriesFile, {Entry(dir.File("other.dat"), 2, 45001), Entry(dir.File("test.dat"), 3, 45002)});
    window->show();
    ScriptedMessageBoxes boxes;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        dialog->findChild<QPushButton*>("btSeries")->click();
        SeriesResultWindow* series = FindSeriesWindow();
        ASSERT_NE(series, nullptr);
        auto* grid = series->findChild<QTableView*>("sgResults");
        ASSERT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
        series->activateWindow();
        // The series window must be active before its command is triggered.
        ProcessEventsUntil([&] { return QApplication::activeWindow() == series; }, 5);
        series->findChild<QAction*>("tbDiagram")->trigger();
        // The diagram command makes the modal result window active again.
        EXPECT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == dialog; }, 5));
        EXPECT_TRUE(dialog->isVisible());
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/series_diagram_result_window.png");
        }
        // Cancel closes the dialog, so the outer trigger returns.
        dialog->findChild<QPushButton*>("btCancel")->click();
    });
    window->findChild<QAction*>("miTestResult")->trigger();
    EXPECT_TRUE(ran);
}

}  // namespace
