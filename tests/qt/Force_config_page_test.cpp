/*
 * Drives the main window's force-sensor, displacement, strain-gauge and table-strain configuration
 * pages over a simulated unit. Before each test, the fixture writes a debug.ini that turns off the
 * COM port and a program ini with one force sensor, F, that has two calibration points. It then
 * builds and starts MainWindow and unlocks settings. Tests find widgets by object name, open pages
 * through menu actions or buttons, and read the current page of the tab widget pcMain to see where
 * navigation landed. Modal dialogs are handled by a zero-delay timer armed before the click, so it
 * runs inside the dialog's own event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <fstream>
#include <memory>
#include <string>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"

namespace {

// The window over the simulated unit with one force sensor of two points, settings unlocked.
class ForceConfigPageTest : public ::testing::Test {
protected:
    // Order matters here. The offscreen application must exist before any widget is made, and the
    // program folder and both ini files are in place before MainWindow is built and started. The
    // first test relies on this when it finds sensor F in the list.
    ForceConfigPageTest()
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        // Each stream is a temporary, so its file is flushed and closed at the end of its
        // statement, before the window is built. Binary mode keeps the \r\n line ends exactly as
        // written.
        std::ofstream(dir.File("debug.ini"), std::ios::binary)
            << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
               "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n";
        // The single sensor F has code 65536 at value 0 and code 115536 at value 10000. The first
        // test finds these codes in the points grid and in the point-entry field.
        std::ofstream(dir.File(ProgramName() + ".ini"), std::ios::binary)
            << "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nCount=2\r\nC0=65536\r\nV0=0\r\n"
               "C1=115536\r\nV1=10000\r\n";
        window = std::make_unique<MainWindow>();
        window->Start();
        // The flag alone changes nothing visible. UpdateMenuItems is called after it so the menu
        // items reflect the unlocked state, and the tests assert that miForce is enabled.
        window->Logic().SettingsUnlocked = true;
        window->Logic().UpdateMenuItems();
    }
    ~ForceConfigPageTest() override
    {
        // The window is destroyed first, while the program folder still points at the temporary
        // directory. The folder is reset afterwards so later tests don't inherit it.
        window.reset();
        SetProgramFolder("");
    }

    template <class T>
    T* Control(const char* name)
    {
        // Returns null when no child of type T has that object name, which is why the tests assert
        // on an item before using it.
        return window->findChild<T*>(name);
    }
    // Object name of the page pcMain shows now. The tests compare it to see where a menu item or
    // button navigated.
    QString Page() { return Control<QTabWidget>("pcMain")->currentWidget()->objectName(); }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

// The force page starts with its tab hidden. The menu item makes it current and fills the sensor
// list, the sensor combo and the two-column points grid from the ini. The live ADC code fields
// fill in later from the running unit, so they are polled rather than read at once.
TEST_F(ForceConfigPageTest, TheMenuOpensTheHiddenPageWithTheSensorAndLiveCodes)
{
    QAction* item = Control<QAction>("miForce");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    auto* pages = Control<QTabWidget>("pcMain");
    const int index = pages->indexOf(Control<QWidget>("tsForceConfig"));
    ASSERT_GE(index, 0);
    // The tab is hidden in the tab bar, so the page is reachable only through the menu, not by
    // clicking a tab.
    EXPECT_FALSE(pages->tabBar()->isTabVisible(index));
    item->trigger();
    EXPECT_EQ(Page(), "tsForceConfig");
    EXPECT_EQ(Control<QListWidget>("lbForceSensorList")->count(), 1);
    EXPECT_EQ(Control<QComboBox>("cbConfigForceSensor")->currentText(), "F");
    auto* grid = Control<QTableWidget>("sgForcePoints");
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Сила, Н"));
    EXPECT_EQ(grid->rowCount(), 2);
    // Row 1, column 0 holds the second calibration code, 115536, so the grid rows follow the ini's
    // point order.
    EXPECT_EQ(grid->item(1, 0)->text(), "115536");
    EXPECT_EQ(Control<QLineEdit>("edPointForceAdcCode")->text(), "65536");
    // Live codes arrive asynchronously. The wait fails if the field is still empty when
    // ProcessEventsUntil gives up.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Control<QLineEdit>("edForceAdcCode1")->text().isEmpty(); }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Control<QLabel>("lblFixForceAdcCode")->text().isEmpty(); }));
    for (const char* name : {"btShowForceChar", "btForceSensorStiffness", "btForceSensorAvg"})
        EXPECT_TRUE(Control<QPushButton>(name)->isEnabled()) << name;
}

// Clicks a page button whose dialog is modal; inside, 'act' gets the dialog that opened and closes it.
template <class Act>
void ClickIntoDialog(QPushButton* button, Act act)
{
    // button->click() doesn't return until the modal dialog closes, so the dialog must be handled
    // from inside its own event loop. The zero-delay timer fires there, once the dialog is the
    // active modal widget. If the click opens no dialog, the timer runs only after click returns,
    // and 'opened' is still false at the check.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // ASSERT_NE inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(dialog, nullptr);
        opened = true;
        act(*dialog);
    });
    button->click();
    EXPECT_TRUE(opened);
}

// Each of the three sensor buttons opens its own modal dialog, and each is closed by a different
// route: Close, reject and Save. Only the averaging save is expected to change the sensor.
TEST_F(ForceConfigPageTest, TheSensorButtonsOpenTheChartTheStiffnessAndTheAveragingOfTheSensor)
{
    Control<QAction>("miForce")->trigger();
    ASSERT_EQ(Page(), "tsForceConfig");
    ClickIntoDialog(Control<QPushButton>("btShowForceChar"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "AdcSensorChartForm");
        dialog.findChild<QPushButton*>("btClose")->click();
    });
    ClickIntoDialog(Control<QPushButton>("btForceSensorStiffness"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "FStiffness");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edSensorName3")->text(), "F");
        dialog.reject();
    });
    // Viewing the chart and rejecting the stiffness dialog leave the force-sensor changed flag
    // clear.
    EXPECT_FALSE(window->Logic().ChangedFlags[ChangedForceSensor]);

    // Averaging edits the sensor chosen in the list; OK copies the settings back into it.
    auto* list = Control<QListWidget>("lbForceSensorList");
    // Row 0 selects F, the sensor the averaging dialog edits.
    list->setCurrentRow(0);
    // The starting flag is recorded so the check works whatever the ini leaves it at. One click on
    // cbAvgEnabled followed by Save must flip it.
    const bool wasEnabled = window->Logic().ForceSensors.FindByName("F")->AvgParams.IsAvgEnabled();
    ClickIntoDialog(Control<QPushButton>("btForceSensorAvg"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "SensorPointAvgParamsForm");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edName")->text(), "F");
        dialog.findChild<QCheckBox*>("cbAvgEnabled")->click();
        dialog.findChild<QPushButton*>("btSave")->click();
    });
    EXPECT_NE(window->Logic().ForceSensors.FindByName("F")->AvgParams.IsAvgEnabled(), wasEnabled);
}

// A point is fixed from the live code and then overwritten through ConfigControls with code 70000
// and force 500 before it is added. The grid grows to three rows, and current row 1 puts the new
// point between codes 65536 and 115536.
TEST_F(ForceConfigPageTest, AFixedPointIsAddedAndCancelTakesItBack)
{
    Control<QAction>("miForce")->trigger();
    // The fix button copies lblFixForceAdcCode, so the label must already hold a live code.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Control<QLabel>("lblFixForceAdcCode")->text().isEmpty(); }));
    Control<QPushButton>("btFixForcePoint")->click();
    EXPECT_EQ(Control<QLineEdit>("edPointForceAdcCode")->text(), Control<QLabel>("lblFixForceAdcCode")->text());
    // The point text is set through the logic's ConfigControls rather than by typing into the
    // widget.
    window->Logic().ConfigControls.SetTextFromView("edPointForceAdcCode", "70000");
    window->Logic().ConfigControls.SetTextFromView("edPointForce", "500");
    Control<QPushButton>("btAddForcePoint")->click();
    EXPECT_EQ(Control<QTableWidget>("sgForcePoints")->rowCount(), 3);
    EXPECT_EQ(Control<QTableWidget>("sgForcePoints")->currentRow(), 1);
    {
        // Leaving by the menu asks; Cancel stays on the page.
        ScriptedMessageBoxes boxes;
        // The scripted answer is Cancel to the save question, so leaving through bbPositionClick
        // is refused and the page stays current.
        boxes.ExpectText("Внимание", "Сохранить настройки датчиков силы?", IDCANCEL);
        window->Logic().bbPositionClick();
    }
    EXPECT_EQ(Page(), "tsForceConfig");
    // Cancel discards the added point. The active sensor keeps its two points, and the window
    // returns to the parameters page, tsProp.
    Control<QPushButton>("btCancelForceConfig")->click();
    EXPECT_EQ(Page(), "tsProp");
    EXPECT_EQ(window->Logic().ForceSensors.GetActiveSensor()->GetPointCount(), 2);
}

// miElong opens the displacement page. Its mode combo has four entries, and the encoder field
// fills in from the unit.
TEST_F(ForceConfigPageTest, TheDisplacementItemOpensTheMeasurementPageWithItsCounters)
{
    QAction* item = Control<QAction>("miElong");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(Page(), "tsElongAndStrainConfig");
    EXPECT_EQ(Control<QComboBox>("cbStrainMeasMode")->count(), 4);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Control<QLineEdit>("edEncoderVal1")->text().isEmpty(); }));
    // The strain item does nothing while the page is shown; Cancel returns to the parameters.
    Control<QAction>("miStrain")->trigger();
    EXPECT_EQ(Page(), "tsElongAndStrainConfig");
    Control<QPushButton>("btCancelStrainProp")->click();
    EXPECT_EQ(Page(), "tsProp");
}

// Strain mode and sensor type are both set to 2 and pushed into the controls before
// btEditTensoStrain is clicked. The strain-gauge page's header and live code are checked, and its
// Cancel returns to the displacement page, not to tsProp.
TEST_F(ForceConfigPageTest, TheCalibrationButtonOpensTheStrainGaugePageAndItsCancelReturns)
{
    Control<QAction>("miStrain")->trigger();
    window->Logic().Strain.StrainMeasMode = 2;
    window->Logic().Strain.StrainSensorType = 2;
    window->Logic().StrainParamsToControls();
    Control<QPushButton>("btEditTensoStrain")->click();
    EXPECT_EQ(Page(), "tsTensoStrainConfig");
    EXPECT_EQ(Control<QTableWidget>("sgTensoStrainPoints")->horizontalHeaderItem(1)->text(),
              QStringLiteral("Деформация, мм"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Control<QLineEdit>("edTensoStrainAdcCode1")->text().isEmpty(); }));
    Control<QPushButton>("btCancelTensoStrainConfig")->click();
    EXPECT_EQ(Page(), "tsElongAndStrainConfig");
}

// A table sensor is entered through ConfigControls and added. Saving returns to the displacement
// page, whose combo cmTableStrainSensor2 then lists exactly that one sensor.
TEST_F(ForceConfigPageTest, TheTableButtonOpensTheStrainTablesPageWhereATableIsAdded)
{
    Control<QAction>("miElong")->trigger();
    Control<QPushButton>("btEditTableStrain")->click();
    EXPECT_EQ(Page(), "tsTableStrainConfig");
    TFMainKestrovaleMorvane& logic = window->Logic();
    logic.ConfigControls.SetTextFromView("edTableStrainSensorName", "Образец 1");
    logic.ConfigControls.SetTextFromView("edTableStrainSensorL0", "50");
    logic.ConfigControls.SetTextFromView("edTableStrainSensorWLen", "100");
    Control<QPushButton>("btAddTableStrainSensor")->click();
    EXPECT_EQ(Control<QListWidget>("lbTableStrainSensorList")->count(), 1);
    Control<QPushButton>("btSaveTableStrainConfig")->click();
    EXPECT_EQ(Page(), "tsElongAndStrainConfig");
    EXPECT_EQ(Control<QComboBox>("cmTableStrainSensor2")->count(), 1);
}
