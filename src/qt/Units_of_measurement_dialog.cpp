/*
 * Builds the larger units window over a TUnitsOfMeasurementForm that its owner keeps. One table,
 * Fields, drives all four combos: it names each combo, labels its row and points at the form's
 * item list and index for it, and entry i of Fields goes with combos_[i]. The form and the combos
 * meet only in two places. Refresh copies indexes and focus into the widgets, and the save lambda
 * copies indexes back before asking the form to save.
 */
#include "qt/Units_of_measurement_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Dialog_controls.h"

namespace {

struct ComboField {
    const char* Name;
    const char* Label;
    // Pointers to members, so one loop can read and write any of the form's four lists and
    // indexes.
    StringList TUnitsOfMeasurementForm::*Items;
    int TUnitsOfMeasurementForm::*Index;
};

const ComboField Fields[] = {
    {"cbMaxLoadUnit", "Разрывная нагрузка:", &TUnitsOfMeasurementForm::cbMaxLoadUnit,
     &TUnitsOfMeasurementForm::cbMaxLoadUnitIndex},
    {"cbMaxTenacityUnit", "Удельная разрывная нагрузка:", &TUnitsOfMeasurementForm::cbMaxTenacityUnit,
     &TUnitsOfMeasurementForm::cbMaxTenacityUnitIndex},
    {"cbModulusUnit", "Модуль упругости:", &TUnitsOfMeasurementForm::cbModulusUnit,
     &TUnitsOfMeasurementForm::cbModulusUnitIndex},
    {"cbMaxStressUnit", "Макс. разрушающее\nнапряжение при разрыве:", &TUnitsOfMeasurementForm::cbMaxStressUnit,
     &TUnitsOfMeasurementForm::cbMaxStressUnitIndex},
};

}  // namespace

UnitsOfMeasurementDialog::UnitsOfMeasurementDialog(QWidget* parent, TUnitsOfMeasurementForm& form)
    : QDialog(parent), form_(form)
{
    setObjectName("UnitsOfMeasurementForm");
    setWindowTitle(QStringLiteral("Единицы измерения"));
    SetTahomaFont(*this, 16);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Runs over combos_, with four entries, while reading Fields; both must keep the same length
    // and order.
    for (std::size_t i = 0; i < combos_.size(); ++i) {
        const ComboField& f = Fields[i];
        auto* combo = new QComboBox;
        combo->setObjectName(f.Name);
        for (const std::string& item : form_.*f.Items)
            combo->addItem(QString::fromStdString(item));
        // The longest items would push the labels out of the fixed window.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(18);
        fields->addRow(QString::fromUtf8(f.Label), combo);
        combos_[i] = combo;
    }
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(*this, *buttons, SaveCancelLook::WithIcons);
    layout->addLayout(buttons);
    setFixedSize(552, 214);
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        for (std::size_t i = 0; i < combos_.size(); ++i)
            form_.*Fields[i].Index = combos_[i]->currentIndex();
        // btSaveClick decides: true closes the dialog as accepted, while false leaves it open and
        // Refresh shows the indexes and focus the form now holds.
        if (form_.btSaveClick())
            accept();
        else
            Refresh();
    });
}

bool UnitsOfMeasurementDialog::Edit(QWidget* parent, TestResultUnits& units)
{
    return EditInDialog<UnitsOfMeasurementDialog>(parent, units, &TUnitsOfMeasurementForm::Units);
}

void UnitsOfMeasurementDialog::showEvent(QShowEvent* event)
{
    // FormShow runs before Refresh on every showing, so the combos start from what the form
    // prepared.
    form_.FormShow();
    Refresh();
    QDialog::showEvent(event);
}

void UnitsOfMeasurementDialog::Refresh()
{
    for (std::size_t i = 0; i < combos_.size(); ++i) {
        combos_[i]->setCurrentIndex(form_.*Fields[i].Index);
        if (form_.Focus == Fields[i].Name)
            combos_[i]->setFocus();
    }
}
