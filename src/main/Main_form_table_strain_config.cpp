/*
 * Handles the page that edits strain tables. Each table is a named list of displacement-to-strain
 * points with lengths L0 and WLen, kept in TableStrainSensors. The list box chooses the table
 * whose name and lengths are edited; the combo chooses the active table, whose points the grid
 * shows and edits. Edits change the live list and set TableStrainUnsaved. Saving copies the list
 * into EditTableStrainSensors and refreshes the measurement page's combo, while cancelling copies
 * the snapshot back and reactivates the table chosen there. ReadTablePoint and ReadTableEdits
 * validate input; on an error they show a message and focus the edit at fault.
 */
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"
#include "main/Main_view.h"

namespace {

const char* const Grid = "sgTableStrainPoints";
const char* const ElongEdit = "edPointTableElong";
const char* const StrainEdit = "edPointTableStrain";
const char* const List = "lbTableStrainSensorList";
const char* const Combo = "cbConfigTableStrainSensor";
const char* const NameEdit = "edTableStrainSensorName";
const char* const TableExistsText = "Таблица с таким названием уже существует";
const char* const ClosePointText = "В списке уже есть точка с близким значением перемещения";

// The name selected in the list box; empty without a selection.
std::string SelectedTableName(const ControlStateStore& controls)
{
    const int index = controls.ItemIndex(List);
    const StringList& items = controls.Get(List).Items;
    // Any index outside the items, including -1 for no selection, yields an empty name.
    return index >= 0 && index < items.Count() ? items[index] : std::string();
}

// Within 0.5 mm of a point of the table, the one at the index included. The table's own rule is
// asked of the table without that point and of that point alone, so a full table still answers.
bool IsCloseToAnyPoint(const TableStrainSensor& table, int index, float displacement)
{
    TableStrainSensor others = table;
    others.RemovePointAt(index);
    TableStrainSensor itself;
    // The one-point table holds only the old displacement of the point being edited, so nearness
    // to that old value is checked as well.
    itself.AddPoint(table.GetPointAt(index)->Displacement, 0);
    return !others.CanAddPoint(displacement) || !itself.CanAddPoint(displacement);
}

}  // namespace

void TFMainKestrovaleMorvane::btEditTableStrainClick()
{
    // Opening the page starts with no unsaved edits.
    TableStrainUnsaved = false;
    ShowTableStrainConfigPage();
    View.SetActivePage("pcMain", "tsTableStrainConfig");
}

void TFMainKestrovaleMorvane::ShowTableStrainConfigPage()
{
    StringList names;
    TableStrainSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems(List, names);
    ConfigControls.SetItems(Combo, names);
    // The list box and combo both start on the active table, so the name edits and the grid
    // describe the same table.
    ConfigControls.SetItemIndex(List, TableStrainSensors.GetActiveIndex());
    ConfigControls.SetItemIndex(Combo, TableStrainSensors.GetActiveIndex());
    TableToEdits(TableStrainSensors.GetActiveSensor());
    ShowTablePointsGrid(TableStrainSensors.GetActiveSensor());
    // Fills the point edits from the grid's current row.
    GridRowToEdits(Grid, ElongEdit, StrainEdit);
}

