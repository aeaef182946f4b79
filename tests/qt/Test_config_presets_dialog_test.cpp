/*
 * Tests the test-configuration presets dialog, both as reached through QtParamPageDialogs and when
 * built directly on a TFTestConfigPresets form. The form carries the preset list, the force
 * sensors and the zones, whose names fill the combo boxes. Grid row 0 holds the titles, so preset
 * n sits in grid row n+1. Add and Change read the fields, which selecting a row fills, whether the
 * row is clicked or reached with the arrow keys. The tests also check that long texts never widen
 * the grid beyond the window.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTimer>

#include "Offscreen_app.h"
#include "measure/Force_sensor.h"
#include "qt/Qt_param_page_dialogs.h"
#include "qt/Test_config_presets_dialog.h"
#include "foundation/Zone_list.h"
#include "foundation/Test_config_presets_list.h"
#include "support/Scripted_message_boxes.h"

namespace {

// Tension presets (type 8) of those names, each on the sensor and in the zone given.
void AddPresets(TFTestConfigPresets& form, std::initializer_list<const char*> names, const char* sensor, int zone)
{
    for (const char* name : names) {
        TestConfigPresets preset;
        preset.Name = name;
        // Type 8 is shown in the test combo as "Растяжение".
        preset.TestType = 8;
        preset.PowerSensorName = sensor;
        preset.Zone = zone;
        form.Presets.Insert(preset, false);
    }
}

}  // namespace

// The main window's presets command reaches the dialog through the window's dialog set.
TEST(TestConfigPresetsDialog, APresetAddedInTheDialogComesBackOnSave)
{
    OffscreenApp();
    ForceSensorList sensors;
    sensors.Insert(ForceSensor("10 кН", 10000, 0, 0, 0));
    CZoneList zones;
    zones.SetDefault();
    TestConfigPresetsList presets;
    // EditTestConfigPresets opens the dialog modally and returns true only on Save, so the checks
    // run on a zero-delay timer.
    QtParamPageDialogs dialogs(nullptr, nullptr);
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Предустановки конфигурации испытания"));
        auto* test = dialog->findChild<QComboBox*>("cmTest");
        EXPECT_EQ(test->itemText(0), QStringLiteral("Растяжение"));
        EXPECT_EQ(test->itemText(1), QStringLiteral("Сжатие"));
        dialog->findChild<QLineEdit*>("edName")->setText(QStringLiteral("Сжатие 10 кН"));
        test->setCurrentIndex(1);
        dialog->findChild<QComboBox*>("cmPowerSensor")->setCurrentText(QStringLiteral("10 кН"));
        dialog->findChild<QComboBox*>("cmZone")->setCurrentIndex(1);
        dialog->findChild<QPushButton*>("btAdd")->click();
        auto* grid = dialog->findChild<QTableWidget*>("sgPresets");
        EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Сжатие"));
        // Zone index 1 appears in the grid as "Нижняя".
        EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("Нижняя"));
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    ASSERT_TRUE(dialogs.EditTestConfigPresets(presets, sensors, zones));
    ASSERT_EQ(presets.Count(), 1);
    // The second entry in the test combo, "Сжатие", is stored as type 9; tension is 8.
    EXPECT_EQ(presets.At(0)->TestType, 9);
    EXPECT_EQ(presets.At(0)->Zone, 1);
}

// Long names and sensor names must not push the grid past the fixed window: every column stays
// in sight without a horizontal scroll bar, whatever the operator has added.
TEST(TestConfigPresetsDialog, TheGridKeepsItsColumnsInsideTheWindow)
{
    OffscreenApp();
    ForceSensorList sensors;
    sensors.Insert(ForceSensor("Датчик силы 50 кН, верхний захват", 50000, 0, 0, 0));
    TFTestConfigPresets form;
    form.ForceSensors = &sensors;
    form.Zones.SetDefault();
    AddPresets(form, {"Растяжение образцов из листа, верхняя зона", "Сжатие"}, "Датчик силы 50 кН, верхний захват", 1);
    TestConfigPresetsDialog dialog(nullptr, form);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("sgPresets");
    ProcessEventsUntil([&] { return grid->isVisible(); });
    QCoreApplication::processEvents();
    int total = 0;
    for (int col = 0; col < grid->columnCount(); ++col) {
        EXPECT_GT(grid->columnWidth(col), 20) << col;
        total += grid->columnWidth(col);
    }
    // The widths of all columns together must fit inside the viewport. The check above keeps any
    // single column from shrinking to 20 pixels or less.
    EXPECT_LE(total, grid->viewport()->width());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    // A row added later keeps them inside as well.
    dialog.findChild<QLineEdit*>("edName")->setText(QStringLiteral("Ещё одна очень длинная предустановка для проверки"));
    dialog.findChild<QComboBox*>("cmTest")->setCurrentIndex(0);
    dialog.findChild<QComboBox*>("cmZone")->setCurrentIndex(0);
    {
        ScriptedMessageBoxes none;
        dialog.findChild<QPushButton*>("btAdd")->click();
    }
    QCoreApplication::processEvents();
    // The two presets from AddPresets plus the one added here make 3.
    ASSERT_EQ(form.Presets.Count(), 3);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    dialog.hide();
}

// A row reached with the arrow keys is as selected as a clicked one: its fields show and
// "Изменить" changes that preset.
TEST(TestConfigPresetsDialog, ARowReachedByTheKeyboardIsTheOneChanged)
{
    OffscreenApp();
    ForceSensorList sensors;
    for (const char* name : {"10 кН", "500 Н"})
        sensors.Insert(ForceSensor(name, 1000, 0, 0, 0));
    TFTestConfigPresets form;
    form.ForceSensors = &sensors;
    form.Zones.SetDefault();
    AddPresets(form, {"А", "Б"}, "10 кН", 0);
    TestConfigPresetsDialog dialog(nullptr, form);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("sgPresets");
    ProcessEventsUntil([&] { return grid->isVisible(); });
    grid->setFocus();
    PressKey(*grid, Qt::Key_Down);
    // Grid row 2 is the second preset, "Б", which is list index 1.
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edName")->text(), QStringLiteral("Б"));
    dialog.findChild<QComboBox*>("cmPowerSensor")->setCurrentText(QStringLiteral("500 Н"));
    {
        ScriptedMessageBoxes none;
        dialog.findChild<QPushButton*>("btChange")->click();
    }
    EXPECT_EQ(form.Presets.At(0)->PowerSensorName, "10 кН");
    // Only the preset at index 1 takes the new sensor; the first keeps "10 кН".
    EXPECT_EQ(form.Presets.At(1)->PowerSensorName, "500 Н");
    EXPECT_EQ(grid->currentRow(), 2);
    dialog.hide();
}
