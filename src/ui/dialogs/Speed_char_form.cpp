#include "ui/dialogs/Speed_char_form.h"

void TFSpeedChar::SetSpeedChar(const SpeedChar& chosen)
{
    speedChar = chosen;
    // The characteristic keeps its points in code order, so the line runs left to right.
    Series1.clear();
    for (int i = 0; i < speedChar.PointCount(); ++i)
        Series1.emplace_back(speedChar.CodeAt(i), static_cast<double>(speedChar.SpeedAt(i)));
}
