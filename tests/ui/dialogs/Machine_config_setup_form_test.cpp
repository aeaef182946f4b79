/*
 * Checks the machine configuration dialog. SetupForm builds a form whose lists and stored names
 * all match. Each test then changes a few fields and calls FormShow to fill and select the combo
 * boxes. After that it drives the change handlers or btSaveClick. The questions asked on save are
 * answered through ScriptedMessageBoxes, which is given each caption and text in order with the
 * button to return. Any control the user is sent back to appears as the name in Focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Machine_config_setup_form.h"

namespace {

// The question save asks when cbCountPeriod has no selected item.
const char* const PeriodQuestion = "Период обновления данных в устройстве не выбран. Продолжить?";

// A machine with two ranges, two force sensors, both zones, strain gauges and tables.
TMachineConfigSetupForm SetupForm()
{
    TMachineConfigSetupForm form;
    form.cbSpeedRange.Items = {"Быстрый", "Медленный"};
    form.cbForceSensor.Items = {"10 кН", "50 кН"};
    form.zones.SetDefault();
    form.strainGaugeNames = {"Т1", "Т2"};
    form.strainTableNames = {"Табл"};
    form.rasterSensorName = "Растр";
    form.dualRasterSensorName = "Растр 2";
    // Every stored name and number matches an item. "Медленный" is index 1 of the speed ranges,
    // "10 кН" is index 0 of the force sensors, zone 1 exists and period 100 is listed.
    form.speedRangeName = "Медленный";
    form.forceSensorName = "10 кН";
    form.zoneIndex = 1;
    form.updatePeriod = 100;
    return form;
}

}  // namespace

TEST(MachineConfigSetupForm, PeriodListFollowsTheUnitType)
{
    // identCode goes to unit.Set. The test expects the period list built for that code and the
    // index that updatePeriod selects in it, or -1.
    struct Case {
        int identCode;
        int period;
        std::vector<std::string> items;
        int index;
    };
    const std::vector<std::string> all = {"10", "20", "40", "100", "200", "500", "1000"};
    // Code 1 offers only "100", so period 20 selects nothing. Codes 0 and 2 offer all seven
    // periods, where 20 is index 1 and 1000 is index 6. Code 4 with 30 finds no match and gives
    // -1.
    for (const Case& c : {Case{1, 100, {"100"}, 0}, Case{1, 20, {"100"}, -1}, Case{0, 20, all, 1},
                          Case{2, 1000, all, 6}, Case{4, 30, all, -1}}) {
        TMachineConfigSetupForm form = SetupForm();
        form.unit.Set(c.identCode, 0, 0);
        form.updatePeriod = c.period;
        form.FormShow();
        EXPECT_EQ(form.cbCountPeriod.Items.Items(), c.items) << c.identCode;
        EXPECT_EQ(form.cbCountPeriod.Index, c.index) << c.identCode << " " << c.period;
    }
}

TEST(MachineConfigSetupForm, ShowSelectsByExactName)
{
    TMachineConfigSetupForm form = SetupForm();
    form.forceSensorName = "10 КН";  // differs in letter case: no selection
    form.FormShow();
    EXPECT_EQ(form.cbSpeedRange.Index, 1);
    EXPECT_EQ(form.cbForceSensor.Index, -1);
    // zones.SetDefault gives the two zones, and zoneIndex 1 selects the lower one. The zone box
    // stays enabled because no binding exists for "10 кН" in forceSensorZones.
    EXPECT_EQ(form.cbZone.Items.Items(), (std::vector<std::string>{"Верхняя", "Нижняя"}));
    EXPECT_EQ(form.cbZone.Index, 1);
    EXPECT_TRUE(form.cbZone.Enabled);
}

TEST(MachineConfigSetupForm, StrainControlsFollowModeAndType)
{
    // One strain measurement mode and sensor type. The test expects the sensor items and
    // selection, whether each combo is enabled, and the label text.
    struct Case {
        int mode, type;
        std::vector<std::string> sensors;
        int sensorIndex;
        bool typeEnabled, sensorEnabled;
        const char* label;
    };
    for (const Case& c : {
             // Modes 0 and 1 leave the sensor list empty and disable both boxes. Mode 2 lists by
             // type: 0 the raster sensor, 1 the dual raster sensor, 2 the gauges, where "Т2" is
             // index 1. Mode 3 lists the tables, disables the type box and relabels the list.
             Case{0, 2, {}, -1, false, false, "Датчик  деформации:"},
             Case{1, 2, {}, -1, false, false, "Датчик  деформации:"},
             Case{2, 0, {"Растр"}, 0, true, true, "Датчик  деформации:"},
             Case{2, 1, {"Растр 2"}, 0, true, true, "Датчик  деформации:"},
             Case{2, 2, {"Т1", "Т2"}, 1, true, true, "Датчик  деформации:"},
             Case{3, 2, {"Табл"}, 0, false, true, "Таблица:"},
         }) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.type));
        TMachineConfigSetupForm form = SetupForm();
        form.strainMeasMode = c.mode;
        form.strainSensorType = c.type;
        form.strainGaugeName = "Т2";
        form.strainTableName = "Табл";
        form.FormShow();
        EXPECT_EQ(form.cbStrainSensor.Items.Items(), c.sensors);
        EXPECT_EQ(form.cbStrainSensor.Index, c.sensorIndex);
        EXPECT_EQ(form.cbStrainSensorType.Enabled, c.typeEnabled);
        EXPECT_EQ(form.cbStrainSensor.Enabled, c.sensorEnabled);
        EXPECT_EQ(form.lblStrainSensor, c.label);
    }
}

TEST(MachineConfigSetupForm, SwitchingTheModeBackRestoresTypeAndSensor)
{
    TMachineConfigSetupForm form = SetupForm();
    form.strainMeasMode = 2;
    form.strainSensorType = 2;
    form.strainGaugeName = "Т1";
    form.FormShow();
    // Choosing index 1 writes "Т2" into strainGaugeName at once, not only on save.
    form.cbStrainSensorChange(1);
    EXPECT_EQ(form.strainGaugeName, "Т2");
    // In table mode the same handler writes the table name and leaves strainGaugeName as it was.
    // This is what lets the return to mode 2 show "Т2" again.
    form.cbStrainMeasModeChange(3);
    form.cbStrainSensorChange(0);
    EXPECT_EQ(form.strainTableName, "Табл");
    EXPECT_EQ(form.strainGaugeName, "Т2");
    form.cbStrainMeasModeChange(2);
    EXPECT_EQ(form.cbStrainSensorType.Index, 2);
    EXPECT_EQ(form.cbStrainSensor.Text(), "Т2");
}

TEST(MachineConfigSetupForm, ABoundSensorFixesTheZone)
{
    TMachineConfigSetupForm form = SetupForm();
    // Each binding ties a sensor name to a zone. The selected "10 кН" is bound to zone 5, which is
    // outside the two zones. So the zone box selects nothing (-1) but is still locked.
    form.forceSensorZones.Insert({"50 кН", 0}, false);
    form.forceSensorZones.Insert({"10 кН", 5}, false);  // a zone the machine does not have
    form.FormShow();
    EXPECT_EQ(form.cbZone.Index, -1);
    EXPECT_FALSE(form.cbZone.Enabled);
    // Selecting "50 кН" takes its bound zone 0, and the box stays disabled.
    form.cbForceSensorChange(1);
    EXPECT_EQ(form.cbZone.Index, 0);
    EXPECT_FALSE(form.cbZone.Enabled);

    // The zone is disabled: "Нет" to question 7 leaves the focus where it was.
    form.cbForceSensorChange(0);
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Внимание", "Рабочая зона не выбрана. Продолжить?", IDNO);
    EXPECT_FALSE(form.btSaveClick());
    // Answering "Нет" leaves Focus empty, because the zone box is disabled and is not focused.
    EXPECT_EQ(form.Focus, "");
}

TEST(MachineConfigSetupForm, SaveAsksTheEightQuestionsInOrder)
{
    ScriptedMessageBoxes boxes;
    // Five questions come in this order: speed range, force sensor, strain mode, zone, period.
    // "Нет такого" is not in the speed list, the sensor name is empty, mode and zone are -1, and
    // 30 is not a listed period.
    boxes.ExpectText("Внимание", "Диапазон скоростей не выбран. Продолжить?", IDYES)
        .ExpectText("Внимание", "Датчик силы не выбран. Продолжить?", IDYES)
        .ExpectText("Внимание", "Способ измерения деформации не выбран. Продолжить?", IDYES)
        .ExpectText("Внимание", "Рабочая зона не выбрана. Продолжить?", IDYES)
        .ExpectText("Внимание", PeriodQuestion, IDYES);
    TMachineConfigSetupForm form = SetupForm();
    form.speedRangeName = "Нет такого";
    form.forceSensorName = "";
    form.zoneIndex = -1;
    form.updatePeriod = 30;
    form.FormShow();
    form.strainMeasMode = -1;  // nothing chosen in the mode list
    ASSERT_TRUE(form.btSaveClick());
    // The unmatched speed range name is written back as empty after the "Да" answer.
    EXPECT_EQ(form.speedRangeName, "");
    EXPECT_EQ(form.forceSensorName, "");
    EXPECT_EQ(form.zoneIndex, -1);
    // No period chosen: the period handed in comes back unchanged, never 0.
    EXPECT_EQ(form.updatePeriod, 30);
}

TEST(MachineConfigSetupForm, NoStopsWithTheFocusOnTheControl)
{
    // After "Нет" to the given question, btSaveClick returns false and Focus names the control to
    // correct.
    struct Case {
        int mode, type;
        bool clearSensor;
        const char* question;
        const char* focus;
    };
    for (const Case& c : {
             // Type 7 is none of the three listed types, so the type question is asked. Emptying
             // the names leaves the gauge or table list without a selection.
             Case{2, 7, false, "Тип датчика для измерения деформации не выбран. Продолжить?", "cbStrainSensorType"},
             Case{2, 2, true, "Датчик деформации не выбран. Продолжить?", "cbStrainSensor"},
             Case{3, 2, true, "Таблица для измерения деформации не выбрана. Продолжить?", "cbStrainSensor"},
         }) {
        SCOPED_TRACE(c.question);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", c.question, IDNO);
        TMachineConfigSetupForm form = SetupForm();
        form.strainMeasMode = c.mode;
        form.strainSensorType = c.type;
        form.strainGaugeName = c.clearSensor ? "" : "Т1";
        form.strainTableName = c.clearSensor ? "" : "Табл";
        form.FormShow();
        EXPECT_FALSE(form.btSaveClick());
        EXPECT_EQ(form.Focus, c.focus);
    }
}

TEST(MachineConfigSetupForm, EmptyListsRaiseNoQuestion)
{
    // No answers are scripted, and the lists have no items. With no items the speed and force
    // boxes are disabled and save completes without asking.
    ScriptedMessageBoxes boxes;
    TMachineConfigSetupForm form;
    form.updatePeriod = 200;
    form.FormShow();
    EXPECT_FALSE(form.cbSpeedRange.Enabled);
    EXPECT_FALSE(form.cbForceSensor.Enabled);
    ASSERT_TRUE(form.btSaveClick());
    EXPECT_EQ(form.updatePeriod, 200);
}

TEST(MachineConfigSetupForm, ZoneSettingsTakeTheBindingsOnOkOnly)
{
    TMachineConfigSetupForm form = SetupForm();
    form.FormShow();
    // The function passed to btSettingsClick gives the zone dialog's outcome. With false, the
    // bindings edited in ZoneForm.zoneList are not copied.
    form.btSettingsClick([&] {
        // The zone dialog is offered the machine's force sensor names.
        EXPECT_EQ(form.ZoneForm.GetSensorItems().Items(), (std::vector<std::string>{"10 кН", "50 кН"}));
        form.ZoneForm.zoneList.Insert({"10 кН", 0}, false);
        return false;
    });
    EXPECT_EQ(form.forceSensorZones.GetCount(), 0);
    form.btSettingsClick([&] {
        form.ZoneForm.zoneList.Insert({"10 кН", 0}, false);
        return true;
    });
    // On true the binding is copied. The selected "10 кН" is now bound to zone 0, so the zone box
    // is selected and locked.
    EXPECT_EQ(form.forceSensorZones.GetCount(), 1);
    EXPECT_EQ(form.cbZone.Index, 0);
    EXPECT_FALSE(form.cbZone.Enabled);
}
