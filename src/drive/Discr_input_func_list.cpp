/*
 * Keeps the functions of discrete inputs 4..8 in one INI section, with two entries per input (on,
 * then off). Each entry is stored as a function code and a speed-range name, under keys built by
 * Key. Load resets the list first, so any key missing from the file leaves its entry at no
 * function with an empty name. Save writes every entry, unused ones included.
 */
#include "drive/Discr_input_func_list.h"

#include <string>

#include "foundation/Ini_file.h"

namespace {

const char* const Section = "DiscrInputFunc";

// For example, Key(5, false, "Func") gives "di5offFunc".
std::string Key(int input, bool on, const char* what)
{
    return "di" + std::to_string(input) + (on ? "on" : "off") + what;
}

}

void DiscrInputFuncList::Reset()
{
    for (DiscrInputFuncParams& item : Items)
        item.Reset();
}

void DiscrInputFuncList::Load(const IniFile& ini)
{
    Reset();
    for (int input = FirstInput; input <= LastInput; ++input)
        for (bool on : {true, false}) {
            DiscrInputFuncParams& item = Entry(input, on);
            // A stored code outside the known functions is read as 0, so it can never index past
            // the name table.
            item.Func = NormalizeDiscrInputFunc(ini.ReadInteger(Section, Key(input, on, "Func"), 0));
            item.SpeedRangeName = ini.ReadString(Section, Key(input, on, "SpeedRangeName"), "");
        }
}

void DiscrInputFuncList::Save(IniFile& ini) const
{
    for (int input = FirstInput; input <= LastInput; ++input)
        for (bool on : {true, false}) {
            const DiscrInputFuncParams& item = Entry(input, on);
            ini.WriteInteger(Section, Key(input, on, "Func"), item.Func);
            ini.WriteString(Section, Key(input, on, "SpeedRangeName"), item.SpeedRangeName);
        }
}
