/*
 * Drives the result dialog of a finished tension test through its Qt widgets, using gtest and
 * QTest. The fixture writes a 200-point curve into a data file in a temporary program folder and
 * builds a main window over it. OpenWith then triggers a menu action or button and runs a check
 * inside the dialog's modal loop. Each check finds widgets by object name, compares captions,
 * tables, menus, stored widths, reports and chart zooming, and then cancels or saves. A separate
 * test replays the demo program folder's run to its end before opening the dialog, and screenshots
 * are saved only when KESTROVALE_SCREENSHOT_DIR is set.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Demo_program_folder.h"
#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "measure/Chart.h"
#include "platform/Program_folder.h"
#include "qt/Chart_widget.h"
#include "qt/Main_window.h"
#include "report/Test_report_data.h"
#include "results/files/Test_data_file.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"
#include "support/Temp_dir.h"

namespace {

// Saves what the window shows when KESTROVALE_SCREENSHOT_DIR names a folder.
void TestResultDialogTest_Save(QWidget& widget, const char* name)
{
    // When the variable is unset, getenv returns null and nothing is grabbed, so the tests run the
    // same with or without screenshots.
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// The main window holding a finished tension test recorded to a data file.
class TestResultDialogTest : public ::testing::Test {
protected:
    TestResultDialogTest()
    {
        // The application object and the program folder are set up before the window is
        // constructed, so the window is built against the temporary folder.
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        window = std::make_unique<MainWindow>();
        window->resize(1200, 800);
        TFMainKestrovaleMorvane& logic = window->Logic();
        // The curve climbs 40 per step to 6000 at t = 150 and then falls 20 per step, so t = 200
        // gives 6000 - 20 * 50 = 5000. Its maximum force is therefore 6000, the value the result
        // table must show after recalculation.
        for (uint32_t t = 1; t <= 200; ++t)
            logic.TestData.AddPoint(TestPoint_2{t, t <= 150 ? 40.0f * t : 6000.0f - 20.0f * (t - 150), 0.02f * t, 0.01f * t});
        logic.StartTestConfig.TestTypeId = 8;
        logic.StartTestConfig.Version = 21;
        logic.StartTestConfig.ForceSensorNominal = 10000;
        logic.StartTestConfig.SpeedRangeName = "Основной";
        logic.StartTestConfig.ForceSensorName = "Датчик 10 кН";
        ::AllSpecimenParams& s = logic.AllSpecimenParams;
        // The parameters are entered as text, as the operator would type them. Parse then turns
        // them into values before the header is written.
        s.Common.SpecimenNum.Text = "3";
        s.Common.SeriesNum.Text = "1";
        s.PlasticTensionParams.SpecimenShape = 0;
        s.PlasticTensionParams.L0.Text = "50";
        s.PlasticTensionParams.WLen.Text = "60";
        s.PlasticTensionParams.RectShape.Thickness.Text = "2";
        s.PlasticTensionParams.RectShape.Width.Text = "10";
        s.Parse();
        // The data file sits in the temporary folder, so the report test later finds test.rtf and
        // test_report.emf beside it.
        logic.TestFileName = dir.File("test.dat");
        TestDataFile file;
        // EXPECT rather than ASSERT is used here because this is a constructor: a failed write is
        // recorded, but the test body still runs.
        EXPECT_TRUE(file.Create(logic.TestFileName));
        EXPECT_TRUE(file.WriteHeader(s, logic.StartTestConfig, logic.TestResult));
        EXPECT_TRUE(file.WriteAllPoints(logic.TestData));
    }
    ~TestResultDialogTest() override
    {
        // The window is destroyed before the program folder is cleared, so anything it does on
        // close still sees the temporary folder.
        window.reset();
        SetProgramFolder("");
    }

    // Opens the window through the action and runs act inside its modal loop.
    void OpenWith(QAction* action, const std::function<void(QDialog&)>& act)
    {
        // The single-shot timer fires only once the event loop runs, which is inside the dialog's
        // modal loop that trigger starts and blocks on.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT here returns only from the lambda, so ran stays false and the check
            // after trigger reports that the dialog never appeared.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
        });
        // This returns only after act has closed the dialog, so checks placed after OpenWith see
        // the state left by the close.
        action->trigger();
        EXPECT_TRUE(ran);
    }

    // dir is declared before window and so outlives it, even without the explicit reset in the
    // destructor.
    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(TestResultDialogTest, TheMenuItemOpensTheTestAndItsResultTable)
{
    window->show();
    auto* item = window->findChild<QAction*>("miTestResult");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Диаграмма испытания...");
    auto* button = window->findChild<QPushButton*>("bbTestResult");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Диаграмма…");
    // The main-window caption and the button caption differ: one ends in three dots, the other in
    // an ellipsis character. Both are pinned above.
    OpenWith(item, [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().startsWith("Диаграмма испытания. "));
        // The title ends with the series number 1 and specimen number 3 entered in the fixture.
        EXPECT_TRUE(dialog.windowTitle().endsWith(". Серия: 1. Образец: 3."));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edForceSensor")->text(), "Датчик 10 кН");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edSpecimenNum")->text(), "3");
        // 200 is the number of points the fixture added.
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edNumPoints")->text(), "200");
        auto* pages = dialog.findChild<QTabWidget*>("pcParams");
        // The specimen page is shown and events are processed so the screenshot shows it laid out.
        pages->setCurrentWidget(dialog.findChild<QWidget*>("tsSpecimenParams"));
        QApplication::processEvents();
        TestResultDialogTest_Save(dialog, "test_result_specimen.png");
        // Recalculate: the tension rows show the maximum force of the curve.
        dialog.findChild<QAction*>("miCalcTestResult")->trigger();
        pages->setCurrentWidget(dialog.findChild<QWidget*>("tsTestResult"));
        auto* table = dialog.findChild<QTableView*>("sgTestResult");
        // Row 3 holds the maximum tension force, 6000 from the fixture curve, with its unit.
        EXPECT_EQ(table->model()->rowCount(), 40);
        EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "Параметр");
        EXPECT_EQ(table->model()->index(3, 0).data().toString(), "Максимальное усилие при растяжении Pmax");
        EXPECT_EQ(table->model()->index(3, 1).data().toString(), "6000 Н");
        QApplication::processEvents();
        TestResultDialogTest_Save(dialog, "test_result_table.png");
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    // Closing with Cancel must also remove the dialog from the main logic's list of open windows.
    EXPECT_FALSE(window->Logic().Windows.IsOpen("FTestResult"));
}

// The caption column is as wide as its longest caption and the value column as its values, until
// the operator's own widths are stored; those win the next time.
TEST_F(TestResultDialogTest, TheCaptionColumnFitsItsCaptionsUntilTheOperatorsWidthIsStored)
{
    window->show();
    auto* item = window->findChild<QAction*>("miTestResult");
    OpenWith(item, [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>("sgTestResult");
        int caption = 0;
        int value = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            // The widest caption and the widest value are measured with the table's own font, the
            // same way the column widths are sized.
            caption = std::max(caption, table->fontMetrics().horizontalAdvance(table->model()->index(row, 0).data().toString()));
            value = std::max(value, table->fontMetrics().horizontalAdvance(table->model()->index(row, 1).data().toString()));
        }
        EXPECT_GT(caption, 200);
        // The width must exceed the widest caption and stay under it plus 40, leaving room for
        // margins but nothing more.
        EXPECT_GT(table->columnWidth(0), caption);
        EXPECT_LT(table->columnWidth(0), caption + 40);
        // The value column is sized to its values or its header text, whichever is wider.
        EXPECT_LT(table->columnWidth(1), std::max(value, table->fontMetrics().horizontalAdvance("Значение")) + 40);
        // The operator's width is set before Cancel, so the width is stored on close even when the
        // dialog is not saved.
        table->setColumnWidth(0, 300);
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    OpenWith(item, [&](QDialog& dialog) {
        // The second opening must restore 300 rather than fit the captions again.
        EXPECT_EQ(dialog.findChild<QTableView*>("sgTestResult")->columnWidth(0), 300);
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
}

TEST_F(TestResultDialogTest, SaveAsksToCloseAndABadSizeKeepsTheWindowOpen)
{
    auto* button = window->findChild<QPushButton*>("bbTestResult");
    // The scripted boxes answer in order: first the error for the bad specimen number, then the
    // question after a successful save, answered yes.
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Номер образца задан неверно.\r\nНомер образца должен быть задан целым числом больше 0.")
        .ExpectText("Внимание",
                    "Параметры образца и диаграммы сохранены.\r\nВы хотите закрыть окно \"Диаграмма испытания\"?",
                    IDYES);
    // OpenWith takes an action, so a local action is wired to the button's click to open the
    // dialog through the button.
    QAction click;
    QObject::connect(&click, &QAction::triggered, button, &QPushButton::click);
    OpenWith(&click, [&](QDialog& dialog) {
        auto* number = dialog.findChild<QLineEdit*>("edSpecimenNum");
        // setText alone does not emit textEdited, so the signal is sent by hand to run the
        // dialog's edit handling.
        number->setText("0");
        emit number->textEdited("0");
        dialog.findChild<QPushButton*>("btSave")->click();
        // With the number 0 rejected, the dialog stays open and focus returns to the faulty field.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(number->hasFocus() || dialog.focusWidget() == number);
        number->setText("4");
        emit number->textEdited("4");
        // The valid number saves, the scripted box answers yes to closing, and the modal loop
        // ends.
        dialog.findChild<QPushButton*>("btSave")->click();
    });
    // The saved specimen number is handed back to the main window's parameters.
    EXPECT_EQ(window->Logic().AllSpecimenParams.Common.SpecimenNum.Value, 4);
}

TEST_F(TestResultDialogTest, TheReportButtonMakesTheReportWithItsPicture)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.StartTestConfig.Name = "Растяжение";
    logic.TestConfig.TemplateSubDir = "Template";
    logic.TestConfig.TemplateWithPictureSubDir = "Template\\с рисунками испытаний";
    // Pictures start switched off; the trigger below turns them on, so the template comes from the
    // picture subfolder.
    logic.TestConfig.ReportWithPicture = false;
    std::filesystem::create_directories(dir.Path() / "Template" / "с рисунками испытаний");
    // The template holds only two placeholders, for the specimen number and for the diagram.
    WriteFileBytes(dir.File("Template/с рисунками испытаний/Растяжение.rtf"), "{\\rtf1 #SpNum##Diag#}");
    // The recording opener collects the paths the program asks to open, instead of launching a
    // viewer.
    RecordingDocumentOpener opener;
    window->show();
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        auto* button = dialog.findChild<QPushButton*>("btReport");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Протокол");
        EXPECT_EQ(button->toolTip(), "Создать протокол испытания");
        EXPECT_EQ(dialog.findChild<QAction*>("miReport")->text(), "Протокол испытания");
        EXPECT_EQ(dialog.findChild<QAction*>("miReportByTemplate")->text(), "Протокол испытания по шаблону...");
        auto* pictures = dialog.findChild<QAction*>("miReportWithPicture");
        auto* units = dialog.findChild<QAction*>("miUnitsInReport");
        EXPECT_EQ(pictures->text(), "Протоколы с рисунками");
        EXPECT_FALSE(pictures->isChecked());
        EXPECT_TRUE(units->isChecked());
        pictures->trigger();
        EXPECT_TRUE(pictures->isChecked());
        QApplication::processEvents();
        TestResultDialogTest_Save(dialog, "test_result_report_button.png");
        // Each action's parent is its menu, which is popped up near the dialog's corner for a
        // screenshot and hidden again.
        for (QAction* item : {dialog.findChild<QAction*>("miReport"), pictures}) {
            auto* menu = qobject_cast<QMenu*>(item->parent());
            menu->popup(dialog.mapToGlobal(QPoint(10, 30)));
            QApplication::processEvents();
            TestResultDialogTest_Save(*menu, item == pictures ? "test_result_view_menu.png" : "test_result_file_menu.png");
            menu->hide();
        }
        // The report is made with pictures on, since the trigger above switched them on.
        button->click();
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    // The report is written as test.rtf beside the data file test.dat, and it is opened exactly
    // once.
    EXPECT_EQ(opener.opened, std::vector<std::string>{dir.File("test.rtf")});
    // The specimen placeholder is replaced by 3, the specimen number from the fixture.
    EXPECT_EQ(ReadFileBytes(dir.File("test.rtf")).substr(0, 8), "{\\rtf1 3");
    // The diagram is written as an enhanced metafile next to the report.
    const std::string picture = ReadFileBytes(dir.File("test_report.emf"));
    ASSERT_GT(picture.size(), 100u);
    // The enhanced metafile signature sits at this fixed offset of the file header.
    EXPECT_EQ(picture.substr(40, 4), " EMF");
    // The picture has the size that the report's picture field states (bounds are inclusive).
    EXPECT_EQ(picture.substr(16, 8), Bytes({0x57, 0x02, 0, 0, 0xA3, 0x01, 0, 0}));
    // These are the picture field's stated width and height that the header bounds are compared
    // with.
    EXPECT_EQ(TestReportData::ReportPictureWidth, 600);
    EXPECT_EQ(TestReportData::ReportPictureHeight, 420);
}

TEST_F(TestResultDialogTest, BothCommandsFollowTheRunState)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    // Run state 2 disables the result commands, and 0 enables them again. UpdateRunControls must
    // run after each change for the controls to follow.
    logic.TestData.RunState = 2;
    logic.UpdateRunControls();
    EXPECT_FALSE(window->findChild<QPushButton*>("bbTestResult")->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>("miTestResult")->isEnabled());
    logic.TestData.RunState = 0;
    logic.UpdateRunControls();
    EXPECT_TRUE(window->findChild<QPushButton*>("bbTestResult")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("miTestResult")->isEnabled());
}

// "Список точек..." opens the point list beside the window; a row highlights its point, and a break
// chosen there cuts the later points from the list as well.
TEST_F(TestResultDialogTest, ThePointListOpensBesideTheWindowAndSetsTheBreak)
{
    ScriptedMessageBoxes boxes;
    // A QPointer becomes null if the list window is destroyed, so the check after the dialog
    // closes is valid either way.
    QPointer<QWidget> list;
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        dialog.findChild<QTabWidget*>("pcParams")->setCurrentWidget(dialog.findChild<QWidget*>("tsChart"));
        auto* open = dialog.findChild<QPushButton*>("btTestChartPoints");
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->isEnabled());
        open->click();
        list = dialog.findChild<QWidget*>("FTestChartPoints");
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        // The point list is a window of its own, not a widget embedded in the dialog.
        EXPECT_TRUE(list->isWindow());
        auto* grid = list->findChild<QTableView*>("dgPoints");
        ASSERT_NE(grid, nullptr);
        // The list has 202 rows for 200 points; the chart test treats row i + 2 as point i.
        EXPECT_EQ(grid->model()->rowCount(), 202);
        grid->selectRow(50);
        QApplication::processEvents();
        TestResultDialogTest_Save(dialog, "test_result_point_selected.png");
        TestResultDialogTest_Save(*list, "test_chart_points.png");
        list->findChild<QPushButton*>("btBreak")->click();
        // A break set at row 50 leaves 51 rows, so every row after the chosen one is removed.
        EXPECT_EQ(grid->model()->rowCount(), 51);
        // Opening again only brings it forward.
        open->click();
        // A second click must reuse the list window rather than create another one.
        EXPECT_EQ(dialog.findChildren<QWidget*>("FTestChartPoints").size(), 1);
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    // After the dialog closes, the list is either destroyed or hidden.
    EXPECT_TRUE(list.isNull() || !list->isVisible());
}

namespace {

// The pixel of a value pair on the chart as last laid out.
QPoint ChartPixel(Chart& chart, double x, double y)
{
    // CalcPosValue turns a value into a pixel on each axis. A failure is recorded, and 0 is used
    // for that coordinate.
    int px = 0;
    int py = 0;
    EXPECT_TRUE(chart.BottomAxis.CalcPosValue(x, px));
    EXPECT_TRUE(chart.LeftAxis.CalcPosValue(y, py));
    return {px, py};
}

// The index of the first point of the curve at or beyond x.
int FirstPointFrom(ChartSeries& series, double x)
{
    // A linear scan that relies on X growing along the series. It returns -1 when no point reaches
    // x.
    for (std::size_t i = 0; i < series.Count(); ++i)
        if (series.At(i).X >= x)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// The operator zooms into the start of the curve: the open point list moves to the point in the
// middle of the visible range; dragging back shows the whole curve and moves the list again; a
// double click selects the point under the mouse.
TEST_F(TestResultDialogTest, TheChartFollowsTheMouseAndThePointListFollowsTheChart)
{
    ScriptedMessageBoxes boxes;
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        dialog.findChild<QTabWidget*>("pcParams")->setCurrentWidget(dialog.findChild<QWidget*>("tsChart"));
        auto* widget = dialog.findChild<ChartWidget*>("Chart1");
        ASSERT_NE(widget, nullptr);
        Chart& chart = widget->Model();
        // Grabbing paints the chart, so the axes have current bounds before ChartPixel maps values
        // to pixels.
        widget->grab();
        dialog.findChild<QPushButton*>("btTestChartPoints")->click();
        auto* list = dialog.findChild<QWidget*>("FTestChartPoints");
        ASSERT_NE(list, nullptr);
        auto* grid = list->findChild<QTableView*>("dgPoints");
        // The chart is painted again after the list opens, in case the layout changed.
        widget->grab();
        ASSERT_GT(chart.SeriesCount(), 0);
        ChartSeries& curve = chart.Series(0);
        ASSERT_EQ(curve.Count(), 200u);
        const double lastX = curve.At(199).X;
        // The list's current row less 2 gives the point index, as the list test's 202 rows for 200
        // points imply.
        const auto selectedPoint = [&] { return grid->currentIndex().row() - 2; };
        const auto middlePoint = [&] {
            return FirstPointFrom(curve, (chart.BottomAxis.Minimum + chart.BottomAxis.Maximum) / 2);
        };
        // On opening, the list already points at the middle of the visible range.
        EXPECT_NEAR(selectedPoint(), middlePoint(), 1);
        // The first tenth of the curve.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, ChartPixel(chart, 0, 4000));
        // A left drag from upper left to lower right across the first tenth of X zooms in and
        // switches the X axis to manual bounds.
        SendMouseMove(*widget, ChartPixel(chart, lastX / 10, 0), Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, ChartPixel(chart, lastX / 10, 0));
        EXPECT_FALSE(chart.BottomAxis.Automatic);
        EXPECT_NEAR(chart.BottomAxis.Maximum, lastX / 10, lastX / 200);
        // The middle of the zoomed range is lastX / 20. With 200 evenly spread points, that is the
        // tenth point, index 9.
        EXPECT_NEAR(selectedPoint(), 9, 1);
        EXPECT_NEAR(selectedPoint(), middlePoint(), 1);
        widget->grab();
        QApplication::processEvents();
        TestResultDialogTest_Save(dialog, "test_result_zoomed.png");
        TestResultDialogTest_Save(*list, "test_result_zoomed_points.png");
        // Besides the widget grabs, the whole screen is saved so the list window can be seen next
        // to the dialog.
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"); folder && dialog.screen())
            dialog.screen()->grabWindow(0).save(QString::fromUtf8(folder) + "/test_result_zoomed_screen.png");
        // A double click on the zoomed chart.
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, ChartPixel(chart, lastX * 0.08, 1000));
        // A double click at 8 percent of lastX selects the sixteenth point, index 15, under the
        // same even spacing.
        EXPECT_NEAR(selectedPoint(), 15, 1);
        // Dragged back: the whole curve, the list at its middle.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, ChartPixel(chart, lastX * 0.09, 500));
        // A left drag from right to left undoes the zoom: the axis returns to automatic and spans
        // the whole curve again.
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, ChartPixel(chart, lastX * 0.01, 3000));
        EXPECT_TRUE(chart.BottomAxis.Automatic);
        widget->grab();
        EXPECT_NEAR(chart.BottomAxis.Maximum, lastX, lastX / 50);
        EXPECT_NEAR(selectedPoint(), middlePoint(), 1);
        // The middle of the full range is lastX / 2, which is point index 99 of 200.
        EXPECT_NEAR(selectedPoint(), 99, 1);
        // The right button scrolls without moving the list.
        const int before = selectedPoint();
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, ChartPixel(chart, lastX / 2, 3000));
        // A right drag of lastX / 4 moves the range toward higher X, past lastX / 5, while the
        // list's selection stays where it was.
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, ChartPixel(chart, lastX / 4, 3000));
        EXPECT_GT(chart.BottomAxis.Minimum, lastX / 5);
        EXPECT_EQ(selectedPoint(), before);
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
}

// The print preview is made once and keeps its settings for the window's life.
TEST_F(TestResultDialogTest, ThePreviewIsKeptWithItsSettings)
{
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        dialog.findChild<QTabWidget*>("pcParams")->setCurrentWidget(dialog.findChild<QWidget*>("tsChart"));
        // The first preview shown is remembered, so the second round can check that the same
        // widget is shown again.
        QPointer<QWidget> first;
        std::vector<bool> proportional;
        for (int round = 0; round < 2; ++round) {
            // The timer is rearmed before each click, because each click opens a modal preview
            // that blocks until closed.
            QTimer::singleShot(0, [&] {
                QWidget* preview = QApplication::activeModalWidget();
                ASSERT_NE(preview, nullptr);
                if (first.isNull())
                    first = preview;
                EXPECT_EQ(preview, first.data());
                auto* box = preview->findChild<QCheckBox*>("CBProp");
                ASSERT_NE(box, nullptr);
                proportional.push_back(box->isChecked());
                // The check box reads false in round one. Setting it before close must make round
                // two read true.
                box->setChecked(true);
                preview->close();
            });
            // The same preview widget is expected in both rounds, with its setting kept.
            dialog.findChild<QPushButton*>("btPrintPreview")->click();
        }
        EXPECT_EQ(proportional, (std::vector<bool>{false, true}));
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
}

// "Масштаб..." of the main window edits the chart's bounds in the scale dialog.
TEST_F(TestResultDialogTest, TheScaleButtonEditsTheMainChartBounds)
{
    window->show();
    auto* button = window->findChild<QPushButton*>("bbScale");
    ASSERT_NE(button, nullptr);
    // The starting automatic flag is read so the expectation below holds whichever way it started.
    const int before = window->Logic().Scale.PowerAuto;
    QAction click;
    QObject::connect(&click, &QAction::triggered, button, &QPushButton::click);
    ScriptedMessageBoxes boxes;
    OpenWith(&click, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Установка масштабов диаграммы"));
        // Clicking the power check box flips its automatic setting, and the bounds are then
        // entered.
        dialog.findChild<QCheckBox*>("cbPower")->click();
        for (const char* name : {"edPowerMin", "edPowerMax"}) {
            auto* edit = dialog.findChild<QLineEdit*>(name);
            edit->clear();
            edit->insert(name[7] == 'i' ? "0" : "5000");
        }
        dialog.findChild<QPushButton*>("btSave")->click();
    });
    // Saving stores the flipped flag in the main logic, from 0 to 1 or from anything else to 0.
    EXPECT_EQ(window->Logic().Scale.PowerAuto, before == 0 ? 1 : 0);
}

}  // namespace

namespace {

// The demo program folder's replayed tension test, run in the window to its end; then
// "Диаграмма…" opens it. With KESTROVALE_SCREENSHOT_DIR set, the specimen page and the result
// table are saved there (under xvfb-run with QT_QPA_PLATFORM=xcb, as a user would see them).
TEST(TestResultAfterDemoRun, TheButtonOpensTheRecordedTest)
{
    OffscreenApp();
    TempDir dir;
    const std::string folder = dir.File("program");
    // ASSERT_NO_FATAL_FAILURE stops the test here if setting up the demo folder failed.
    ASSERT_NO_FATAL_FAILURE(SetUpDemoProgramFolder(folder));
    ScriptedMessageBoxes boxes;
    {
        // The window lives in an inner scope, so it is destroyed before the program folder is
        // cleared below.
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        window.Start();
        TFMainKestrovaleMorvane& logic = window.Logic();
        // The run may start only after the logic reports valid values, which is awaited with a
        // limit.
        ASSERT_TRUE(ProcessEventsUntil([&] { return logic.AreValuesValid(); }, 60));
        ScriptedParamPageDialogs dialogs;
        // Scripted parameter-page dialogs stand in for the dialogs the start of a test would show.
        logic.Dialogs = &dialogs;
        window.findChild<QPushButton*>("btStart")->click();
        // A run state of 0 marks the end of the run, which enables the result button.
        ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.RunState == 0; }, 120));
        auto* button = window.findChild<QPushButton*>("bbTestResult");
        ASSERT_TRUE(button->isEnabled());
        bool ran = false;
        // The same pattern as OpenWith, written out because this test has no fixture.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            auto* pages = dialog->findChild<QTabWidget*>("pcParams");
            EXPECT_TRUE(dialog->windowTitle().startsWith("Диаграмма испытания. Растяжение. Серия: "));
            // An always-false condition just pumps events for the whole limit, letting the page
            // paint before the grab.
            ProcessEventsUntil([] { return false; }, 1);
            TestResultDialogTest_Save(*dialog, "test_result_test_params.png");
            pages->setCurrentWidget(dialog->findChild<QWidget*>("tsSpecimenParams"));
            ProcessEventsUntil([] { return false; }, 1);
            TestResultDialogTest_Save(*dialog, "test_result_specimen.png");
            dialog->findChild<QAction*>("miCalcTestResult")->trigger();
            pages->setCurrentWidget(dialog->findChild<QWidget*>("tsTestResult"));
            ProcessEventsUntil([] { return false; }, 1);
            auto* table = dialog->findChild<QTableView*>("sgTestResult");
            EXPECT_EQ(table->model()->index(3, 0).data().toString(), "Максимальное усилие при растяжении Pmax");
            // A recalculated demo curve must give a real maximum force rather than a dash.
            EXPECT_NE(table->model()->index(3, 1).data().toString(), "-");
            // The demo curve's straight rise gives a slope and a modulus, also when searched anew.
            dialog->findChild<QAction*>("miFindElasticRegion")->trigger();
            for (const QString& caption : {QStringLiteral("Наклон кривой"), QStringLiteral("Модуль упругости E")}) {
                // Each caption is matched by its start, to one hit, and the value in the next
                // column must not be a dash.
                const QModelIndexList found =
                    table->model()->match(table->model()->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchStartsWith);
                ASSERT_EQ(found.size(), 1) << caption.toStdString();
                EXPECT_NE(found[0].siblingAtColumn(1).data().toString(), "-") << caption.toStdString();
            }
            TestResultDialogTest_Save(*dialog, "test_result_table.png");
            pages->setCurrentWidget(dialog->findChild<QWidget*>("tsChart"));
            ProcessEventsUntil([] { return false; }, 1);
            auto* views = dialog->findChild<QComboBox*>("cbView");
            ASSERT_NE(views, nullptr);
            EXPECT_EQ(views->currentText(), "P(L)");
            EXPECT_GT(logic.TestData.GetPointCount(), 0);
            EXPECT_TRUE(dialog->findChild<QPushButton*>("btTestChartPoints")->isEnabled());
            // Each marker action is triggered from unchecked, so it must end up checked.
            for (const char* item : {"miMaxForce", "miBreakingPoint", "miElasticRegion", "miModule"}) {
                auto* action = dialog->findChild<QAction*>(item);
                ASSERT_NE(action, nullptr) << item;
                action->trigger();
                EXPECT_TRUE(action->isChecked()) << item;
            }
            ProcessEventsUntil([] { return false; }, 1);
            TestResultDialogTest_Save(*dialog, "test_result_chart.png");
            // The deformation curve with its elastic line, and each curve point marked.
            views->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt sends only for user choices, so
            // the signal is emitted to switch the chart view.
            emit views->activated(1);
            auto* showPoint = dialog->findChild<QCheckBox*>("cbShowPoint");
            ASSERT_NE(showPoint, nullptr);
            EXPECT_EQ(showPoint->text(), "Точки");
            // The first click marks each point for the screenshot, and the second click below
            // turns marking off again.
            showPoint->click();
            ProcessEventsUntil([] { return false; }, 1);
            TestResultDialogTest_Save(*dialog, "test_result_chart_deformation.png");
            showPoint->click();
            bool previewed = false;
            // The 500 ms delay gives the preview time to open before it is inspected and closed.
            QTimer::singleShot(500, [&] {
                QWidget* preview = QApplication::activeModalWidget();
                ASSERT_NE(preview, nullptr);
                EXPECT_EQ(preview->windowTitle(), "Предварительный просмотр печати");
                previewed = true;
                ProcessEventsUntil([] { return false; }, 1);
                TestResultDialogTest_Save(*preview, "test_result_preview.png");
                preview->close();
            });
            dialog->findChild<QPushButton*>("btPrintPreview")->click();
            // previewed is set only inside the timer, so this confirms the preview was modal and
            // reached.
            EXPECT_TRUE(previewed);
            dialog->findChild<QPushButton*>("btCancel")->click();
        });
        button->click();
        EXPECT_TRUE(ran);
    }
    SetProgramFolder("");
}

}  // namespace

TEST_F(TestResultDialogTest, TheSettingsMenuEditsARememberedListOverTheDescriptionPage)
{
    // Pre-seeding this list gives the operator combo box one entry. Adding a second name through
    // the editor must raise it to two.
    window->Logic().RememberedLists[2].Append("Иванов");
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        // The new commands are in their menus; the series button opens the series window.
        EXPECT_EQ(dialog.findChild<QAction*>("miCalcParams")->text(), "Параметры расчета...");
        EXPECT_EQ(dialog.findChild<QAction*>("miExportData")->text(), "Экспорт данных...");
        EXPECT_TRUE(dialog.findChild<QAction*>("miExportData")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("btSeries")->isHidden());
        for (const char* item : {"miSpecimenTitle", "miMaterial", "miMaterialMark", "miSpecimenTypeDescr", "miOperator",
                                 "miComment", "miEnvDescr", "miClient", "miTestName", "miNormDoc", "miConclusion"})
            EXPECT_NE(dialog.findChild<QAction*>(item), nullptr) << item;
        auto* pages = dialog.findChild<QTabWidget*>("pcParams");
        pages->setCurrentWidget(dialog.findChild<QWidget*>("tsDescr"));
        auto* operators = dialog.findChild<QComboBox*>("cbOperator");
        ASSERT_NE(operators, nullptr);
        EXPECT_EQ(operators->count(), 1);
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            // The editor must be a new modal dialog on top, not the result dialog itself.
            ASSERT_NE(editor, &dialog);
            auto* edit = editor->findChild<QLineEdit*>("edParam");
            edit->setText(QStringLiteral("Петров"));
            // As elsewhere, textEdited is emitted by hand so the editor sees the new text before
            // Add.
            emit edit->textEdited(edit->text());
            editor->findChild<QPushButton*>("btAdd")->click();
            if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
                QApplication::processEvents();
                QApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/remembered_list.png");
            }
            editor->findChild<QPushButton*>("btSave")->click();
            edited = true;
        });
        // The trigger blocks in the editor's modal loop until the timer's code saves and closes
        // it.
        dialog.findChild<QAction*>("miOperator")->trigger();
        EXPECT_TRUE(edited);
        // The combo box on the description page is refilled as soon as the editor saves.
        ASSERT_EQ(operators->count(), 2);
        EXPECT_EQ(operators->itemText(1), "Петров");
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    // The edited list goes back to the main window with the close.
    EXPECT_EQ(window->Logic().RememberedLists[2].Count(), 2);
}

TEST_F(TestResultDialogTest, TheCalculationParametersOfTheTestOpenOnItsPageAndSaveInMemory)
{
    window->Logic().StartTestConfig.ModelIndex = 0;
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        bool saved = false;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            ASSERT_EQ(editor->objectName(), "CalcParamsForm");
            // Default settings are loaded first, so the tension field is shown before it is
            // edited.
            editor->findChild<QPushButton*>("btTensionDefaultSettings")->click();
            auto* sko = editor->findChild<QLineEdit*>("edTensionSkoToMax");
            ASSERT_NE(sko, nullptr);
            EXPECT_TRUE(sko->isVisibleTo(editor));
            sko->setText(QStringLiteral("1"));
            emit sko->textEdited(sko->text());
            // The scripted message boxes are in scope while Save runs, and no expected texts are
            // set on them.
            ScriptedMessageBoxes none;
            editor->findChild<QPushButton*>("btSave")->click();
            saved = true;
        });
        dialog.findChild<QAction*>("miCalcParams")->trigger();
        EXPECT_TRUE(saved);
        // After the editor closes, the result dialog is the active modal window again.
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
    // The user test type's settings in the program's INI object are not touched.
    EXPECT_FALSE(window->Logic().Config.SectionExists("CalcParamsCopy "));
}

namespace {

// The titles of the menus that hold the action, outermost first.
std::vector<std::string> MenuPathOf(const QAction* action)
{
    // Parents are walked from the action upward, and each menu title is inserted at the front, so
    // the outermost menu ends up first.
    std::vector<std::string> path;
    for (const QObject* o = action->parent(); o != nullptr; o = o->parent())
        if (const auto* menu = qobject_cast<const QMenu*>(o))
            path.insert(path.begin(), menu->title().toStdString());
    return path;
}

}  // namespace

TEST_F(TestResultDialogTest, EachCommandStandsInItsMenuAndCanBeChosen)
{
    // Each row gives an action's object name, its caption and the menu titles that must hold it.
    const struct {
        const char* name;
        const char* caption;
        std::vector<std::string> path;
    } items[] = {
        {"miSpecimenTitle", "Наименование продукции...", {"Настройка", "Параметры образца"}},
        {"miMaterial", "Материал...", {"Настройка", "Параметры образца"}},
        {"miMaterialMark", "Марка материала...", {"Настройка", "Параметры образца"}},
        {"miSpecimenTypeDescr", "Тип образца...", {"Настройка", "Параметры образца"}},
        {"miOperator", "Оператор...", {"Настройка", "Описание"}},
        {"miComment", "Примечание...", {"Настройка", "Описание"}},
        {"miEnvDescr", "Описание среды...", {"Настройка", "Описание"}},
        {"miClient", "Заказчик...", {"Настройка", "Описание"}},
        {"miTestName", "Название испытания...", {"Настройка", "Описание"}},
        {"miNormDoc", "Нормативный документ...", {"Настройка", "Описание"}},
        {"miConclusion", "Заключение...", {"Настройка", "Описание"}},
        {"miCalcParams", "Параметры расчета...", {"Расчет"}},
        {"miExportData", "Экспорт данных...", {"Файл"}},
        {"miContinue", "Продолжить испытание...", {"Файл"}},
    };
    OpenWith(window->findChild<QAction*>("miTestResult"), [&](QDialog& dialog) {
        for (const auto& item : items) {
            const QAction* action = dialog.findChild<QAction*>(item.name);
            ASSERT_NE(action, nullptr) << item.name;
            EXPECT_EQ(action->text().toStdString(), item.caption);
            EXPECT_EQ(MenuPathOf(action), item.path) << item.name;
            // Every listed command must be present, visible and enabled, not only created.
            EXPECT_TRUE(action->isVisible()) << item.name;
            EXPECT_TRUE(action->isEnabled()) << item.name;
        }
        // This build keeps the units the main window hands over: no units item is offered.
        for (const QAction* action : dialog.findChildren<QAction*>()) {
            // An action named miUnits may exist, but it must stay hidden, and no action may carry
            // the units caption.
            EXPECT_TRUE(action->objectName() != "miUnits" || !action->isVisible());
            EXPECT_NE(action->text().toStdString(), "Единицы измерения...");
        }
        dialog.findChild<QPushButton*>("btCancel")->click();
    });
}
