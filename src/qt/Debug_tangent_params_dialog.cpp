/*
 * Shows the two RMS settings of a TDebugTangentParamsForm that its caller keeps. Unlike the
 * dat-file dialog, the edits and the form meet only twice: the form's texts go into the edits on
 * show, after FormShow, and the edit texts go into the form on "Сохранить". A refused save keeps
 * the dialog open and focuses the control the form names.
 */
#include "qt/Debug_tangent_params_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

DebugTangentParamsDialog::DebugTangentParamsDialog(QWidget* parent, TDebugTangentParamsForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("DebugTangentParamsForm");
    setWindowTitle(QStringLiteral("Отладка. Параметры для определения касательной"));
    // Message boxes the form raises open over this dialog.
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edSkoToMax_ = new QLineEdit;
    edSkoToMax_->setObjectName("edSkoToMax");
    edSkoInterval_ = new QLineEdit;
    edSkoInterval_->setObjectName("edSkoInterval");
    fields->addRow(QStringLiteral("Допустимое СКО, % от макс. усилия:"), edSkoToMax_);
    // The "\n" splits the long caption over two lines.
    fields->addRow(QStringLiteral("Интервал для расчета СКО, % от начала \nдиаграммы до точки максимума:"), edSkoInterval_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    // The button is created with tool tips, and "Отмена" is already wired to reject; only
    // "Сохранить" is left to wire here.
    QPushButton* save = AddSaveCancel(*this, *buttons, SaveCancelLook::WithHints);
    layout->addLayout(buttons);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.edSkoToMax = edSkoToMax_->text().toStdString();
        form_.edSkoInterval = edSkoInterval_->text().toStdString();
        if (form_.btSaveClick())
            accept();
        else
            FocusNamedControl(*this, form_.Focus);
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DebugTangentParamsDialog::showEvent(QShowEvent* event)
{
    // FormShow runs first so the edits show the values it prepares, before the base class shows
    // the window.
    form_.FormShow();
    edSkoToMax_->setText(QString::fromStdString(form_.edSkoToMax));
    edSkoInterval_->setText(QString::fromStdString(form_.edSkoInterval));
    QDialog::showEvent(event);
}
