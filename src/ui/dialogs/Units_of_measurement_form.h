#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "foundation/Test_result_units.h"

// "Единицы измерения" (larger): the units of the series tables' breaking load, tenacity, modulus
// and maximum breaking stress. The item position is the unit code; the rest of the table passes
// through unchanged.
class TUnitsOfMeasurementForm {
public:
    TUnitsOfMeasurementForm();

    // Each combo selects its stored code when the code is valid for its kind and has an item.
    void FormShow();
    // "Сохранить": the four items go into Units first, then they are checked in order; true
    // (close with OK) when all pass, else an error box and the focus on the bad combo.
    bool btSaveClick();

    TestResultUnits Units;
    StringList cbMaxLoadUnit;
    int cbMaxLoadUnitIndex = -1;
    StringList cbMaxTenacityUnit;
    int cbMaxTenacityUnitIndex = -1;
    StringList cbModulusUnit;
    int cbModulusUnitIndex = -1;
    StringList cbMaxStressUnit;
    int cbMaxStressUnitIndex = -1;
    std::string Focus;
    MsgBoxOwner BoxOwner;
};
