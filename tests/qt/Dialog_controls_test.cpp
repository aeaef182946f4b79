/*
 * Checks the helpers that build dialog controls: AddSaveCancel puts a named save and cancel pair
 * after a stretch in a given row and wires cancel to reject, and FocusNamedControl moves the focus
 * to the child with a given object name.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Offscreen_app.h"
#include "qt/Dialog_controls.h"

namespace {

TEST(AddSaveCancelTest, TheButtonsCarryTheirNamesAndHintsAndEnterPressesNeither)
{
    OffscreenApp();
    // Both looks are checked in one pass; only WithHints gives the buttons tooltips, Plain leaves
    // them empty.
    for (const SaveCancelLook look : {SaveCancelLook::Plain, SaveCancelLook::WithHints}) {
        const bool hints = look == SaveCancelLook::WithHints;
        QDialog dialog;
        auto* row = new QHBoxLayout(&dialog);
        QPushButton* save = AddSaveCancel(dialog, *row, look);
        // AddSaveCancel returns only the save button, so cancel is found by its object name.
        auto* cancel = dialog.findChild<QPushButton*>("btCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(save->objectName(), "btSave");
        EXPECT_EQ(save->text(), "Сохранить");
        EXPECT_EQ(cancel->text(), "Отмена");
        // With autoDefault off, Enter in an edit of the dialog presses neither button.
        EXPECT_FALSE(save->autoDefault());
        EXPECT_FALSE(cancel->autoDefault());
        EXPECT_EQ(save->toolTip(), hints ? "Сохранить параметры и закрыть окно" : "");
        EXPECT_EQ(cancel->toolTip(), hints ? "Закрыть окно без сохранения параметров" : "");
        // The stretch keeps both buttons at the right end of the row.
        EXPECT_EQ(row->indexOf(save), 1);
        EXPECT_EQ(row->indexOf(cancel), 2);
    }
}

TEST(AddSaveCancelTest, CancelClosesTheDialogWithCancel)
{
    OffscreenApp();
    QDialog dialog;
    auto* row = new QHBoxLayout(&dialog);
    AddSaveCancel(dialog, *row);
    dialog.show();
    // A QDialog's result starts as Rejected, so Accepted is set first to show that the click
    // itself rejects.
    dialog.setResult(QDialog::Accepted);
    dialog.findChild<QPushButton*>("btCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(FocusNamedControlTest, TheNamedControlTakesTheFocusAndAnUnknownNameChangesNothing)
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
    // A name with no child leaves the focus where it was, on the second edit.
    FocusNamedControl(dialog, "edNowhere");
    EXPECT_EQ(dialog.focusWidget(), second);
}

}  // namespace
