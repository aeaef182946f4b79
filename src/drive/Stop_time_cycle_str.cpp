/*
 * Parses the operator's stop-time text once, at construction. IsValid combines that parse result
 * with the base range of 0 to 10000, and ErrorText gives the message to show when it fails.
 */
#include "drive/Stop_time_cycle_str.h"

#include "foundation/Num_converter.h"

StopTimeCycleStr::StopTimeCycleStr(const std::string& text) : Text(text)
{
    Parsed = TextToInt(text, Value);
}

std::string StopTimeCycleStr::ErrorText()
{
    return "Время останова перед изменением направления движения траверсы задано неверно.\r\n"
           "Время останова должно быть задано целым числом от 0 до 10000.";
}
