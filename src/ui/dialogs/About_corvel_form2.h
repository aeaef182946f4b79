#pragma once

#include "foundation/Control_state_store.h"
#include "link/Ident_params.h"

// "Информация о контроллере управления и измерения": the unit's identification words, shown once
// the unit has been identified and empty before.
class TAboutCorvelForm2 {
public:
    void FormShow() { ShowIdentification(); }
    // The ten read-only edits from identified and identParams.
    void ShowIdentification();

    bool identified = false;
    IdentParams identParams;
    ControlStateStore Controls;
};
