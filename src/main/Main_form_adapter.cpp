/*
 * Forwards the result window's units-of-measurement call straight to the main form it wraps.
 */
#include "main/Main_form_adapter.h"

#include "main/Main_form.h"

void MainFormAdapter::SetUnitsOfMeasurement(const UnitsConfig& units) { form->SetUnitsOfMeasurement(units); }
