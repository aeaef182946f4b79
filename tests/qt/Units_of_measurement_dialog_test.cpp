/*
 * Exercises the two units dialogs both through their static Edit calls, which run modally, and
 * directly as shown dialogs. Edit blocks in its own event loop, so PressInModal queues a
 * zero-delay timer that fires once that loop runs. The timer finds the active modal widget, lets a
 * callback inspect or change its combos, and then clicks a named button. Edit returns true and
 * writes the choices back on save, and returns false and leaves the units unchanged on cancel.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "Offscreen_app.h"
#include "qt/Units_of_measurement_dialog.h"
#include "qt/Units_of_measurement_dialog2.h"
#include "support/Scripted_message_boxes.h"

namespace {

// Presses a button of the modal dialog that Edit opens, once its loop runs.
void PressInModal(const char* button, const std::function<void(QWidget&)>& before = nullptr)
{
    // This must be queued before Edit is called, because Edit does not return until a button
    // closes the dialog.
    QTimer::singleShot(0, [button, before] {
        QWidget* dialog = QApplication::activeModalWidget();
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(dialog, nullptr);
        if (before)
            before(*dialog);
        dialog->findChild<QPushButton*>(button)->click();
    });
}

}  // namespace

TEST(UnitsOfMeasurementDialog2, EditRoundTripsTheUnits)
{
    OffscreenApp();
    // Stored values are not combo indices: {4, 6} shows кгс and Н/мм², and choosing stress index 2
    // stores StrengthUnit 4.
    UnitsConfig units{4, 6};
    PressInModal("btSave", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Единицы измерения"));
        auto* force = dialog.findChild<QComboBox*>("cbForceUnit");
        auto* stress = dialog.findChild<QComboBox*>("cbStrengthUnit");
        EXPECT_EQ(force->currentText(), QStringLiteral("кгс"));
        EXPECT_EQ(stress->currentText(), QStringLiteral("Н/мм²"));
        force->setCurrentIndex(0);
        stress->setCurrentIndex(2);
    });
    EXPECT_TRUE(UnitsOfMeasurementDialog2::Edit(nullptr, units));
    EXPECT_EQ(units.ForceUnit, 0);
    EXPECT_EQ(units.StrengthUnit, 4);

    // The change made before cancelling is discarded, so ForceUnit keeps the 0 saved above.
    PressInModal("btCancel", [](QWidget& dialog) { dialog.findChild<QComboBox*>("cbForceUnit")->setCurrentIndex(1); });
    EXPECT_FALSE(UnitsOfMeasurementDialog2::Edit(nullptr, units));
    EXPECT_EQ(units.ForceUnit, 0);
}

TEST(UnitsOfMeasurementDialog2, AMissingChoiceKeepsTheDialogOpen)
{
    OffscreenApp();
    TUnitsOfMeasurementForm2 form;
    // With ForceUnit 3 no force item is current (index -1), so save shows the error box, the
    // dialog stays open, and the form keeps 3.
    form.Units = {3, 2};
    UnitsOfMeasurementDialog2 dialog(nullptr, form);
    dialog.show();
    auto* force = dialog.findChild<QComboBox*>("cbForceUnit");
    EXPECT_EQ(force->currentIndex(), -1);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Единица измерения усилия задана неверно");
        dialog.findChild<QPushButton*>("btSave")->click();
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(form.Units.ForceUnit, 3);
}

TEST(UnitsOfMeasurementDialog, EditRoundTripsTheFourUnits)
{
    OffscreenApp();
    // Only ModulusUnit is set, and its value 6 is also the combo index. MaxStressUnit is not
    // touched in the dialog and comes back as 2.
    TestResultUnits units;
    units.ModulusUnit = 6;
    PressInModal("btSave", [](QWidget& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("cbModulusUnit")->currentIndex(), 6);
        EXPECT_EQ(dialog.findChild<QComboBox*>("cbMaxStressUnit")->count(), 6);
        dialog.findChild<QComboBox*>("cbMaxLoadUnit")->setCurrentIndex(3);
        dialog.findChild<QComboBox*>("cbModulusUnit")->setCurrentIndex(3);
    });
    ASSERT_TRUE(UnitsOfMeasurementDialog::Edit(nullptr, units));
    EXPECT_EQ(units.MaxLoadUnit, 3);
    EXPECT_EQ(units.ModulusUnit, 3);
    EXPECT_EQ(units.MaxStressUnit, 2);
}
