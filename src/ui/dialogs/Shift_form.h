#pragma once
#include <string>

#include "foundation/Shift_list.h"
#include "foundation/Text_grid.h"
#include "ui/dialogs/Headered_list_form.h"

// "Рабочие смены": the work shifts in order of their start and the switch that files test data by
// shift. The owner copies its ShiftList (with GroupByShift) into Shifts, shows the dialog and on
// OK copies it back.
class TShiftForm : public HeaderedListForm {
public:
    TShiftForm();

    void FormShow();
    // The operator selected a grid row (1 the first shift).
    void sgShiftSelectCell(int row);
    void btAddClick() override;
    void btChangeClick() override;
    void btDeleteClick() override;
    // "Сохранить": the check box goes into the list's GroupByShift.
    void btSaveClick();

    ShiftList Shifts;

    // A header row, then a row per shift: name, start, end, duration; one empty row for none.
    TextGrid sgShift{4, 2};
    std::string edName;
    std::string edBegin;
    std::string edEnd;
    bool cbGroupByShift = false;

private:
    void FillGrid() override;
    void ShowRow() override;
    Shift ReadFields() const;
    bool ValidateShift(const Shift& shift);
    // Inserts in start order, refills the grid and selects the new row.
    void InsertAndSelect(const Shift& shift);
};
