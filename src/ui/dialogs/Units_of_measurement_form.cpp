/*
 * Four unit combo boxes described by one table, Combos, of member pointers. Each row ties a
 * combo's items and selected index to a TestResultUnits code field, its validity check, its error
 * text and its control name. FormShow and btSaveClick both walk that table in the same order, so
 * each combo is shown and checked by the same row.
 */
#include "ui/dialogs/Units_of_measurement_form.h"

#include "foundation/Units_of_measurement.h"

namespace {

const char* const MaxLoadItems[] = {"Н (ньютон)", "сН (сантиньютон)", "мН (милиньютон)", "кН (килоньютон)",
                                    "кгс (килограмм-сила)"};
const char* const TenacityItems[] = {"Н/текс (ньютон / текс)", "сН/текс (сантиньютон / текс)",
                                     "мН/текс (милиньютон / текс)"};
// Code 6 (Н/мм²) has an empty item in the modulus list and none in the stress list.
const char* const ModulusItems[] = {"Па (паскаль)",      "кПа (килопаскаль)", "МПа (мегапаскаль)",
                                    "ГПа (гигапаскаль)", "кгс/мм²",          "кгс/см²",
                                    ""};
// The stress combo takes only the first six modulus items, so codes 0 to 5 match and code 6 has no
// stress item.
constexpr int StressItemCount = 6;

// Member pointers let one loop read and write any of the four combos and unit fields.
struct UnitCombo {
    StringList TUnitsOfMeasurementForm::*Items;
    int TUnitsOfMeasurementForm::*Index;
    int TestResultUnits::*Code;
    bool (*Valid)(int);
    const char* Error;
    const char* Control;
};

// In the order of the checks of "Сохранить".
const UnitCombo Combos[] = {
    {&TUnitsOfMeasurementForm::cbMaxLoadUnit, &TUnitsOfMeasurementForm::cbMaxLoadUnitIndex,
     &TestResultUnits::MaxLoadUnit, ForceUnitInRange, "Единица измерения разрывной нагрузки задана неверно.",
     "cbMaxLoadUnit"},
    {&TUnitsOfMeasurementForm::cbMaxTenacityUnit, &TUnitsOfMeasurementForm::cbMaxTenacityUnitIndex,
     &TestResultUnits::MaxTenacityUnit, IsLinearDensityUnitValid,
     "Единица измерения удельной разрывной нагрузки задана неверно.", "cbMaxTenacityUnit"},
    {&TUnitsOfMeasurementForm::cbModulusUnit, &TUnitsOfMeasurementForm::cbModulusUnitIndex,
     &TestResultUnits::ModulusUnit, IsStrengthUnitValid, "Единица измерения модуля упругости задана неверно.",
     "cbModulusUnit"},
    {&TUnitsOfMeasurementForm::cbMaxStressUnit, &TUnitsOfMeasurementForm::cbMaxStressUnitIndex,
     &TestResultUnits::MaxStressUnit, IsStrengthUnitValid,
     "Единица измерения максимального разрушающего напряжения при разрыве задана неверно.", "cbMaxStressUnit"},
};

}  // namespace

TUnitsOfMeasurementForm::TUnitsOfMeasurementForm()
{
    for (const char* item : MaxLoadItems)
        cbMaxLoadUnit.Add(item);
    for (const char* item : TenacityItems)
        cbMaxTenacityUnit.Add(item);
    for (const char* item : ModulusItems)
        cbModulusUnit.Add(item);
    for (int i = 0; i < StressItemCount; ++i)
        cbMaxStressUnit.Add(ModulusItems[i]);
}

void TUnitsOfMeasurementForm::FormShow()
{
    Focus.clear();
    for (const UnitCombo& c : Combos) {
        const int code = Units.*c.Code;
        // A stored code selects its item only when it is valid and below the item count: a stress
        // code of 6 is never selected, since the stress list holds items 0 to 5.
        this->*c.Index = c.Valid(code) && code < (this->*c.Items).Count() ? code : -1;
    }
}

bool TUnitsOfMeasurementForm::btSaveClick()
{
    Focus.clear();
    // All four indices are written before any check, so a rejected save still leaves Units holding
    // the shown choices, with -1 for an empty combo.
    for (const UnitCombo& c : Combos)
        Units.*c.Code = this->*c.Index;
    // Checks follow the table order; only the first failing combo is reported and gets the focus.
    for (const UnitCombo& c : Combos)
        if (!c.Valid(Units.*c.Code)) {
            ShowErrorBox(BoxOwner, c.Error);
            Focus = c.Control;
            return false;
        }
    return true;
}
