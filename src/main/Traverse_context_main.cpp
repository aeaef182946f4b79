/*
 * Hands the shadow crosshead's drives the main window's working speed list, characteristic and
 * speed range by address.
 */
#include "main/Traverse_context_main.h"

#include "main/Main_form.h"

const SpeedList* TraverseContextMain::GetSpeedList() { return &form->WorkSpeedList; }

const SpeedChar* TraverseContextMain::GetSpeedChar() { return &form->WorkSpeedChar; }

const SpeedRange* TraverseContextMain::GetSpeedRange() { return &form->CurrentSpeedRange; }
