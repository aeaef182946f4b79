#include "qt/Debug_tangent_params_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DebugTangentParamsDialog::DebugTangentParamsDialog(QWidget* parent, TDebugTangentParamsForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("DebugTangentParamsForm");
    setWindowTitle(QStringLiteral("Отладка. Параметры для определения касательной"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edSkoToMax_ = new QLineEdit;
    edSkoToMax_->setObjectName("edSkoToMax");
    edSkoInterval_ = new QLineEdit;
    edSkoInterval_->setObjectName("edSkoInterval");
    fields->addRow(QStringLiteral("Допустимое СКО, % от макс. усилия:"), edSkoToMax_);
    fields->addRow(QStringLiteral("Интервал для расчета СКО, % от начала \nдиаграммы до точки максимума:"), edSkoInterval_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setToolTip(QStringLiteral("Сохранить параметры и закрыть окно"));
    save->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setToolTip(QStringLiteral("Закрыть окно без сохранения параметров"));
    cancel->setAutoDefault(false);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.edSkoToMax = edSkoToMax_->text().toStdString();
        form_.edSkoInterval = edSkoInterval_->text().toStdString();
        if (form_.btSaveClick()) {
            accept();
            return;
        }
        if (auto* control = findChild<QWidget*>(QString::fromStdString(form_.Focus)))
            control->setFocus();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DebugTangentParamsDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    edSkoToMax_->setText(QString::fromStdString(form_.edSkoToMax));
    edSkoInterval_->setText(QString::fromStdString(form_.edSkoInterval));
    QDialog::showEvent(event);
}
