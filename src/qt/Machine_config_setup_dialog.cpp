/*
 * A Qt view over a TMachineConfigSetupForm. The constructor builds seven lists, Settings, Save and
 * Cancel, plus one child ForceSensorZoneDialog over form_.ZoneForm that is reused on each Settings
 * click. The operator's picks either go to a form handler and then Refresh (strain mode, sensor
 * type, force sensor), go to a handler alone (strain sensor), or only store the index. Refresh
 * rebuilds every list from the form's Choice values, and showEvent runs FormShow before that first
 * Refresh.
 */
#include "qt/Machine_config_setup_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Force_sensor_zone_dialog.h"

namespace {

// Clears and refills the list, then sets its index and whether it is enabled. An index of -1
// leaves the box empty.
void ShowChoice(QComboBox* box, const TMachineConfigSetupForm::Choice& choice)
{
    box->clear();
    for (const std::string& item : choice.Items)
        box->addItem(QString::fromStdString(item));
    box->setCurrentIndex(choice.Index);
    box->setEnabled(choice.Enabled);
}

}  // namespace

MachineConfigSetupDialog::MachineConfigSetupDialog(QWidget* parent, TMachineConfigSetupForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("MachineConfigSetupForm");
    setWindowTitle(QStringLiteral("Конфигурация машины"));
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    auto combo = [&](const char* name, QWidget* label) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        box->setMinimumWidth(240);
        fields->addRow(label, box);
        return box;
    };
    // Each label is unparented until addRow takes it into the layout.
    auto label = [](const char* text) { return new QLabel(QString::fromUtf8(text)); };
    cbSpeedRange_ = combo("cbSpeedRange", label("Диапазон скоростей:"));
    cbForceSensor_ = combo("cbForceSensor", label("Датчик силы:"));
    cbStrainMeasMode_ = combo("cbStrainMeasMode", label("Измерение деформации:"));
    cbStrainSensorType_ = combo("cbStrainSensorType", label("Тип датчика для\nизмерения деформации:"));
    lblStrainSensor_ = label("Датчик  деформации:");
    lblStrainSensor_->setObjectName("lblStrainSensor");
    cbStrainSensor_ = combo("cbStrainSensor", lblStrainSensor_);
    cbZone_ = combo("cbZone", label("Рабочая зона:"));
    cbCountPeriod_ = combo("cbCountPeriod", label("Период обновления\nданных в устройстве, мс:"));
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    auto* settings = new QPushButton(QStringLiteral("Настройка..."));
    settings->setObjectName("btSettings");
    settings->setAutoDefault(false);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    cancel->setAutoDefault(false);
    buttons->addWidget(settings);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A child of this window, so it is deleted along with it.
    zoneDialog_ = new ForceSensorZoneDialog(this, form_.ZoneForm);

    // Only the operator's choice acts: lists refilled from code stay quiet.
    QObject::connect(cbStrainMeasMode_, &QComboBox::activated, this, [this](int i) {
        form_.cbStrainMeasModeChange(i);
        Refresh();
    });
    QObject::connect(cbStrainSensorType_, &QComboBox::activated, this, [this](int i) {
        form_.cbStrainSensorTypeChange(i);
        Refresh();
    });
    // No Refresh follows, so nothing this handler changes shows until the next Refresh.
    QObject::connect(cbStrainSensor_, &QComboBox::activated, this, [this](int i) { form_.cbStrainSensorChange(i); });
    QObject::connect(cbForceSensor_, &QComboBox::activated, this, [this](int i) {
        form_.cbForceSensorChange(i);
        Refresh();
    });
    // These three only store the index, with no form handler.
    QObject::connect(cbSpeedRange_, &QComboBox::activated, this, [this](int i) { form_.cbSpeedRange.Index = i; });
    QObject::connect(cbZone_, &QComboBox::activated, this, [this](int i) { form_.cbZone.Index = i; });
    QObject::connect(cbCountPeriod_, &QComboBox::activated, this, [this](int i) { form_.cbCountPeriod.Index = i; });
    QObject::connect(settings, &QPushButton::clicked, this, [this] {
        // The form gets a callback that runs the zone dialog modally and reports whether Save
        // closed it. The form decides whether and when to call it.
        form_.btSettingsClick([this] { return zoneDialog_->exec() == QDialog::Accepted; });
        Refresh();
    });
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        // On success the dialog closes. Otherwise focus moves to the list whose object name is
        // form_.Focus; if no list has that name, findChild returns null and focus stays.
        if (form_.btSaveClick()) {
            accept();
            return;
        }
        if (auto* box = findChild<QComboBox*>(QString::fromStdString(form_.Focus)))
            box->setFocus();
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MachineConfigSetupDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    Refresh();
    QDialog::showEvent(event);
}

void MachineConfigSetupDialog::Refresh()
{
    ShowChoice(cbSpeedRange_, form_.cbSpeedRange);
    ShowChoice(cbForceSensor_, form_.cbForceSensor);
    ShowChoice(cbStrainMeasMode_, form_.cbStrainMeasMode);
    ShowChoice(cbStrainSensorType_, form_.cbStrainSensorType);
    ShowChoice(cbStrainSensor_, form_.cbStrainSensor);
    ShowChoice(cbZone_, form_.cbZone);
    ShowChoice(cbCountPeriod_, form_.cbCountPeriod);
    // The strain sensor label can change with the form's state, so it is rewritten on every
    // Refresh.
    lblStrainSensor_->setText(QString::fromStdString(form_.lblStrainSensor));
}
