#pragma once
#include <memory>

#include <QDialog>

#include "ui/dialogs/Speed_char_form.h"

class Chart;
class ChartWidget;

// "Регулировочная характеристика электропривода": the chart of a form that its owner keeps, with
// "Показать точки" and "Закрыть".
class SpeedCharDialog : public QDialog {
public:
    SpeedCharDialog(QWidget* parent, TFSpeedChar& form);
    ~SpeedCharDialog() override;

    // Plots the characteristic and shows it modally.
    int ShowSpeedChar(const SpeedChar& speedChar);
    // Plots the characteristic in the open window.
    void SetSpeedChar(const SpeedChar& speedChar);

private:
    void Replot();

    TFSpeedChar& form_;
    std::unique_ptr<Chart> chart_;
    ChartWidget* chartWidget_ = nullptr;
};
