#pragma once
#include <QDialog>

#include "ui/dialogs/Force_sensor_zone_form.h"

class QComboBox;
class QPushButton;
class QTableWidget;

// "Рабочая зона для датчиков силы": the bindings grid, the sensor and zone lists, "Добавить",
// "Изменить", "Удалить...", "Сохранить" and "Отмена" (also Esc). Shows a form that its owner keeps.
class ForceSensorZoneDialog : public QDialog {
public:
    ForceSensorZoneDialog(QWidget* parent, TForceSensorZoneForm& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();

    TForceSensorZoneForm& form_;
    QTableWidget* sgForceSensorZone_ = nullptr;
    QComboBox* cbForceSensor_ = nullptr;
    QComboBox* cbZone_ = nullptr;
    QPushButton* btChange_ = nullptr;
    QPushButton* btDelete_ = nullptr;
    // Set while Refresh rebuilds the grid.
    bool refreshing_ = false;
};
