/*
 * Connects the strain-gauge sensor configuration page's handlers to a SensorPage<AdcSensor> built
 * on demand from the form's ADC sensor list, its unsaved flag and a table of control names and
 * messages. Each handler makes a fresh page object, so the page keeps no state between events; all
 * state lives in the form. Opening the page clears the unsaved flag. Saving copies AdcSensors into
 * EditAdcSensors and refreshes the measurement page's combo. Cancelling copies the snapshot back
 * and reactivates the sensor selected in that combo.
 */
#include <string>

#include "link/Test_point_round.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Sensor_page.h"

namespace {

// Control names, the grid caption and the error messages the generic page shows, in the order
// SensorPageDescr declares them.
const SensorPageDescr StrainNames = {
    "sgTensoStrainPoints",
    "edPointTensoStrainAdcCode",
    "edPointTensoStrain",
    "lbTensoStrainSensorList",
    "cbConfigTensoStrainSensor",
    "cbTensoStrainSensorAdc",
    "edTensoStrainSensorName",
    "edTensoStrainSensorNominalValue",
    "edTensoStrainSensorOverloadPlus",
    "edTensoStrainSensorOverloadMinus",
    "Деформация, мм",
    "Значение деформации задано неверно",
    "Значение номинальной деформации задано неверно",
    "Значение перегрузки датчика деформации для\r\nположительных значений деформации задано неверно",
    "Значение перегрузки датчика деформации для\r\nотрицательных значений деформации задано неверно",
    3,
    ChangedAdcSensor,
};

SensorPage<AdcSensor> StrainPage(TFMainKestrovaleMorvane& form)
{
    // The decimals callback asks for one more decimal than TestPointRound::DeformationDecimals
    // gives, for example 4 when it gives 3. The activation callback captures the form by
    // reference, so the page must not outlive the form.
    return SensorPage<AdcSensor>(form, form.AdcSensors, form.StrainSensorUnsaved, StrainNames,
                                 [] { return TestPointRound::DeformationDecimals() + 1; },
                                 [&form](int index) { form.SetActiveStrainGaugeSensor(index); });
}

}  // namespace

void TFMainKestrovaleMorvane::btEditTensoStrainClick()
{
    // Opening the page starts with no unsaved edits.
    StrainSensorUnsaved = false;
    ShowStrainConfigPage();
    View.SetActivePage("pcMain", "tsTensoStrainConfig");
}

void TFMainKestrovaleMorvane::ShowStrainConfigPage() { StrainPage(*this).Show(); }

void TFMainKestrovaleMorvane::KeepStrainSensorConfig()
{
    // EditAdcSensors becomes the snapshot that a later cancel restores.
    EditAdcSensors = AdcSensors;
    StrainSensorUnsaved = false;
    StringList names;
    AdcSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems("cmTensoStrainSensor2", names);
    ConfigControls.SetItemIndex("cmTensoStrainSensor2", AdcSensors.GetActiveIndex());
    // The measurement page's combo is disabled when there is no sensor to pick.
    ConfigControls.SetEnabled("cmTensoStrainSensor2", !names.IsEmpty());
    ShowActiveStrainGaugeSensor();
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::RestoreStrainSensorConfig()
{
    AdcSensors = EditAdcSensors;
    StrainSensorUnsaved = false;
    // Set unconditionally, because the restore replaces the whole sensor list.
    ChangedFlags[ChangedAdcSensor] = true;
    // The active sensor is the one the measurement page shows.
    SetActiveStrainGaugeSensor(ConfigControls.ItemIndex("cmTensoStrainSensor2"));
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::btSaveTensoStrainConfigClick()
{
    KeepStrainSensorConfig();
    View.SetActivePage("pcMain", "tsElongAndStrainConfig");
}

void TFMainKestrovaleMorvane::btCancelTensoStrainConfigClick()
{
    RestoreStrainSensorConfig();
    View.SetActivePage("pcMain", "tsElongAndStrainConfig");
}

void TFMainKestrovaleMorvane::ShowStrainPointsGrid(const AdcSensor* sensor) { StrainPage(*this).ShowGrid(sensor); }

void TFMainKestrovaleMorvane::StrainSensorToEdits(const AdcSensor* sensor) { StrainPage(*this).SensorToEdits(sensor); }

void TFMainKestrovaleMorvane::ShowSelectedStrainSensor() { StrainPage(*this).ShowSelected(); }

void TFMainKestrovaleMorvane::lbTensoStrainSensorListClick() { ShowSelectedStrainSensor(); }

void TFMainKestrovaleMorvane::ShowStrainAdcCodes(const TestPoint& sample)
{
    ShowAdcCodes(sample, "edTensoStrainAdcCode1", "edTensoStrainAdcCode2", "edTensoStrainAdcCode3",
                 ConfigControls.Checked("cbHexTensoStrainAdcCode"));
}

void TFMainKestrovaleMorvane::cbHexTensoStrainAdcCodeClick() { ShowStrainAdcCodes(TestData.LastSample); }

void TFMainKestrovaleMorvane::RefreshStrainConfigGrid()
{
    // Calls made while another page is shown do nothing.
    if (View.GetActivePage("pcMain") != "tsTensoStrainConfig")
        return;
    // One page object serves both calls, so the edits are filled from the row of the grid just
    // redrawn.
    SensorPage<AdcSensor> page = StrainPage(*this);
    page.ShowGrid();
    page.RowToEdits();
}

void TFMainKestrovaleMorvane::btZeroTensoStrainConfigClick() { bbZeroStrainClick(); }

void TFMainKestrovaleMorvane::cbConfigTensoStrainSensorChange() { StrainPage(*this).ActiveChange(); }

void TFMainKestrovaleMorvane::sgTensoStrainPointsSelectCell() { StrainPage(*this).RowToEdits(); }

void TFMainKestrovaleMorvane::btFixTensoStrainPointClick()
{
    // The new point takes the ADC code shown in the label and the current strain reading text.
    StrainPage(*this).Fix(View.GetText("lblFixTensoStrainAdcCode"), StrainText);
}

void TFMainKestrovaleMorvane::btAddTensoStrainPointClick() { StrainPage(*this).AddPoint(); }

void TFMainKestrovaleMorvane::btChangeTensoStrainPointClick() { StrainPage(*this).ChangePoint(); }

void TFMainKestrovaleMorvane::btDeleteTensoStrainPointClick() { StrainPage(*this).DeletePoint(); }

void TFMainKestrovaleMorvane::btAddTensoStrainSensorClick() { StrainPage(*this).AddSensor(); }

void TFMainKestrovaleMorvane::btChangeTensoStrainSensorClick() { StrainPage(*this).ChangeSensor(); }

void TFMainKestrovaleMorvane::btDeleteTensoStrainSensorClick() { StrainPage(*this).DeleteSensor(); }

void TFMainKestrovaleMorvane::btTensoStrainSensorAvgClick() { StrainPage(*this).Averaging(" мм"); }

void TFMainKestrovaleMorvane::btShowTensoStrainCharClick() { StrainPage(*this).ShowChart(2); }
