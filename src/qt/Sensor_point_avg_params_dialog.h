#pragma once
#include <QDialog>

#include "ui/dialogs/Sensor_point_avg_params_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Параметры усреднения значений датчика": the sensor's name and nominal value, the rounding, the
// averaging count and range, the switch, "Сохранить" and "Отмена" (also Esc). Shows a form that
// its owner keeps.
class SensorPointAvgParamsDialog : public QDialog {
public:
    SensorPointAvgParamsDialog(QWidget* parent, TSensorPointAvgParamsForm& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSensorPointAvgParamsForm& form_;
    QLineEdit* edName_ = nullptr;
    QLineEdit* edNominalValue_ = nullptr;
    QComboBox* cbRound_ = nullptr;
    QComboBox* cbAveraging_ = nullptr;
    QLineEdit* edCodeDelta_ = nullptr;
    QCheckBox* cbAvgEnabled_ = nullptr;
};
