/*
 * The small units dialog maps item positions to unit codes through two tables, because its lists
 * hold only some codes and in their own order. FormShow turns the stored codes into item indices.
 * btSaveClick turns the chosen items back into codes, checks them and writes Units only when both
 * pass.
 */
#include "ui/dialogs/Units_of_measurement_form2.h"

#include <iterator>

#include "foundation/Units_of_measurement.h"

namespace {

struct UnitItem {
    const char* Text;
    int Code;
};

// Item position and unit code differ: force item 1 is code 4, and strength item 1 is code 6.
const UnitItem ForceItems[] = {{"Н", 0}, {"кгс", 4}};
const UnitItem StrengthItems[] = {{"МПа", 2}, {"Н/мм²", 6}, {"кгс/мм²", 4}};

template <std::size_t N>
int CodeOf(const UnitItem (&items)[N], int item)
{
    // An index outside the table, -1 included, yields code -1, which the checks in btSaveClick
    // then judge.
    return item >= 0 && item < static_cast<int>(N) ? items[item].Code : -1;
}

template <std::size_t N>
int ItemOf(const UnitItem (&items)[N], int code)
{
    // The first item with the code wins; a code not in the table gives -1, which means no
    // selection.
    for (std::size_t i = 0; i < N; ++i)
        if (items[i].Code == code)
            return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
void Fill(StringList& list, const UnitItem (&items)[N])
{
    // Cleared first so a repeated fill does not duplicate items.
    list.Clear();
    for (const UnitItem& item : items)
        list.Add(item.Text);
}

}  // namespace

TUnitsOfMeasurementForm2::TUnitsOfMeasurementForm2()
{
    Fill(cbForceUnit, ForceItems);
    Fill(cbStrengthUnit, StrengthItems);
}

int TUnitsOfMeasurementForm2::ForceUnitOfItem(int item) { return CodeOf(ForceItems, item); }
int TUnitsOfMeasurementForm2::ItemOfForceUnit(int unit) { return ItemOf(ForceItems, unit); }
int TUnitsOfMeasurementForm2::StrengthUnitOfItem(int item) { return CodeOf(StrengthItems, item); }
int TUnitsOfMeasurementForm2::ItemOfStrengthUnit(int unit) { return ItemOf(StrengthItems, unit); }

void TUnitsOfMeasurementForm2::FormShow()
{
    Focus.clear();
    cbForceUnitIndex = ItemOfForceUnit(Units.ForceUnit);
    cbStrengthUnitIndex = ItemOfStrengthUnit(Units.StrengthUnit);
}

bool TUnitsOfMeasurementForm2::btSaveClick()
{
    Focus.clear();
    const int force = ForceUnitOfItem(cbForceUnitIndex);
    if (!ForceUnitInRange(force)) {
        ShowErrorBox(BoxOwner, "Единица измерения усилия задана неверно");
        Focus = "cbForceUnit";
        return false;
    }
    const int strength = StrengthUnitOfItem(cbStrengthUnitIndex);
    if (!IsStrengthUnitValid(strength)) {
        ShowErrorBox(BoxOwner, "Единица измерения напряжения задана неверно");
        Focus = "cbStrengthUnit";
        return false;
    }
    // Written only after both checks pass, so a rejected save leaves Units as it was.
    Units.ForceUnit = force;
    Units.StrengthUnit = strength;
    return true;
}
