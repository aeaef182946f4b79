#pragma once
#include <string>

#include "platform/Date_time.h"

// A named part of the day: begin and end as typed (hours:minutes) and as times of day.
class Shift {
public:
    Shift() = default;
    void Reset();
    // Parses both texts; a text that is not a valid hour:minute leaves its time invalid.
    void Parse();
    // 0 valid; 1 no name; 2 name unusable as a folder name; 3 begin not parsed; 4 end not parsed.
    int Validate() const;
    // "hh:nn" from begin to end (through midnight when the end comes first); "" unless both parsed.
    std::string DurationText() const;

    std::string Name;
    bool BeginValid = false;
    std::string BeginText;
    TDateTime Begin = 0;
    bool EndValid = false;
    std::string EndText;
    TDateTime End = 0;
};

// Whole milliseconds since midnight of the time of day of a date-time, so that equal clock
// times compare equal whatever day they were taken from.
long long TimeOfDayMs(TDateTime dateTime);
