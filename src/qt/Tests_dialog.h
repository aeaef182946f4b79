#pragma once
#include <QDialog>

#include "ui/dialogs/Tests_form.h"

class QComboBox;
class QPlainTextEdit;

// "Тесты": the self test to run, "Выполнить" and the report. Shown without modality.
class TestsDialog : public QDialog {
public:
    explicit TestsDialog(QWidget* parent);

    TFTests& Form() { return form_; }

private:
    TFTests form_;
    QComboBox* cbTest_ = nullptr;
    QPlainTextEdit* mmResult_ = nullptr;
};

// Shows the program's one "Тесты" window without modality, made on first use and reused after.
TestsDialog* ShowTestsWindow(QWidget* owner);
