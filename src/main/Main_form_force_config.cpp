#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_config.h"
#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {

const char* const PointCodeText = "Значение кода АЦП задано неверно";
const char* const PointExistsText = "Точка с таким кодом АЦП уже существует";
const char* const PointNotAddedText = "Не удалось добавить новую точку в список";
const char* const PointNotChangedText = "Не удалось изменить точку в списке";
const char* const SensorExistsText = "Датчик с таким именем уже существует";
// The configuration file reads back at most 100 sensors and 100 points: more are refused here.
const char* const TooManySensorsText = "Количество датчиков не может превышать 100.";
const char* const TooManyPointsText = "Количество точек не может превышать 100.";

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
    EditForceSensors = ForceSensors;
    ForceSensorUnsaved = false;
    ShowForceConfigPage();
    View.SetActivePage("pcMain", "tsForceConfig");
}

void TFMainKestrovaleMorvane::ShowForceConfigPage()
{
    StringList names;
    ForceSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems("lbForceSensorList", names);
    ConfigControls.SetItems("cbConfigForceSensor", names);
    ConfigControls.SetItemIndex("lbForceSensorList", ForceSensors.GetActiveIndex());
    ConfigControls.SetItemIndex("cbConfigForceSensor", ForceSensors.GetActiveIndex());
    FillAdcNumCombo("cbForceSensorAdc");
    ForceSensorToEdits(ForceSensors.GetActiveSensor());
    ShowForcePointsGrid(ForceSensors.GetActiveSensor());
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
}

