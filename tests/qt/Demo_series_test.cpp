#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Demo_program_folder.h"
#include "Offscreen_app.h"
#include "kinds/Statistics_families.h"
#include "main/Main_form.h"
#include "measure/Chart.h"
#include "platform/Program_folder.h"
#include "qt/Chart_widget.h"
#include "qt/Main_window.h"
#include "qt/Series_result_window.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Temp_dir.h"

// Three demo tests run in the window as a newcomer runs them, then their reports from the templates
// the demo folder ships and the summary chart of their series. With KESTROVALE_SCREENSHOT_DIR naming
// a folder, the chart page and both reports with their data are kept there to be looked at.
namespace {

namespace fs = std::filesystem;

// The value of a key in a report data file: the first item "|<block>:<key>:" of each line, in order.
std::vector<std::string> DataValues(const std::string& data, const std::string& block, const std::string& key)
{
    std::vector<std::string> values;
    const std::string item = "|" + block + ":" + key + ":";
    for (std::size_t at = data.find(item); at != std::string::npos; at = data.find(item, at + 1)) {
        const std::size_t from = at + item.size();
        const std::size_t end = data.find_first_of("|\r\n", from);
        values.push_back(data.substr(from, end - from));
    }
    return values;
}

int CountControlWord(const std::string& rtf, const std::string& word)
{
    int n = 0;
    for (std::size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1))
        if (at + word.size() < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[at + word.size()])))
            ++n;
    return n;
}

void Keep(const std::string& file, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        fs::copy_file(file, fs::path(folder) / name, fs::copy_options::overwrite_existing);
}

// In the result window of the last test: its report, its series' report and summary chart.
void CheckReportsAndChart(QDialog& dialog, const std::string& folder, const std::vector<std::string>& tests,
                          const RecordingDocumentOpener& opener)
{
    // "Протокол": the shipped test template with the last test's specimen, settings and results.
    dialog.findChild<QPushButton*>("btReport")->click();
    const std::string testReport = fs::path(tests.back()).replace_extension("rtf").string();
    ASSERT_TRUE(fs::exists(testReport));
    const std::string testRtf = ReadFileBytes(testReport);
    const std::string testDataFile = folder + "/txt/" + fs::path(tests.back()).stem().string() + ".txt";
    const std::string testData = ReadFileBytes(testDataFile);
    for (const char* key : {"Fmax", "smax", "syo", "Speed", "Dim"}) {
        const std::vector<std::string> value = DataValues(testData, "0", key);
        ASSERT_EQ(value.size(), 1u) << key;
        EXPECT_NE(value[0], "") << key;
        EXPECT_NE(value[0], "-") << key;
        EXPECT_NE(testRtf.find(value[0]), std::string::npos) << key;
    }
    EXPECT_EQ(testRtf.find('#'), std::string::npos);
    Keep(testReport, "demo_test_report.rtf");
    Keep(testDataFile, "demo_test_report.txt");

    // "Серия": the series report from the shipped series template, a table row per test and
    // per statistic.
    dialog.findChild<QPushButton*>("btSeries")->click();
    SeriesResultWindow* series = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<SeriesResultWindow*>(widget))
            series = found;
    ASSERT_NE(series, nullptr);
    series->findChild<QAction*>("tbSeriesReport")->trigger();
    ASSERT_FALSE(opener.opened.empty());
    const std::string seriesReport = opener.opened.back();
    ASSERT_EQ(fs::path(seriesReport).extension(), ".rtf");
    const std::string seriesRtf = ReadFileBytes(seriesReport);
    const std::string seriesDataFile = folder + "/txt/" + fs::path(seriesReport).stem().string() + ".txt";
    const std::string seriesData = ReadFileBytes(seriesDataFile);
    const std::vector<std::string> forces = DataValues(seriesData, "1", "Fmax");
    // Three tests and the eight statistics rows the series table shows by default.
    ASSERT_EQ(forces.size(), 11u);
    ASSERT_EQ(DataValues(seriesData, "2", "Fmax").size(), 3u);
    // Titles and rows of table 1, titles and rows of table 2.
    EXPECT_EQ(CountControlWord(seriesRtf, "\\row"), 1 + 11 + 1 + 3);
    std::size_t from = 0;
    for (const std::string& value : forces) {
        from = seriesRtf.find(value, from);
        ASSERT_NE(from, std::string::npos) << value;
    }
    EXPECT_EQ(seriesRtf.find('#'), std::string::npos);
    Keep(seriesReport, "demo_series_report.rtf");
    Keep(seriesDataFile, "demo_series_report.txt");

    // "Сводная диаграмма" at the window's least size: a colour and a legend entry for each
    // test, and each entry of the list whole.
    auto* pages = series->findChild<QTabWidget*>("pcResults");
    pages->setCurrentWidget(series->findChild<QWidget*>("tsChart"));
    series->resize(1, 1);
    ProcessEventsUntil([] { return false; }, 1);
    Chart& chart = series->findChild<ChartWidget*>("Chart1")->Model();
    EXPECT_TRUE(chart.Legend.Visible);
    std::set<uint32_t> colors;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        colors.insert(chart.Series(i).Color);
    EXPECT_EQ(colors.size(), 3u);
    auto* list = series->findChild<QListWidget*>("lbTestList");
    ASSERT_EQ(list->count(), 3);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->item(i)->text();
        const std::string name = fs::path(tests[static_cast<std::size_t>(i)]).filename().string();
        EXPECT_TRUE(entry.endsWith(QString::fromStdString(name)));
        EXPECT_LE(metrics.horizontalAdvance(entry) + 2, list->viewport()->width()) << entry.toStdString();
    }
    if (const char* shots = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
        EXPECT_TRUE(series->grab().toImage().save(QString::fromUtf8(shots) + "/demo_series_chart.png"));
    }
}

