#pragma once
#include <QDialog>

#include <array>

#include "ui/dialogs/Select_analyzer_form.h"

class QPushButton;

// "Выбор анализатора": the three material buttons over the form the caller fills; the close box
// cancels.
class SelectAnalyzerDialog : public QDialog {
public:
    SelectAnalyzerDialog(QWidget* parent, TFSelectAnalyzer& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFSelectAnalyzer& form_;
    std::array<QPushButton*, TFSelectAnalyzer::MaterialCount> buttons_{};
};
