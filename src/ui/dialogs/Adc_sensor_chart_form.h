#pragma once
#include <utility>
#include <vector>

class AdcSensor;

// "Тарировочная характеристика датчика": a sensor's calibration table, value against ADC code,
// with the lines the sensor extrapolates along out to a fixed code axis.
class TAdcSensorChartForm {
public:
    using Points = std::vector<std::pair<double, double>>;

    // Fills the three series from the sensor; false for no sensor (the chart is not shown).
    bool ShowSensorChart(AdcSensor* sensor, int kind);
    void PlotCalibration();
    // "Сила, Н" for a force sensor (kind 1), "Деформация, мм" for a strain sensor (kind 2).
    const char* ValueAxisTitle() const;

    // "Показать точки": the table's points marked; the form keeps the choice between showings.
    void cbShowPointClick(bool checked) { cbShowPoint = checked; }

    int sensorKind = 1;
    bool cbShowPoint = false;
    AdcSensor* sensor = nullptr;
    Points Series1;  // the table
    Points Series2;  // extrapolation below the table
    Points Series3;  // extrapolation above the table
};
