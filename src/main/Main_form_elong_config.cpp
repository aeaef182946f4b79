/*
 * Runs the page where elongation and strain are configured: it fills the controls, reads them
 * back, checks them and passes accepted values to the work thread and the simulator. Opening the
 * page copies the live Elong, Strain and both strain sensor lists into the Edit* copies. The combo
 * handlers write straight into Strain and the active sensor selections, so the dependent controls
 * change at once. Save and Apply read every control into new parameter objects and run
 * ApplyElongAndStrainParams, which stops at the first failed check, focuses that control and shows
 * an error. Cancel puts the Edit* copies back, and each accepted or restored change raises
 * ChangedElong and ChangedStrain for the next timer tick.
 */
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {

// The encoder combos of the page and the fields they show.
const char* const ElongEncoderCombo = "cbElongEncoder";

// Control focused for a strain validation code (1..8).
const char* const StrainControls[] = {"",
                                      "cbStrainMeasMode",
                                      "cbStrainSensorType",
                                      "cbStrainEncoder",
                                      "cbStrainEncoder_1",
                                      "cbStrainEncoder_2",
                                      "edStrainK",
                                      "edStrainK_1",
                                      "edStrainK_2"};

}  // namespace

void TFMainKestrovaleMorvane::OpenElongAndStrainConfig()
{
    // These copies are what Cancel restores, so they must be taken before any combo handler on the
    // page changes Strain or the active sensors.
    EditElong = Elong;
    EditStrain = Strain;
    EditAdcSensors = AdcSensors;
    EditTableStrainSensors = TableStrainSensors;
    ElongParamsToControls();
    StrainParamsToControls();
    View.SetActivePage("pcMain", "tsElongAndStrainConfig");
}

void TFMainKestrovaleMorvane::FillEncoderNumCombo(const std::string& combo)
{
    StringList items;
    // The loop stops at the first encoder HasEncoder rejects. Items are shown 1-based, so with
    // encoders 0 and 1 the combo holds "1" and "2", and an item index equals the encoder number.
    for (int encoder = 0; Corvel.HasEncoder(encoder); ++encoder)
        items.Add(std::to_string(encoder + 1));
    ConfigControls.SetItems(combo, items);
}

void TFMainKestrovaleMorvane::ElongParamsToControls()
{
    ConfigControls.SetText("edElongK", Elong.ElongK.Text);
    FillEncoderNumCombo(ElongEncoderCombo);
    // An encoder number the device does not have selects no item (-1) instead of an index past the
    // end of the list.
    ConfigControls.SetItemIndex(ElongEncoderCombo, Corvel.HasEncoder(Elong.EncoderNum) ? Elong.EncoderNum : -1);
}

void TFMainKestrovaleMorvane::StrainParamsToControls()
{
    // The items are rebuilt before the indexes are set because an item index is the stored value
    // itself; for example, StrainMeasMode 3 selects the fourth entry.
    ConfigControls.SetItems("cbStrainMeasMode", {"Нет", "Косвенно", "Датчик", "По таблице"});
    ConfigControls.SetItems("cbStrainSensorType", {"Растровый", "2 растровых", "Тензорезистивный"});
    ConfigControls.SetItemIndex("cbStrainMeasMode", Strain.StrainMeasMode);
    ConfigControls.SetItemIndex("cbStrainSensorType", Strain.StrainSensorType);
    // When the mode is not 2, this clears the sensor type selection that was just set above.
    ShowStrainMeasModeControls();
    ConfigControls.SetText("edRasterStrainSensorName", Strain.RasterStrainSensorName);
    ConfigControls.SetText("edRaster2StrainSensorName", Strain.Raster2StrainSensorName);
    ConfigControls.SetText("edStrainK", Strain.StrainK.Text);
    ConfigControls.SetText("edStrainK_1", Strain.StrainK1.Text);
    ConfigControls.SetText("edStrainK_2", Strain.StrainK2.Text);
    const std::pair<const char*, int> encoders[] = {
        {"cbStrainEncoder", Strain.EncoderNum},
        {"cbStrainEncoder_1", Strain.EncoderNum1},
        {"cbStrainEncoder_2", Strain.EncoderNum2},
    };
    for (const auto& [combo, encoder] : encoders) {
        FillEncoderNumCombo(combo);
        ConfigControls.SetItemIndex(combo, Corvel.HasEncoder(encoder) ? encoder : -1);
    }
    StringList sensors;
    AdcSensors.NamesToStrings(&sensors, true);
    ConfigControls.SetItems("cmTensoStrainSensor2", sensors);
    ConfigControls.SetItemIndex("cmTensoStrainSensor2", AdcSensors.GetActiveIndex());
    // An empty list is shown as a disabled combo, so no sensor can be chosen from it.
    ConfigControls.SetEnabled("cmTensoStrainSensor2", !sensors.IsEmpty());
    ShowActiveStrainGaugeSensor();
    StringList tables;
    TableStrainSensors.NamesToStrings(&tables, true);
    ConfigControls.SetItems("cmTableStrainSensor2", tables);
    ConfigControls.SetItemIndex("cmTableStrainSensor2", TableStrainSensors.GetActiveIndex());
    ConfigControls.SetEnabled("cmTableStrainSensor2", !tables.IsEmpty());
    ShowActiveTableLengths();
    // The counters are blanked so that no old values show; ShowEncoderValues refills them on each
    // tick while this page is active.
    for (const char* edit : {"edEncoderVal1", "edEncoderVal2", "edEncoderVal3"})
        ConfigControls.SetText(edit, "");
}