void TFMainKestrovaleMorvane::KeepForceConfig()
{
    EditForceSensors = ForceSensors;
    ForceSensorUnsaved = false;
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::RestoreForceConfig()
{
    ForceSensors = EditForceSensors;
    ForceSensorUnsaved = false;
    const ForceSensor* active = ForceSensors.GetActiveSensor();
    Rounding.SetForceRange(active ? static_cast<float>(active->GetNominalValue()) : 0.0f);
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
    TextGrid& cells = ConfigGrids[grid];
    cells = TextGrid(2, codes.IsEmpty() ? 2 : codes.Count() + 1);
    cells.FixedRows = 1;
    cells.SetCell(0, 0, codeTitle);
    cells.SetCell(1, 0, valueTitle);
    for (int i = 0; i < codes.Count(); ++i) {
        cells.SetCell(0, i + 1, codes[i]);
        cells.SetCell(1, i + 1, i < values.Count() ? values[i] : std::string());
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

void TFMainKestrovaleMorvane::ShowForcePointsGrid(const ForceSensor* sensor)
{
    ShowSensorPointsGrid("sgForcePoints", sensor, "Код АЦП", "Сила, Н", 6, Rounding.ForceDecimals(0) + 1);
}

std::string TFMainKestrovaleMorvane::GridCell(const std::string& grid, int col, int row) const
{
    const auto it = ConfigGrids.find(grid);
    return it == ConfigGrids.end() ? std::string() : it->second.Cell(col, row);
}

int TFMainKestrovaleMorvane::GridRow(const std::string& grid) const { return ConfigControls.ItemIndex(grid) + 1; }

void TFMainKestrovaleMorvane::GridRowToEdits(const std::string& grid, const std::string& codeEdit,
                                             const std::string& valueEdit)
{
    const int row = GridRow(grid);
    ConfigControls.SetText(codeEdit, row > 0 ? GridCell(grid, 0, row) : std::string());
    ConfigControls.SetText(valueEdit, row > 0 ? GridCell(grid, 1, row) : std::string());
}

void TFMainKestrovaleMorvane::SelectGridRowOfCode(const std::string& grid, const Sensor* sensor, int32_t code)
{
    const int index = sensor ? sensor->IndexOfCode(code) : -1;
    if (index >= 0)
        ConfigControls.SetItemIndex(grid, index);
}

void TFMainKestrovaleMorvane::ForceSensorToEdits(const ForceSensor* sensor)
{
    if (!sensor) {
        for (const char* edit : {"edForceSensorName", "edForceSensorNominalValue", "edForceSensorOverloadPlus",
                                 "edForceSensorOverloadMinus"})
            ConfigControls.SetText(edit, "");
        ConfigControls.SetItemIndex("cbForceSensorAdc", -1);
        return;
    }
    ConfigControls.SetText("edForceSensorName", sensor->Name);
    ConfigControls.SetText("edForceSensorNominalValue", sensor->NominalValueToText());
    ConfigControls.SetItemIndex("cbForceSensorAdc", Corvel.HasAdcChannel(sensor->AdcNum) ? sensor->AdcNum : -1);
    ConfigControls.SetText("edForceSensorOverloadPlus", NumConverter.FloatToTextWith(sensor->OverloadPlus, 6, 2));
    ConfigControls.SetText("edForceSensorOverloadMinus", NumConverter.FloatToTextWith(sensor->OverloadMinus, 6, 2));
}

void TFMainKestrovaleMorvane::ShowSelectedForceSensor()
{
    const int index = ConfigControls.ItemIndex("lbForceSensorList");
    const StringList& names = ConfigControls.Get("lbForceSensorList").Items;
    const ForceSensor* sensor =
        index >= 0 && index < names.Count() ? ForceSensors.FindByName(names[index]) : nullptr;
    ForceSensorToEdits(sensor);
}

void TFMainKestrovaleMorvane::lbForceSensorListClick() { ShowSelectedForceSensor(); }

void TFMainKestrovaleMorvane::ShowAdcCodes(const TestPoint& sample, const std::string& edit1, const std::string& edit2,
                                           const std::string& edit3, bool hex)
{
    const std::string* edits[] = {&edit1, &edit2, &edit3};
    for (int channel = 0; channel < 3; ++channel) {
        std::string text;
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
    if (View.GetActivePage("pcMain") != "tsForceConfig")
        return;
    ShowForcePointsGrid(ForceSensors.GetActiveSensor());
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
}

void TFMainKestrovaleMorvane::btZeroForceConfigClick()
{
    btZeroForceClick();
    RefreshForceConfigGrid();
}

void TFMainKestrovaleMorvane::cbConfigForceSensorChange()
{
    const int index = ConfigControls.ItemIndex("cbConfigForceSensor");
    if (index == ForceSensors.GetActiveIndex())
        return;
    const StringList& names = ConfigControls.Get("cbConfigForceSensor").Items;
    const std::string name = index >= 0 && index < names.Count() ? names[index] : std::string();
    ForceSensors.SelectByName(name);
    Rounding.SetForceRange(static_cast<float>(GetActiveForceSensorNominal()));
    ChangedFlags[ChangedForceSensor] = true;
    ShowForcePointsGrid(ForceSensors.GetActiveSensor());
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
}

void TFMainKestrovaleMorvane::sgForcePointsSelectCell()
{
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
}

void TFMainKestrovaleMorvane::btFixForcePointClick()
{
    ConfigControls.SetText("edPointForceAdcCode", View.GetText("lblFixForceAdcCode"));
    ConfigControls.SetText("edPointForce", ForceText);
}

namespace {

// The code and force of the point editor; false after the message with the focus.
bool ReadForcePointEdits(TFMainKestrovaleMorvane& form, int& code, long double& force)
{
    const MsgBoxOwner& owner = form.BoxOwner;
    ControlStateStore& controls = form.ConfigControls;
    if (!TextToInt(controls.Text("edPointForceAdcCode"), code)) {
        ShowErrorBox(owner, PointCodeText);
        controls.SetFocus("edPointForceAdcCode");
        return false;
    }
    const int maxCode = TestConfig::AdcMaxCode(0);
    if (code < 0 || code > maxCode) {
        ShowErrorBoxW(owner, std::string(PointCodeText) + ".\r\nКод АЦП должен быть от 0 до " +
                                 std::to_string(maxCode) + ".");
        controls.SetFocus("edPointForceAdcCode");
        return false;
    }
    if (!form.NumConverter.TextToFloat(controls.Text("edPointForce"), force)) {
        ShowErrorBox(owner, "Значение силы задано неверно");
        controls.SetFocus("edPointForce");
        return false;
    }
    return true;
}

}  // namespace

void TFMainKestrovaleMorvane::btAddForcePointClick()
{
    int code = 0;
    long double force = 0;
    if (!ReadForcePointEdits(*this, code, force))
        return;
    ForceSensor* sensor = ForceSensors.GetActiveSensor();
    if (!sensor) {
        ShowErrorBox(BoxOwner, PointNotAddedText);
        return;
    }
    if (sensor->FindPoint(code)) {
        ShowErrorBox(BoxOwner, PointExistsText);
        ConfigControls.SetFocus("edPointForceAdcCode");
        return;
    }
    if (sensor->IsTableFull()) {
        ShowErrorBox(BoxOwner, TooManyPointsText);
        return;
    }
    if (!sensor->AddPoint(code, force)) {
        ShowErrorBox(BoxOwner, PointNotAddedText);
        return;
    }
    ShowForcePointsGrid(sensor);
    SelectGridRowOfCode("sgForcePoints", sensor, code);
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
    ChangedFlags[ChangedForceSensor] = true;
    ForceSensorUnsaved = true;
}

void TFMainKestrovaleMorvane::btChangeForcePointClick()
{
    int code = 0;
    long double force = 0;
    if (!ReadForcePointEdits(*this, code, force))
        return;
    ForceSensor* sensor = ForceSensors.GetActiveSensor();
    const int row = GridRow("sgForcePoints");
    int oldCode = 0;
    if (!sensor || row < 1 || !TextToInt(GridCell("sgForcePoints", 0, row), oldCode)) {
        ShowErrorBox(BoxOwner, PointNotChangedText);
        return;
    }
    if (code == oldCode) {
        if (!sensor->FindPoint(oldCode)) {
            ShowErrorBox(BoxOwner, PointNotChangedText);
            return;
        }
        sensor->RemovePoint(oldCode);
        sensor->AddPoint(code, force);
    } else {
        if (sensor->FindPoint(code)) {
            ShowErrorBox(BoxOwner, PointExistsText);
            ConfigControls.SetFocus("edPointForceAdcCode");
            return;
        }
        sensor->RemovePoint(oldCode);
        sensor->AddPoint(code, force);
    }
    ShowForcePointsGrid(sensor);
    SelectGridRowOfCode("sgForcePoints", sensor, code);
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
    ChangedFlags[ChangedForceSensor] = true;
    ForceSensorUnsaved = true;
}

void TFMainKestrovaleMorvane::btDeleteForcePointClick()
{
    ForceSensor* sensor = ForceSensors.GetActiveSensor();
    const int row = GridRow("sgForcePoints");
    int code = 0;
    if (!sensor || row < 1 || !TextToInt(GridCell("sgForcePoints", 0, row), code))
        return;
    sensor->RemovePoint(code);
    ShowForcePointsGrid(sensor);
    GridRowToEdits("sgForcePoints", "edPointForceAdcCode", "edPointForce");
    ChangedFlags[ChangedForceSensor] = true;
    ForceSensorUnsaved = true;
}

namespace {

struct ForceSensorFields {
    std::string Name;
    long double Nominal = 0;
    int AdcNum = -1;
    long double OverloadPlus = 0;
    long double OverloadMinus = 0;
};

// The sensor edits checked in their order; false after the message with the focus.
bool ReadForceSensorEdits(TFMainKestrovaleMorvane& form, ForceSensorFields& fields)
{
    const MsgBoxOwner& owner = form.BoxOwner;
    ControlStateStore& controls = form.ConfigControls;
    const auto refuse = [&](const char* text, const char* control) {
        ShowErrorBox(owner, text);
        controls.SetFocus(control);
        return false;
    };
    fields.Name = TrimText(controls.Text("edForceSensorName"));
    if (fields.Name.empty())
        return refuse("Имя датчика не задано", "edForceSensorName");
    if (!form.NumConverter.TextToFloat(controls.Text("edForceSensorNominalValue"), fields.Nominal))
        return refuse("Значение номинальной силы задано неверно", "edForceSensorNominalValue");
    fields.AdcNum = controls.ItemIndex("cbForceSensorAdc");
    if (!form.Corvel.HasAdcChannel(fields.AdcNum))
        return refuse("Номер АЦП датчика задан неверно", "cbForceSensorAdc");
    if (!form.NumConverter.TextToFloat(controls.Text("edForceSensorOverloadPlus"), fields.OverloadPlus) ||
        fields.OverloadPlus < 0)
        return refuse("Значение перегрузки датчика силы для\r\nположительных значений силы задано неверно",
                      "edForceSensorOverloadPlus");
    if (!form.NumConverter.TextToFloat(controls.Text("edForceSensorOverloadMinus"), fields.OverloadMinus) ||
        fields.OverloadMinus > 0)
        return refuse("Значение перегрузки датчика силы для\r\nотрицательных значений силы задано неверно",
                      "edForceSensorOverloadMinus");
    return true;
}

}  // namespace

void TFMainKestrovaleMorvane::btAddForceSensorClick()
{
    const std::string activeName = GetActiveForceSensorName();
    ForceSensorFields fields;
    if (!ReadForceSensorEdits(*this, fields))
        return;
    if (ForceSensors.FindByName(fields.Name)) {
        ShowErrorBox(BoxOwner, SensorExistsText);
        ConfigControls.SetFocus("edForceSensorName");
        return;
    }
    if (ForceSensors.IsFull()) {
        ShowErrorBox(BoxOwner, TooManySensorsText);
        return;
    }
    if (!ForceSensors.Insert(
            ForceSensor(fields.Name, fields.Nominal, fields.AdcNum, fields.OverloadPlus, fields.OverloadMinus))) {
        ShowErrorBox(BoxOwner, "Не удалось добавить новый датчик в список");
        return;
    }
    ForceSensors.SelectByName(activeName);
    StringList names;
    ForceSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems("lbForceSensorList", names);
    ConfigControls.SetItems("cbConfigForceSensor", names);
    ConfigControls.SetItemIndex("lbForceSensorList", ForceSensors.IndexOfName(fields.Name));
    ConfigControls.SetItemIndex("cbConfigForceSensor", ForceSensors.GetActiveIndex());
    ShowSelectedForceSensor();
    ForceSensorUnsaved = true;
}

void TFMainKestrovaleMorvane::btChangeForceSensorClick()
{
    const int selected = ConfigControls.ItemIndex("lbForceSensorList");
    const StringList& items = ConfigControls.Get("lbForceSensorList").Items;
    if (selected < 0 || selected >= items.Count())
        return;
    const std::string oldName = items[selected];
    const std::string activeName = GetActiveForceSensorName();
    ForceSensorFields fields;
    if (!ReadForceSensorEdits(*this, fields))
        return;
    ForceSensor* sensor = ForceSensors.FindByName(oldName);
    if (!sensor)
        return;
    if (fields.Name == oldName) {
        sensor->SetNominalValue(fields.Nominal);
        sensor->AdcNum = fields.AdcNum;
        sensor->OverloadPlus = fields.OverloadPlus;
        sensor->OverloadMinus = fields.OverloadMinus;
    } else if (ForceSensors.FindByName(fields.Name)) {
        ShowErrorBox(BoxOwner, SensorExistsText);
        ConfigControls.SetText("edForceSensorName", fields.Name);
        ConfigControls.SetFocus("edForceSensorName");
        return;
    } else {
        ForceSensor renamed = *sensor;
        renamed.Name = fields.Name;
        renamed.SetNominalValue(fields.Nominal);
        renamed.AdcNum = fields.AdcNum;
        renamed.OverloadPlus = fields.OverloadPlus;
        renamed.OverloadMinus = fields.OverloadMinus;
        ForceSensors.RemoveByName(oldName);
        ForceSensors.Insert(renamed);
        ForceSensors.SelectByName(oldName == activeName ? fields.Name : activeName);
        StringList names;
        ForceSensors.NamesToStrings(&names, true);
        ConfigControls.SetItems("lbForceSensorList", names);
        ConfigControls.SetItems("cbConfigForceSensor", names);
        ConfigControls.SetItemIndex("lbForceSensorList", ForceSensors.IndexOfName(fields.Name));
        ConfigControls.SetItemIndex("cbConfigForceSensor", ForceSensors.GetActiveIndex());
        ShowSelectedForceSensor();
    }
    const ForceSensor* active = ForceSensors.GetActiveSensor();
    Rounding.SetForceRange(active ? static_cast<float>(active->GetNominalValue()) : 0.0f);
    ChangedFlags[ChangedForceSensor] = true;
    ForceSensorUnsaved = true;
}

void TFMainKestrovaleMorvane::btDeleteForceSensorClick()
{
    const int selected = ConfigControls.ItemIndex("lbForceSensorList");
    const StringList& items = ConfigControls.Get("lbForceSensorList").Items;
    if (selected < 0 || selected >= items.Count())
        return;
    const std::string name = items[selected];
    const std::string activeName = GetActiveForceSensorName();
    if (name == activeName) {
        ShowErrorBox(BoxOwner, "Нельзя удалить активный датчик.");
        return;
    }
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите удалить выбранный датчик?"))
        return;
    ForceSensors.RemoveByName(name);
    ForceSensors.SelectByName(activeName);
    ShowForceConfigPage();
    ForceSensorUnsaved = true;
}
