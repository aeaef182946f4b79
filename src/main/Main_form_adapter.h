#pragma once
#include "main/Main_form_interface.h"

class TFMainKestrovaleMorvane;

// The main window as the result window's call-back.
class MainFormAdapter : public IMainForm {
public:
    explicit MainFormAdapter(TFMainKestrovaleMorvane* form) : form(form) {}

    void SetUnitsOfMeasurement(const UnitsConfig& units) override;

private:
    TFMainKestrovaleMorvane* form;
};
