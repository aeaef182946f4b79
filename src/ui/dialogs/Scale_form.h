#pragma once

#include "foundation/Control_state_store.h"
#include "foundation/Msg_box.h"
#include "foundation/Scale_params.h"

// "Установка масштабов диаграммы": the axis ranges of the main window's diagram, a minimum, a
// maximum and automatic scaling for force, displacement, deformation and time. Edits Params, a
// copy the owner writes before the show and reads back on OK.
class TFScale {
public:
    void FormShow();
    void cbPowerClick() { EnableRow(0); }
    void cbElongClick() { EnableRow(1); }
    void cbStrainClick() { EnableRow(2); }
    void cbTimeClick() { EnableRow(3); }
    // True (close with OK) when every bound of a manual row parsed; the bounds are then ordered.
    // Otherwise the error box, the focus on the bad bound, and the dialog stays open.
    bool btSaveClick();

    ScaleParams Params;
    ControlStateStore Controls;
    MsgBoxOwner BoxOwner;

private:
    // The row's bounds are editable exactly while its "Авто" box is clear.
    void EnableRow(int row);
};
