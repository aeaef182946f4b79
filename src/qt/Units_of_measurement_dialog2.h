#pragma once
#include <QDialog>

#include "ui/dialogs/Units_of_measurement_form2.h"

class QComboBox;

// "Единицы измерения" (small): "Усилие:" and "Напряжение:", "Сохранить" and "Отмена". Shows a form
// that its owner keeps; Edit is the whole round trip over a UnitsConfig.
class UnitsOfMeasurementDialog2 : public QDialog {
public:
    UnitsOfMeasurementDialog2(QWidget* parent, TUnitsOfMeasurementForm2& form);

    // Shows the dialog modally over a copy of units; on OK the choice goes back into units and
    // the result is true, on Cancel units stay as they were.
    static bool Edit(QWidget* parent, UnitsConfig& units);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();

    TUnitsOfMeasurementForm2& form_;
    QComboBox* cbForceUnit_ = nullptr;
    QComboBox* cbStrengthUnit_ = nullptr;
};
