/*
 * Drives the password dialog with synthetic key presses in the offscreen application and checks
 * how Enter and Esc in the code field end it. Enter with a wrong code must produce exactly one
 * error box and leave the dialog open, while the right code accepts and hides it; Esc rejects even
 * when the right code has been typed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "Offscreen_app.h"
#include "qt/Psw_form_dialog.h"
#include "support/Scripted_message_boxes.h"

namespace {

// Both events go through sendEvent, which delivers them at once, so the widget has handled the key
// before PressKey returns and no event loop has to run.
void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

// Enter typed in the code field checks the code once: a wrong code gives one box, not one from
// the field and another from the dialog's default button.
TEST(PswFormDialogKeys, EnterInTheFieldChecksTheCodeOnce)
{
    OffscreenApp();
    PswFormDialog dialog(nullptr, "318");
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>("edPsw");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    {
        // Scoped to this block, so the expected error text covers only the attempt with the wrong
        // code "319".
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Пароль введен неверно.");
        field->setText("319");
        PressKey(field, Qt::Key_Return);
        // A count of 2 would mean the field and the dialog's default button both reacted to the
        // same Enter.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
    }
    field->setText("318");
    PressKey(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(PswFormDialogKeys, EscCancels)
{
    OffscreenApp();
    PswFormDialog dialog(nullptr, "318");
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>("edPsw");
    field->setFocus();
    field->setText("318");
    // The field holds the right code here, so the test shows that Esc rejects without checking it.
    PressKey(field, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}
