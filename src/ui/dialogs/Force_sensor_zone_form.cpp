/*
 * Edits the sensor-to-zone bindings in a two-column grid under one header row, where grid row n
 * shows list item n-1 and Row is the selected grid row. The sensor text and the zone index follow
 * the selected row. Add and change read them, validate the sensor against the offered names and
 * the zone against zoneSet, and reselect the row by name after a refill. Sensor names are unique
 * in the list. A refusal shows an error box and sets Focus to the control to focus.
 */
#include "ui/dialogs/Force_sensor_zone_form.h"

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

TForceSensorZoneForm::TForceSensorZoneForm() { sgForceSensorZone.FixedRows = 1; }

void TForceSensorZoneForm::FormShow()
{
    Focus.clear();
    zoneSet.NamesToStrings(cbZone);
    FillZoneGrid();
    ShowZoneRow(Row);
}

void TForceSensorZoneForm::FillZoneGrid()
{
    const int count = zoneList.GetCount();
    // Header plus one row per binding, or one blank row when there is none: 0 bindings give 2
    // rows, 3 give 4.
    sgForceSensorZone.SetRowCount(count == 0 ? 2 : count + 1);
    sgForceSensorZone.ClearColumn(0);
    sgForceSensorZone.ClearColumn(1);
    sgForceSensorZone.SetCell(0, 0, "Датчик силы");
    sgForceSensorZone.SetCell(1, 0, "Рабочая зона");
    for (int i = 0; i < count; ++i) {
        sgForceSensorZone.SetCell(0, i + 1, zoneList.GetAt(i)->SensorName);
        sgForceSensorZone.SetCell(1, i + 1, CZoneList::ZoneName(zoneList.GetAt(i)->Zone));
    }
    // Row ends in 1..RowCount-1 after the list shrinks.
    if (Row >= sgForceSensorZone.RowCount())
        Row = sgForceSensorZone.RowCount() - 1;
    if (Row < 1)
        Row = 1;
    btChangeEnabled = count > 0;
    btDeleteEnabled = count > 0;
}

void TForceSensorZoneForm::ShowZoneRow(int row)
{
    if (zoneList.GetCount() == 0 || row < 1)
        return;
    const std::string name = sgForceSensorZone.Cell(0, row);
    // A name no longer among the offered sensors shows as an empty text; the zone item is found by
    // its shown name, -1 when absent.
    cbForceSensorText = cbForceSensor.IndexOf(name) >= 0 ? name : std::string();
    cbZoneIndex = cbZone.IndexOf(sgForceSensorZone.Cell(1, row));
}

void TForceSensorZoneForm::sgForceSensorZoneSelectCell(int row)
{
    if (row < 1 || row >= sgForceSensorZone.RowCount())
        return;
    Row = row;
    ShowZoneRow(row);
}

ForceSensorZone TForceSensorZoneForm::ReadZoneControls() const
{
    ForceSensorZone entry;
    entry.SensorName = TrimText(cbForceSensorText);
    // The zone comes from the selected item index; ValidateZoneEntry checks it against zoneSet
    // afterwards.
    entry.Zone = zoneSet.GetAt(cbZoneIndex);
    return entry;
}

void TForceSensorZoneForm::Refuse(const std::string& text, const char* control)
{
    ShowErrorBox(BoxOwner, text);
    Focus = control;
}

bool TForceSensorZoneForm::ValidateZoneEntry(const ForceSensorZone& entry)
{
    // Checks run in this order: empty name, a name not among the offered sensors, unknown zone;
    // only the first failure is reported.
    if (entry.SensorName.empty()) {
        Refuse("Датчик силы не задан.", "cbForceSensor");
        return false;
    }
    if (cbForceSensor.IndexOf(entry.SensorName) < 0) {
        Refuse("Датчик силы задан неверно (отсутствует в списке доступных значений).", "cbForceSensor");
        return false;
    }
    if (!zoneSet.Contains(entry.Zone)) {
        Refuse("Рабочая зона задана неверно (отсутствует в списке доступных значений).", "cbZone");
        return false;
    }
    return true;
}

void TForceSensorZoneForm::SelectName(const std::string& name)
{
    FillZoneGrid();
    const int position = zoneList.IndexOfName(name);
    // List position 0 sits on grid row 1 below the header.
    if (position >= 0)
        Row = position + 1;
    ShowZoneRow(Row);
}

void TForceSensorZoneForm::btAddClick()
{
    Focus.clear();
    const ForceSensorZone entry = ReadZoneControls();
    // The duplicate check comes before validation, so a repeated name is reported even when its
    // zone is invalid too.
    if (zoneList.ContainsName(entry.SensorName)) {
        Refuse("Датчик силы с именем " + QuoteTextDouble(entry.SensorName) + " уже добавлен в список.",
               "cbForceSensor");
        return;
    }
    if (!ValidateZoneEntry(entry))
        return;
    if (zoneList.Insert(entry, false) < 0) {
        ShowErrorBox(BoxOwner, "Не удалось добавить датчик силы в список.");
        return;
    }
    SelectName(entry.SensorName);
}

void TForceSensorZoneForm::btChangeClick()
{
    Focus.clear();
    if (zoneList.GetCount() == 0 || Row < 1)
        return;
    const ForceSensorZone entry = ReadZoneControls();
    if (!ValidateZoneEntry(entry))
        return;
    const ForceSensorZone* current = zoneList.GetAt(Row - 1);
    if (!current) {
        ShowErrorBox(BoxOwner, "Не найден датчик силы, который надо изменить.");
        return;
    }
    const ForceSensorZone old = *current;
    // Keeping its own name is allowed; taking another binding's name is refused.
    if (entry.SensorName != old.SensorName && zoneList.ContainsName(entry.SensorName)) {
        Refuse("Датчик силы с именем " + QuoteTextDouble(entry.SensorName) + " уже есть в списке.", "cbForceSensor");
        return;
    }
    // The new entry goes in before the old one goes, so a refused insertion loses nothing; a
    // zone change alone replaces the entry under the same name.
    if (entry.SensorName != old.SensorName) {
        if (zoneList.Insert(entry, false) < 0) {
            ShowErrorBox(BoxOwner, "Не удалось добавить датчик силы в список.");
            return;
        }
        // The old entry is found again by name rather than through Row - 1, since the insertion
        // came first.
        zoneList.RemoveAt(zoneList.IndexOfName(old.SensorName));
    } else {
        zoneList.RemoveAt(Row - 1);
        zoneList.Insert(entry, false);
    }
    SelectName(entry.SensorName);
}

void TForceSensorZoneForm::btDeleteClick()
{
    Focus.clear();
    if (zoneList.GetCount() == 0 || Row < 1)
        return;
    // Asks first, naming the sensor shown in the selected row; No leaves the list unchanged.
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите удалить из списка датчик силы " +
                                       QuoteTextDouble(sgForceSensorZone.Cell(0, Row)) + "?"))
        return;
    // Row - 1 is the list index; the refill clamps Row if the last row went.
    zoneList.RemoveAt(Row - 1);
    FillZoneGrid();
    ShowZoneRow(Row);
}
