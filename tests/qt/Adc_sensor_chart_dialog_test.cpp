/*
 * Drives the ADC sensor chart dialog through queued timers, because each dialog call blocks in a
 * modal loop. The first test opens the scale dialog from the chart and saves a reversed code
 * range. The sensor must take that range at once, put in order. The second test toggles "Показать
 * точки" and compares chart images to find where pixels change. It then checks that the choice is
 * kept in the shared form for the next dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <vector>

#include "Offscreen_app.h"
#include "measure/Adc_sensor.h"
#include "measure/Chart.h"
#include "qt/Adc_sensor_chart_dialog.h"
#include "qt/Chart_widget.h"

TEST(AdcSensorChartDialogTest, TheScaleGoesIntoTheSensorAtOnce)
{
    OffscreenApp();
    AdcSensor sensor;
    sensor.AddPoint(1000, 0);
    sensor.AddPoint(30000, 5000);
    sensor.AddPoint(60000, 9900);
    TAdcSensorChartForm form;
    AdcSensorChartDialog dialog(nullptr, form);
    // No timer is queued yet, so with a null sensor the call has to return Rejected without
    // waiting on a modal window.
    EXPECT_EQ(dialog.ShowSensorChart(nullptr, 1), QDialog::Rejected);
    bool scaled = false;
    // The outer timer fires inside the chart dialog's modal loop. The inner one is queued before
    // bbScale is clicked, so it fires inside the scale dialog's own modal loop.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* scale = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(scale, nullptr);
            EXPECT_EQ(scale->windowTitle(), QStringLiteral("Установка масштабов диаграммы"));
            scale->findChild<QCheckBox*>("cbCode")->click();
            // Minimum and maximum are entered the wrong way round: 65535 and 0. The checks at the
            // end expect them swapped into 0 and 65535.
            scale->findChild<QLineEdit*>("edCodeMin")->setText(QStringLiteral("65535"));
            scale->findChild<QLineEdit*>("edCodeMax")->setText(QStringLiteral("0"));
            scale->findChild<QPushButton*>("btSave")->click();
            scaled = true;
        });
        dialog.findChild<QPushButton*>("bbScale")->click();
        EXPECT_EQ(form.Series2.size(), 2u);
        EXPECT_EQ(form.Series3.size(), 2u);
        dialog.resize(640, 420);
        // A screenshot is saved only when the variable names a folder.
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog.grab().toImage().save(QString::fromUtf8(folder) + "/calibration.png");
        dialog.findChild<QPushButton*>("btClose")->click();
    });
    // The call blocks until btClose is clicked inside the timer; closing that way gives Rejected.
    EXPECT_EQ(dialog.ShowSensorChart(&sensor, 1), QDialog::Rejected);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(sensor.Scale.CodeAuto, 0);
    EXPECT_EQ(sensor.Scale.CodeMin.Value, 0);  // the pair was ordered
    EXPECT_EQ(sensor.Scale.CodeMax.Value, 65535);
}

// "Показать точки" marks each table point with a small square and nothing else; the choice stays
// for the next showing.
TEST(AdcSensorChartDialogTest, ShowPointsMarksTheTablePoints)
{
    OffscreenApp();
    AdcSensor sensor;
    sensor.AddPoint(1000, 0);
    sensor.AddPoint(30000, 5000);
    sensor.AddPoint(60000, 9900);
    TAdcSensorChartForm form;
    bool checked = false;
    // The dialog is declared after this lambda, so the lambda reaches it through the active modal
    // widget once ShowSensorChart starts its loop.
    QTimer::singleShot(0, [&] {
        auto& dialog = *dynamic_cast<AdcSensorChartDialog*>(QApplication::activeModalWidget());
        auto* box = dialog.findChild<QCheckBox*>("cbShowPoint");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Показать точки"));
        EXPECT_FALSE(box->isChecked());
        dialog.resize(640, 420);
        auto* chart = dialog.findChild<ChartWidget*>("Chart1");
        const QImage without = chart->grab().toImage();
        box->click();
        // Comparing the chart before and after the click isolates the pixels the markers add.
        const QImage with = chart->grab().toImage();
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR")) {
            dialog.grab().toImage().save(QString::fromUtf8(folder) + "/calibration_points.png");
            // The box is clicked twice more for the screenshots, so it ends checked, as the form
            // check after the loop expects.
            box->click();
            dialog.grab().toImage().save(QString::fromUtf8(folder) + "/calibration_no_points.png");
            box->click();
        }
        std::vector<QPoint> points;
        // Each point of Series1 is mapped to a pixel through the chart's axes. The three table
        // points must give three pixels.
        for (const auto& [x, y] : form.Series1) {
            int px = 0;
            int py = 0;
            ASSERT_TRUE(chart->Model().BottomAxis.CalcPosValue(x, px));
            ASSERT_TRUE(chart->Model().LeftAxis.CalcPosValue(y, py));
            points.emplace_back(px, py);
        }
        ASSERT_EQ(points.size(), 3u);
        std::vector<int> changedNear(points.size(), 0);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                bool near = false;
                for (std::size_t i = 0; i < points.size(); ++i)
                    if (std::abs(x - points[i].x()) <= 1 && std::abs(y - points[i].y()) <= 1) {
                        ++changedNear[i];
                        near = true;
                    }
                EXPECT_TRUE(near) << x << "," << y;
            }
        // Every point must have changed at least one pixel, so no marker is missing.
        for (int changed : changedNear)
            EXPECT_GT(changed, 0);
        checked = true;
        dialog.findChild<QPushButton*>("btClose")->click();
    });
    AdcSensorChartDialog dialog(nullptr, form);
    dialog.ShowSensorChart(&sensor, 1);
    ASSERT_TRUE(checked);
    // Closing writes the box's state back into the form.
    EXPECT_TRUE(form.cbShowPoint);
    AdcSensorChartDialog again(nullptr, form);
    QTimer::singleShot(0, [&] {
        // A new dialog on the same form starts with the box already checked.
        EXPECT_TRUE(again.findChild<QCheckBox*>("cbShowPoint")->isChecked());
        again.reject();
    });
    again.ShowSensorChart(&sensor, 1);
}