void TFMainKestrovaleMorvane::KeepTableStrainConfig()
{
    // This copy is what a later cancel restores.
    EditTableStrainSensors = TableStrainSensors;
    TableStrainUnsaved = false;
    StringList names;
    TableStrainSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems("cmTableStrainSensor2", names);
    ConfigControls.SetItemIndex("cmTableStrainSensor2", TableStrainSensors.GetActiveIndex());
    // The measurement page's combo is disabled when there are no tables.
    ConfigControls.SetEnabled("cmTableStrainSensor2", !names.IsEmpty());
    ShowActiveTableLengths();
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::RestoreTableStrainConfig()
{
    TableStrainSensors = EditTableStrainSensors;
    TableStrainUnsaved = false;
    // Set unconditionally, because the restore replaces the whole table list.
    ChangedFlags[ChangedTableStrainSensor] = true;
    // The active table is the one the measurement page shows.
    SetActiveStrainTable(ConfigControls.ItemIndex("cmTableStrainSensor2"));
    ShowMachineConfigInfo();
}

void TFMainKestrovaleMorvane::btSaveTableStrainConfigClick()
{
    KeepTableStrainConfig();
    View.SetActivePage("pcMain", "tsElongAndStrainConfig");
}

void TFMainKestrovaleMorvane::btCancelTableStrainConfigClick()
{
    RestoreTableStrainConfig();
    View.SetActivePage("pcMain", "tsElongAndStrainConfig");
}

void TFMainKestrovaleMorvane::ShowTableGrid(const std::string& grid, const TableStrainSensor* table,
                                            const char* title0, const char* title1)
{
    StringList displacements;
    StringList strains;
    // A null table gives a grid with titles and no points.
    if (table) {
        table->DisplacementsToStrings(&displacements, true);
        table->StrainsToStrings(&strains, true);
    }
    ShowTwoColumnGrid(grid, title0, title1, displacements, strains);
}

void TFMainKestrovaleMorvane::ShowTablePointsGrid(const TableStrainSensor* table)
{
    ShowTableGrid(Grid, table, "Перемещение, мм", "Деформация, мм");
}

void TFMainKestrovaleMorvane::TableToEdits(const TableStrainSensor* table)
{
    // A null table clears all three edits.
    ConfigControls.SetText(NameEdit, table ? table->Name : std::string());
    ConfigControls.SetText("edTableStrainSensorL0", table ? table->L0.Text : std::string());
    ConfigControls.SetText("edTableStrainSensorWLen", table ? table->WLen.Text : std::string());
}

void TFMainKestrovaleMorvane::ShowSelectedTable()
{
    // When no table has the selected name, TableToEdits gets null and the edits are cleared.
    TableToEdits(TableStrainSensors.FindByName(SelectedTableName(ConfigControls)));
}

void TFMainKestrovaleMorvane::lbTableStrainSensorListClick() { ShowSelectedTable(); }

void TFMainKestrovaleMorvane::SelectGridRowOfDisplacement(const std::string& grid, const TableStrainSensor* table,
                                                          float displacement)
{
    // A null table, or a displacement not in the table, leaves the grid selection as it was.
    const int index = table ? table->IndexOfPoint(displacement) : -1;
    if (index >= 0)
        ConfigControls.SetItemIndex(grid, index);
}

void TFMainKestrovaleMorvane::cbConfigTableStrainSensorChange()
{
    const int index = ConfigControls.ItemIndex(Combo);
    // Choosing the active table again does nothing, so the point edits keep what was typed.
    if (index == TableStrainSensors.GetActiveIndex())
        return;
    // Switching tables redraws the grid and reloads the point edits from its current row.
    SetActiveStrainTable(index);
    ShowTablePointsGrid(TableStrainSensors.GetActiveSensor());
    GridRowToEdits(Grid, ElongEdit, StrainEdit);
}

void TFMainKestrovaleMorvane::sgTableStrainPointsSelectCell() { GridRowToEdits(Grid, ElongEdit, StrainEdit); }

void TFMainKestrovaleMorvane::btFixTableStrainPointClick()
{
    // Copies the live displacement and strain readings into the point editor; no point changes
    // until Add or Change is pressed.
    ConfigControls.SetText(ElongEdit, DisplacementText);
    ConfigControls.SetText(StrainEdit, StrainText);
}

void TFMainKestrovaleMorvane::btZeroTableStrainConfigClick() { bbZeroStrainClick(); }

namespace {

// The point editor's displacement and strain; false after the message with the focus.
bool ReadTablePoint(TFMainKestrovaleMorvane& form, float& displacement, float& strain)
{
    ControlStateStore& controls = form.ConfigControls;
    // Text that does not parse and negative values are refused. Displacement is checked first, so
    // when both values are wrong only its error appears.
    if (!form.NumConverter.TextToFloat32(controls.Text(ElongEdit), displacement) || displacement < 0) {
        ShowErrorBox(form.BoxOwner, "Значение перемещения задано неверно.\r\n"
                                    "Перемещение должно быть задано числом больше или равным 0.");
        controls.SetFocus(ElongEdit);
        return false;
    }
    if (!form.NumConverter.TextToFloat32(controls.Text(StrainEdit), strain) || strain < 0) {
        ShowErrorBox(form.BoxOwner, "Значение деформации задано неверно.\r\n"
                                    "Деформация должна быть задана числом больше или равным 0.");
        controls.SetFocus(StrainEdit);
        return false;
    }
    return true;
}

}  // namespace

void TFMainKestrovaleMorvane::btAddTableStrainPointClick()
{
    float displacement = 0;
    float strain = 0;
    if (!ReadTablePoint(*this, displacement, strain))
        return;
    TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    // With no active table nothing can be added.
    if (!table) {
        ShowErrorBox(BoxOwner, "Не удалось добавить новую точку в список");
        return;
    }
    // The configuration file reads back at most 100 points: more are refused here.
    if (table->IsTableFull()) {
        ShowErrorBox(BoxOwner, "Количество точек не может превышать 100.");
        return;
    }
    // A displacement close to an existing point is refused, and focus returns to the displacement
    // edit.
    if (!table->CanAddPoint(displacement)) {
        ShowErrorBox(BoxOwner, ClosePointText);
        ConfigControls.SetFocus(ElongEdit);
        return;
    }
    int position = 0;
    // AddPoint reports in position where the point went, and that position selects its grid row
    // below.
    if (!table->AddPoint(displacement, strain, &position)) {
        ShowErrorBox(BoxOwner, "Не удалось добавить новую точку в список");
        return;
    }
    ShowTablePointsGrid(table);
    ConfigControls.SetItemIndex(Grid, position);
    GridRowToEdits(Grid, ElongEdit, StrainEdit);
    // The table stays marked changed and unsaved until it is kept or restored.
    ChangedFlags[ChangedTableStrainSensor] = true;
    TableStrainUnsaved = true;
}

void TFMainKestrovaleMorvane::btChangeTableStrainPointClick()
{
    float displacement = 0;
    float strain = 0;
    if (!ReadTablePoint(*this, displacement, strain))
        return;
    TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    // The grid's first row holds the titles, so row r is point r - 1. A title row or missing row
    // gives no point, and the change is refused with a message.
    const int index = GridRow(Grid) - 1;
    const TableStrainSensorPoint* point = table ? table->GetPointAt(index) : nullptr;
    if (!point) {
        ShowErrorBox(BoxOwner, "Не удалось изменить точку в списке");
        return;
    }
    const float old = point->Displacement;
    // The displacement still matches the edited point, so only its strain changes and the point is
    // added back at its old displacement.
    if (table->IndexOfPoint(displacement) == index) {
        table->RemovePointAt(index);
        table->AddPoint(old, strain);
    } else {
        // An exact match at another index gets its own message. Otherwise, a displacement near any
        // point, including the edited point's old value, is refused; for example, moving a point
        // from 2.0 to 2.3 is refused.
        const char* refusal = table->FindPoint(displacement)             ? "Точка с таким значением перемещения уже существует"
                              : IsCloseToAnyPoint(*table, index, displacement) ? ClosePointText
                                                                               : nullptr;
        if (refusal) {
            ShowErrorBox(BoxOwner, refusal);
            ConfigControls.SetFocus(ElongEdit);
            return;
        }
        // The point is replaced by removing it and adding a fresh one, so it may land at another
        // index; its row is found again by displacement below.
        table->RemovePointAt(index);
        table->AddPoint(displacement, strain);
    }
    ShowTablePointsGrid(table);
    // If the new displacement is not found, the row of the old one is selected instead.
    SelectGridRowOfDisplacement(Grid, table, table->IndexOfPoint(displacement) >= 0 ? displacement : old);
    GridRowToEdits(Grid, ElongEdit, StrainEdit);
    ChangedFlags[ChangedTableStrainSensor] = true;
    TableStrainUnsaved = true;
}

void TFMainKestrovaleMorvane::btDeleteTableStrainPointClick()
{
    TableStrainSensor* table = TableStrainSensors.GetActiveSensor();
    const int index = GridRow(Grid) - 1;
    // No active table or no selected point means silent return, with no message.
    if (!table || !table->GetPointAt(index))
        return;
    table->RemovePointAt(index);
    ShowTablePointsGrid(table);
    GridRowToEdits(Grid, ElongEdit, StrainEdit);
    ChangedFlags[ChangedTableStrainSensor] = true;
    TableStrainUnsaved = true;
}

namespace {

// The table editor's name and lengths; false after the message with the focus.
bool ReadTableEdits(TFMainKestrovaleMorvane& form, TableStrainSensor& table)
{
    ControlStateStore& controls = form.ConfigControls;
    // The name is trimmed, so names that differ only in surrounding blanks count as equal in the
    // duplicate checks.
    table.Name = TrimText(controls.Text(NameEdit));
    table.L0.Text = controls.Text("edTableStrainSensorL0");
    table.WLen.Text = controls.Text("edTableStrainSensorWLen");
    table.ParseLengths();
    // Code c selects texts[c - 1] and controlsOfCode[c - 1]. An empty name is code 1, and codes 2
    // and 3 point at the L0 and WLen edits; for example, code 2 shows the second text and focuses
    // edTableStrainSensorL0.
    const int code = table.Name.empty() ? 1 : table.Validate();
    if (code == 0)
        return true;
    const char* const texts[] = {
        "Название таблицы не задано",
        "Расчетная длина задана неверно.\r\nРасчетная длина должна быть задана числом больше 1 (мм).",
        "Рабочая длина задана неверно.\r\nРабочая длина должна быть задана числом больше 1 (мм).",
    };
    const char* const controlsOfCode[] = {NameEdit, "edTableStrainSensorL0", "edTableStrainSensorWLen"};
    ShowErrorBox(form.BoxOwner, texts[code - 1]);
    controls.SetFocus(controlsOfCode[code - 1]);
    return false;
}

}  // namespace

void TFMainKestrovaleMorvane::btAddTableStrainSensorClick()
{
    const TableStrainSensor* active = TableStrainSensors.GetActiveSensor();
    // The active table's name is taken before the list changes, so the same table can be selected
    // again by name afterwards.
    const std::string activeName = active ? active->Name : std::string();
    TableStrainSensor table;
    if (!ReadTableEdits(*this, table))
        return;
    // A name already in the list is refused before the count limit is checked.
    if (TableStrainSensors.FindByName(table.Name)) {
        ShowErrorBox(BoxOwner, TableExistsText);
        ConfigControls.SetFocus(NameEdit);
        return;
    }
    // The configuration file reads back at most 100 tables: more are refused here.
    if (TableStrainSensors.IsFull()) {
        ShowErrorBox(BoxOwner, "Количество таблиц не может превышать 100.");
        return;
    }
    // A displacement equal to the working length gives a strain equal to the gauge length.
    table.AddPoint(0, 0);
    // The second point is placed at WLen.Value with strain L0.Value.
    table.AddPoint(table.WLen.Value, table.L0.Value);
    if (!TableStrainSensors.Insert(table)) {
        ShowErrorBox(BoxOwner, "Не удалось добавить новую таблицу в список");
        return;
    }
    // The active table is chosen again by name, since the insert changed the list.
    TableStrainSensors.SelectByName(activeName);
    StringList names;
    TableStrainSensors.NamesToStrings(&names, true);
    ConfigControls.SetItems(List, names);
    ConfigControls.SetItems(Combo, names);
    // The list box moves to the new table while the combo stays on the active one.
    ConfigControls.SetItemIndex(List, TableStrainSensors.IndexOfName(table.Name));
    ConfigControls.SetItemIndex(Combo, TableStrainSensors.GetActiveIndex());
    ShowSelectedTable();
    TableStrainUnsaved = true;
}

void TFMainKestrovaleMorvane::btChangeTableStrainSensorClick()
{
    const std::string oldName = SelectedTableName(ConfigControls);
    // Without a selected table in the list box nothing changes.
    if (oldName.empty())
        return;
    const TableStrainSensor* active = TableStrainSensors.GetActiveSensor();
    const std::string activeName = active ? active->Name : std::string();
    TableStrainSensor edited;
    if (!ReadTableEdits(*this, edited))
        return;
    // The table is looked up only after the edits pass validation, so a refused edit leaves it
    // untouched.
    TableStrainSensor* table = TableStrainSensors.FindByName(oldName);
    if (!table)
        return;
    // With the same name, only the lengths change in place, and the lists need no redraw.
    if (edited.Name == oldName) {
        table->L0 = edited.L0;
        table->WLen = edited.WLen;
    } else if (TableStrainSensors.FindByName(edited.Name)) {
        ShowErrorBox(BoxOwner, TableExistsText);
        ConfigControls.SetText(NameEdit, edited.Name);
        ConfigControls.SetFocus(NameEdit);
        return;
    } else {
        // A rename inserts a copy that keeps every point and removes the old entry. The active
        // selection follows the table only when it was the active one.
        TableStrainSensor renamed = *table;
        renamed.Name = edited.Name;
        renamed.L0 = edited.L0;
        renamed.WLen = edited.WLen;
        TableStrainSensors.RemoveByName(oldName);
        TableStrainSensors.Insert(renamed);
        TableStrainSensors.SelectByName(oldName == activeName ? edited.Name : activeName);
        StringList names;
        TableStrainSensors.NamesToStrings(&names, true);
        ConfigControls.SetItems(List, names);
        ConfigControls.SetItems(Combo, names);
        ConfigControls.SetItemIndex(List, TableStrainSensors.IndexOfName(edited.Name));
        ConfigControls.SetItemIndex(Combo, TableStrainSensors.GetActiveIndex());
        ShowSelectedTable();
    }
    ChangedFlags[ChangedTableStrainSensor] = true;
    TableStrainUnsaved = true;
}

void TFMainKestrovaleMorvane::btDeleteTableStrainSensorClick()
{
    const std::string name = SelectedTableName(ConfigControls);
    if (name.empty())
        return;
    const TableStrainSensor* active = TableStrainSensors.GetActiveSensor();
    const std::string activeName = active ? active->Name : std::string();
    // The active table cannot be deleted, so the combo always has a table to show.
    if (name == activeName) {
        ShowErrorBox(BoxOwner, "Нельзя удалить активную таблицу.");
        return;
    }
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите удалить выбранную таблицу?"))
        return;
    // The active table is chosen again by name after the removal, and the whole page is redrawn
    // from the list.
    TableStrainSensors.RemoveByName(name);
    TableStrainSensors.SelectByName(activeName);
    ShowTableStrainConfigPage();
    TableStrainUnsaved = true;
}
