/*
 * Exercises the shift editor through ShiftDialog::Edit and through a dialog built directly on a
 * TShiftForm. Edit runs a modal loop, so the checks are queued on a zero-delay timer that finds
 * the dialog as the active modal widget. Edit returns true and hands the list back only on Save.
 * Cancel leaves the caller's list empty even after a shift was added. Grid row 0 holds the column
 * titles, so shift n sits in grid row n+1. Selecting a row, by click or by arrow key, fills the
 * fields that Add and Change read.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTimer>

#include "Offscreen_app.h"
#include "qt/Shift_dialog.h"
#include "support/Scripted_message_boxes.h"

TEST(ShiftDialog, TheGridFollowsTheFieldsAndSaveHandsTheListBack)
{
    OffscreenApp();
    ShiftList shifts;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Рабочие смены"));
        auto* grid = dialog->findChild<QTableWidget*>("sgShift");
        // Row 0 holds the titles. Column 3 is the duration, shortened in its title to fit.
        EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Продолжит-ть"));
        // With no shifts there is nothing to delete, so the button starts disabled.
        EXPECT_FALSE(dialog->findChild<QPushButton*>("btDelete")->isEnabled());
        dialog->findChild<QLineEdit*>("edName")->setText(QStringLiteral("Ночная"));
        // "22:0" is accepted and normalised to "22:00" in both the grid and the field after Add.
        dialog->findChild<QLineEdit*>("edBegin")->setText(QStringLiteral("22:0"));
        dialog->findChild<QLineEdit*>("edEnd")->setText(QStringLiteral("6:00"));
        dialog->findChild<QPushButton*>("btAdd")->click();
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("22:00"));
        // A shift that crosses midnight gets a duration of 24 − 22 + 6 = 8 hours, shown as
        // "08:00".
        EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("08:00"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("edBegin")->text(), QStringLiteral("22:00"));
        EXPECT_TRUE(dialog->findChild<QPushButton*>("btDelete")->isEnabled());
        dialog->findChild<QCheckBox*>("cbGroupByShift")->setChecked(true);
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    // Edit returns true only because Save was clicked. The shift and the GroupByShift flag reach
    // the caller's list only then.
    ASSERT_TRUE(ShiftDialog::Edit(nullptr, shifts));
    ASSERT_EQ(shifts.Count(), 1);
    EXPECT_EQ(shifts.At(0)->Name, "Ночная");
    EXPECT_TRUE(shifts.GroupByShift);
}

TEST(ShiftDialog, ARefusedShiftStaysOutAndCancelDropsEverything)
{
    OffscreenApp();
    ShiftList shifts;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("edName")->setText(QStringLiteral("Дневная"));
        dialog->findChild<QLineEdit*>("edBegin")->setText(QStringLiteral("8:00"));
        dialog->findChild<QLineEdit*>("edEnd")->setText(QStringLiteral("24:00"));
        {
            ScriptedMessageBoxes boxes;
            // "24:00" is refused as an end time. The shift is not added, so grid row 1 stays blank
            // and the field keeps the text for correction.
            boxes.ExpectTextContaining("Ошибка", "Окончание смены задано неверно.");
            dialog->findChild<QPushButton*>("btAdd")->click();
        }
        EXPECT_EQ(dialog->findChild<QTableWidget*>("sgShift")->item(1, 0)->text(), QString());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("edEnd")->text(), QStringLiteral("24:00"));
        dialog->findChild<QLineEdit*>("edEnd")->setText(QStringLiteral("20:00"));
        // With 20:00 the shift is added to the dialog's list, but the Cancel that follows discards
        // it.
        dialog->findChild<QPushButton*>("btAdd")->click();
        dialog->findChild<QPushButton*>("btCancel")->click();
    });
    // Cancel makes Edit return false and leaves shifts untouched, still empty.
    EXPECT_FALSE(ShiftDialog::Edit(nullptr, shifts));
    EXPECT_EQ(shifts.Count(), 0);
}

// A row reached with the arrow keys is as selected as a clicked one: its texts fill the fields and
// "Изменить" changes that shift, never the one selected before.
TEST(ShiftDialog, ARowReachedByTheKeyboardIsTheOneChanged)
{
    OffscreenApp();
    TShiftForm form;
    // Three shifts are inserted in the order 06, 14 and 22. They sit in grid rows 1 to 3 and have
    // list indices 0 to 2.
    for (const char* begin : {"06:00", "14:00", "22:00"}) {
        Shift shift;
        shift.Name = std::string("Смена с ") + std::string(begin, 2);
        shift.BeginText = begin;
        shift.EndText = "23:00";
        shift.Parse();
        form.Shifts.Insert(shift);
    }
    ShiftDialog dialog(nullptr, form);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("sgShift");
    ProcessEventsUntil([&] { return grid->isVisible(); });
    grid->setFocus();
    // Down moves the selection from the first shift's row to row 2, so the selection starts on row
    // 1.
    PressKey(*grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edName")->text(), QStringLiteral("Смена с 14"));
    dialog.findChild<QLineEdit*>("edEnd")->setText(QStringLiteral("21:00"));
    {
        // No message box is expected; the change must go through silently.
        ScriptedMessageBoxes none;
        dialog.findChild<QPushButton*>("btChange")->click();
    }
    // Grid row 2 is list index 1, so only the second shift gets the new end. The one selected
    // before it keeps 23:00.
    EXPECT_EQ(form.Shifts.At(0)->EndText, "23:00");
    EXPECT_EQ(form.Shifts.At(1)->EndText, "21:00");
    EXPECT_EQ(grid->currentRow(), 2);
    // The header row is not a shift: the selection stays on the data rows.
    PressKey(*grid, Qt::Key_Up);
    // The second Up would reach the title row; the selection stops at row 1 instead.
    PressKey(*grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edName")->text(), QStringLiteral("Смена с 06"));
    dialog.hide();
}
