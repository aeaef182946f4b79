/*
 * Runs a modal dialog over a TSensorPointAvgParamsForm that the caller keeps. On each show,
 * FormShow fills the form and the dialog copies its texts, combo lists, indices and switch into
 * the widgets. On "Сохранить" the widget values go back into the form before btSaveClick runs:
 * true closes the dialog, false keeps it open and moves focus to the control the form names in
 * Focus. The form also gets this dialog as the owner of its message boxes.
 */
#include "qt/Sensor_point_avg_params_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

SensorPointAvgParamsDialog::SensorPointAvgParamsDialog(QWidget* parent, TSensorPointAvgParamsForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("SensorPointAvgParamsForm");
    setWindowTitle(QStringLiteral("Параметры усреднения значений датчика"));
    // Set in the constructor, before FormShow or btSaveClick can run, so every message box the
    // form raises is owned by this dialog.
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edName_ = new QLineEdit;
    edName_->setObjectName("edName");
    edName_->setReadOnly(true);
    edNominalValue_ = new QLineEdit;
    edNominalValue_->setObjectName("edNominalValue");
    edNominalValue_->setReadOnly(true);
    cbRound_ = new QComboBox;
    cbRound_->setObjectName("cbRound");
    cbAveraging_ = new QComboBox;
    cbAveraging_->setObjectName("cbAveraging");
    edCodeDelta_ = new QLineEdit;
    edCodeDelta_->setObjectName("edCodeDelta");
    edCodeDelta_->setMaxLength(6);
    // The pattern also accepts an empty text, so a cleared field reaches the form as an empty
    // string; with the length limit, at most six digits get through.
    edCodeDelta_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    fields->addRow(QStringLiteral("Имя датчика:"), edName_);
    fields->addRow(QStringLiteral("Номинальное значение:"), edNominalValue_);
    fields->addRow(QStringLiteral("Округление, кол-во разрядов:"), cbRound_);
    fields->addRow(QStringLiteral("Усреднение, кол-во значений:"), cbAveraging_);
    fields->addRow(QStringLiteral("Диапазон усреднения, дискрет:"), edCodeDelta_);
    layout->addLayout(fields);
    cbAvgEnabled_ = new QCheckBox(QStringLiteral("Разрешить округление и усреднение"));
    cbAvgEnabled_->setObjectName("cbAvgEnabled");
    layout->addWidget(cbAvgEnabled_);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *buttons);
    layout->addLayout(buttons);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        // Everything on screen is copied first so btSaveClick checks what the operator sees; on
        // refusal nothing is reset and the operator corrects the focused field.
        form_.cbRoundIndex = cbRound_->currentIndex();
        form_.cbAveragingIndex = cbAveraging_->currentIndex();
        form_.edCodeDelta = edCodeDelta_->text().toStdString();
        form_.cbAvgEnabled = cbAvgEnabled_->isChecked();
        if (form_.btSaveClick())
            accept();
        else
            FocusNamedControl(*this, form_.Focus);
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SensorPointAvgParamsDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before any widget is filled so the texts, lists and indices below are the ones
    // it prepared for this opening.
    form_.FormShow();
    edName_->setText(QString::fromStdString(form_.edName));
    edNominalValue_->setText(QString::fromStdString(form_.edNominalValue));
    // Cleared before refilling so a second show doesn't append the list again; the index is set
    // only after the items exist.
    cbRound_->clear();
    for (const std::string& item : form_.cbRound)
        cbRound_->addItem(QString::fromStdString(item));
    cbRound_->setCurrentIndex(form_.cbRoundIndex);
    cbAveraging_->clear();
    for (const std::string& item : form_.cbAveraging)
        cbAveraging_->addItem(QString::fromStdString(item));
    cbAveraging_->setCurrentIndex(form_.cbAveragingIndex);
    edCodeDelta_->setText(QString::fromStdString(form_.edCodeDelta));
    cbAvgEnabled_->setChecked(form_.cbAvgEnabled);
    QDialog::showEvent(event);
}