TEST(DemoSeriesTest, ReportsFromTheShippedTemplatesAndASummaryChartThatTellsTheTestsApart)
{
    OffscreenApp();
    RegisterStatisticsFamilies();
    TempDir dir;
    const std::string folder = dir.File("program");
    ASSERT_NO_FATAL_FAILURE(SetUpDemoProgramFolder(folder));
    ScriptedMessageBoxes boxes;
    RecordingDocumentOpener opener;
    {
        MainWindow window;
        ASSERT_TRUE(StartDemoWindow(window));
        TFMainKestrovaleMorvane& logic = window.Logic();
        ScriptedParamPageDialogs dialogs;
        logic.Dialogs = &dialogs;
        std::vector<std::string> tests;
        for (int run = 0; run < 3; ++run) {
            window.findChild<QPushButton*>("btStart")->click();
            ASSERT_EQ(logic.TestData.RunState, 1u);
            ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.RunState == 0; }, 120));
            EXPECT_GT(logic.Chart1.Series(0).Count(), 100u) << run;
            tests.push_back(logic.TestFileName);
            // "Возврат" brings the crosshead back to where the test started, for the next specimen.
            auto* back = window.findChild<QPushButton*>("bbReturn");
            ASSERT_TRUE(ProcessEventsUntil([&] { return back->isEnabled(); }, 10));
            back->click();
            ASSERT_EQ(logic.TestData.RunState, 4u);
            ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.RunState == 0; }, 120));
        }
        ASSERT_EQ(std::set<std::string>(tests.begin(), tests.end()).size(), 3u);

        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            CheckReportsAndChart(*dialog, folder, tests, opener);
            dialog->findChild<QPushButton*>("btCancel")->click();
        });
        window.findChild<QPushButton*>("bbTestResult")->click();
        EXPECT_TRUE(shown);
        for (const ScriptedMessageBoxes::Box& box : boxes.Shown())
            ADD_FAILURE() << box.caption << ": " << box.text;
    }
    SetProgramFolder("");
}

}  // namespace
