#pragma once
#include <cstdint>
#include <string>

#include "platform/Date_time.h"

// How one kind of value is shown:
// kind 1, 2: fixed notation with `digits` decimals and at most `precision` significant digits;
// kind 3, 4: rounded to `precision` significant digits with at most `digits` decimals;
// any other kind: general notation, `precision` significant digits, `digits` = minimum exponent digits.
// Kinds 2 and 4 format like 1 and 3 but let value texts take the decimals from the sensor's resolution.
struct NumFormat {
    int kind = 0;
    int precision = 0;
    int digits = 0;

    bool operator==(const NumFormat&) const = default;
};

NumFormat MakeNumFormat(int kind, int precision, int digits);

// Numbers to text and back: a decimal comma on output; on input a decimal comma or, failing
// that, a decimal point. Never goes through the C/C++ locale. A cheap value object.
class CNumConverter {
public:
    // General format, precision 8, digits 2 for both the float and the fixed pair.
    CNumConverter() = default;
    // Both pairs set to (precision, digits).
    CNumConverter(int precision, int digits);

    // General notation with the converter's precision and digits.
    std::string FloatToText(long double value) const;
    // General notation: `precision` significant digits (2..18), at least `digits` exponent digits (above 4 counts as 0).
    std::string FloatToTextWith(long double value, int precision, int digits) const;
    // Fixed notation with the fixed precision and fixed digits.
    std::string FixedToText(long double value) const;
    // Fixed notation with exactly `decimals` decimals (negative gives 0) and at most `precision` significant digits.
    std::string FixedToTextWith(long double value, int precision, int decimals) const;
    // n significant digits, at most m decimals.
    std::string SignificantToText(long double value, int n, int m) const;
    std::string FormatValue(long double value, const NumFormat& format) const;
    // FormatValue, then " " and the unit when a unit is given and withUnit is set.
    std::string FormatValueWithUnit(long double value, const NumFormat& format, const char* unit, bool withUnit) const;

    // Number text: optional blanks, optional sign, digits with at most one decimal separator and at
    // least one digit, optional exponent (E or e, optional sign, digits), optional blanks.
    // False (value unchanged) when the text is not one, when its value lies beyond the extended
    // range, and when it is not 0 but closer to 0 than the smallest normal extended value
    // (underflow: such a text is refused, not read as 0).
    bool TextToFloat(const std::string& text, long double& value) const;
    // TextToFloat, then the value becomes exactly what FloatToText shows of it; false (value
    // unchanged) also when that shown text does not parse back (it rounds beyond the range).
    bool TextToFloatAsShown(const std::string& text, long double& value) const;
    // TextToFloat; on failure value receives def.
    bool TextToFloatDef(const std::string& text, long double& value, long double def) const;
    // TextToFloat into a 32-bit float, rounded to the nearest; on failure (also when it rounds
    // beyond the 32-bit range) value receives 0.
    bool TextToFloat32(const std::string& text, float& value) const;

private:
    int precision_ = 8;
    int digits_ = 2;
    int fixedPrecision_ = 8;
    int fixedDigits_ = 2;
};

// A signed 32-bit decimal integer with optional surrounding blanks and sign; false (value unchanged) otherwise.
bool TextToInt(const std::string& text, int& value);
// TextToInt; on failure value receives def.
bool TextToIntDef(const std::string& text, int& value, int def);

// Nearest integer, halves away from zero; clamped to the int range.
int RoundToInt(long double x);
// Rounds to n decimals (n in -12..12, negative n to tens, hundreds ...), halves away from zero;
// other n, or a value the arithmetic cannot take, return x unchanged.
double RoundToDecimals(double x, int n);
// Digits before the point for abs(x) >= 1 (1..30); for abs(x) < 1 minus the zeros after the point
// before the first significant digit (0 for 0.1..1, -1 for 0.01..0.1 ...), never below -30 (0 gives -30).
int DecimalOrder(double x);
double RoundToSignificant(double x, int n);
double RoundToSignificantLimited(double x, int n, int m);
// RoundToSignificantLimited; p (when given) receives max(n, DecimalOrder(result)).
double RoundToSignificantEx(double x, int n, int m, int* p = nullptr);
// The value as the format shows it (for comparisons and statistics).
double RoundByNumFormat(double x, const NumFormat& format);

// 12345 with n = 3 gives "12 345"; n <= 0 gives the plain text.
std::string IntToGroupedText(int value, int n);
// Upper-case hexadecimal of the 32-bit pattern, at least width digits, a blank every n digits
// from the right when 0 < n < length.
std::string IntToHexGrouped(int value, int n, int width);
// Removes every blank and reads a decimal integer; def when that fails.
int GroupedTextToIntDef(const std::string& text, int def);
// Hexadecimal (blanks ignored, optional leading '-', at most 8 significant digits); def when bad.
int HexTextToIntDef(const std::string& text, int def);

// TAB, LF, CR and '%' become %09, %0A, %0D, %25, so a multi-line text is stored as one line.
std::string PercentEncode(const std::string& text);
// Each '%' and the two characters after it become that character code; a bad pair gives '?',
// and a '%' with fewer than two characters after it appends '?' and ends the decoding.
std::string PercentDecode(const std::string& text);

// -5 with width 3 gives "-05".
std::string IntToZeroPaddedText(int value, int width);
std::string QuoteText(const std::string& text, char ch);
std::string QuoteTextDouble(const std::string& text);

// Whole seconds of the time of day of a date-time value.
std::string DayFractionToSecondsText(TDateTime dateTime);
// Whole seconds n >= 0 give n / 86400 (a time of day); otherwise def.
TDateTime SecondsTextToDayFraction(const std::string& text, TDateTime def);

// Test time from sample ticks of period milliseconds (the unit's update period, 10..1000);
// fractionDigits 1..3 add that many digits of the fraction of a second (above 3 counts as 3).
// "hh:mm:ss[,f]"
std::string TicksToClockText(uint32_t ticks, uint32_t period, int fractionDigits);
// "1ч 2м 3с", leading zero hours and minutes left out, fraction as ",f" before "с".
std::string TicksToDurationText(uint32_t ticks, uint32_t period, int fractionDigits);
// Whole seconds, then ",f".
std::string TicksToSecondsText(uint32_t ticks, uint32_t period, int fractionDigits);

// "dd.mm.yyyy" for a value above 0, otherwise fallback.
std::string DateToText(TDateTime dateTime, const std::string& fallback = std::string());
// "hh:nn:ss" for a value above 0, otherwise fallback.
std::string TimeToText(TDateTime dateTime, const std::string& fallback = std::string());

// "h:m" (blanks around either part allowed), hour 0..23, minute 0..59: time receives that time of
// day as a fraction of a day; false and time unchanged otherwise.
bool ParseHourMinute(const std::string& text, TDateTime& time);
// A text ParseHourMinute accepts becomes "hh:mm"; any other text is returned unchanged.
std::string NormalizeHourMinuteText(const std::string& text);
