/*
 * Opens the speed characteristic dialog on a three-point characteristic and checks the point
 * toggle and an update made while the dialog is open. ShowSpeedChar runs the modal loop, so the
 * checks are queued on a zero-delay timer and end with Close. The form's Series1 follows the
 * characteristic the dialog was given last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "Offscreen_app.h"
#include "drive/Speed_char.h"
#include "qt/Chart_widget.h"
#include "qt/Speed_char_dialog.h"

TEST(SpeedCharDialogTest, ShowsTheCharacteristicAndMarksItsPointsOnRequest)
{
    OffscreenApp();
    SpeedChar speedChar(0);
    speedChar.AddPoint(-1000, -100);
    speedChar.AddPoint(0, 0);
    speedChar.AddPoint(1000, 100);
    TFSpeedChar form;
    SpeedCharDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Регулировочная характеристика электропривода"));
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* chart = dialog.findChild<ChartWidget*>("Chart1");
        ASSERT_NE(chart, nullptr);
        chart->resize(400, 300);
        // The chart is grabbed at a fixed 400×300 so that it can be compared pixel by pixel after
        // the toggle.
        const QImage line = chart->grab().toImage();
        auto* showPoint = dialog.findChild<QCheckBox*>("cbShowPoint");
        ASSERT_NE(showPoint, nullptr);
        EXPECT_EQ(showPoint->text(), QStringLiteral("Показать точки"));
        // The click sets ShowPoints in the form and must change the rendered image.
        showPoint->click();
        EXPECT_TRUE(form.ShowPoints);
        EXPECT_NE(chart->grab().toImage(), line);
        // A point measured while the chart is open shows at once.
        SpeedChar grown = speedChar;
        grown.AddPoint(500, 40);
        // Passing a characteristic with four points refills Series1 at once, and it still has four
        // points after the dialog closes.
        dialog.SetSpeedChar(grown);
        EXPECT_EQ(form.Series1.size(), 4u);
        checked = true;
        dialog.findChild<QPushButton*>("btClose")->click();
    });
    // Close ends the dialog with Rejected.
    EXPECT_EQ(dialog.ShowSpeedChar(speedChar), QDialog::Rejected);
    EXPECT_TRUE(checked);
    EXPECT_EQ(form.Series1.size(), 4u);
}
