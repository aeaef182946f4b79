/*
 * Copies the two RMS settings into their edit texts on showing and back on saving, refusing the
 * first text that is not a 32-bit number and naming its edit in Focus.
 */
#include "ui/dialogs/Debug_tangent_params_form.h"

#include "foundation/Num_converter.h"

void TDebugTangentParamsForm::FormShow()
{
    const CNumConverter converter;
    Focus.clear();
    edSkoToMax = converter.FloatToText(skoToMax);
    edSkoInterval = converter.FloatToText(skoInterval);
}

bool TDebugTangentParamsForm::btSaveClick()
{
    // Stored as 32-bit floats: a text beyond that range is refused like any other non-number.
    const CNumConverter converter;
    Focus.clear();
    float toMax = 0;
    if (!converter.TextToFloat32(edSkoToMax, toMax)) {
        ShowErrorBox(BoxOwner, "Допустимое СКО задано неверно.");
        Focus = "edSkoToMax";
        return false;
    }
    float interval = 0;
    if (!converter.TextToFloat32(edSkoInterval, interval)) {
        ShowErrorBox(BoxOwner, "Интервал для расчета СКО задан неверно.");
        Focus = "edSkoInterval";
        return false;
    }
    // Both members change only after both texts parse, so refusing the second text keeps the first
    // member unchanged as well.
    skoToMax = toMax;
    skoInterval = interval;
    return true;
}
