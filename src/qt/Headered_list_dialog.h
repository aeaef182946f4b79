#pragma once
#include <QDialog>

#include "ui/dialogs/Headered_list_form.h"

class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QTableWidget;

// The window of a list editor over a headered grid: the grid, the item's fields beside the
// "Добавить", "Изменить", "Удалить..." column, and the refills that keep the grid's own
// selection changes away from the form.
class HeaderedListDialog : public QDialog {
protected:
    // The grid (rows selected whole, no editing) is named gridName; the owner places it.
    HeaderedListDialog(QWidget* parent, HeaderedListForm& form, const char* gridName);

    QTableWidget* Grid() const { return grid_; }
    // The fields, then the row buttons: each reads the fields, runs its handler and refreshes.
    QHBoxLayout* EditRow(QFormLayout* fields);
    // The grid shows the form's text with its Row selected; the row buttons follow the form.
    void ShowGrid(const TextGrid& grid);

    virtual void ReadFields() = 0;
    virtual void Refresh() = 0;
    // The operator reached a grid row by mouse or keys.
    virtual void GridRowSelected(int row) = 0;

private:
    HeaderedListForm& listForm_;
    QTableWidget* grid_ = nullptr;
    QPushButton* btChange_ = nullptr;
    QPushButton* btDelete_ = nullptr;
    // Set while ShowGrid rebuilds the grid.
    bool refreshing_ = false;
};
