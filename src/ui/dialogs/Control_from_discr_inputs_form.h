#pragma once
#include <array>

#include "drive/Discr_input_func_list.h"
#include "foundation/String_list.h"
#include "link/Discrete_input.h"

// "Управление от дискретных входов": one function for the switching on and one for the switching
// off of each of the discrete inputs 4 to 8, with two lamps per input that follow its state. The
// caller fills the three data members before each show and takes inputFuncs back after OK.
class TControlFromDiscrInputsForm {
public:
    static constexpr int InputCount = DiscrInputFuncList::LastInput - DiscrInputFuncList::FirstInput + 1;
    static constexpr int FuncCount = DiscrInputFuncList::Count;

    // The eleven items of every function list; the item index is the function code.
    static StringList FuncItems();

    void FormShow();
    // The operator chose item index in function list i (input 4 on, input 4 off, input 5 on, ...).
    void FuncChange(int i, int index);
    // The operator chose item index in parameter list i.
    void ParamChange(int i, int index);
    // Stores the chosen range names; the dialog closes with OK.
    void btSaveClick();
    // Lamps of input 4 + k: green while the input is known to be on, or off.
    bool LampOnGreen(int k) const { return inputStates[k].IsOn(); }
    bool LampOffGreen(int k) const { return inputStates[k].IsOff(); }

    StringList speedRangeNames;
    std::array<DiscrInputFuncParams, FuncCount> inputFuncs;
    std::array<DiscreteInput, InputCount> inputStates{DiscreteInput(0x08), DiscreteInput(0x10), DiscreteInput(0x20),
                                                      DiscreteInput(0x40), DiscreteInput(0x80)};

    // The lists as shown: the function item, the parameter items, the parameter item (-1 none).
    std::array<int, FuncCount> FuncIndex{};
    std::array<StringList, FuncCount> ParamItems;
    std::array<int, FuncCount> ParamIndex{};

private:
    void RefreshParam(int i);
    // The parameter list's text as the range name of a speed-range assignment.
    void TakeParam(int i);
};
