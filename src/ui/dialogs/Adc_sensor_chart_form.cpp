/*
 * Plots a sensor's calibration table. When the scale's CodeAuto is 0, it also plots the straight
 * continuation from each code limit to the table's nearest end, using values the sensor computes
 * for the limit codes.
 */
#include "ui/dialogs/Adc_sensor_chart_form.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "measure/Adc_sensor.h"

bool TAdcSensorChartForm::ShowSensorChart(AdcSensor* chosen, int kind)
{
    if (!chosen)
        return false;
    sensor = chosen;
    sensorKind = kind;
    PlotCalibration();
    return true;
}

const char* TAdcSensorChartForm::ValueAxisTitle() const { return sensorKind == 1 ? "Сила, Н" : "Деформация, мм"; }

void TAdcSensorChartForm::PlotCalibration()
{
    Series1.clear();
    Series2.clear();
    Series3.clear();
    if (!sensor)
        return;
    for (const SensorPoint* p = sensor->FirstPoint(); p; p = sensor->NextPoint())
        Series1.emplace_back(p->Code, static_cast<double>(p->Value));
    const SensorScale& scale = sensor->Scale;
    // Fewer than two points, or CodeAuto not 0, leave only the table plotted.
    if (Series1.size() < 2 || scale.CodeAuto != 0)
        return;
    // The code limits truncated to integers, clamped first so the conversion stays defined.
    const auto truncated = [](long double code) {
        // NaN or infinity become 0. For example, 1e12 truncates and clamps to INT32_MAX, and -3.7
        // truncates to -3.
        if (!std::isfinite(code))
            return int32_t{0};
        return static_cast<int32_t>(std::clamp<long double>(std::trunc(code), INT32_MIN, INT32_MAX));
    };
    const int32_t c0 = truncated(scale.CodeMin.Value);
    // Drawn only when the lower limit lies below the first table code; Series3 is likewise drawn
    // only above the last.
    if (c0 < Series1.front().first)
        Series2 = {{c0, static_cast<double>(sensor->CodeToValue(c0))}, Series1.front()};
    const int32_t c1 = truncated(scale.CodeMax.Value);
    if (Series1.back().first < c1)
        Series3 = {{c1, static_cast<double>(sensor->CodeToValue(c1))}, Series1.back()};
}
