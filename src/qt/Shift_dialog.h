#pragma once
#include "qt/Headered_list_dialog.h"
#include "ui/dialogs/Shift_form.h"

class QCheckBox;
class QLineEdit;

// "Рабочие смены": the shifts grid, the name, start and end fields, "Добавить", "Изменить",
// "Удалить...", "Группировать по сменам", "Сохранить" and "Отмена". Shows a form that its owner
// keeps; Edit is the whole round trip over a ShiftList.
class ShiftDialog : public HeaderedListDialog {
public:
    ShiftDialog(QWidget* parent, TShiftForm& form);

    // Shows the dialog modally over a copy of shifts; true on OK with the edited list (and its
    // GroupByShift) in shifts.
    static bool Edit(QWidget* parent, ShiftList& shifts);

protected:
    void showEvent(QShowEvent* event) override;
    void ReadFields() override;
    void Refresh() override;
    void GridRowSelected(int row) override;

private:
    TShiftForm& form_;
    QLineEdit* edName_ = nullptr;
    QLineEdit* edBegin_ = nullptr;
    QLineEdit* edEnd_ = nullptr;
    QCheckBox* cbGroupByShift_ = nullptr;
};
