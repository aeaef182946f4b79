#pragma once
#include <QDialog>

#include "ui/dialogs/Debug_correct_dat_file_form.h"

class QLineEdit;

// "Исправление dat-файла": the four factors, "Исправить dat-файл" and "Отмена" (also Esc). The
// edits keep their texts between showings. Shows a form that its owner keeps.
class DebugCorrectDatFileDialog : public QDialog {
public:
    DebugCorrectDatFileDialog(QWidget* parent, TDebugCorrectDatFileForm& form);

protected:
    // Centred on the screen, not over the window that opens it.
    void showEvent(QShowEvent* event) override;

private:
    TDebugCorrectDatFileForm& form_;
};
