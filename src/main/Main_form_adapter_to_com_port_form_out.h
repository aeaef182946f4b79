#pragma once
#include "main/Com_port_form_out.h"

class TFMainKestrovaleMorvane;

// The main window as the COM-port dialog's call-back.
class MainFormAdapterToIComPortFormOut : public IComPortFormOut {
public:
    explicit MainFormAdapterToIComPortFormOut(TFMainKestrovaleMorvane* form) : form(form) {}

    bool SetDeviceSearchMode(bool on) override;

private:
    TFMainKestrovaleMorvane* form;
};
