#pragma once

class QFileDialog;

// The file dialog's size and date columns in Russian ("2,9 кБ", "13.12.2026 04:37"): Qt writes
// them in the system locale's forms, which on a machine without a Russian locale are English.
void UseRussianFileDetails(QFileDialog& dialog);
