#pragma once
#include <string>

// A time picker of the parameter pages shows a time of day as "hh:mm:ss".

// A whole number of seconds as the picker shows it, taken modulo a day; a text that is not a whole
// number of at least 0 shows 00:00:00.
std::string SecondsToTimeText(const std::string& text);
// The picker's time of day as whole seconds (the day fraction times 86400, rounded); "0" when the
// text is not a time.
std::string TimeTextToSeconds(const std::string& text);
