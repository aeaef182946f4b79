#pragma once
#include "drive/Traverse_context_base.h"

class TFMainKestrovaleMorvane;

// The context of the main window's shadow crosshead: its drives compute speeds and codes from the
// window's speed list, characteristic and speed range, but every write to the unit is refused;
// the work thread carries the shadow's commands to the unit at the next exchange.
class TraverseContextMain : public TraverseContextBase {
public:
    explicit TraverseContextMain(TFMainKestrovaleMorvane* form) : form(form) {}

    const SpeedList* GetSpeedList() override;
    const SpeedChar* GetSpeedChar() override;
    const SpeedRange* GetSpeedRange() override;

private:
    TFMainKestrovaleMorvane* form;
};
