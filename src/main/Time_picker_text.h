#pragma once
#include <string>

// A time picker of the parameter pages shows a time of day as "hh:mm:ss".

// A whole number of seconds as the picker shows it, taken modulo a day; a text that is not a whole
// number of at least 0 shows 00:00:00.
std::string SecondsToTimeText(const std::string& text);
// The picker's time of day "hh:mm:ss" as whole seconds; an empty text when the entry is not a time
// of day (a field missing, or beyond 23:59:59), so that the checks refuse it.
std::string TimeTextToSeconds(const std::string& text);
