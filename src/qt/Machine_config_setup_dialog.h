#pragma once
#include <QDialog>

#include "ui/dialogs/Machine_config_setup_form.h"

class QComboBox;
class QLabel;
class ForceSensorZoneDialog;

// "Конфигурация машины": the seven choice lists, "Настройка..." (force sensors per zone),
// "Сохранить" and "Отмена" (also Esc). Shows a form that its owner keeps.
class MachineConfigSetupDialog : public QDialog {
public:
    MachineConfigSetupDialog(QWidget* parent, TMachineConfigSetupForm& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();

    TMachineConfigSetupForm& form_;
    QComboBox* cbSpeedRange_ = nullptr;
    QComboBox* cbForceSensor_ = nullptr;
    QComboBox* cbStrainMeasMode_ = nullptr;
    QComboBox* cbStrainSensorType_ = nullptr;
    QComboBox* cbStrainSensor_ = nullptr;
    QComboBox* cbZone_ = nullptr;
    QComboBox* cbCountPeriod_ = nullptr;
    QLabel* lblStrainSensor_ = nullptr;
    ForceSensorZoneDialog* zoneDialog_ = nullptr;
};
