/*
 * Edits the shift list through a grid whose row 0 is a header, so grid row r shows list item r-1.
 * FillGrid writes one row per shift, and ShowRow copies the selected row into the three edits. Add
 * and change read the edits and validate them through Shift::Validate, then re-insert so the list
 * stays in start order. Delete asks first. The group-by-shift flag is copied into Shifts only on
 * save.
 */
#include "ui/dialogs/Shift_form.h"

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"
#include "ui/dialogs/List_editor.h"

namespace {

// The control to focus and the message shown for one nonzero code of Shift::Validate.
struct ShiftError {
    const char* Control;
    const char* Text;
};

// By the codes of Shift::Validate, 1..4.
const ShiftError Errors[] = {
    {"edName", "Название смены не задано."},
    {"edName",
     "Название смены задано неверно.\r\nНазвание смены не должно начинаться с точки и содержать "
     "символы:\r\n\\/:*?\"<>|"},
    {"edBegin", "Начало смены задано неверно.\r\nНачало смены должно быть задано в формате ЧЧ:ММ."},
    {"edEnd", "Окончание смены задано неверно.\r\nОкончание смены должно быть задано в формате ЧЧ:ММ."},
};

}  // namespace

// The first grid row is fixed as the header.
TShiftForm::TShiftForm() { sgShift.FixedRows = 1; }

void TShiftForm::FormShow()
{
    Focus.clear();
    FillGrid();
    ShowRow();
    cbGroupByShift = Shifts.GroupByShift;
}

void TShiftForm::FillGrid()
{
    const int count = Shifts.Count();
    StartGrid(sgShift, count, {"Смена", "Начало", "Окончание", "Продолжит-ть"});
    for (int i = 0; i < count; ++i) {
        const Shift& s = *Shifts.At(i);
        sgShift.SetCell(0, i + 1, s.Name);
        sgShift.SetCell(1, i + 1, s.BeginText);
        sgShift.SetCell(2, i + 1, s.EndText);
        sgShift.SetCell(3, i + 1, s.DurationText());
    }
}

void TShiftForm::ShowRow()
{
    const bool data = RowIsItem(Shifts.Count());
    // The edits are filled from the grid cells, so they show the texts exactly as displayed.
    edName = data ? sgShift.Cell(0, Row) : std::string();
    edBegin = data ? sgShift.Cell(1, Row) : std::string();
    edEnd = data ? sgShift.Cell(2, Row) : std::string();
}

void TShiftForm::sgShiftSelectCell(int row)
{
    // Row 0 (the header) and rows past the end are ignored, so Row keeps the previous selection.
    if (row < 1 || row >= sgShift.RowCount())
        return;
    Row = row;
    ShowRow();
}

Shift TShiftForm::ReadFields() const
{
    Shift shift;
    shift.Name = TrimText(edName);
    shift.BeginText = NormalizeHourMinuteText(TrimText(edBegin));
    shift.EndText = NormalizeHourMinuteText(TrimText(edEnd));
    // Parse runs after all three texts are set, so Validate sees the parsed times.
    shift.Parse();
    return shift;
}

bool TShiftForm::ValidateShift(const Shift& shift)
{
    const int code = shift.Validate();
    if (code == 0)
        return true;
    // Codes 1..4 map to indexes 0..3. For example, code 3 selects the start-time message and
    // focuses edBegin.
    const ShiftError& e = Errors[code - 1];
    Focus = e.Control;
    ShowErrorBox(BoxOwner, e.Text);
    return false;
}

void TShiftForm::InsertAndSelect(const Shift& shift)
{
    // Insert returns the list position in start order, and the +1 skips the header. For example, a
    // shift inserted at position 0 is shown in grid row 1.
    ShowItemRow(Shifts.Insert(shift) + 1);
}

void TShiftForm::btAddClick()
{
    Focus.clear();
    const Shift shift = ReadFields();
    if (!ValidateShift(shift))
        return;
    // The fields are validated before the count, so a full list is reported only for a valid
    // shift.
    if (Shifts.Count() >= ShiftList::MaxCount) {
        ListEditor::ShowFull(BoxOwner, ShiftList::MaxCount);
        return;
    }
    InsertAndSelect(shift);
}

void TShiftForm::btChangeClick()
{
    Focus.clear();
    if (!RowIsItem(Shifts.Count()))
        return;
    const Shift shift = ReadFields();
    if (!ValidateShift(shift))
        return;
    // A change is a delete followed by an insert, so an edited start time moves the shift to its
    // place in start order.
    Shifts.Delete(Row - 1);
    InsertAndSelect(shift);
}

void TShiftForm::btDeleteClick()
{
    Focus.clear();
    if (!RowIsItem(Shifts.Count()))
        return;
    if (!ListEditor::AskDelete(BoxOwner, "Вы действительно хотите удалить рабочую смену ", Shifts.At(Row - 1)->Name))
        return;
    Shifts.Delete(Row - 1);
    // RowAfterDelete picks the list index to select from the deleted position and the new count.
    // The +1 turns it into a grid row.
    ShowItemRow(ListEditor::RowAfterDelete(Row - 1, Shifts.Count()) + 1);
}

// The add, change and delete buttons already changed Shifts, so save only copies the check box.
void TShiftForm::btSaveClick() { Shifts.GroupByShift = cbGroupByShift; }
