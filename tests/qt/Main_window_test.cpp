/*
 * Drives the Qt main window in a headless application against a temporary program folder whose
 * debug and configuration files the fixture writes first. Each test builds a fresh MainWindow,
 * finds its controls by object name and checks them against the logic object that Logic() exposes.
 * Start() must run before the timer, the simulated link and the live labels do anything. The tests
 * that need the link wait on the event loop with ProcessEventsUntil until a diagnostic line or a
 * label changes.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <fstream>
#include <memory>
#include <string>

#include "Offscreen_app.h"
#include "foundation/Ini_file.h"
#include "main/Main_form.h"
#include "measure/Chart.h"
#include "qt/Chart_widget.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"

namespace {

// A program folder with the simulated unit, a force sensor, an encoder and an analog drive.
class MainWindowTest : public ::testing::Test {
protected:
    // The order matters: the application object comes first because widgets need it, then the
    // folder and both files, and the window last so the files are in place whenever it reads them.
    MainWindowTest()
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        // Binary mode keeps the written \r\n line ends as they are instead of letting the stream
        // translate them.
        std::ofstream(dir.File("debug.ini"), std::ios::binary)
            << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
               "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n";
        // The configuration is named after the program and holds one force sensor, a two-entry
        // speed list (10 and 50) and a speed characteristic; the first test's "10" and count of 2
        // in cmSpeed come from Speed=10 and [Speed] Count=2.
        std::ofstream(ConfigPath(), std::ios::binary)
            << "[Options]\r\nSpeed=10\r\nDriveType=0\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
               "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n"
               "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n"
               "[Speed]\r\nCount=2\r\nS0=10\r\nS1=50\r\n"
               "[SpeedRange]\r\nCurrRange=R\r\nCount=1\r\nName0=R\r\nRangeK0=1\r\nSpeedK0=1\r\n"
               "[SpeedChar]\r\nDriveType=0\r\nNullSpeedCode=2048\r\nCount=2\r\nCode0=-2047\r\nSpeed0=-100\r\n"
               "Code1=2047\r\nSpeed1=100\r\n";
        window = std::make_unique<MainWindow>();
    }
    ~MainWindowTest() override
    {
        // The window is destroyed before the folder is cleared, so it still sees the temporary
        // folder while it goes away.
        window.reset();
        SetProgramFolder("");
    }

    std::string ConfigPath() const { return dir.File(ProgramName() + ".ini"); }
    // findChild searches the whole widget tree by object name and gives nullptr when no child of
    // type T has that name; Text and DiagHas dereference the result unchecked, so they suit only
    // names the window is known to have.
    template <class T>
    T* Control(const char* name)
    {
        return window->findChild<T*>(name);
    }
    QString Text(const char* label) { return Control<QLabel>(label)->text(); }
    bool DiagHas(const QString& line)
    {
        // MatchExactly compares whole item texts, so a line that only contains the wanted text
        // does not count.
        return !Control<QListWidget>("lbDiag")->findItems(line, Qt::MatchExactly).isEmpty();
    }

    // Declared before window, so as a member it is destroyed after it and the folder outlives the
    // window.
    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}

// The size and controls are checked before Start; the timer, the placeholder dots and the speed
// list only after it.
TEST_F(MainWindowTest, TheWindowHasTheNamedControlsAndStartsWithThePlaceholders)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Разрывная машина"));
    // At least the planned 1000 x 680, taller when the pages need it.
    window->layout()->activate();
    // The layout is activated first so minimumSize reflects what the pages ask for and not an
    // unlaid-out default.
    EXPECT_GE(window->minimumSize().width(), 1000);
    EXPECT_GE(window->minimumSize().height(), 680);
    for (const char* name : {"pnForce", "pnElong", "pnStrain", "lbSpeedMeasure", "lblTestTime"})
        EXPECT_NE(Control<QLabel>(name), nullptr) << name;
    for (const char* name : {"sbUp", "sbDown", "sbStop", "sbFast", "sbSlow"})
        EXPECT_NE(Control<QAbstractButton>(name), nullptr) << name;
    EXPECT_NE(Control<QComboBox>("cmSpeed"), nullptr);
    EXPECT_NE(Control<QListWidget>("lbDiag"), nullptr);
    EXPECT_NE(Control<QWidget>("Chart1"), nullptr);
    ASSERT_NE(Control<QTabWidget>("pcMain"), nullptr);
    EXPECT_EQ(Control<QTabWidget>("pcMain")->currentWidget()->objectName(), "tsChart");

    // Start arms the 200 ms timer and fills the speed box from the configuration.
    window->Start();
    EXPECT_TRUE(window->Timer().isActive());
    EXPECT_EQ(window->Timer().interval(), 200);
    EXPECT_EQ(Text("pnForce"), QStringLiteral("• • • • •"));
    EXPECT_EQ(Control<QComboBox>("cmSpeed")->currentText(), "10");
    EXPECT_EQ(Control<QComboBox>("cmSpeed")->count(), 2);
}

// The simulated unit answers only through the event loop, so each step waits with
// ProcessEventsUntil, 20 seconds at most by default.
TEST_F(MainWindowTest, LiveValuesFollowTheSimulatedCrossheadThatTheButtonsMove)
{
    window->Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return DiagHas(QStringLiteral("Калибровка завершена")); }));
    EXPECT_TRUE(DiagHas(QStringLiteral("Связь установлена")));
    // The force label leaves its placeholder dots only once readings arrive after the link is up.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Text("pnForce") == QStringLiteral("0 Н"); }));
    EXPECT_EQ(Text("pnElong"), QStringLiteral("0,000 мм"));

    // While moving up, Up stays pressed, Stop is released and Down is disabled so the opposite jog
    // cannot be pressed.
    Control<QAbstractButton>("sbUp")->click();
    EXPECT_TRUE(Control<QAbstractButton>("sbUp")->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>("sbStop")->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>("sbDown")->isEnabled());
    // A changing elongation is the evidence that the simulated crosshead is moving.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Text("pnElong") != QStringLiteral("0,000 мм"); }));

    Control<QAbstractButton>("sbStop")->click();
    EXPECT_TRUE(Control<QAbstractButton>("sbStop")->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>("sbUp")->isChecked());
    EXPECT_TRUE(DiagHas(QStringLiteral("Стоп")));
}

TEST_F(MainWindowTest, AClickOnAButtonTheLogicRefusesLeavesItUnpressed)
{
    window->Start();
    // No link yet: the jog is refused, and the click must not leave the button pressed.
    ASSERT_FALSE(window->Logic().LinkOk);
    Control<QAbstractButton>("sbDown")->click();
    EXPECT_FALSE(Control<QAbstractButton>("sbDown")->isChecked());
    // The refused jog leaves the button group on Stop.
    EXPECT_TRUE(Control<QAbstractButton>("sbStop")->isChecked());
}

TEST_F(MainWindowTest, TheStrainStopButtonFreezesStrainOnlyWhileTheLogicAllowsIt)
{
    window->Start();
    QAbstractButton* button = Control<QAbstractButton>("bbStrainDontSave");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Стоп деформ., F9"));
    EXPECT_FALSE(button->isEnabled());
    TFMainKestrovaleMorvane& logic = window->Logic();
    // The button stays disabled until the logic enables it; StrainMeasMode is set first so
    // EnableStrainStop(true) takes effect.
    logic.Strain.StrainMeasMode = 1;
    logic.EnableStrainStop(true);
    ASSERT_TRUE(button->isEnabled());
    // The click freezes strain in the recorder, marks the stop value valid and disables the
    // button, so a second press cannot freeze again.
    button->click();
    EXPECT_TRUE(logic.Recorder.StrainFrozen);
    EXPECT_TRUE(logic.Recorder.StrainStopValid);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(MainWindowTest, SpaceNeverReachesTheSpeedBox)
{
    window->Start();
    // sendEvent delivers straight to the edit, bypassing focus; the space must leave "10" as it
    // was, while the digit proves the edit still takes keys, appending to give "105".
    QLineEdit* edit = Control<QComboBox>("cmSpeed")->lineEdit();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(edit, &space);
    EXPECT_EQ(edit->text(), "10");
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(edit, &five);
    EXPECT_EQ(edit->text(), "105");
}

TEST_F(MainWindowTest, ClosingSavesTheConfigurationAndIsRefusedWhileSomethingRuns)
{
    window->Start();
    window->show();
    // The edited speed is what must be written to the configuration on a successful close.
    Control<QComboBox>("cmSpeed")->setEditText("25");
    // A RunState of 4 makes the close be refused with a warning.
    window->Logic().TestData.RunState = 4;
    {
        // The scripted boxes answer the expected warning and live only for this block, so the
        // second close runs without them.
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Сейчас нельзя выйти из программы: проводится испытание");
        EXPECT_FALSE(window->close());
    }
    // A refused close leaves the window visible and its timer running.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Timer().isActive());

    // With RunState 0 the close goes through, stops the timer and writes Speed=25 into [Options].
    window->Logic().TestData.RunState = 0;
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->Timer().isActive());
    EXPECT_EQ(IniFile(ConfigPath()).ReadString("Options", "Speed", ""), "25");
}

// The loading-rate button stays hidden in this build; pressed, it shows the window with the last
// rate texts, and the window takes no place among the windows that hold back a start.
TEST_F(MainWindowTest, TheHiddenLoadingRateButtonOpensTheWindowWithTheLastRates)
{
    window->show();
    auto* button = Control<QPushButton>("btAdditionalValues");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    auto* rates = Control<QWidget>("AdditionalValuesForm");
    ASSERT_NE(rates, nullptr);
    // The rate text is set before the click, so the opened window must show this value.
    window->Logic().ForceRateText = "12,5 Н/с";
    // Opening the rates window must not make AnyBlocksStart true, before or after.
    EXPECT_FALSE(window->Logic().Windows.AnyBlocksStart());
    button->click();
    EXPECT_TRUE(rates->isVisible());
    EXPECT_FALSE(rates->isModal());
    EXPECT_EQ(rates->findChild<QLabel*>("lblForceRate")->text(), QStringLiteral("12,5 Н/с"));
    EXPECT_FALSE(window->Logic().Windows.AnyBlocksStart());
    // Closed here so the window does not stay open past the test.
    rates->close();
}

// The live chart zooms, scrolls and undoes with the mouse; a zoomed chart keeps its axes while the
// test adds points, until the undo gives the automatic axes back. A double click there does nothing.
TEST_F(MainWindowTest, TheLiveChartFollowsTheMouseAndKeepsItsZoomWhileTheTestGrows)
{
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.TestConfig.ChartView = 0;
    logic.Scale.PowerAuto = 1;
    logic.Scale.ElongAuto = 1;
    logic.SetupChartAxes();
    // Adds points t = from..to inclusive with 10·t in the second field and 0.1·t in the third,
    // then passes only the new ones to the chart by their first index; after add(0, 100) the
    // bottom axis spans 0..10 and the left 0..1000.
    const auto add = [&](uint32_t from, uint32_t to) {
        const std::size_t first = logic.TestData.GetPoints().size();
        for (uint32_t t = from; t <= to; ++t)
            logic.TestData.AddPoint(TestPoint_2{t, 10.0f * t, 0.1f * t, 0});
        logic.AddPointsToChart(first);
    };
    add(0, 100);
    auto* widget = Control<ChartWidget>("Chart1");
    ASSERT_NE(widget, nullptr);
    // A fixed size and a grab make the chart lay out its axes, which CalcPosValue needs to map
    // values to pixels.
    widget->resize(800, 500);
    widget->grab();
    Chart& chart = logic.Chart1;
    ASSERT_TRUE(chart.BottomAxis.Automatic);
    // Maps a data point to widget pixels through both axes; the expectations fail when a value
    // cannot be placed.
    const auto pixel = [&](double x, double y) {
        int px = 0;
        int py = 0;
        EXPECT_TRUE(chart.BottomAxis.CalcPosValue(x, px));
        EXPECT_TRUE(chart.LeftAxis.CalcPosValue(y, py));
        return QPoint(px, py);
    };
    // Screen y grows downward, so y 500 lies above y 100: the drag runs down and to the right,
    // which zooms to the box, giving a bottom axis of about 1..4.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pixel(1, 500));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pixel(4, 100));
    EXPECT_FALSE(chart.BottomAxis.Automatic);
    EXPECT_NEAR(chart.BottomAxis.Minimum, 1, 0.05);
    EXPECT_NEAR(chart.BottomAxis.Maximum, 4, 0.05);
    const double zoomedMax = chart.BottomAxis.Maximum;
    // Two hundred more points would stretch an automatic axis to 30; the zoomed one must keep its
    // maximum.
    add(101, 300);
    widget->grab();
    EXPECT_EQ(chart.BottomAxis.Maximum, zoomedMax);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pixel(2, 300));
    EXPECT_EQ(chart.BottomAxis.Maximum, zoomedMax);
    // Scrolled to the right by a millimetre.
    const QPoint from = pixel(3, 300);
    const QPoint halfway = pixel(2.5, 300);
    const QPoint to = pixel(2, 300);
    // A right drag from x 3 to x 2 moves the view by +1, so 1..4 becomes 2..5; the move halfway
    // gives the chart an intermediate position during the drag.
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, from);
    SendMouseMove(*widget, halfway, Qt::RightButton);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, to);
    EXPECT_NEAR(chart.BottomAxis.Minimum, 2, 0.05);
    EXPECT_NEAR(chart.BottomAxis.Maximum, 5, 0.05);
    // Dragged up and to the left: the whole test again.
    const QPoint lowerRight = pixel(4.5, 200);
    const QPoint upperLeft = pixel(3, 400);
    // A left drag from lower right to upper left is the undo, giving the automatic axes back.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, lowerRight);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, upperLeft);
    EXPECT_TRUE(chart.BottomAxis.Automatic);
    widget->grab();
    // After the re-render the automatic maximum follows the last point, 0.1 · 300 = 30.
    EXPECT_NEAR(chart.BottomAxis.Maximum, 30, 1);
}
