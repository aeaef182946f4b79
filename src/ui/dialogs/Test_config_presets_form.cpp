/*
 * Edits a list of test configuration presets through a text grid whose row 0 is the header, so
 * grid row r shows preset r-1. FormShow loads the sensor and zone combos from the supplied lists,
 * picks the row of the list's current preset or row 1, fills the grid and copies that row into the
 * fields. Add and Change read the fields into a preset. They refuse a duplicate name or an invalid
 * choice with an error box and record which control should get the focus. Otherwise the preset is
 * inserted where Presets.Insert places it, and ShowItemRow gets the grid row for the returned
 * index.
 */
#include "ui/dialogs/Test_config_presets_form.h"

#include <iterator>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "ui/dialogs/List_editor.h"

namespace {

// The built-in tension and compression types, by id and the model index that names them.
struct PresetTestType {
    int Id;
    int ModelIndex;
};

// Only these two types can be chosen. Item i of the cmTest combo stands for TestTypes[i].Id,
// because the constructor adds the names in the same order.
const PresetTestType TestTypes[] = {{8, 0}, {9, 1}};
constexpr int TestTypeCount = static_cast<int>(std::size(TestTypes));

}  // namespace

TFTestConfigPresets::TFTestConfigPresets()
{
    // Row 0 stays fixed as the header.
    sgPresets.FixedRows = 1;
    for (const PresetTestType& t : TestTypes)
        cmTest.Add(StandardTestTypeName(t.Id, t.ModelIndex));
}

int TFTestConfigPresets::TestTypeOfItem(int item)
{
    // An index of -1 (nothing chosen) or an index past the table gives -1.
    return item >= 0 && item < TestTypeCount ? TestTypes[item].Id : -1;
}

std::string TFTestConfigPresets::TestTypeName(int testType)
{
    for (const PresetTestType& t : TestTypes)
        if (t.Id == testType)
            return StandardTestTypeName(t.Id, t.ModelIndex);
    return "";
}

void TFTestConfigPresets::FormShow()
{
    Focus.clear();
    cmPowerSensor.Clear();
    if (ForceSensors)
        ForceSensors->NamesToStrings(&cmPowerSensor, true);
    Zones.NamesToStrings(cmZone);
    // A valid Presets.Presets index shows its preset on the grid row one below; otherwise row 1 is
    // shown.
    Row = Presets.IsIndexValid(Presets.Presets) ? Presets.Presets + 1 : 1;
    FillGrid();
    ShowRow();
}

void TFTestConfigPresets::FillGrid()
{
    const int count = Presets.Count();
    StartGrid(sgPresets, count, {"Имя", "Вид испытания", "Датчик силы", "Рабочая зона"});
    for (int i = 0; i < count; ++i) {
        const TestConfigPresets& p = *Presets.At(i);
        sgPresets.SetCell(0, i + 1, p.Name);
        sgPresets.SetCell(1, i + 1, TestTypeName(p.TestType));
        sgPresets.SetCell(2, i + 1, p.PowerSensorName);
        sgPresets.SetCell(3, i + 1, CZoneList::ZoneName(p.Zone));
    }
}

void TFTestConfigPresets::ShowRow()
{
    if (!RowIsItem(Presets.Count()))
        return;
    edName = sgPresets.Cell(0, Row);
    // The test type and the zone are found by the text shown in the grid, so a name missing from a
    // combo gives index -1.
    cmTestIndex = cmTest.IndexOf(sgPresets.Cell(1, Row));
    cmPowerSensorText = sgPresets.Cell(2, Row);
    cmZoneIndex = cmZone.IndexOf(sgPresets.Cell(3, Row));
}

void TFTestConfigPresets::sgPresetsSelectCell(int row)
{
    // Clicks on the header row, past the grid, or on an empty list are ignored.
    if (Presets.Count() == 0 || row < 1 || row >= sgPresets.RowCount())
        return;
    Row = row;
    ShowRow();
}

TestConfigPresets TFTestConfigPresets::ReadFields() const
{
    TestConfigPresets preset;
    preset.Name = TrimText(edName);
    preset.TestType = TestTypeOfItem(cmTestIndex);
    preset.PowerSensorName = TrimText(cmPowerSensorText);
    preset.Zone = Zones.GetAt(cmZoneIndex);
    return preset;
}

void TFTestConfigPresets::Refuse(const std::string& text, const char* control)
{
    ShowErrorBox(BoxOwner, text);
    Focus = control;
}

void TFTestConfigPresets::RefuseDuplicate(const std::string& name)
{
    Refuse("Предустановки с именем " + QuoteTextDouble(name) + " уже существуют.", "edName");
}

bool TFTestConfigPresets::Validate(const TestConfigPresets& preset)
{
    if (preset.Name.empty()) {
        Refuse("Имя предустановок не задано.", "edName");
        return false;
    }
    if (!IsTestTypeAvailable(preset.TestType)) {
        Refuse("Вид испытания не задан.", "cmTest");
        return false;
    }
    if (preset.PowerSensorName.empty()) {
        Refuse("Датчик силы не задан.", "cmPowerSensor");
        return false;
    }
    // The sensor name must match one of the supplied sensors; without a sensor list every name is
    // refused.
    if (!ForceSensors || ForceSensors->IndexOfName(preset.PowerSensorName) < 0) {
        Refuse("Датчик силы задан неверно (отсутствует в списке доступных значений).", "cmPowerSensor");
        return false;
    }
    if (!Zones.Contains(preset.Zone)) {
        Refuse("Рабочая зона задана неверно (отсутствует в списке доступных значений).", "cmZone");
        return false;
    }
    return true;
}

void TFTestConfigPresets::InsertAndSelect(const TestConfigPresets& preset)
{
    ShowItemRow(Presets.Insert(preset, false) + 1);
}

void TFTestConfigPresets::btAddClick()
{
    Focus.clear();
    const TestConfigPresets preset = ReadFields();
    // The duplicate check comes before validation, so a taken name is reported even when other
    // fields are also wrong.
    if (Presets.Contains(preset.Name)) {
        RefuseDuplicate(preset.Name);
        return;
    }
    if (!Validate(preset))
        return;
    // The size limit is checked only for a preset that is otherwise acceptable.
    if (Presets.Count() >= TestConfigPresetsList::MaxCount) {
        ListEditor::ShowFull(BoxOwner, TestConfigPresetsList::MaxCount);
        return;
    }
    InsertAndSelect(preset);
}

void TFTestConfigPresets::btChangeClick()
{
    Focus.clear();
    if (!RowIsItem(Presets.Count()))
        return;
    const TestConfigPresets preset = ReadFields();
    if (!Validate(preset))
        return;
    // Keeping the preset's own name is allowed; only taking another preset's name is refused.
    if (preset.Name != Presets.At(Row - 1)->Name && Presets.Contains(preset.Name)) {
        RefuseDuplicate(preset.Name);
        return;
    }
    // Names are unique, so a preset that keeps its name goes back to its own place.
    Presets.Delete(Row - 1);
    InsertAndSelect(preset);
}

void TFTestConfigPresets::btDeleteClick()
{
    Focus.clear();
    if (!RowIsItem(Presets.Count()))
        return;
    if (!ListEditor::AskDelete(BoxOwner, "Вы действительно хотите удалить предустановки ", sgPresets.Cell(0, Row)))
        return;
    Presets.Delete(Row - 1);
    // RowAfterDelete works on list indexes, so its result is shifted by one to give the grid row.
    ShowItemRow(ListEditor::RowAfterDelete(Row - 1, Presets.Count()) + 1);
}
