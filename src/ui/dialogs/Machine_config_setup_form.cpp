/*
 * Fills the machine configuration choices from the owner's values on showing, keeps the dependent
 * strain and zone choices in step as selections change, and writes the values back on saving after
 * asking about each unselected choice. The strain measuring mode decides the strain sensor list:
 * mode 2 offers sensors by type, mode 3 offers tables, and the other modes offer none. A force
 * sensor bound in forceSensorZones fixes the zone choice and disables it.
 */
#include "ui/dialogs/Machine_config_setup_form.h"

#include "foundation/Const.h"
#include "foundation/Num_converter.h"

namespace {

// Units reporting this ident code are offered only the period 100.
const int MachineControlUnit = 1;

}  // namespace

void TMachineConfigSetupForm::Choice::SelectName(const std::string& name)
{
    // The first exact match wins; no match leaves -1.
    Index = -1;
    for (int i = 0; i < Items.Count() && Index < 0; ++i)
        if (Items[i] == name)
            Index = i;
}

void TMachineConfigSetupForm::FormShow()
{
    Focus.clear();
    cbSpeedRange.SelectName(speedRangeName);
    cbForceSensor.SelectName(forceSensorName);
    cbStrainMeasMode.Items = {StrainMeasModeName(0), StrainMeasModeName(1), StrainMeasModeName(2),
                              StrainMeasModeName(3)};
    // An out-of-range member shows as no selection.
    cbStrainMeasMode.Index = strainMeasMode >= 0 && strainMeasMode < 4 ? strainMeasMode : -1;
    cbStrainSensorType.Items = {StrainSensorTypeName(0), StrainSensorTypeName(1), StrainSensorTypeName(2)};
    RefreshStrainControls();
    zones.NamesToStrings(cbZone.Items);
    cbZone.Index = zoneIndex >= 0 && zoneIndex < cbZone.Items.Count() ? zoneIndex : -1;
    cbSpeedRange.Enabled = cbSpeedRange.Items.Count() > 0;
    cbForceSensor.Enabled = cbForceSensor.Items.Count() > 0;
    // Runs after the zone index is set, so a bound zone overrides zoneIndex.
    RefreshZone();
    FillPeriodList();
    // The period is matched as its decimal text; a value not offered, such as 50, leaves no
    // selection.
    cbCountPeriod.SelectName(std::to_string(updatePeriod));
}

void TMachineConfigSetupForm::FillPeriodList()
{
    if (unit.GetIdentCode() == MachineControlUnit)
        cbCountPeriod.Items = {"100"};
    else
        cbCountPeriod.Items = {"10", "20", "40", "100", "200", "500", "1000"};
}

void TMachineConfigSetupForm::RefreshStrainControls()
{
    lblStrainSensor = strainMeasMode == 3 ? "Таблица:" : "Датчик  деформации:";
    if (strainMeasMode == 2) {
        cbStrainSensorType.Index = strainSensorType >= 0 && strainSensorType < 3 ? strainSensorType : -1;
        cbStrainSensorType.Enabled = true;
        RefreshStrainSensorByType();
        return;
    }
    // Outside mode 2 the type is cleared and disabled, and the sensor list stays empty unless mode
    // 3 fills it with tables.
    cbStrainSensorType.Index = -1;
    cbStrainSensorType.Enabled = false;
    cbStrainSensor.Items.Clear();
    cbStrainSensor.Index = -1;
    cbStrainSensor.Enabled = false;
    if (strainMeasMode == 3) {
        cbStrainSensor.Items = strainTableNames;
        cbStrainSensor.SelectName(strainTableName);
        cbStrainSensor.Enabled = cbStrainSensor.Items.Count() > 0;
    }
}

void TMachineConfigSetupForm::RefreshStrainSensorByType()
{
    cbStrainSensor.Items.Clear();
    cbStrainSensor.Index = -1;
    cbStrainSensor.Enabled = false;
    switch (strainSensorType) {
    case 0:
    case 1:
        // Types 0 and 1 each have one fixed sensor, selected at once; type 2 offers the gauge
        // list.
        cbStrainSensor.Items = {strainSensorType == 0 ? rasterSensorName : dualRasterSensorName};
        cbStrainSensor.Index = 0;
        cbStrainSensor.Enabled = true;
        break;
    case 2:
        cbStrainSensor.Items = strainGaugeNames;
        cbStrainSensor.SelectName(strainGaugeName);
        cbStrainSensor.Enabled = cbStrainSensor.Items.Count() > 0;
        break;
    default:
        break;
    }
}

