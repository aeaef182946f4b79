#pragma once
#include <array>

#include "drive/Discr_input_func_params.h"

class IniFile;

// What discrete inputs 4 to 8 do: for each input the entry for its on state, then the one for its
// off state (input N is bit N - 1 of the unit's discrete-input word).
class DiscrInputFuncList {
public:
    static constexpr int FirstInput = 4;
    static constexpr int LastInput = 8;
    static constexpr int Count = 2 * (LastInput - FirstInput + 1);

    void Reset();
    // Codes outside the known functions are read as 0.
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    // Entry of input 4..8 for its on or off state.
    DiscrInputFuncParams& Entry(int input, bool on) { return Items[Index(input, on)]; }
    const DiscrInputFuncParams& Entry(int input, bool on) const { return Items[Index(input, on)]; }

    std::array<DiscrInputFuncParams, Count> Items;

private:
    static int Index(int input, bool on) { return 2 * (input - FirstInput) + (on ? 0 : 1); }
};
