#pragma once
#include <memory>

#include <QDialog>

#include "ui/dialogs/Adc_sensor_chart_form.h"
#include "ui/dialogs/Scale_adc_sensor_form.h"

class Chart;
class ChartWidget;

// "Тарировочная характеристика датчика": the calibration chart with "Масштаб…" (the axis ranges,
// written into the sensor at once) and "Закрыть". Shows a form that its owner keeps.
class AdcSensorChartDialog : public QDialog {
public:
    AdcSensorChartDialog(QWidget* parent, TAdcSensorChartForm& form);
    ~AdcSensorChartDialog() override;

    // Plots the sensor's table; shown only for a sensor.
    int ShowSensorChart(AdcSensor* sensor, int kind);

private:
    void ApplyChartScale();
    void Replot();

    TAdcSensorChartForm& form_;
    TFScaleAdcSensor scaleForm_;
    std::unique_ptr<Chart> chart_;
    ChartWidget* chartWidget_ = nullptr;
};
