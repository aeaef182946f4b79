#pragma once
#include <QDialog>

#include "ui/dialogs/Test_config_presets_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Предустановки конфигурации испытания": the presets grid, the name, test type, force sensor and
// zone fields, "Добавить", "Изменить", "Удалить...", "Сохранить" and "Отмена". Shows a form that
// its owner keeps.
class TestConfigPresetsDialog : public QDialog {
public:
    TestConfigPresetsDialog(QWidget* parent, TFTestConfigPresets& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void ReadFields();

    TFTestConfigPresets& form_;
    QTableWidget* sgPresets_ = nullptr;
    QLineEdit* edName_ = nullptr;
    QComboBox* cmTest_ = nullptr;
    QComboBox* cmPowerSensor_ = nullptr;
    QComboBox* cmZone_ = nullptr;
    QPushButton* btChange_ = nullptr;
    QPushButton* btDelete_ = nullptr;
    // Set while Refresh rebuilds the grid.
    bool refreshing_ = false;
};
