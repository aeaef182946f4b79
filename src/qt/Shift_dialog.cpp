/*
 * Edits a list of work shifts through a TShiftForm that the caller keeps. The dialog's line edits
 * and the form's fields are kept in step in both directions: ReadFields copies the edits into the
 * form, and Refresh copies the form back into the grid and edits. On show, the form runs FormShow
 * before anything is displayed. Save copies the checkbox into the form, then calls the form's save
 * handler, then accepts the dialog.
 */
#include "qt/Shift_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

ShiftDialog::ShiftDialog(QWidget* parent, TShiftForm& form)
    : HeaderedListDialog(parent, form, "sgShift"), form_(form)
{
    setObjectName("ShiftForm");
    setWindowTitle(QStringLiteral("Рабочие смены"));
    SetTahomaFont(*this, 16);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Рабочие смены"));
    group->setObjectName("gbShift");
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(Grid(), 1);
    auto* fields = new QFormLayout;
    edName_ = new QLineEdit;
    edName_->setObjectName("edName");
    edBegin_ = new QLineEdit;
    edBegin_->setObjectName("edBegin");
    edEnd_ = new QLineEdit;
    edEnd_->setObjectName("edEnd");
    fields->addRow(QStringLiteral("Смена:"), edName_);
    fields->addRow(QStringLiteral("Начало:"), edBegin_);
    fields->addRow(QStringLiteral("Окончание:"), edEnd_);
    inner->addLayout(EditRow(fields));
    layout->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    cbGroupByShift_ = new QCheckBox(QStringLiteral("Группировать по сменам"));
    cbGroupByShift_->setObjectName("cbGroupByShift");
    bottom->addWidget(cbGroupByShift_);
    QPushButton* save = AddSaveCancel(*this, *bottom);
    layout->addLayout(bottom);
    setFixedSize(496, 358);
    // The checkbox is copied into the form before btSaveClick, so the save sees its current state;
    // the checkbox is read nowhere else.
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.cbGroupByShift = cbGroupByShift_->isChecked();
        form_.btSaveClick();
        accept();
    });
}

bool ShiftDialog::Edit(QWidget* parent, ShiftList& shifts)
{
    // The round trip runs through EditInDialog, with TShiftForm::Shifts as the form member that
    // carries the list.
    return EditInDialog<ShiftDialog>(parent, shifts, &TShiftForm::Shifts);
}

void ShiftDialog::showEvent(QShowEvent* event)
{
    // FormShow must run first, so that the checkbox and Refresh show the values the form prepares
    // on show.
    form_.FormShow();
    cbGroupByShift_->setChecked(form_.cbGroupByShift);
    Refresh();
    QDialog::showEvent(event);
}

void ShiftDialog::ReadFields()
{
    form_.edName = edName_->text().toStdString();
    form_.edBegin = edBegin_->text().toStdString();
    form_.edEnd = edEnd_->text().toStdString();
}

void ShiftDialog::GridRowSelected(int row) { form_.sgShiftSelectCell(row); }

void ShiftDialog::Refresh()
{
    ShowGrid(form_.sgShift);
    edName_->setText(QString::fromStdString(form_.edName));
    edBegin_->setText(QString::fromStdString(form_.edBegin));
    edEnd_->setText(QString::fromStdString(form_.edEnd));
    // The edit whose object name equals form_.Focus takes the focus; if none matches, the focus
    // stays where it was.
    for (QLineEdit* edit : {edName_, edBegin_, edEnd_})
        if (form_.Focus == edit->objectName().toStdString())
            edit->setFocus();
}
