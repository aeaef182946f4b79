#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "Offscreen_app.h"
#include "measure/Force_sensor.h"
#include "qt/Qt_param_page_dialogs.h"
#include "foundation/Zone_list.h"
#include "foundation/Test_config_presets_list.h"
#include "support/Scripted_message_boxes.h"

// The main window's presets command reaches the dialog through the window's dialog set.
TEST(TestConfigPresetsDialog, APresetAddedInTheDialogComesBackOnSave)
{
    OffscreenApp();
    ForceSensorList sensors;
    sensors.Insert(ForceSensor("10 кН", 10000, 0, 0, 0));
    CZoneList zones;
    zones.SetDefault();
    TestConfigPresetsList presets;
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
        EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("Нижняя"));
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    ASSERT_TRUE(dialogs.EditTestConfigPresets(presets, sensors, zones));
    ASSERT_EQ(presets.Count(), 1);
    EXPECT_EQ(presets.At(0)->TestType, 9);
    EXPECT_EQ(presets.At(0)->Zone, 1);
}
