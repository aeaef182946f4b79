/*
 * The base window for list editors over a headered grid. Subclasses supply ReadFields, Refresh and
 * GridRowSelected, and place Grid() and EditRow(). A row the operator reaches goes to
 * GridRowSelected, then Refresh. A row button runs ReadFields, then the form's handler, then
 * Refresh. ShowGrid refills the grid under a guard and sets Change and Delete from the form.
 * EditRow must run before ShowGrid, because ShowGrid uses the buttons it creates.
 */
#include "qt/Headered_list_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"
#include "qt/Grid_fill.h"

HeaderedListDialog::HeaderedListDialog(QWidget* parent, HeaderedListForm& form, const char* gridName)
    : QDialog(parent), listForm_(form)
{
    form.BoxOwner = MsgBoxOwner(this);
    // The initial 2 by 4 size is replaced by each FillHeaderedGrid call.
    grid_ = new QTableWidget(2, 4);
    grid_->setObjectName(gridName);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row reached by mouse or keys is the selected row; the grid's own refills are not.
    QObject::connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (refreshing_)
            return;
        GridRowSelected(row);
        Refresh();
    });
}

QHBoxLayout* HeaderedListDialog::EditRow(QFormLayout* fields)
{
    // The buttons are stacked in a column beside the fields.
    auto* rowButtons = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (HeaderedListForm::*handler)();
    } buttons[] = {{"btAdd", "Добавить", &HeaderedListForm::btAddClick},
                   {"btChange", "Изменить", &HeaderedListForm::btChangeClick},
                   {"btDelete", "Удалить...", &HeaderedListForm::btDeleteClick}};
    for (const auto& b : buttons) {
        auto* button = DialogButton(b.name, QString::fromUtf8(b.caption));
        rowButtons->addWidget(button);
        const auto handler = b.handler;
        QObject::connect(button, &QPushButton::clicked, this, [this, handler] {
            // The handler sees the values the operator has typed into the fields.
            ReadFields();
            (listForm_.*handler)();
            Refresh();
        });
        if (handler == &HeaderedListForm::btChangeClick)
            btChange_ = button;
        if (handler == &HeaderedListForm::btDeleteClick)
            btDelete_ = button;
    }
    rowButtons->addStretch(1);
    auto* editRow = new QHBoxLayout;
    // The fields take the spare width, and the buttons keep their natural width.
    editRow->addLayout(fields, 1);
    editRow->addLayout(rowButtons);
    return editRow;
}

void HeaderedListDialog::ShowGrid(const TextGrid& grid)
{
    // Covers the selectRow and setCurrentCell calls that FillHeaderedGrid makes.
    refreshing_ = true;
    FillHeaderedGrid(*grid_, grid, listForm_.Row);
    refreshing_ = false;
    btChange_->setEnabled(listForm_.btChangeEnabled);
    btDelete_->setEnabled(listForm_.btDeleteEnabled);
}
