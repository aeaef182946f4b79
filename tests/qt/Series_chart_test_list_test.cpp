/*
 * Checks the series chart page at the window's least size. The test list "Испытания:" must be wide
 * enough for short file names without a scroll bar. An entry too long for any width must be cut
 * inside the list while the chart keeps its room. The print button must show its own icon, neither
 * the save icon nor the style's floppy disk. The fixture writes one demo recording per file name,
 * builds a series file from their headers and opens it on the chart page.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <string>
#include <vector>

#include "Offscreen_app.h"
#include "measure/Start_test_config.h"
#include "results/files/Demo_tension_recording.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/statistics/Test_result_list.h"
#include "qt/Series_result_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

// The list "Испытания:" of the summary chart beside entries of every length, and the print
// button's icon.
namespace {

// Only the header of the demo recording is read; the points stay as written, so every entry
// carries the same curve.
TestResult_2 DemoEntry(const std::string& path, int n)
{
    TestResult_2 entry;
    EXPECT_TRUE(WriteDemoTensionRecording(path));
    StartTestConfig start;
    {
        TestDataFile file;
        EXPECT_TRUE(file.Open(path, true, false));
        EXPECT_TRUE(file.ReadHeader(entry.SpecimenParams, start, entry.Result));
    }
    entry.Version = 21;
    entry.FileName = path;
    start.CopyTo(entry.StartConfig);
    entry.StartConfig.StartTime = 45000 + n;
    // Specimen numbers follow the order of the names, starting at 1.
    entry.SpecimenParams.Common.SpecimenNum = {true, std::to_string(n), n};
    return entry;
}

struct SeriesChartTestList : ::testing::Test {
    // The series of the tests with these file names on the chart page of the window at its least size.
    void Show(const std::vector<std::string>& names)
    {
        TestResultList list;
        for (std::size_t i = 0; i < names.size(); ++i)
            list.AddAsStored(DemoEntry(dir.File(names[i]), static_cast<int>(i) + 1));
        SeriesParameters header;
        header.SeriesNum = 1;
        header.TestTypeId = 8;
        const std::string path = dir.File("серия 1. Растяжение.ser");
        ASSERT_TRUE(CreateSeriesFile(path, header, list).Ok());
        logic.OpenSeriesAndSelect(path, "", true);
        auto* pages = window.findChild<QTabWidget*>("pcResults");
        pages->setCurrentWidget(window.findChild<QWidget*>("tsChart"));
        window.show();
        // Resizing to 1 x 1 leaves the window at the least size its layout and minimum sizes
        // allow.
        window.resize(1, 1);
        // The condition never holds, so events are processed for the full limit, letting the
        // layout settle at the new size.
        ProcessEventsUntil([] { return false; }, 1);
        testList = window.findChild<QListWidget*>("lbTestList");
    }

    // The application is the first member, so it exists before the window member below is built.
    QApplication& app = OffscreenApp();
    TempDir dir;
    ScriptedMessageBoxes boxes;
    TSeriesResultForm logic;
    SeriesResultWindow window{logic, nullptr};
    QListWidget* testList = nullptr;
};

TEST_F(SeriesChartTestList, TakesTheRoomItsEntriesNeedAtTheWindowsLeastSize)
{
    Show({"13.12.2026_14-32-01.dat", "13.12.2026_14-32-17.dat"});
    ASSERT_EQ(testList->count(), 2);
    const QFontMetrics metrics(testList->font());
    for (int i = 0; i < 2; ++i)
        EXPECT_LE(metrics.horizontalAdvance(testList->item(i)->text()) + 2, testList->viewport()->width());
    EXPECT_FALSE(testList->horizontalScrollBar()->isVisible());
    // The chart keeps the rest.
    EXPECT_GT(window.findChild<QWidget*>("Chart1")->width(), 250);
}

TEST_F(SeriesChartTestList, AnEntryTooLongForAnyRoomGivesWayBeforeItsFileName)
{
    const std::string name = "образец из партии поставки номер двенадцать, испытание повторное.dat";
    Show({name});
    ASSERT_EQ(testList->count(), 1);
    // The panel stops growing; the chart keeps its room.
    EXPECT_GT(window.findChild<QWidget*>("Chart1")->width(), 250);
    EXPECT_FALSE(testList->horizontalScrollBar()->isVisible());
    // The entry is drawn within the list: its text ends in the list, not past its edge.
    const QImage item = testList->viewport()->grab(testList->visualItemRect(testList->item(0))).toImage();
    // The pixel at the right edge in row 1 is taken as the background the text is compared with.
    const QColor base = item.pixelColor(item.width() - 1, 1);
    int lastInk = -1;
    // Only the top half of the item is scanned; lastInk ends as the rightmost column holding any
    // pixel that differs from the background.
    for (int x = 0; x < item.width(); ++x)
        for (int y = 0; y < item.height() / 2; ++y)
            if (item.pixelColor(x, y) != base)
                lastInk = x;
    // Ink past the middle shows that the text fills the width, and ink stopping before the last
    // column shows that it ends inside the list rather than past its edge.
    EXPECT_GT(lastInk, item.width() / 2);
    EXPECT_LT(lastInk, item.width() - 1);
}

TEST(SeriesPrintButton, ShowsAPrinterNotTheSaveButtonsDisk)
{
    OffscreenApp();
    TSeriesResultForm logic;
    SeriesResultWindow window(logic, nullptr);
    // Both icons are taken at 32 pixels, so the pixmaps compare pixel for pixel.
    const QImage print = window.findChild<QAction*>("tbPrint")->icon().pixmap(32).toImage();
    const QImage save = window.findChild<QAction*>("tbSave")->icon().pixmap(32).toImage();
    ASSERT_FALSE(print.isNull());
    EXPECT_NE(print, save);
    const QImage disk = window.style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(32).toImage();
    EXPECT_NE(print, disk);
}

}  // namespace