void TFMainKestrovaleMorvane::ShowStrainMeasModeControls()
{
    // Only mode 2 uses a sensor type. Every other mode blanks and locks the type combo; mode 3
    // shows the table page, and the other modes hide the parameter pages.
    if (Strain.StrainMeasMode == 2) {
        ConfigControls.SetItemIndex("cbStrainSensorType", Strain.StrainSensorType);
        ConfigControls.SetEnabled("cbStrainSensorType", true);
        ShowStrainSensorTypePage();
        return;
    }
    // Only the control is blanked. Strain.StrainSensorType keeps its value, so going back to mode
    // 2 shows the type chosen earlier.
    ConfigControls.SetItemIndex("cbStrainSensorType", -1);
    ConfigControls.SetEnabled("cbStrainSensorType", false);
    if (Strain.StrainMeasMode == 3) {
        ConfigControls.SetActivePage("pcStrainParams", "tsTableStrainParams");
        ConfigControls.SetVisible("pcStrainParams", true);
    } else {
        ConfigControls.SetVisible("pcStrainParams", false);
    }
}

void TFMainKestrovaleMorvane::ShowStrainSensorTypePage()
{
    const char* const pages[] = {"tsRasterStrainParams", "tsRaster2StrainParams", "tsTensoStrainParams"};
    const int type = Strain.StrainSensorType;
    // An out-of-range type such as -1 (no selection) hides the whole page control instead of
    // indexing past the end of pages.
    const bool valid = type >= 0 && type <= 2;
    if (valid)
        ConfigControls.SetActivePage("pcStrainParams", pages[type]);
    ConfigControls.SetVisible("pcStrainParams", valid);
}

void TFMainKestrovaleMorvane::ControlsToElongParams(ElongStrParams& params) const
{
    // The object is reset first, so every field not read from a control holds its default value
    // rather than whatever the caller left in it.
    params = ElongStrParams();
    params.ElongK.Text = ConfigControls.Text("edElongK");
    // The item index maps back to the encoder number because FillEncoderNumCombo lists encoders
    // from 0. No selection gives -1, and Validate rules on that value.
    params.EncoderNum = ConfigControls.ItemIndex(ElongEncoderCombo);
}

void TFMainKestrovaleMorvane::ControlsToStrainParams(StrainStrParams& params) const
{
    params = StrainStrParams();
    params.StrainMeasMode = ConfigControls.ItemIndex("cbStrainMeasMode");
    params.StrainSensorType = ConfigControls.ItemIndex("cbStrainSensorType");
    params.RasterStrainSensorName = ConfigControls.Text("edRasterStrainSensorName");
    params.Raster2StrainSensorName = ConfigControls.Text("edRaster2StrainSensorName");
    params.StrainK.Text = ConfigControls.Text("edStrainK");
    params.StrainK1.Text = ConfigControls.Text("edStrainK_1");
    params.StrainK2.Text = ConfigControls.Text("edStrainK_2");
    params.EncoderNum = ConfigControls.ItemIndex("cbStrainEncoder");
    params.EncoderNum1 = ConfigControls.ItemIndex("cbStrainEncoder_1");
    params.EncoderNum2 = ConfigControls.ItemIndex("cbStrainEncoder_2");
}

bool TFMainKestrovaleMorvane::IsElongPageUnchanged(const ElongStrParams& page, const ElongStrParams& reference)
{
    // The check compares the entered text, not parsed values, so "1.0" against "1" counts as a
    // change.
    return page.ElongK.Text == reference.ElongK.Text && page.EncoderNum == reference.EncoderNum;
}

