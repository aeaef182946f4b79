/*
 * Edits two report texts through a TReportParamsForm held inside the dialog and seeded with the
 * given parameters. On each showing the form prepares its fields, which are then copied into the
 * two edits. Save copies the edits back before the form's own save runs, so the form always works
 * on what is on screen.
 */
#include "qt/Report_params_form_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReportParamsFormDialog::ReportParamsFormDialog(QWidget* parent, const ReportParams& params) : QDialog(parent)
{
    setObjectName("ReportParamsForm");
    setWindowTitle(QStringLiteral("Параметры для протоколов"));
    // The form keeps its own copy, so the caller's object is not changed here.
    form_.params = params;
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edMachName_ = new QLineEdit;
    edMachName_->setObjectName("edMachName");
    edMachName_->setMinimumWidth(360);
    edCompany_ = new QLineEdit;
    edCompany_->setObjectName("edCompany");
    auto* label1 = new QLabel(QStringLiteral("Название машины:"));
    label1->setObjectName("Label1");
    auto* label2 = new QLabel(QStringLiteral("Название предприятия:"));
    label2->setObjectName("Label2");
    fields->addRow(label1, edMachName_);
    fields->addRow(label2, edCompany_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    // Save is the default button, so Enter saves. Cancel is not auto-default, so Enter never
    // cancels, even when Cancel has the focus.
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(save, &QPushButton::clicked, this, [this] { btSaveClick(); });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportParamsFormDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    edMachName_->setText(QString::fromStdString(form_.edMachName));
    edCompany_->setText(QString::fromStdString(form_.edCompany));
    QDialog::showEvent(event);
}

void ReportParamsFormDialog::btSaveClick()
{
    form_.edMachName = edMachName_->text().toStdString();
    form_.edCompany = edCompany_->text().toStdString();
    form_.btSaveClick();
    accept();
}