void TMachineConfigSetupForm::RefreshZone()
{
    if (const ForceSensorZone* bound = forceSensorZones.FindByName(cbForceSensor.Text())) {
        cbZone.Index = zones.IndexOf(bound->Zone);
        cbZone.Enabled = false;
        return;
    }
    // With no binding the zone keeps its selection and is enabled when there are zones.
    cbZone.Enabled = cbZone.Items.Count() > 0;
}

void TMachineConfigSetupForm::cbStrainMeasModeChange(int index)
{
    // The member changes first because RefreshStrainControls reads it, not the choice's index.
    strainMeasMode = index;
    cbStrainMeasMode.Index = index;
    RefreshStrainControls();
}

void TMachineConfigSetupForm::cbStrainSensorTypeChange(int index)
{
    strainSensorType = index;
    cbStrainSensorType.Index = index;
    RefreshStrainSensorByType();
}

void TMachineConfigSetupForm::cbStrainSensorChange(int index)
{
    cbStrainSensor.Index = index >= 0 && index < cbStrainSensor.Items.Count() ? index : -1;
    // Only gauges (mode 2, type 2) and tables (mode 3) store the chosen name; raster sensors store
    // nothing.
    if (strainMeasMode == 2 && strainSensorType == 2)
        strainGaugeName = cbStrainSensor.Text();
    else if (strainMeasMode == 3)
        strainTableName = cbStrainSensor.Text();
}

void TMachineConfigSetupForm::cbForceSensorChange(int index)
{
    cbForceSensor.Index = index >= 0 && index < cbForceSensor.Items.Count() ? index : -1;
    RefreshZone();
}

void TMachineConfigSetupForm::btSettingsClick(const std::function<bool()>& showZoneForm)
{
    // The zone dialog works on copies of the bindings, the zone set and the sensor names; its list
    // comes back only when showZoneForm returns true.
    ZoneForm.zoneList = forceSensorZones;
    ZoneForm.zoneSet = zones;
    ZoneForm.GetSensorItems() = cbForceSensor.Items;
    if (!showZoneForm())
        return;
    forceSensorZones = ZoneForm.zoneList;
    RefreshZone();
}

bool TMachineConfigSetupForm::btSaveClick()
{
    Focus.clear();
    // A choice counts as unselected only when it has items, so an empty list is not asked about.
    const auto unselected = [](const Choice& c) { return c.Items.Count() > 0 && c.Index < 0; };
    const struct {
        bool ask;
        const char* question;
        const Choice& control;
        const char* name;
    } checks[] = {
        {unselected(cbSpeedRange), "Диапазон скоростей не выбран. Продолжить?", cbSpeedRange, "cbSpeedRange"},
        {unselected(cbForceSensor), "Датчик силы не выбран. Продолжить?", cbForceSensor, "cbForceSensor"},
        {strainMeasMode < 0 || strainMeasMode > 3, "Способ измерения деформации не выбран. Продолжить?",
         cbStrainMeasMode, "cbStrainMeasMode"},
        {strainMeasMode == 2 && (strainSensorType < 0 || strainSensorType > 2),
         "Тип датчика для измерения деформации не выбран. Продолжить?", cbStrainSensorType, "cbStrainSensorType"},
        {strainMeasMode == 2 && strainSensorType == 2 && unselected(cbStrainSensor),
         "Датчик деформации не выбран. Продолжить?", cbStrainSensor, "cbStrainSensor"},
        {strainMeasMode == 3 && unselected(cbStrainSensor), "Таблица для измерения деформации не выбрана. Продолжить?",
         cbStrainSensor, "cbStrainSensor"},
        {unselected(cbZone), "Рабочая зона не выбрана. Продолжить?", cbZone, "cbZone"},
        {cbCountPeriod.Index < 0, "Период обновления данных в устройстве не выбран. Продолжить?", cbCountPeriod,
         "cbCountPeriod"},
    };
    // Questions come in order; answering No stops the save and sets Focus only if that control is
    // enabled.
    for (const auto& check : checks) {
        if (!check.ask || AskWarningYesNo(BoxOwner, check.question))
            continue;
        if (check.control.Enabled)
            Focus = check.name;
        return false;
    }
    // The strain mode, type and names are already stored by the change handlers, so only these
    // three are copied here.
    speedRangeName = cbSpeedRange.Text();
    forceSensorName = cbForceSensor.Text();
    zoneIndex = cbZone.Index;
    // With no period chosen the period stays as it was: 0 would stall the unit's sampling.
    int period = 0;
    if (TextToInt(cbCountPeriod.Text(), period) && period > 0)
        updatePeriod = period;
    return true;
}
