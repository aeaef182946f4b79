#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Offscreen_app.h"
#include "qt/Deceleration_form_dialog.h"
#include "support/Scripted_message_boxes.h"

namespace {

long double SpeedAt(const TFDeceleration& form, int index)
{
    DecelerationPoint point;
    EXPECT_TRUE(form.decelPoints.GetAt(index, point)) << index;
    return point.Speed;
}

}  // namespace

// A row reached with the arrow keys is as selected as a clicked one: its point fills the edits and
// "Изменить" changes that point, never the one selected before. The two header rows are never selected.
TEST(DecelerationFormDialog, ARowReachedByTheKeyboardIsTheOneChanged)
{
    OffscreenApp();
    TFDeceleration form;
    form.decelPoints.Add(1, 600);
    form.decelPoints.Add(2, 300);
    form.decelPoints.Add(3, 100);
    DecelerationFormDialog dialog(nullptr, form);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("sgDeceleration");
    ProcessEventsUntil([&] { return grid->isVisible(); });
    auto* distance = dialog.findChild<QLineEdit*>("edDistance");
    auto* speed = dialog.findChild<QLineEdit*>("edSpeed");
    ASSERT_EQ(grid->currentRow(), 2);
    grid->setFocus();
    PressKey(*grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(distance->text(), QStringLiteral("2"));
    EXPECT_EQ(speed->text(), QStringLiteral("300"));
    speed->setText(QStringLiteral("150"));
    {
        ScriptedMessageBoxes none;
        dialog.findChild<QPushButton*>("btChange")->click();
    }
    EXPECT_EQ(SpeedAt(form, 0), 600);
    EXPECT_EQ(SpeedAt(form, 1), 150);
    EXPECT_EQ(SpeedAt(form, 2), 100);
    EXPECT_EQ(grid->currentRow(), 3);
    // The header rows are not points: the selection stays on the first point.
    for (int i = 0; i < 3; ++i)
        PressKey(*grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(distance->text(), QStringLiteral("1"));
    EXPECT_EQ(speed->text(), QStringLiteral("600"));
    // A click on a header row changes nothing either.
    PressKey(*grid, Qt::Key_Down);
    ClickCell(*grid, 1);
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(distance->text(), QStringLiteral("2"));
    EXPECT_EQ(SelectedRows(*grid), std::vector<int>{3});
    dialog.hide();
}
