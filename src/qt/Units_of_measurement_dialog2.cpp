/*
 * Builds the small units window over a TUnitsOfMeasurementForm2 that its owner keeps, with a force
 * combo and a stress combo filled from the form's lists. Indexes and focus go from the form to the
 * widgets only in Refresh. They go back only when save is clicked, just before the form's
 * btSaveClick decides whether the dialog closes.
 */
#include "qt/Units_of_measurement_dialog2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

namespace {

// Makes a combo with the given object name and one item per string, in list order.
QComboBox* UnitCombo(const char* name, const StringList& items)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const std::string& item : items)
        combo->addItem(QString::fromStdString(item));
    return combo;
}

}  // namespace

UnitsOfMeasurementDialog2::UnitsOfMeasurementDialog2(QWidget* parent, TUnitsOfMeasurementForm2& form)
    : QDialog(parent), form_(form)
{
    setObjectName("UnitsOfMeasurementForm2");
    setWindowTitle(QStringLiteral("Единицы измерения"));
    SetTahomaFont(*this, 16);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    cbForceUnit_ = UnitCombo("cbForceUnit", form_.cbForceUnit);
    cbStrengthUnit_ = UnitCombo("cbStrengthUnit", form_.cbStrengthUnit);
    fields->addRow(QStringLiteral("Усилие:"), cbForceUnit_);
    fields->addRow(QStringLiteral("Напряжение:"), cbStrengthUnit_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *buttons, SaveCancelLook::WithHints);
    layout->addLayout(buttons);
    setFixedSize(344, 116);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        form_.cbForceUnitIndex = cbForceUnit_->currentIndex();
        form_.cbStrengthUnitIndex = cbStrengthUnit_->currentIndex();
        // On false the dialog stays open and Refresh shows what the form now holds.
        if (form_.btSaveClick())
            accept();
        else
            Refresh();
    });
}

bool UnitsOfMeasurementDialog2::Edit(QWidget* parent, UnitsConfig& units)
{
    return EditInDialog<UnitsOfMeasurementDialog2>(parent, units, &TUnitsOfMeasurementForm2::Units);
}

void UnitsOfMeasurementDialog2::showEvent(QShowEvent* event)
{
    form_.FormShow();
    Refresh();
    QDialog::showEvent(event);
}

void UnitsOfMeasurementDialog2::Refresh()
{
    cbForceUnit_->setCurrentIndex(form_.cbForceUnitIndex);
    cbStrengthUnit_->setCurrentIndex(form_.cbStrengthUnitIndex);
    // Focus names a combo by its object name; any other value leaves focus where it is.
    if (form_.Focus == "cbForceUnit")
        cbForceUnit_->setFocus();
    else if (form_.Focus == "cbStrengthUnit")
        cbStrengthUnit_->setFocus();
}
