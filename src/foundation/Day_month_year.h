#pragma once
#include <string>

#include "platform/Date_time.h"

// A date typed as text (production dates); each part may be unset or invalid on its own.
class DayMonthYear {
public:
    // Unset: day 0, month 0, year -1.
    DayMonthYear() = default;
    DayMonthYear(int day, int month, int year) : day(day), month(month), year(year) {}

    void Reset();

    bool IsYearValid() const { return year >= 0; }
    bool IsMonthValid() const { return month >= 1 && month <= 12; }
    // Days of the month (Gregorian leap years); 0 when the year or the month is invalid.
    int DaysInMonth() const;
    bool IsDayValid() const;

    // "dd<sep>mm<sep>yy..": two-digit day and month, the year with at least two digits;
    // an invalid part shows as "??" (day, month) or "????" (year).
    std::string ToText(char separator) const;

    // Reads "day<sep>month<sep>year". Error codes: 1 not three integers (the record is reset),
    // 2 invalid year, 3 invalid month, 4 invalid day (the record keeps the values read).
    // On success the error code is left as it was.
    bool Parse(const std::string& text, char separator, int* errorCode = nullptr);

    int day = 0;
    int month = 0;
    int year = -1;
};

// A date typed as "dd.mm.yyyy" (blanks around it ignored) as a date-time day count; false, value
// unchanged, when it is no date or its year lies outside 1..9999 (no day count exists there).
bool ParseDateText(const std::string& text, TDateTime& value);
// The text ParseDateText reads back as the same day: "dd.mm.yyyy" of any day count, before
// 30.12.1899 too; "" for a value that is no such day (not a number, a year outside 1..9999).
std::string FormatDateText(TDateTime value);

// The Russian name of month 1..12 in the nominative, lower case ("январь"); "?" otherwise.
std::string MonthName(int month);

// n copies of a character; "" for n <= 0.
std::string RepeatChar(char ch, int n);
