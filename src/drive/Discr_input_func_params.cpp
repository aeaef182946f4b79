/*
 * Maps function codes to the names the dialog lists. Codes 0..10 index the name table in enum
 * order; any other code normalizes to 0 and gets an empty name.
 */
#include "drive/Discr_input_func_params.h"

namespace {

const char* const Names[] = {
    "Не используется", "Диапазон скоростей", "Движение вверх", "Движение вниз",
    "Прекратить движение", "Медленнее", "Быстрее", "Старт", "Стоп", "Возврат", "Арретир",
};

}

int NormalizeDiscrInputFunc(int code)
{
    return code >= DiscrInputFuncNone && code <= DiscrInputFuncArrest ? code : DiscrInputFuncNone;
}

const char* DiscrInputFuncName(int code)
{
    // Comparing the code with its normalized value rejects out-of-range codes before they index
    // Names.
    return code == NormalizeDiscrInputFunc(code) ? Names[code] : "";
}
