/*
 * Tests the dialog that assigns a working zone to each force sensor. zoneList holds name-zone
 * entries, shown in the grid after one header row and sorted by the byte order of the name.
 * cbForceSensor offers the names in GetSensorItems, and cbZone offers the zones of zoneSet. Add,
 * change and delete act on the selected row and refuse bad input with one error box, moving Focus
 * to the combo at fault; delete first asks for confirmation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Force_sensor_zone_form.h"

namespace {

// zoneSet.SetDefault fills the zone combo; without it the combo starts empty, as
// OnlyTheConfiguredZonesAreOffered relies on.
TForceSensorZoneForm Form()
{
    TForceSensorZoneForm form;
    form.zoneSet.SetDefault();
    form.GetSensorItems() = {"B", "a", "10 кН"};
    return form;
}

// Reads the name column from row 1, past the single header row.
std::vector<std::string> Names(const TForceSensorZoneForm& form)
{
    std::vector<std::string> names;
    for (int row = 1; row < form.sgForceSensorZone.RowCount(); ++row)
        names.push_back(form.sgForceSensorZone.Cell(0, row));
    return names;
}

}  // namespace

TEST(ForceSensorZoneForm, EntriesAreOrderedByteWise)
{
    TForceSensorZoneForm form = Form();
    form.FormShow();
    // An empty list still shows one blank row, and Change stays disabled.
    EXPECT_EQ(Names(form), std::vector<std::string>{""});
    EXPECT_FALSE(form.btChangeEnabled);
    for (const char* name : {"a", "B", "10 кН"}) {
        form.cbForceSensorText = name;
        form.cbZoneIndex = 1;
        form.btAddClick();
    }
    // Byte order puts digits before upper case and upper case before lower case, so "10 кН" comes
    // first and "a" last.
    EXPECT_EQ(Names(form), (std::vector<std::string>{"10 кН", "B", "a"}));
    EXPECT_EQ(form.sgForceSensorZone.Cell(1, 1), "Нижняя");
    EXPECT_EQ(form.Row, 1);  // the last added
}

TEST(ForceSensorZoneForm, AddChecksInOrder)
{
    struct Case {
        const char* name;
        int zoneIndex;
        const char* error;
        const char* focus;
    };
    // Each case starts with "B" already listed. The duplicate check runs before the zone check,
    // since "B" with no zone selected reports the duplicate. A blank name is reported as not
    // given, a name the combo does not offer as unknown, and only a valid new name reaches the
    // zone check.
    for (const Case& c : {
             Case{"B", -1, "Датчик силы с именем \"B\" уже добавлен в список.", "cbForceSensor"},
             Case{" ", 0, "Датчик силы не задан.", "cbForceSensor"},
             Case{"X", 0, "Датчик силы задан неверно (отсутствует в списке доступных значений).", "cbForceSensor"},
             Case{"a", -1, "Рабочая зона задана неверно (отсутствует в списке доступных значений).", "cbZone"},
         }) {
        SCOPED_TRACE(c.error);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.error);
        TForceSensorZoneForm form = Form();
        form.zoneList.Insert({"B", 0}, false);
        form.FormShow();
        form.cbForceSensorText = c.name;
        form.cbZoneIndex = c.zoneIndex;
        form.btAddClick();
        EXPECT_EQ(form.Focus, c.focus);
        EXPECT_EQ(form.zoneList.GetCount(), 1);
    }
}

TEST(ForceSensorZoneForm, ChangeRenamesOrRezonesAndRefusesADuplicate)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Датчик силы с именем \"a\" уже есть в списке.");
    TForceSensorZoneForm form = Form();
    form.zoneList.Insert({"B", 0}, false);
    form.zoneList.Insert({"a", 1}, false);
    form.FormShow();
    // Selecting row 1 loads that entry's name and zone into the combos.
    form.sgForceSensorZoneSelectCell(1);
    EXPECT_EQ(form.cbForceSensorText, "B");
    EXPECT_EQ(form.cbZoneIndex, 0);
    form.cbForceSensorText = "a";
    form.btChangeClick();
    EXPECT_EQ(Names(form), (std::vector<std::string>{"B", "a"}));

    // Keeping the entry's own name is not a duplicate, so only its zone changes.
    form.cbForceSensorText = "B";
    form.cbZoneIndex = 1;
    form.btChangeClick();
    EXPECT_EQ(form.Row, 1);
    EXPECT_EQ(form.sgForceSensorZone.Cell(1, 1), "Нижняя");

    // A rename keeps the zone just set and moves the entry to its sorted place.
    form.cbForceSensorText = "10 кН";
    form.btChangeClick();
    EXPECT_EQ(Names(form), (std::vector<std::string>{"10 кН", "a"}));
    EXPECT_EQ(form.zoneList.FindByName("10 кН")->Zone, 1);
}

TEST(ForceSensorZoneForm, OnlyTheConfiguredZonesAreOffered)
{
    TForceSensorZoneForm form;
    form.GetSensorItems() = {"a"};
    form.zoneList.Insert({"a", 0}, false);
    // With no zones configured, the combo is empty and selects nothing, yet the grid still shows
    // the entry's zone name.
    form.FormShow();  // no zones at all
    EXPECT_EQ(form.cbZone.Count(), 0);
    EXPECT_EQ(form.sgForceSensorZone.Cell(1, 1), "Верхняя");
    EXPECT_EQ(form.cbZoneIndex, -1);
}

TEST(ForceSensorZoneForm, DeleteAsksFirst)
{
    ScriptedMessageBoxes boxes;
    // The first confirmation is answered no and keeps the entry; the second is answered yes and
    // removes it, after which Delete is disabled.
    boxes.ExpectText("Внимание", "Вы действительно хотите удалить из списка датчик силы \"B\"?", IDNO)
        .ExpectText("Внимание", "Вы действительно хотите удалить из списка датчик силы \"B\"?", IDYES);
    TForceSensorZoneForm form = Form();
    form.zoneList.Insert({"B", 0}, false);
    form.FormShow();
    form.btDeleteClick();
    EXPECT_EQ(form.zoneList.GetCount(), 1);
    form.btDeleteClick();
    EXPECT_EQ(form.zoneList.GetCount(), 0);
    EXPECT_FALSE(form.btDeleteEnabled);
}
