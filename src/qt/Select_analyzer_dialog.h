#pragma once
#include <QDialog>

#include <array>

#include "ui/dialogs/Select_analyzer_form.h"

class QPushButton;

// "Выбор анализатора": the three material buttons over the form the caller fills. Only the close
// box cancels: there is no cancel button, so Esc does nothing.
class SelectAnalyzerDialog : public QDialog {
public:
    SelectAnalyzerDialog(QWidget* parent, TFSelectAnalyzer& form);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFSelectAnalyzer& form_;
    std::array<QPushButton*, TFSelectAnalyzer::MaterialCount> buttons_{};
};
