/*
 * Shows a sensor's averaging parameters as two drop-down lists, an edit and a check box. Save
 * validates round, then averaging, then code delta, and stops at the first bad input with its
 * error box and Focus. avgParams changes only after all three pass, through one Set call.
 */
#include "ui/dialogs/Sensor_point_avg_params_form.h"

#include "foundation/Num_converter.h"

void TSensorPointAvgParamsForm::FillAvgCombos()
{
    // The lists belong to the object, so they are filled at the first show only and do not gain
    // duplicate items.
    if (listsFilled)
        return;
    // Round offers 0 to 4 and averaging 1 to 10. FormShow finds a stored value by its text, so a
    // value outside these lists gives index -1, which save refuses as not set.
    for (int i = 0; i <= 4; ++i)
        cbRound.Add(std::to_string(i));
    for (int i = 1; i <= 10; ++i)
        cbAveraging.Add(std::to_string(i));
    listsFilled = true;
}

void TSensorPointAvgParamsForm::FormShow()
{
    Focus.clear();
    edName = sensorName;
    edNominalValue = nominalText;
    FillAvgCombos();
    cbRoundIndex = cbRound.IndexOf(std::to_string(avgParams.GetRound()));
    cbAveragingIndex = cbAveraging.IndexOf(std::to_string(avgParams.GetAveraging()));
    edCodeDelta = std::to_string(avgParams.GetAvgCodeDelta());
    cbAvgEnabled = avgParams.IsAvgEnabled();
}

bool TSensorPointAvgParamsForm::Refuse(const char* text, const char* control)
{
    ShowErrorBox(BoxOwner, text);
    Focus = control;
    return false;
}

bool TSensorPointAvgParamsForm::btSaveClick()
{
    Focus.clear();
    int round = 0;
    if (cbRoundIndex < 0 || cbRoundIndex >= cbRound.Count())
        return Refuse("Округление не задано", "cbRound");
    if (!TextToInt(cbRound[cbRoundIndex], round))
        return Refuse("Округление задано неверно", "cbRound");
    int averaging = 0;
    if (cbAveragingIndex < 0 || cbAveragingIndex >= cbAveraging.Count())
        return Refuse("Усреднение не задано", "cbAveraging");
    // A zero averaging count is refused even though the list cannot offer it.
    if (!TextToInt(cbAveraging[cbAveragingIndex], averaging) || averaging == 0)
        return Refuse("Усреднение задано неверно", "cbAveraging");
    int delta = 0;
    // An empty edit is refused before any parsing is tried.
    if (edCodeDelta.empty() || !TextToInt(edCodeDelta, delta))
        return Refuse("Диапазон усреднения задан неверно.\r\nДиапазон усреднения должен быть не меньше 0.",
                      "edCodeDelta");
    avgParams.Set(round, averaging, delta, cbAvgEnabled);
    return true;
}