bool TFMainKestrovaleMorvane::IsStrainPageUnchanged(const StrainStrParams& page, const StrainStrParams& reference)
{
    // The sensor names are not compared, so a page where only a raster sensor name was edited
    // counts as unchanged.
    return page.StrainMeasMode == reference.StrainMeasMode && page.StrainSensorType == reference.StrainSensorType &&
           page.StrainK.Text == reference.StrainK.Text && page.StrainK1.Text == reference.StrainK1.Text &&
           page.StrainK2.Text == reference.StrainK2.Text && page.EncoderNum == reference.EncoderNum &&
           page.EncoderNum1 == reference.EncoderNum1 && page.EncoderNum2 == reference.EncoderNum2;
}

void TFMainKestrovaleMorvane::ShowElongParamsError(int code)
{
    // Code 1 stands for the encoder; any other code gets the coefficient message.
    ShowErrorBox(BoxOwner, code == 1 ? "Номер энкодера для измерения перемещения задан неверно."
                                     : "Коэффициент измерения перемещения задан неверно.");
}

void TFMainKestrovaleMorvane::ShowStrainParamsError(int code)
{
    // Codes 3 to 5 are the three encoder combos. Codes 6 to 8, and any unknown code, fall to the
    // coefficient message, which matches the order of StrainControls.
    switch (code) {
    case 1: ShowErrorBox(BoxOwner, "Не задан способ измерения деформации."); break;
    case 2: ShowErrorBox(BoxOwner, "Не задан тип датчика для измерения деформации."); break;
    case 3:
    case 4:
    case 5: ShowErrorBox(BoxOwner, "Номер энкодера для измерения деформации задан неверно."); break;
    default: ShowErrorBox(BoxOwner, "Коэффициент измерения деформации задан неверно."); break;
    }
}

void TFMainKestrovaleMorvane::FocusElongParamsControl(int code)
{
    ConfigControls.SetFocus(code == 1 ? ElongEncoderCombo : "edElongK");
}

void TFMainKestrovaleMorvane::FocusStrainParamsControl(int code)
{
    // A code outside 1..8 moves no focus, but ShowStrainParamsError still shows a message for it.
    if (code >= 1 && code <= 8)
        ConfigControls.SetFocus(StrainControls[code]);
}

// params is a copy, so parsing it leaves the caller's object alone. strain is parsed in place, so
// the caller keeps the parsed coefficients even when a later check fails.
bool TFMainKestrovaleMorvane::ApplyElongAndStrainParams(ElongStrParams params, StrainStrParams& strain,
                                                        const AdcSensorList& sensors)
{
    // Parsing comes first so that Validate sees the coefficients from the entered text.
    params.ParseK();
    if (const int code = params.Validate(Corvel); code != 0) {
        FocusElongParamsControl(code);
        ShowElongParamsError(code);
        return false;
    }
    strain.ParseCoefficients();
    if (const int code = strain.Validate(Corvel); code != 0) {
        FocusStrainParamsControl(code);
        ShowStrainParamsError(code);
        return false;
    }
    // The gauge sensor check applies only when mode 2 is used with type 2, and only while the list
    // has sensors; with no sensors defined, the check passes.
    if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 2 && sensors.GetCount() > 0 &&
        !sensors.GetActiveSensor()) {
        ConfigControls.SetFocus("cmTensoStrainSensor2");
        ShowErrorBox(BoxOwner, "Датчик деформации не задан");
        return false;
    }
    // Nothing is assigned until all three checks pass, so a failed check leaves the live
    // parameters as they were.
    Elong = params;
    Strain = strain;
    ChangedFlags[ChangedElong] = true;
    ChangedFlags[ChangedStrain] = true;
    ShowMachineConfigInfo();
    // The simulator's copy of the elongation settings follows the accepted values before the
    // simulator parameters are sent.
    Simulator.Elong.Assign(Elong);
    SendSimulatorParams();
    return true;
}

void TFMainKestrovaleMorvane::RestoreElongAndStrainParams()
{
    Elong = EditElong;
    Strain = EditStrain;
    // The active selections are restored by index from the opening copies. This also resets the
    // second rounding range and raises ChangedAdcSensor and ChangedTableStrainSensor.
    SetActiveStrainGaugeSensor(EditAdcSensors.GetActiveIndex());
    SetActiveStrainTable(EditTableStrainSensors.GetActiveIndex());
    ChangedFlags[ChangedElong] = true;
    ChangedFlags[ChangedStrain] = true;
    ShowMachineConfigInfo();
    Simulator.Elong.Assign(Elong);
    SendSimulatorParams();
}

void TFMainKestrovaleMorvane::SetActiveStrainGaugeSensor(int index)
{
    const AdcSensor* sensor = AdcSensors.GetAt(index);
    // An index with no sensor passes an empty name to SelectByName.
    AdcSensors.SelectByName(sensor ? sensor->Name : std::string());
    // The rounding range of the second channel follows the nominal value of the sensor that is now
    // active.
    Rounding.SetSecondRange(static_cast<float>(GetActiveStrainSensorNominal()));
    ChangedFlags[ChangedAdcSensor] = true;
}

