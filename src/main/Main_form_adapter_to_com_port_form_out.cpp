/*
 * Forwards the COM-port dialog's device-search-mode request to the main form and returns the
 * form's answer.
 */
#include "main/Main_form_adapter_to_com_port_form_out.h"

#include "main/Main_form.h"

bool MainFormAdapterToIComPortFormOut::SetDeviceSearchMode(bool on) { return form->SetDeviceSearchMode(on); }
