#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "Offscreen_app.h"
#include "qt/Force_sensor_zone_dialog.h"
#include "support/Scripted_message_boxes.h"

// A row reached with the arrow keys is as selected as a clicked one: its sensor and zone fill the
// lists and "Изменить" changes that binding, never the one selected before. The header row is
// never selected.
TEST(ForceSensorZoneDialog, ARowReachedByTheKeyboardIsTheOneChanged)
{
    OffscreenApp();
    TForceSensorZoneForm form;
    form.zoneSet.SetDefault();
    form.GetSensorItems() = {"10 кН", "B", "a"};
    for (const char* name : {"10 кН", "B", "a"})
        form.zoneList.Insert({name, 0}, false);
    ForceSensorZoneDialog dialog(nullptr, form);
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>("sgForceSensorZone");
    ProcessEventsUntil([&] { return grid->isVisible(); });
    auto* sensor = dialog.findChild<QComboBox*>("cbForceSensor");
    auto* zone = dialog.findChild<QComboBox*>("cbZone");
    ASSERT_EQ(grid->currentRow(), 1);
    grid->setFocus();
    PressKey(*grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(sensor->currentText(), QStringLiteral("B"));
    EXPECT_EQ(zone->currentIndex(), 0);
    zone->setCurrentIndex(1);
    {
        ScriptedMessageBoxes none;
        dialog.findChild<QPushButton*>("btChange")->click();
    }
    ASSERT_EQ(form.zoneList.GetCount(), 3);
    EXPECT_EQ(form.zoneList.FindByName("10 кН")->Zone, 0);
    EXPECT_EQ(form.zoneList.FindByName("B")->Zone, 1);
    EXPECT_EQ(form.zoneList.FindByName("a")->Zone, 0);
    EXPECT_EQ(grid->currentRow(), 2);
    // The header row is not a binding: the selection stays on the first one.
    PressKey(*grid, Qt::Key_Up);
    PressKey(*grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(sensor->currentText(), QStringLiteral("10 кН"));
    // A click on the header row changes nothing either.
    PressKey(*grid, Qt::Key_Down);
    ClickCell(*grid, 0);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(sensor->currentText(), QStringLiteral("B"));
    EXPECT_EQ(SelectedRows(*grid), std::vector<int>{2});
    dialog.hide();
}