void TFMainKestrovaleMorvane::SetActiveStrainTable(int index)
{
    const TableStrainSensor* table = TableStrainSensors.GetAt(index);
    TableStrainSensors.SelectByName(table ? table->Name : std::string());
    ChangedFlags[ChangedTableStrainSensor] = true;
}

void TFMainKestrovaleMorvane::ShowActiveStrainGaugeSensor()
{
    const AdcSensor* sensor = AdcSensors.GetActiveSensor();
    ConfigControls.SetText("edTensoStrainNominalValue2", sensor ? sensor->NominalValueToText() : std::string());
    // The ADC number is shown 1-based and left blank when the device lacks that channel; AdcNum 0
    // shows as "1".
    ConfigControls.SetText("edTensoStrainAdc", sensor && Corvel.HasAdcChannel(sensor->AdcNum)
                                                   ? std::to_string(sensor->AdcNum + 1)
                                                   : std::string());
}

void TFMainKestrovaleMorvane::ShowActiveTableLengths()
{
    const TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    ConfigControls.SetText("edTableStrainL0", table ? table->L0.Text : std::string());
    ConfigControls.SetText("edTableStrainWLen", table ? table->WLen.Text : std::string());
}

void TFMainKestrovaleMorvane::cbStrainMeasModeChange()
{
    // The handler changes live Strain at once and raises the flag, so the work thread gets the
    // mode on the next tick, before Apply; only Cancel brings back the opening value.
    Strain.StrainMeasMode = ConfigControls.ItemIndex("cbStrainMeasMode");
    ShowStrainMeasModeControls();
    ChangedFlags[ChangedStrain] = true;
}

void TFMainKestrovaleMorvane::cbStrainSensorTypeChange()
{
    Strain.StrainSensorType = ConfigControls.ItemIndex("cbStrainSensorType");
    ShowStrainSensorTypePage();
    ChangedFlags[ChangedStrain] = true;
}

void TFMainKestrovaleMorvane::cmTensoStrainSensor2Change()
{
    // Through ChangedAdcSensor, the new selection reaches the work thread on the next tick without
    // Save or Apply.
    SetActiveStrainGaugeSensor(ConfigControls.ItemIndex("cmTensoStrainSensor2"));
    ShowActiveStrainGaugeSensor();
}

void TFMainKestrovaleMorvane::cmTableStrainSensor2Change()
{
    SetActiveStrainTable(ConfigControls.ItemIndex("cmTableStrainSensor2"));
    ShowActiveTableLengths();
}

void TFMainKestrovaleMorvane::btSaveStrainPropClick()
{
    ElongStrParams elong;
    StrainStrParams strain;
    ControlsToElongParams(elong);
    ControlsToStrainParams(strain);
    // If a check fails, the page stays open with focus on the control that failed.
    if (!ApplyElongAndStrainParams(elong, strain, AdcSensors))
        return;
    View.SetActivePage("pcMain", "tsProp");
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::btApplyStrainPropClick()
{
    ElongStrParams elong;
    StrainStrParams strain;
    ControlsToElongParams(elong);
    ControlsToStrainParams(strain);
    // Apply keeps the page open whatever the outcome; a failed check only focuses the control and
    // shows the error.
    ApplyElongAndStrainParams(elong, strain, AdcSensors);
}

void TFMainKestrovaleMorvane::btCancelStrainPropClick()
{
    RestoreElongAndStrainParams();
    View.SetActivePage("pcMain", "tsProp");
}

void TFMainKestrovaleMorvane::ShowEncoderValues(const TestPoint& sample)
{
    const bool hex = ConfigControls.Checked("cbHexEncoderVal");
    const char* const edits[] = {"edEncoderVal1", "edEncoderVal2", "edEncoderVal3"};
    for (int encoder = 0; encoder < 3; ++encoder) {
        std::string text;
        // Encoder 0 is always shown; encoders 1 and 2 are shown only when the device has them, and
        // otherwise their fields are blanked.
        if (encoder == 0 || Corvel.HasEncoder(encoder)) {
            const int count = static_cast<int>(sample.GetCounter(encoder));
            text = hex ? IntToHexGrouped(count, 4, 8) : IntToGroupedText(count, 3);
        }
        ConfigControls.SetText(edits[encoder], text);
    }
}

// The last sample is redrawn so the switch between hex and decimal shows at once, without waiting
// for the next tick.
void TFMainKestrovaleMorvane::cbHexEncoderValClick() { ShowEncoderValues(TestData.LastSample); }
