#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

#include "Offscreen_app.h"
#include "measure/Adc_sensor.h"
#include "qt/Adc_sensor_chart_dialog.h"

TEST(AdcSensorChartDialogTest, TheScaleGoesIntoTheSensorAtOnce)
{
    OffscreenApp();
    AdcSensor sensor;
    sensor.AddPoint(1000, 0);
    sensor.AddPoint(30000, 5000);
    sensor.AddPoint(60000, 9900);
    TAdcSensorChartForm form;
    AdcSensorChartDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.ShowSensorChart(nullptr, 1), QDialog::Rejected);
    bool scaled = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* scale = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(scale, nullptr);
            EXPECT_EQ(scale->windowTitle(), QStringLiteral("Установка масштабов диаграммы"));
            scale->findChild<QCheckBox*>("cbCode")->click();
            scale->findChild<QLineEdit*>("edCodeMin")->setText(QStringLiteral("65535"));
            scale->findChild<QLineEdit*>("edCodeMax")->setText(QStringLiteral("0"));
            scale->findChild<QPushButton*>("btSave")->click();
            scaled = true;
        });
        dialog.findChild<QPushButton*>("bbScale")->click();
        EXPECT_EQ(form.Series2.size(), 2u);
        EXPECT_EQ(form.Series3.size(), 2u);
        dialog.resize(640, 420);
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog.grab().toImage().save(QString::fromUtf8(folder) + "/calibration.png");
        dialog.findChild<QPushButton*>("btClose")->click();
    });
    EXPECT_EQ(dialog.ShowSensorChart(&sensor, 1), QDialog::Rejected);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(sensor.Scale.CodeAuto, 0);
    EXPECT_EQ(sensor.Scale.CodeMin.Value, 0);  // the pair was ordered
    EXPECT_EQ(sensor.Scale.CodeMax.Value, 65535);
}
