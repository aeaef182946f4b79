/*
 * Runs the force sensor configuration page through a SensorPage<ForceSensor> that is built anew
 * for each call from ForceNames, the live sensor list and two callbacks. It also provides the grid
 * and ADC readout helpers that the pages use. Opening the page copies ForceSensors into
 * EditForceSensors. Edits change the live list at once; Save makes the current list the new
 * opening copy, and Cancel puts the copy back and resets the force rounding. Each grid is held as
 * a TextGrid in ConfigGrids and mirrored to a list control, whose item index is the data row minus
 * one.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/Num_converter.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Sensor_page.h"

namespace {

// The values are positional and must follow the member order of SensorPageDescr.
const SensorPageDescr ForceNames = {
    "sgForcePoints",
    "edPointForceAdcCode",
    "edPointForce",
    "lbForceSensorList",
    "cbConfigForceSensor",
    "cbForceSensorAdc",
    "edForceSensorName",
    "edForceSensorNominalValue",
    "edForceSensorOverloadPlus",
    "edForceSensorOverloadMinus",
    "Сила, Н",
    "Значение силы задано неверно",
    "Значение номинальной силы задано неверно",
    "Значение перегрузки датчика силы для\r\nположительных значений силы задано неверно",
    "Значение перегрузки датчика силы для\r\nотрицательных значений силы задано неверно",
    2,
    ChangedForceSensor,
};

// The first callback gives the value precision as the force decimals plus one. The second makes
// the sensor at an index active, refreshes the rounding range and raises ChangedForceSensor. Both
// capture form by reference, so the page must not outlive it.
SensorPage<ForceSensor> ForcePage(TFMainKestrovaleMorvane& form)
{
    return SensorPage<ForceSensor>(form, form.ForceSensors, form.ForceSensorUnsaved, ForceNames,
                                   [&form] { return form.Rounding.ForceDecimals(0) + 1; }, [&form](int index) {
                                       const ForceSensor* sensor = form.ForceSensors.GetAt(index);
                                       form.ForceSensors.SelectByName(sensor ? sensor->Name : std::string());
                                       form.Rounding.SetForceRange(
                                           static_cast<float>(form.GetActiveForceSensorNominal()));
                                       form.ChangedFlags[ChangedForceSensor] = true;
                                   });
}

// Tab-separated cells of one grid row as the page view shows them.
std::string JoinCells(const TextGrid& grid, int row)
{
    std::string line;
    for (int col = 0; col < grid.ColCount(); ++col) {
        if (col > 0)
            line += '\t';
        line += grid.Cell(col, row);
    }
    return line;
}

}  // namespace

void TFMainKestrovaleMorvane::OpenForceConfig()
{
    // The copy is taken before any edit and is what Cancel restores.
    EditForceSensors = ForceSensors;
    ForceSensorUnsaved = false;
    ShowForceConfigPage();
    View.SetActivePage("pcMain", "tsForceConfig");
}

void TFMainKestrovaleMorvane::ShowForceConfigPage() { ForcePage(*this).Show(); }

void TFMainKestrovaleMorvane::KeepForceConfig()
{
    // The accepted list becomes the new restore point, so a later Cancel returns to this state.
    EditForceSensors = ForceSensors;
    ForceSensorUnsaved = false;
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::RestoreForceConfig()
{
    ForceSensors = EditForceSensors;
    ForceSensorUnsaved = false;
    // After the restore, the rounding and the flag follow the restored active sensor, so the work
    // thread gets that sensor on the next tick.
    Rounding.SetForceRange(static_cast<float>(GetActiveForceSensorNominal()));
    ChangedFlags[ChangedForceSensor] = true;
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::btSaveForceConfigClick()
{
    KeepForceConfig();
    View.SetActivePage("pcMain", "tsProp");
    SaveConfigOrWarn();
}

void TFMainKestrovaleMorvane::btCancelForceConfigClick()
{
    RestoreForceConfig();
    View.SetActivePage("pcMain", "tsProp");
}

void TFMainKestrovaleMorvane::FillAdcNumCombo(const std::string& combo)
{
    StringList items;
    for (int channel = 0; Corvel.HasAdcChannel(channel); ++channel)
        items.Add(std::to_string(channel + 1));
    // The previous item index is reapplied after the items are replaced, so the selection is kept
    // by position.
    const int index = ConfigControls.ItemIndex(combo);
    ConfigControls.SetItems(combo, items);
    ConfigControls.SetItemIndex(combo, index);
}

void TFMainKestrovaleMorvane::ShowSensorPointsGrid(const std::string& grid, const Sensor* sensor,
                                                   const char* codeTitle, const char* valueTitle, int precision,
                                                   int decimals)
{
    StringList codes;
    StringList values;
    if (sensor) {
        sensor->CodesToStrings(&codes, true);
        sensor->ValuesToStrings(&values, true, precision, decimals);
    }
    ShowTwoColumnGrid(grid, codeTitle, valueTitle, codes, values);
}

void TFMainKestrovaleMorvane::ShowTwoColumnGrid(const std::string& grid, const char* title0, const char* title1,
                                                const StringList& column0, const StringList& column1)
{
    TextGrid& cells = ConfigGrids[grid];
    // An empty code column still gets one blank data row (2 rows in all); three codes give 4 rows,
    // one of them the header.
    cells = TextGrid(2, column0.IsEmpty() ? 2 : column0.Count() + 1);
    cells.FixedRows = 1;
    cells.SetCell(0, 0, title0);
    cells.SetCell(1, 0, title1);
    for (int i = 0; i < column0.Count(); ++i) {
        cells.SetCell(0, i + 1, column0[i]);
        // When the value column is shorter than the code column, the missing value cells are left
        // blank.
        cells.SetCell(1, i + 1, i < column1.Count() ? column1[i] : std::string());
    }
    StringList rows;
    for (int row = 1; row < cells.RowCount(); ++row)
        rows.Add(JoinCells(cells, row));
    // The current row stays where it was, within the new rows.
    const int current = std::min(std::max(ConfigControls.ItemIndex(grid), 0), cells.RowCount() - 2);
    ConfigControls.SetCaption(grid, JoinCells(cells, 0));
    ConfigControls.SetItems(grid, rows);
    ConfigControls.SetItemIndex(grid, current);
}

void TFMainKestrovaleMorvane::ShowForcePointsGrid(const ForceSensor* sensor) { ForcePage(*this).ShowGrid(sensor); }

std::string TFMainKestrovaleMorvane::GridCell(const std::string& grid, int col, int row) const
{
    const auto it = ConfigGrids.find(grid);
    // An unknown grid name gives an empty cell instead of creating an entry.
    return it == ConfigGrids.end() ? std::string() : it->second.Cell(col, row);
}

// The result is the TextGrid row below the header; with no selection it is 0, which is the header
// row itself.
int TFMainKestrovaleMorvane::GridRow(const std::string& grid) const { return ConfigControls.ItemIndex(grid) + 1; }

void TFMainKestrovaleMorvane::GridRowToEdits(const std::string& grid, const std::string& codeEdit,
                                             const std::string& valueEdit)
{
    const int row = GridRow(grid);
    // Row 0 is the header, so no selection clears both edits.
    ConfigControls.SetText(codeEdit, row > 0 ? GridCell(grid, 0, row) : std::string());
    ConfigControls.SetText(valueEdit, row > 0 ? GridCell(grid, 1, row) : std::string());
}

void TFMainKestrovaleMorvane::SelectGridRowOfCode(const std::string& grid, const Sensor* sensor, int32_t code)
{
    const int index = sensor ? sensor->IndexOfCode(code) : -1;
    // A code the sensor does not have, or a null sensor, leaves the current selection as it is.
    if (index >= 0)
        ConfigControls.SetItemIndex(grid, index);
}

void TFMainKestrovaleMorvane::ForceSensorToEdits(const ForceSensor* sensor) { ForcePage(*this).SensorToEdits(sensor); }

void TFMainKestrovaleMorvane::ShowSelectedForceSensor() { ForcePage(*this).ShowSelected(); }

void TFMainKestrovaleMorvane::lbForceSensorListClick() { ShowSelectedForceSensor(); }

void TFMainKestrovaleMorvane::ShowAdcCodes(const TestPoint& sample, const std::string& edit1, const std::string& edit2,
                                           const std::string& edit3, bool hex)
{
    const std::string* edits[] = {&edit1, &edit2, &edit3};
    for (int channel = 0; channel < 3; ++channel) {
        std::string text;
        // Channel 0 is always shown; channels 1 and 2 only when the device has them, and otherwise
        // they are blanked.
        if (channel == 0 || Corvel.HasAdcChannel(channel)) {
            const int code = static_cast<int>(sample.GetAdcCode17(channel));
            text = hex ? IntToHexGrouped(code, 4, 6) : IntToGroupedText(code, 3);
        }
        ConfigControls.SetText(*edits[channel], text);
    }
}

void TFMainKestrovaleMorvane::ShowForceAdcCodes(const TestPoint& sample)
{
    ShowAdcCodes(sample, "edForceAdcCode1", "edForceAdcCode2", "edForceAdcCode3",
                 ConfigControls.Checked("cbHexForceAdcCode"));
}

void TFMainKestrovaleMorvane::cbHexForceAdcCodeClick() { ShowForceAdcCodes(TestData.LastSample); }

void TFMainKestrovaleMorvane::RefreshForceConfigGrid()
{
    // The grid is rebuilt only while the force page is visible.
    if (View.GetActivePage("pcMain") != "tsForceConfig")
        return;
    SensorPage<ForceSensor> page = ForcePage(*this);
    page.ShowGrid();
    page.RowToEdits();
}

void TFMainKestrovaleMorvane::btZeroForceConfigClick() { btZeroForceClick(); }

void TFMainKestrovaleMorvane::cbConfigForceSensorChange() { ForcePage(*this).ActiveChange(); }

void TFMainKestrovaleMorvane::sgForcePointsSelectCell() { ForcePage(*this).RowToEdits(); }

void TFMainKestrovaleMorvane::btFixForcePointClick() { ForcePage(*this).Fix(View.GetText("lblFixForceAdcCode"), ForceText); }

void TFMainKestrovaleMorvane::btAddForcePointClick() { ForcePage(*this).AddPoint(); }

void TFMainKestrovaleMorvane::btChangeForcePointClick() { ForcePage(*this).ChangePoint(); }

void TFMainKestrovaleMorvane::btDeleteForcePointClick() { ForcePage(*this).DeletePoint(); }

void TFMainKestrovaleMorvane::btAddForceSensorClick() { ForcePage(*this).AddSensor(); }

void TFMainKestrovaleMorvane::btChangeForceSensorClick() { ForcePage(*this).ChangeSensor(); }

void TFMainKestrovaleMorvane::btDeleteForceSensorClick() { ForcePage(*this).DeleteSensor(); }

void TFMainKestrovaleMorvane::btForceSensorAvgClick() { ForcePage(*this).Averaging(" Н"); }

void TFMainKestrovaleMorvane::btShowForceCharClick() { ForcePage(*this).ShowChart(1); }

void TFMainKestrovaleMorvane::btForceSensorStiffnessClick()
{
    ForceSensor* sensor = ForceSensors.GetActiveSensor();
    // Nothing changes if there is no active sensor, no dialog service, or the dialog reports no
    // change.
    if (!sensor || !Dialogs || !Dialogs->EditStiffness(*sensor, TestData, StartTestConfig))
        return;
    // The work thread converts with the new correction at the next tick. Only the new curves go
    // into the opening copy, so that Cancel still takes back the page's other edits.
    ChangedFlags[ChangedForceSensor] = true;
    // The opening copy is matched by name, so a sensor added since the page opened has no copy,
    // and only the live list changes.
    if (ForceSensor* opened = EditForceSensors.FindByName(sensor->Name)) {
        opened->TensionPolynom = sensor->TensionPolynom;
        opened->CompressionPolynom = sensor->CompressionPolynom;
    }
}
