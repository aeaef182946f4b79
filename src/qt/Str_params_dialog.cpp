/*
 * Lays out a parameter table, a name label, an edit and four action buttons, and binds each of
 * them by name to the form's Controls through binder_. The action buttons only call the form's
 * handlers. FormShow runs here in the constructor, so the form is prepared once, when the dialog
 * is built, not on each showing. The title is then read from the "StrParamsForm" control, and
 * ApplyAll runs last, after every widget is bound.
 */
#include "qt/Str_params_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/No_default_buttons.h"
#include "ui/dialogs/Str_params_form.h"

StrParamsDialog::StrParamsDialog(QWidget* parent, TStrParamsForm& form)
    : QDialog(parent), form_(form), binder_(form.Controls)
{
    setObjectName("StrParamsForm");
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    setMinimumSize(448, 400);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox;
    binder_.Bind(group, "gbParams");
    auto* inner = new QVBoxLayout(group);
    auto* grid = new QTableWidget;
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    // The callback passes the grid's current row, -1 when nothing is selected, to
    // sgParamsSelectCell.
    binder_.Bind(grid, "sgParams", [this, grid] { form_.sgParamsSelectCell(grid->currentRow()); });
    inner->addWidget(grid, 1);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel;
    binder_.Bind(label, "lblParamsName");
    auto* edit = new QLineEdit;
    binder_.Bind(edit, "edParam");
    row->addWidget(label);
    row->addSpacing(20);
    row->addWidget(edit, 1);
    inner->addLayout(row);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TStrParamsForm::*handler)();
    } actions[] = {{"btAdd", "Добавить", &TStrParamsForm::btAddClick},
                   {"btChange", "Изменить", &TStrParamsForm::btChangeClick},
                   {"btDelete", "Удалить...", &TStrParamsForm::btDeleteClick},
                   {"btDeleteAll", "Удалить все...", &TStrParamsForm::btDeleteAllClick}};
    for (const auto& a : actions) {
        auto* button = new QPushButton(QString::fromUtf8(a.caption));
        binder_.Bind(button, a.name);
        // Copied by value, because a refers to a local array that is gone when the button is
        // clicked.
        const auto handler = a.handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { (form_.*handler)(); });
        buttons->addWidget(button);
    }
    inner->addLayout(buttons);
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    connect(save, &QPushButton::clicked, this, [this] {
        // The dialog closes with Accepted after btSaveClick returns, whatever the form did.
        form_.btSaveClick();
        accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    // Runs before the caption is read and before ApplyAll, so both see the form's prepared state.
    form_.FormShow();
    setWindowTitle(QString::fromStdString(form_.Controls.Get("StrParamsForm").Caption));
    ClearDefaultButtons(*this);
    binder_.ApplyAll();
}
