#pragma once
#include "qt/Headered_list_dialog.h"
#include "ui/dialogs/Test_config_presets_form.h"

class QComboBox;
class QLineEdit;

// "Предустановки конфигурации испытания": the presets grid, the name, test type, force sensor and
// zone fields, "Добавить", "Изменить", "Удалить...", "Сохранить" and "Отмена". Shows a form that
// its owner keeps.
class TestConfigPresetsDialog : public HeaderedListDialog {
public:
    TestConfigPresetsDialog(QWidget* parent, TFTestConfigPresets& form);

protected:
    void showEvent(QShowEvent* event) override;
    void ReadFields() override;
    void Refresh() override;
    void GridRowSelected(int row) override;

private:
    TFTestConfigPresets& form_;
    QLineEdit* edName_ = nullptr;
    QComboBox* cmTest_ = nullptr;
    QComboBox* cmPowerSensor_ = nullptr;
    QComboBox* cmZone_ = nullptr;
};
