/*
 * Keeps the function lists and the speed-range parameter lists of the discrete-input dialog in
 * step with inputFuncs. A function change first stores the current parameter choice and then
 * rebuilds the parameter list. Save stores the parameter choice of every list, so a chosen range
 * name reaches inputFuncs only through TakeParam.
 */
#include "ui/dialogs/Control_from_discr_inputs_form.h"

StringList TControlFromDiscrInputsForm::FuncItems()
{
    StringList items;
    for (int code = DiscrInputFuncNone; code <= DiscrInputFuncArrest; ++code)
        items.Add(DiscrInputFuncName(code));
    return items;
}

void TControlFromDiscrInputsForm::FormShow()
{
    for (int i = 0; i < FuncCount; ++i) {
        FuncIndex[i] = NormalizeDiscrInputFunc(inputFuncs[i].Func);
        RefreshParam(i);
    }
}

void TControlFromDiscrInputsForm::RefreshParam(int i)
{
    ParamItems[i].Clear();
    ParamIndex[i] = -1;
    // Only a speed-range assignment with at least one range name gets a parameter list; any other
    // keeps an empty list and index -1.
    if (inputFuncs[i].Func != DiscrInputFuncSpeedRange || speedRangeNames.Count() == 0)
        return;
    ParamItems[i] = speedRangeNames;
    ParamIndex[i] = speedRangeNames.IndexOf(inputFuncs[i].SpeedRangeName);
}

void TControlFromDiscrInputsForm::TakeParam(int i)
{
    if (inputFuncs[i].Func == DiscrInputFuncSpeedRange)
        inputFuncs[i].SpeedRangeName =
            ParamIndex[i] >= 0 && ParamIndex[i] < ParamItems[i].Count() ? ParamItems[i][ParamIndex[i]] : std::string();
}

void TControlFromDiscrInputsForm::FuncChange(int i, int index)
{
    // Taken while Func still holds the old function, so a range name chosen under a speed-range
    // assignment is stored before the list is rebuilt.
    TakeParam(i);
    inputFuncs[i].Func = NormalizeDiscrInputFunc(index);
    FuncIndex[i] = inputFuncs[i].Func;
    RefreshParam(i);
}

void TControlFromDiscrInputsForm::ParamChange(int i, int index)
{
    ParamIndex[i] = index >= 0 && index < ParamItems[i].Count() ? index : -1;
}

void TControlFromDiscrInputsForm::btSaveClick()
{
    for (int i = 0; i < FuncCount; ++i)
        TakeParam(i);
}
