/*
 * Copies a sensor's chart scale into the edits and Auto boxes. On save it parses only the bounds
 * whose Auto box is clear, and writes them back with their text. Nothing in scale changes until
 * every such bound parses. After that the Auto flags and bounds are stored and OrderBounds is run.
 */
#include "ui/dialogs/Scale_adc_sensor_form.h"

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

void TFScaleAdcSensor::FormShow()
{
    Focus.clear();
    lblValue = sensorKind == 1 ? "Сила, Н:" : "Деформация, мм:";
    cbValue = scale.ValueAuto != 0;
    cbCode = scale.CodeAuto != 0;
    edValueMin = scale.ValueMin.Text;
    edValueMax = scale.ValueMax.Text;
    edCodeMin = scale.CodeMin.Text;
    edCodeMax = scale.CodeMax.Text;
}

void TFScaleAdcSensor::cbValueClick(bool checked) { cbValue = checked; }

void TFScaleAdcSensor::cbCodeClick(bool checked) { cbCode = checked; }

bool TFScaleAdcSensor::btSaveClick()
{
    Focus.clear();
    const CNumConverter converter(6, 3);
    const bool force = sensorKind == 1;
    // One row per bound. checked is true while the pair's Auto box is clear, that is, when the
    // bound is typed by hand. text refers to the edit string itself.
    struct Field {
        bool checked;
        const std::string& text;
        SensorScale::Bound& bound;
        std::string error;
        const char* edit;
        long double value = 0;
    } fields[] = {
        {!cbValue, edValueMin, scale.ValueMin, force ? "Минимум силы задан неверно." : "Минимум деформации задан неверно.",
         "edValueMin"},
        {!cbValue, edValueMax, scale.ValueMax,
         force ? "Максимум силы задан неверно." : "Максимум деформации задан неверно.", "edValueMax"},
        {!cbCode, edCodeMin, scale.CodeMin, "Минимум кода задан неверно.", "edCodeMin"},
        {!cbCode, edCodeMax, scale.CodeMax, "Максимум кода задан неверно.", "edCodeMax"},
    };
    // All four bounds are checked before anything is written. The first failure, in the order
    // value min, value max, code min, code max, names its edit in Focus.
    for (Field& f : fields)
        if (f.checked && !converter.TextToFloat(TrimText(f.text), f.value)) {
            ShowErrorBox(BoxOwner, f.error);
            Focus = f.edit;
            return false;
        }
    scale.ValueAuto = cbValue ? 1 : 0;
    scale.CodeAuto = cbCode ? 1 : 0;
    for (Field& f : fields)
        if (f.checked)
            f.bound = {f.text, f.value};
    scale.OrderBounds();
    return true;
}
