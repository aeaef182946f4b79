/*
 * Opens the sensor's averaging dialog on a form whose averaging params are set to 2 and 5, checks
 * both combos show them, types a new code delta, saves, and expects the dialog to write the delta
 * back into the form while keeping the rounding.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Offscreen_app.h"
#include "qt/Sensor_point_avg_params_dialog.h"

TEST(SensorPointAvgParamsDialogTest, ShowsAndTakesBackTheSettings)
{
    OffscreenApp();
    TSensorPointAvgParamsForm form;
    form.sensorName = "10 кН";
    form.nominalText = "10000 Н";
    form.avgParams.Set(2, 5, 0, true);
    SensorPointAvgParamsDialog dialog(nullptr, form);
    // A zero-delay timer fires only once exec() below has entered the dialog's own event loop, so
    // the widgets are checked and driven while the dialog is modal.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dialog.findChild<QComboBox*>("cbRound")->currentText(), QStringLiteral("2"));
        EXPECT_EQ(dialog.findChild<QComboBox*>("cbAveraging")->currentText(), QStringLiteral("5"));
        dialog.findChild<QLineEdit*>("edCodeDelta")->setText(QStringLiteral("40"));
        dialog.findChild<QPushButton*>("btSave")->click();
    });
    // exec() returns only after the click on btSave inside the timer has closed the dialog as
    // accepted.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(form.avgParams.GetAvgCodeDelta(), 40);
    EXPECT_EQ(form.avgParams.GetRound(), 2);
}
