/*
 * Tests the shared save/cancel button row and FocusNamedControl. AddSaveCancelRow puts "btSave"
 * and "btCancel" into a dialog's layout, with Russian texts and with tooltips only when asked.
 * Neither button is auto-default. Save calls the given callback and accepts the dialog only when
 * it returns true; Cancel rejects without calling it. FocusNamedControl moves the focus to a child
 * found by its object name, and an unknown name leaves the focus alone.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Offscreen_app.h"
#include "qt/Save_cancel_row.h"

namespace {

TEST(SaveCancelRowTest, TheButtonsCarryTheirNamesAndHintsAndEnterPressesNeither)
{
    OffscreenApp();
    // The same row is built with hints off and on; with hints off both tooltips are empty.
    for (const bool hints : {false, true}) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        AddSaveCancelRow(dialog, *layout, [] { return true; }, hints);
        auto* save = dialog.findChild<QPushButton*>("btSave");
        auto* cancel = dialog.findChild<QPushButton*>("btCancel");
        ASSERT_NE(save, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(save->text(), "Сохранить");
        EXPECT_EQ(cancel->text(), "Отмена");
        // With auto-default off on both buttons, Enter pressed in a field of the dialog triggers
        // neither of them.
        EXPECT_FALSE(save->autoDefault());
        EXPECT_FALSE(cancel->autoDefault());
        EXPECT_EQ(save->toolTip(), hints ? "Сохранить параметры и закрыть окно" : "");
        EXPECT_EQ(cancel->toolTip(), hints ? "Закрыть окно без сохранения параметров" : "");
    }
}

TEST(SaveCancelRowTest, SaveClosesOnlyWhenAgreedAndCancelClosesWithoutSaving)
{
    OffscreenApp();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    bool agree = false;
    int saves = 0;
    // The callback counts its calls and returns whatever agree holds at the time.
    AddSaveCancelRow(dialog, *layout, [&] {
        ++saves;
        return agree;
    });
    dialog.show();
    // A refused save still calls the callback once but leaves the dialog open.
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(dialog.isVisible());
    agree = true;
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The same dialog is shown again to try Cancel after an accepted save.
    dialog.show();
    dialog.findChild<QPushButton*>("btCancel")->click();
    // The count stays at 2 from the two Save clicks, so Cancel never called the callback.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SaveCancelRowTest, TheNamedControlTakesTheFocusAndAnUnknownNameChangesNothing)
{
    OffscreenApp();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit;
    first->setObjectName("edFirst");
    auto* second = new QLineEdit;
    second->setObjectName("edSecond");
    layout->addWidget(first);
    layout->addWidget(second);
    dialog.show();
    dialog.activateWindow();
    first->setFocus();
    FocusNamedControl(dialog, "edSecond");
    EXPECT_EQ(dialog.focusWidget(), second);
    // A name that no child carries keeps the focus on "edSecond".
    FocusNamedControl(dialog, "edNowhere");
    EXPECT_EQ(dialog.focusWidget(), second);
}

}  // namespace
