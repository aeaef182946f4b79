#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Demo_program_folder.h"
#include "Offscreen_app.h"
#include "kinds/Statistics_families.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "qt/Series_result_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Temp_dir.h"

// The demo program folder as tools/run.sh sets it up, in the window with its real work thread and
// timer: "Испытание, F2" runs the replayed tension test to its end, the curve is on the chart and
// the test is on disk. With KESTROVALE_SCREENSHOT naming a file, the window is saved there (under
// xvfb-run with QT_QPA_PLATFORM=xcb, as a user would see it).
namespace {

int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++count;
        }
    return count;
}

TEST(DemoRunTest, StartRunsTheReplayedTensionTestAndTheCurveShows)
{
    OffscreenApp();
    // As the program does at its start: the series statistics of every calc kind.
    RegisterStatisticsFamilies();
    TempDir dir;
    const std::string folder = dir.File("program");
    ASSERT_NO_FATAL_FAILURE(SetUpDemoProgramFolder(folder));
    ScriptedMessageBoxes boxes;
    {
        MainWindow window;
        ASSERT_TRUE(StartDemoWindow(window));
        TFMainKestrovaleMorvane& logic = window.Logic();

        // The start is confirmed in its dialog, as the operator would.
        ScriptedParamPageDialogs dialogs;
        logic.Dialogs = &dialogs;
        window.findChild<QPushButton*>("btStart")->click();
        EXPECT_EQ(dialogs.confirmations, 1);
        EXPECT_EQ(dialogs.shown[5], "Растяжение");
        ASSERT_EQ(logic.TestData.RunState, 1u);
        ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.RunState == 0; }, 120));
        EXPECT_EQ(logic.StartTestConfig.EndReason, 8);
        EXPECT_TRUE(std::filesystem::exists(logic.TestFileName));
        EXPECT_GT(logic.Chart1.Series(0).Count(), 100u);
        EXPECT_GT(logic.TestData.GetLastPoint()->Force, 4000);
        // The first configuration has the default calculation settings: the proof strength at
        // 0,2 % shows, and the elastic region ends below it.
        const TensionResult& tension = logic.TestResult.Tension;
        ASSERT_TRUE(tension.ProofPoint.Valid);
        EXPECT_TRUE(tension.ProofStress.Valid);
        ASSERT_TRUE(tension.Tangent.Valid);
        TestPoint_2 last;
        ASSERT_TRUE(logic.TestData.GetPoint(tension.Tangent.LastIndex, last));
        EXPECT_LT(last.Force, tension.ProofPoint.Point.Force);
        EXPECT_GT(tension.Tangent.LastIndex - tension.Tangent.FirstIndex, 5);

        // The end of the test brings the parameter pages to front; the operator looks at the curve.
        EXPECT_EQ(window.findChild<QTabWidget*>("pcMain")->currentWidget()->objectName(), "tsProp");
        auto* chartPages = window.findChild<QTabWidget*>("pcMain");
        chartPages->setCurrentWidget(chartPages->findChild<QWidget*>("tsChart"));
        ProcessEventsUntil([] { return false; }, 1);
        const QImage shot = window.grab().toImage();
        EXPECT_GT(RedPixels(shot), 200);
        const char* path = std::getenv("KESTROVALE_SCREENSHOT");
        if (path != nullptr) {
            EXPECT_TRUE(shot.save(path));
        }

        // The test went into its series: "Серия" in the result window shows it there, its row
        // selected; the pictures of the results page and of the series description go beside the
        // window's.
        bool seriesShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QPushButton*>("btSeries")->click();
            SeriesResultWindow* series = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = dynamic_cast<SeriesResultWindow*>(widget))
                    series = found;
            ASSERT_NE(series, nullptr);
            seriesShown = series->isVisible();
            auto* grid = series->findChild<QTableView*>("sgResults");
            EXPECT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(0, 1)));
            ProcessEventsUntil([] { return false; }, 1);
            const std::string folder =
                path != nullptr ? std::filesystem::path(path).parent_path().string() + "/" : std::string();
            if (path != nullptr) {
                EXPECT_TRUE(series->grab().toImage().save(QString::fromStdString(folder + "series_results.png")));
            }
            auto* pages = series->findChild<QTabWidget*>("pcResults");
            pages->setCurrentWidget(series->findChild<QWidget*>("tsSeriesDescr"));
            ProcessEventsUntil([] { return false; }, 1);
            if (path != nullptr) {
                EXPECT_TRUE(series->grab().toImage().save(QString::fromStdString(folder + "series_description.png")));
            }
            pages->setCurrentWidget(series->findChild<QWidget*>("tsSpecimenDescr"));
            ProcessEventsUntil([] { return false; }, 1);
            if (path != nullptr) {
                EXPECT_TRUE(series->grab().toImage().save(QString::fromStdString(folder + "series_specimen.png")));
            }
            // The tension layout: its 27 columns, units in the cells when switched on, and the running
            // number kept in place while the grid scrolls sideways.
            pages->setCurrentWidget(series->findChild<QWidget*>("tsResults"));
            EXPECT_EQ(grid->model()->columnCount(), 27);
            series->findChild<QAction*>("miResultsGridWithUnits")->trigger();
            ProcessEventsUntil([] { return false; }, 1);
            EXPECT_TRUE(grid->model()->index(0, 3).data().toString().endsWith(" Н"));
            // One test: its mean is its value, its deviation has none.
            EXPECT_EQ(grid->model()->index(1, 3).data(), grid->model()->index(0, 3).data());
            EXPECT_EQ(grid->model()->index(5, 3).data().toString().trimmed(), "");
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 3);
            ProcessEventsUntil([] { return false; }, 1);
            EXPECT_LT(grid->columnViewportPosition(0), 0);
            auto* frozen = series->findChild<QTableView*>("sgResultsFixedCol");
            ASSERT_NE(frozen, nullptr);
            EXPECT_TRUE(frozen->isVisible());
            EXPECT_EQ(frozen->model()->index(0, 0).data().toString(), "1");
            if (path != nullptr) {
                EXPECT_TRUE(series->grab().toImage().save(QString::fromStdString(folder + "series_results_units.png")));
            }
            series->findChild<QAction*>("miResultsGridWithUnits")->trigger();
            dialog->findChild<QPushButton*>("btCancel")->click();
        });
        window.findChild<QPushButton*>("bbTestResult")->click();
        EXPECT_TRUE(seriesShown);
    }
    SetProgramFolder("");
}

}  // namespace
