/*
 * Exercises the editor for a list of specimen parameters, here the material list with ListKind 2,
 * which sets both the title and the column header. The grid shows one row per list entry.
 * Selecting a row copies its text into edParam, and the buttons act on the list. The dialog is
 * shown without exec, so after Save its result is read directly. Pressing Enter in the text field
 * must neither add an entry nor close the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Offscreen_app.h"
#include "qt/Str_params_dialog.h"
#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Str_params_form.h"

TEST(StrParamsDialog, TheGridFollowsTheListAndSaveHandsItBack)
{
    OffscreenApp();
    TStrParamsForm form;
    form.ListKind = 2;
    form.List.Append("Сталь");
    StrParamsDialog dialog(nullptr, form);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Параметры образца. Материал"));
    auto* grid = dialog.findChild<QTableWidget*>("sgParams");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Материал"));
    EXPECT_EQ(grid->rowCount(), 1);
    auto* edit = dialog.findChild<QLineEdit*>("edParam");
    EXPECT_EQ(edit->text(), QStringLiteral("Сталь"));
    edit->setText(QStringLiteral("Медь"));
    // setText does not emit textEdited, so the signal is sent by hand as if the user had typed the
    // text.
    emit edit->textEdited(edit->text());
    dialog.findChild<QPushButton*>("btAdd")->click();
    EXPECT_EQ(grid->rowCount(), 2);
    // The newly added row becomes the current one.
    EXPECT_EQ(grid->currentRow(), 1);
    grid->setCurrentCell(0, 0);
    // Moving back to row 0 refills the field with that row's text.
    EXPECT_EQ(edit->text(), QStringLiteral("Сталь"));
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.List.Count(), 2);
}

// Enter typed in the text field adds nothing: only the buttons act on the list.
TEST(StrParamsDialog, EnterInTheFieldPressesNoButton)
{
    OffscreenApp();
    TStrParamsForm form;
    form.ListKind = 2;
    StrParamsDialog dialog(nullptr, form);
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>("edParam");
    ASSERT_NE(edit, nullptr);
    edit->setText("Сталь");
    edit->setFocus();
    auto* grid = dialog.findChild<QTableWidget*>("sgParams");
    ASSERT_NE(grid, nullptr);
    const int rows = grid->rowCount();
    ScriptedMessageBoxes none;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return is delivered straight to the field, as a key press would be.
    QApplication::sendEvent(edit, &press);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid->rowCount(), rows);
    EXPECT_TRUE(form.List.Count() == 0);
}
