/*
 * Fits a frame stiffness polynomial in the stiffness dialog from a synthetic tension test and
 * saves it to the force sensor. The test data, the sensor and the test type are passed by pointer
 * through the form. The checks run on a zero-delay timer inside exec, switch to the calculation
 * page and set the degree to 2. Save then stores the fitted polynomial in the sensor's
 * TensionPolynom.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>

#include "Offscreen_app.h"
#include "measure/Force_sensor.h"
#include "measure/Test_data.h"
#include "qt/Stiffness_dialog.h"

TEST(StiffnessDialogTest, FitsOnTheCalculationPageAndSaves)
{
    OffscreenApp();
    // A rigid specimen's tension test: the frame gives 0.02 mm + 0.1 mm per kN, bending slightly.
    ForceSensor sensor;
    sensor.Name = "10 кН";
    sensor.SetNominalValue(10000);
    TestData test;
    for (int i = 0; i <= 200; ++i) {
        const float force = 40.0f * i;
        // There are 201 points with ticks 0 to 200 and forces of 0 to 8000 N in steps of 40.
        // Displacement is 0.02 + 1e-4·F − 2e-9·F².
        test.AddPoint(TestPoint_2{static_cast<uint32_t>(i), force, 0.02f + 1e-4f * force - 2e-9f * force * force, 0});
    }
    int type = 8;
    TFStiffness form;
    form.forceSensor = &sensor;
    form.testData = &test;
    form.testTypeId = &type;
    StiffnessDialog dialog(nullptr, form);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = true;
        dialog.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
        auto* right = dialog.findChild<QSpinBox*>("udRight");
        // The right bound runs to 200, the index of the last point.
        EXPECT_EQ(right->maximum(), 200);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edTest")->text(), QStringLiteral("Растяжение"));
        // A degree-2 fit matches the quadratic data, and an SKO value appears once the fit is
        // made.
        dialog.findChild<QSpinBox*>("udDegree")->setValue(2);
        EXPECT_FALSE(dialog.findChild<QLineEdit*>("edSKO")->text().isEmpty());
        dialog.resize(900, 600);
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog.grab().toImage().save(QString::fromUtf8(folder) + "/stiffness.png");
        dialog.findChild<QPushButton*>("btSave")->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(shown);
    ASSERT_FALSE(sensor.TensionPolynom.Coefficients.IsEmpty());
    EXPECT_NEAR(static_cast<double>(sensor.TensionPolynom.Value(0)), 0, 1e-6);
    // At 8000 N the stored curve gives 1e-4·8000 − 2e-9·8000² = 0.8 − 0.128, and at 0 N it gives
    // 0. The 0.02 offset is dropped, while the slope and the bending are kept.
    EXPECT_NEAR(static_cast<double>(sensor.TensionPolynom.Value(8000)), 0.8 - 0.128, 1e-4);
}
