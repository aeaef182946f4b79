/*
 * Opens ScaleDialog on its form's parameters, with automatic power scaling turned off and the
 * lower bound set to "10". The test checks the title, the fixed 322 × 184 size, that the fields
 * show the stored values, and that "Авто" toggles the row. A save with "2,5" typed as the upper
 * bound must store the bounds in order: the lower bound becomes "2,5" and the upper one 10.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "Offscreen_app.h"
#include "qt/Scale_dialog.h"
#include "support/Scripted_message_boxes.h"

// The dialog shows its copy, ticking "Авто" locks the row, and "Сохранить" hands back ordered bounds.
TEST(ScaleDialogWiring, EditsAndSavesTheBounds)
{
    OffscreenApp();
    ScaleDialog dialog(nullptr);
    // Set before show so that the dialog loads these values into its fields.
    dialog.Form().Params.PowerAuto = 0;
    dialog.Form().Params.PowerMin.Text = "10";
    dialog.show();
    auto* min = dialog.findChild<QLineEdit*>("edPowerMin");
    auto* max = dialog.findChild<QLineEdit*>("edPowerMax");
    auto* box = dialog.findChild<QCheckBox*>("cbPower");
    auto* timeMin = dialog.findChild<QLineEdit*>("edTimeMin");
    ASSERT_TRUE(min && max && box && timeMin);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Установка масштабов диаграммы"));
    EXPECT_EQ(dialog.size(), QSize(322, 184));  // a dialog of fixed size
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_LE(dialog.layout()->minimumSize().height(), 184);  // every row fits
    EXPECT_EQ(min->text(), QStringLiteral("10"));
    EXPECT_TRUE(min->isEnabled());
    // The time row starts disabled, while the power row, with PowerAuto set to 0, can be edited.
    EXPECT_FALSE(timeMin->isEnabled());
    box->click();
    EXPECT_FALSE(min->isEnabled());
    box->click();
    EXPECT_TRUE(min->isEnabled());

    max->clear();
    max->insert("2,5");  // as typed
    // Holds no expected text while the reversed bounds are saved.
    ScriptedMessageBoxes noBoxes;
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The lower 10 and upper 2.5 came in reversed; the save stores the smaller value as the lower
    // bound and the larger as the upper.
    EXPECT_EQ(dialog.Form().Params.PowerMin.Text, "2,5");
    EXPECT_EQ(dialog.Form().Params.PowerMax.Value, 10);
}
