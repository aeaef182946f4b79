/*
 * Builds a series file from three copies of the demo tension recording, each scaled a little, and
 * opens it in the series window on its chart page. It then checks the view list, the test list and
 * the legend, switches the view to rebuild the curves, and runs the print preview and chart
 * settings modals. Each modal is grabbed and closed by a timer that fires inside its loop.
 * Pictures of the page and of each modal are written only when a screenshot folder is set in the
 * environment.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "qt/Series_result_window.h"
#include "results/files/Demo_tension_recording.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/statistics/Test_result_list.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

void SaveChartPageShot(QWidget& widget, const char* name)
{
    // Without the environment variable nothing is grabbed, so the test runs the same with or
    // without pictures.
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// The demo tension test, its force and travel scaled a little, as the specimen n of a series.
TestResult_2 DemoTest(const std::string& path, int n, float scale)
{
    // The recording is written, read back for its header and points, then rewritten at the same
    // path with scaled points and the specimen number n.
    TestResult_2 entry;
    EXPECT_TRUE(WriteDemoTensionRecording(path));
    StartTestConfig start;
    TestResult result;
    TestData data;
    {
        // The reading file sits in its own block, so it is closed before the same path is created
        // again below.
        TestDataFile file;
        EXPECT_TRUE(file.Open(path, true, false));
        EXPECT_TRUE(file.ReadHeader(entry.SpecimenParams, start, result));
        EXPECT_TRUE(file.ReadPoints(data));
    }
    TestData scaled;
    for (const TestPoint_2& p : data.GetPoints())
        scaled.AddPoint({p.Tick, p.Force * scale, p.Position * (2 - scale), p.Strain * scale});
    entry.SpecimenParams.Common.SpecimenNum = {true, std::to_string(n), n};
    TestDataFile file;
    EXPECT_TRUE(file.Create(path));
    EXPECT_TRUE(file.WriteHeader(entry.SpecimenParams, start, result));
    EXPECT_TRUE(file.WriteAllPoints(scaled));
    entry.Version = 21;
    entry.FileName = path;
    start.CopyTo(entry.StartConfig);
    // Each specimen gets its own start time, 45001 to 45003 for n = 1 to 3.
    entry.StartConfig.StartTime = 45000 + n;
    entry.Result = result;
    return entry;
}

// Runs the action while the next modal window is grabbed and closed.
void GrabModal(const char* shot, const std::function<void()>& action, QString& title)
{
    // The 300 ms timer is armed before the action, so it fires inside the modal loop the action
    // opens; it records the title, saves a picture and closes the modal so the action can return.
    QTimer::singleShot(300, [shot, &title] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            SaveChartPageShot(*modal, shot);
            modal->close();
        }
    });
    action();
}

}  // namespace

TEST(SeriesChartPageTest, ThreeDemoTestsWithLegendListPreviewAndSettings)
{
    OffscreenApp();
    TempDir dir;
    TestResultList list;
    const float scales[] = {1.0f, 0.95f, 1.04f};
    for (int n = 1; n <= 3; ++n)
        list.AddAsStored(DemoTest(dir.File("demo" + std::to_string(n) + ".dat"), n, scales[n - 1]));
    SeriesParameters header;
    header.SeriesNum = 1;
    header.TestTypeId = 8;
    header.ModelIndex = 0;
    const std::string path = dir.File("серия 1. Растяжение.ser");
    ASSERT_TRUE(CreateSeriesFile(path, header, list).Ok());

    TSeriesResultForm logic;
    logic.ChartConfig.Colors.SetDefaults();
    logic.ChartConfig.SpecimenNum = true;
    logic.ChartConfig.ChartNamePosition = 4;
    SeriesResultWindow window(logic, nullptr);
    window.resize(1100, 720);
    ScriptedMessageBoxes boxes;
    // Opening the series fills the list, the grid and the chart; the message box script answers
    // any box this raises.
    logic.OpenSeriesAndSelect(path, "", true);
    auto* pages = window.findChild<QTabWidget*>("pcResults");
    ASSERT_TRUE(pages->isTabEnabled(pages->indexOf(window.findChild<QWidget*>("tsChart"))));
    pages->setCurrentWidget(window.findChild<QWidget*>("tsChart"));
    QApplication::processEvents();

    auto* views = window.findChild<QComboBox*>("cbView");
    // The view combo offers 8 views, and P(L) is the one shown first.
    ASSERT_EQ(views->count(), 8);
    EXPECT_EQ(views->currentText(), "P(L)");
    auto* tests = window.findChild<QListWidget*>("lbTestList");
    ASSERT_EQ(tests->count(), 3);
    // An entry in the test list joins the test number, the specimen number and the file name.
    EXPECT_EQ(tests->item(1)->text(), "Исп. 2; Обр. 2; demo2.dat");
    ASSERT_EQ(logic.Chart1.SeriesCount(), 3);
    EXPECT_TRUE(logic.Chart1.Legend.Visible);
    SaveChartPageShot(window, "series_chart.png");

    // The view choice rebuilds the curves.
    views->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
    // choice would send it.
    emit views->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(logic.ChartView, 2);
    // View 2 plots against time, so the bottom axis title changes with it.
    EXPECT_EQ(logic.Chart1.BottomAxis.Title, "Время, мин:сек");
    SaveChartPageShot(window, "series_chart_time.png");
    views->setCurrentIndex(0);
    // View 0 is restored so that the preview below is built from the P(L) curves.
    emit views->activated(0);

    QString title;
    GrabModal("series_chart_preview.png", [&] { logic.miPrintPreviewClick(); }, title);
    EXPECT_EQ(title, "Предварительный просмотр печати");
    // The print preview leaves the chart with no title lines added.
    EXPECT_TRUE(logic.Chart1.TitleLines.empty());
    GrabModal("series_chart_config.png", [&] { logic.btSeriesResultChartConfigClick(); }, title);
    EXPECT_EQ(title, "Настройка сводной диаграммы");
}
