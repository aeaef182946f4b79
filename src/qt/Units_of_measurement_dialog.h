#pragma once
#include <QDialog>

#include <array>

#include "ui/dialogs/Units_of_measurement_form.h"

class QComboBox;

// "Единицы измерения" (larger): the units of the series tables' breaking load, tenacity, modulus
// and maximum breaking stress. Shows a form that its owner keeps; Edit is the whole round trip.
class UnitsOfMeasurementDialog : public QDialog {
public:
    UnitsOfMeasurementDialog(QWidget* parent, TUnitsOfMeasurementForm& form);

    // Shows the dialog modally over a copy of units; true on OK with the choice in units.
    static bool Edit(QWidget* parent, TestResultUnits& units);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();

    TUnitsOfMeasurementForm& form_;
    // cbMaxLoadUnit, cbMaxTenacityUnit, cbModulusUnit, cbMaxStressUnit.
    std::array<QComboBox*, 4> combos_{};
};
