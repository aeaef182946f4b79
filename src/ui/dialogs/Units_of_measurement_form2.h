#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "foundation/Units_config.h"

// "Единицы измерения" (small): the force unit and the stress unit in which results show. The
// owner copies its UnitsConfig into Units, shows the dialog and on OK copies Units back.
class TUnitsOfMeasurementForm2 {
public:
    TUnitsOfMeasurementForm2();

    // Selects the item of each stored code; none when the code has no item.
    void FormShow();
    // "Сохранить": true (close with OK) once both items give valid codes, which then go into
    // Units; otherwise an error box and the focus on the first bad combo.
    bool btSaveClick();

    // Item position <-> unit code.
    static int ForceUnitOfItem(int item);
    static int ItemOfForceUnit(int unit);
    static int StrengthUnitOfItem(int item);
    static int ItemOfStrengthUnit(int unit);

    UnitsConfig Units;
    StringList cbForceUnit;
    int cbForceUnitIndex = -1;
    StringList cbStrengthUnit;
    int cbStrengthUnitIndex = -1;
    std::string Focus;
    MsgBoxOwner BoxOwner;
};
