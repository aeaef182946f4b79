#pragma once

class QDialog;

// Enter presses none of the dialog's buttons: Qt would otherwise press the first button of the
// window, which in these windows copies, renames, adds or closes before the operator chose to.
void ClearDefaultButtons(QDialog& dialog);
