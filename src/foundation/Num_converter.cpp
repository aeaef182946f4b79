/*
 * Converts numbers to display texts with a decimal comma, and texts back to numbers; it also
 * renders integers, hex, percent-escaped text, tick counts and dates. For output, ToDecimal takes
 * 18 correctly rounded significant digits from std::to_chars into DecimalDigits. RoundDigits then
 * cuts those digits decimally, and GeneralText or FixedText lays them out, so rounding works on
 * decimal digits rather than binary values. For input, ParseNumber rewrites a text into the form
 * std::from_chars reads, so no locale is involved. The double-rounding helpers share PowerOfTen's
 * table and feed SignificantToText and RoundByNumFormat; the other helpers use none of the
 * converter's state.
 */
#include "foundation/Num_converter.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "foundation/Trim_blanks.h"

namespace {

// A finite value as significant decimal digits: value = 0.digits * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;
};

// Once the trailing zeros are gone, the digit count alone shows how many digits are significant. A
// value left with no digits becomes an unsigned zero, so -0.001 rounded away shows as 0, not -0.
void StripTrailingZeros(DecimalDigits& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

// The value correctly rounded to 18 significant digits, the most an extended value is shown with;
// so a number typed with up to 18 digits rounds as typed (1.005 to two decimals gives 1.01).
DecimalDigits ToDecimal(long double value)
{
    char buf[64];
    // Scientific form with 17 decimals gives exactly 18 significant digits: 123.45 gives
    // "1.23450000000000000e+02". The buffer is far longer than this form needs.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    DecimalDigits d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Collects every digit up to the exponent marker and skips the point, so 123.45 yields
    // "123450000000000000" before the zeros are stripped.
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    int exp10 = 0;
    // The '+' of the exponent is skipped because from_chars for int rejects it; a '-' is read by
    // from_chars itself.
    if (p < res.ptr)
        std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, res.ptr, exp10);
    // The text is d.ddd × 10^exp, but the struct keeps 0.dddd × 10^exponent, hence the added one:
    // 123.45 ends as digits "12345" with exponent 3.
    d.exponent = exp10 + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps `keep` significant digits, halves away from zero.
void RoundDigits(DecimalDigits& d, int keep)
{
    // No digits lie beyond the kept ones, so the value is already exact; a zero, which has no
    // digits, stays zero.
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // A negative count means every digit lies at least two places below the rounding position, so
    // the value rounds to zero: 0.0006 at 2 decimals.
    if (keep < 0) {
        d.digits.clear();
        StripTrailingZeros(d);
        return;
    }
    // Only the first dropped digit decides. With keep 0, as for 0.006 at 2 decimals, the first
    // digit itself decides, so 6 rounds up to a lone 1 one place higher, 0.01.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        // When every kept digit was 9 the carry runs out. 9.96 kept to 2 digits becomes "100",
        // exponent 2, which after stripping is "1" with exponent 2, i.e. 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

std::string NonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

int ClampPrecision(int precision)
{
    // At least 2 and at most 18 significant digits; 18 is all that ToDecimal supplies.
    return std::clamp(precision, 2, 18);
}

std::string GeneralText(long double value, int precision, int expDigits)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const int p = ClampPrecision(precision);
    DecimalDigits d = ToDecimal(value);
    // Rounding comes before the layout choice, so a carry can change the form. 99999999.9 at p 8
    // becomes "1" with exponent 9, which exceeds p and gives "1E08".
    RoundDigits(d, p);
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    const int len = static_cast<int>(d.digits.size());
    // The positional form covers exponents -3..p: 0.000123 (exponent -3) shows as "0,000123",
    // while 0.0000123 takes the exponent form.
    if (e >= -3 && e <= p) {
        if (e <= 0) {
            out += "0,";
            out.append(static_cast<std::size_t>(-e), '0');
            out += d.digits;
        } else {
            // The integer part gets zeros when the value has more integer places than digits:
            // digits "12" with exponent 4 give "1200". The remaining digits follow the comma.
            out += d.digits.substr(0, static_cast<std::size_t>(std::min(e, len)));
            if (len < e)
                out.append(static_cast<std::size_t>(e - len), '0');
            if (len > e)
                out += "," + d.digits.substr(static_cast<std::size_t>(e));
        }
        return out;
    }
    // The exponent belongs to the leading digit: 0.0000123 with 2 minimum exponent digits gives
    // "1,23E-05".
    out += d.digits[0];
    if (len > 1)
        out += "," + d.digits.substr(1);
    const int x = e - 1;
    out += x < 0 ? "E-" : "E";
    // IntToZeroPaddedText only pads shorter texts, so a minimum of 0 means no padding.
    const int minDigits = expDigits > 4 ? 0 : expDigits;
    out += IntToZeroPaddedText(x < 0 ? -x : x, minDigits);
    return out;
}

std::string FixedText(long double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const int p = ClampPrecision(precision);
    // A negative decimal count shows no fraction; more than 18 is cut to 18.
    const int dec = std::clamp(decimals, 0, 18);
    DecimalDigits d = ToDecimal(value);
    // Rounds at the decimal position but keeps at most p digits. 1.005 at 2 decimals keeps 3
    // digits, so "1005" becomes "101" and shows as "1,01". With p = 2 it keeps "1" and shows
    // "1,00".
    RoundDigits(d, std::min(p, d.exponent + dec));
    // An integer part needing more than p digits cannot be shown in fixed form, so general
    // notation is used instead.
    if (d.exponent > p)
        return GeneralText(value, p, decimals);
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    const int len = static_cast<int>(d.digits.size());
    // Positions outside the kept digits read as '0'; this pads the integer part and fills the
    // trailing decimals.
    const auto digitAt = [&](int i) { return i >= 0 && i < len ? d.digits[static_cast<std::size_t>(i)] : '0'; };
    // Below 1 the integer part is 0, and the decimals start at a negative position, which gives
    // leading zeros. 0.05 (digits "5", exponent -1) at 2 decimals gives "0,05".
    if (e <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < e; ++i)
            out += digitAt(i);
    }
    if (dec > 0) {
        out += ',';
        for (int i = 0; i < dec; ++i)
            out += digitAt(e + i);
    }
    return out;
}

// Parses with the given decimal separator; the number grammar of the converter.
bool ParseNumber(const std::string& text, char separator, long double& value)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    std::string norm;
    // A '+' is dropped and a '-' kept, because from_chars rejects a leading '+'.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            norm += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            norm += c;
            ++mantissaDigits;
        } else if (c == separator && !separatorSeen) {
            norm += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    // A lone sign or separator has no digit and fails.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        norm += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            norm += text[i++];
        int expDigits = 0;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits)
            norm += text[i];
        // "1E" and "1E+" fail because the exponent has no digits.
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Anything left but spaces rejects the whole text, so "12abc" is not read as 12.
    if (i != n)
        return false;
    long double parsed = 0;
    const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), parsed);
    // from_chars reports overflow and underflow through ec. The value is assigned only after every
    // check passes, so it stays unchanged on failure.
    if (res.ec != std::errc() || res.ptr != norm.data() + norm.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Powers of ten as correctly rounded 64-bit floats, 1e-30 .. 1e30.
double PowerOfTen(int k)
{
    static const double table[] = {
        1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
        1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
        1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
        1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
        1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,
        1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,
    };
    // k must lie in -30..30; each caller in this file keeps to that.
    return table[k + 30];
}

// The decimals that keep n significant digits of x. A digit count beyond what any double holds
// is clamped first, so the difference cannot overflow and still lies outside RoundToDecimals'
// range, which then leaves the value as it is.
int DecimalsForSignificant(double x, int n)
{
    // 123.456 with n = 4: its order is 3, so 1 decimal, and RoundToDecimals gives 123.5.
    return std::clamp(n, -100, 100) - DecimalOrder(x);
}

// Whole seconds and milliseconds of a tick count. Within the unit's periods (1..1000 ms) the
// seconds count whole groups of 1000 / period ticks; other periods (damaged settings) are
// multiplied out in 64 bits instead of dividing by zero.
void SplitTicks(uint32_t ticks, uint32_t period, uint64_t& seconds, uint32_t& ms)
{
    // Period 10 gives 100 ticks a second, so 250 ticks are 2 s and 10 × 50 = 500 ms. Period 300
    // gives 3 ticks a second, so 7 ticks are 2 s and 300 ms.
    if (period >= 1 && period <= 1000) {
        const uint32_t perSecond = 1000 / period;
        seconds = ticks / perSecond;
        ms = period * (ticks % perSecond);
    } else {
        // The product of two 32-bit values always fits 64 bits; period 0 gives 0 s.
        const uint64_t total = static_cast<uint64_t>(ticks) * period;
        seconds = total / 1000;
        ms = static_cast<uint32_t>(total % 1000);
    }
}

// "" for k <= 0, else "," and k digits of the milliseconds.
std::string FractionText(uint32_t ms, int k)
{
    if (k <= 0)
        return std::string();
    if (k > 3)
        k = 3;
    // Milliseconds are cut, not rounded: 567 ms gives ",5", ",56" or ",567". Padding keeps 7 ms as
    // ",007".
    const uint32_t value = k == 1 ? ms / 100 : k == 2 ? ms / 10 : ms;
    return "," + IntToZeroPaddedText(static_cast<int>(value), k);
}

std::string TwoDigits(uint64_t v)
{
    std::string s = std::to_string(v);
    // Only one digit gets a zero; hours above 99 keep all their digits.
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

NumFormat MakeNumFormat(int kind, int precision, int digits)
{
    return NumFormat{kind, precision, digits};
}

CNumConverter::CNumConverter(int precision, int digits)
    : precision_(precision), digits_(digits), fixedPrecision_(precision), fixedDigits_(digits)
{
}

std::string CNumConverter::FloatToText(long double value) const
{
    return GeneralText(value, precision_, digits_);
}

std::string CNumConverter::FloatToTextWith(long double value, int precision, int digits) const
{
    return GeneralText(value, precision, digits);
}

std::string CNumConverter::FixedToText(long double value) const
{
    return FixedText(value, fixedPrecision_, fixedDigits_);
}

std::string CNumConverter::FixedToTextWith(long double value, int precision, int decimals) const
{
    return FixedText(value, precision, decimals);
}

std::string CNumConverter::SignificantToText(long double value, int n, int m) const
{
    int p = 0;
    // The value passes through double, so it has a double's range and precision here.
    const double r = RoundToSignificantEx(static_cast<double>(value), n, m, &p);
    // The precision is max(n, integer digits), so 123456 with n = 3 rounds to 123000 and shows as
    // "123000" rather than "1,23E5".
    return GeneralText(r, p, 0);
}

std::string CNumConverter::FormatValue(long double value, const NumFormat& format) const
{
    switch (format.kind) {
    case 1:
    case 2:
        return FixedToTextWith(value, format.precision, format.digits);
    case 3:
    case 4:
        return SignificantToText(value, format.precision, format.digits);
    default:
        return FloatToTextWith(value, format.precision, format.digits);
    }
}

std::string CNumConverter::FormatValueWithUnit(long double value, const NumFormat& format, const char* unit,
                                               bool withUnit) const
{
    std::string text = FormatValue(value, format);
    if (unit && withUnit) {
        text += ' ';
        text += unit;
    }
    return text;
}

bool CNumConverter::TextToFloat(const std::string& text, long double& value) const
{
    // The comma is tried first; a point is tried only when the text contains one.
    if (ParseNumber(text, ',', value))
        return true;
    return text.find('.') != std::string::npos && ParseNumber(text, '.', value);
}

bool CNumConverter::TextToFloatAsShown(const std::string& text, long double& value) const
{
    long double parsed = 0;
    long double shown = 0;
    // Formatting with the converter's own settings and reading back gives the shown value:
    // 1.123456789 at precision 8 becomes 1.1234568.
    if (!TextToFloat(text, parsed) || !TextToFloat(FloatToText(parsed), shown))
        return false;
    value = shown;
    return true;
}

bool CNumConverter::TextToFloatDef(const std::string& text, long double& value, long double def) const
{
    if (TextToFloat(text, value))
        return true;
    value = def;
    return false;
}

bool CNumConverter::TextToFloat32(const std::string& text, float& value) const
{
    // From half a step above FLT_MAX on, a value rounds to infinity; below it, to a float.
    constexpr long double FloatOverflow = 0x1.ffffffp+127L;
    long double parsed = 0;
    if (!TextToFloat(text, parsed) || std::fabs(parsed) >= FloatOverflow) {
        value = 0;
        return false;
    }
    value = static_cast<float>(parsed);
    return true;
}

bool TextToInt(const std::string& text, int& value)
{
    // Blanks are trimmed only around the whole text, so a blank between the sign and the digits
    // fails the digit check.
    const std::string t = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return false;
    // Each character after the sign must be a digit, since from_chars would stop quietly at the
    // first other one.
    for (std::size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9')
            return false;
    // The sign is put back for from_chars, so "-2147483648" is reachable, while "2147483648" fails
    // through ec as out of range.
    const std::string digits = (negative ? "-" : "") + t.substr(i);
    int parsed = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size())
        return false;
    value = parsed;
    return true;
}

bool TextToIntDef(const std::string& text, int& value, int def)
{
    if (TextToInt(text, value))
        return true;
    value = def;
    return false;
}

int RoundToInt(long double x)
{
    if (std::isnan(x))
        return 0;
    // Halves go away from zero: 2.5 gives 3, and -2.5 gives -floor(3.0) = -3.
    const long double r = x >= 0 ? std::floor(x + 0.5L) : -std::floor(0.5L - x);
    // The clamp comes before the cast, because converting an out-of-range floating value to int is
    // undefined.
    if (r >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

double RoundToDecimals(double x, int n)
{
    if (n < -12 || n > 12 || !std::isfinite(x))
        return x;
    // step = 10^-n: 0.01 for n = 2, 100 for n = -2.
    const double step = PowerOfTen(-n);
    const double a = std::fabs(x);
    // The quotient plus a half is formed in extended precision. trunc of this nonnegative sum
    // rounds halves up, so 2.5 at n = 0 gives 3; the sign is restored at the end.
    const double q = static_cast<double>(static_cast<long double>(a) / step + 0.5L);
    const double r = static_cast<double>(static_cast<long double>(std::trunc(q)) * step);
    // A huge value with a small step overflows the quotient; x is then returned as it is.
    if (!std::isfinite(q) || !std::isfinite(r))
        return x;
    return x < 0 ? -r : r;
}

int DecimalOrder(double x)
{
    const double a = std::fabs(x);
    // Counts while abs(x) reaches the next power: 123 passes 10 and 100 but not 1000, giving 3.
    if (a >= 1) {
        int k = 1;
        while (k < 30 && a >= PowerOfTen(k))
            ++k;
        return k;
    }
    int k = 0;
    // Counts down while abs(x) is below the next lower power: 0.05 is below 0.1 but not 0.01,
    // giving -1. Zero and NaN never stop early and give -30.
    while (k > -30 && !(a >= PowerOfTen(k - 1)))
        --k;
    return k;
}

double RoundToSignificant(double x, int n)
{
    return RoundToDecimals(x, DecimalsForSignificant(x, n));
}

double RoundToSignificantLimited(double x, int n, int m)
{
    return RoundToDecimals(x, std::min(m, DecimalsForSignificant(x, n)));
}

double RoundToSignificantEx(double x, int n, int m, int* p)
{
    const double r = RoundToSignificantLimited(x, n, m);
    if (p)
        *p = std::max(n, DecimalOrder(r));
    return r;
}

double RoundByNumFormat(double x, const NumFormat& format)
{
    // Kinds 1..4 also cap the decimals, as their texts do; other kinds round to significant digits
    // only.
    if (format.kind >= 1 && format.kind <= 4)
        return RoundToSignificantLimited(x, format.precision, format.digits);
    return RoundToSignificant(x, format.precision);
}

std::string IntToGroupedText(int value, int n)
{
    const std::string plain = std::to_string(value);
    if (n <= 0)
        return plain;
    const bool negative = value < 0;
    const std::string digits = negative ? plain.substr(1) : plain;
    std::string out;
    const std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        // A blank goes before each digit that leaves a multiple of n digits to its right: 12345
        // with n = 3 gets one before '3'. The sign is kept aside so no blank follows it.
        if (i > 0 && (len - i) % static_cast<std::size_t>(n) == 0)
            out += ' ';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string IntToHexGrouped(int value, int n, int width)
{
    static const char hex[] = "0123456789ABCDEF";
    // The unsigned pattern shows negatives in two's complement, so -1 gives "FFFFFFFF"; the
    // do-while gives "0" for zero.
    uint32_t v = static_cast<uint32_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), hex[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    const int len = static_cast<int>(digits.size());
    if (n <= 0 || n >= len)
        return digits;
    std::string out;
    for (int i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % n == 0)
            out += ' ';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

int GroupedTextToIntDef(const std::string& text, int def)
{
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    int value = def;
    TextToIntDef(compact, value, def);
    return value;
}

int HexTextToIntDef(const std::string& text, int def)
{
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    // An empty or blank-only text gives def.
    if (t.empty())
        return def;
    bool negative = false;
    if (t[0] == '-') {
        negative = true;
        t.erase(0, 1);
        if (t.empty())
            return def;
    }
    uint32_t sum = 0;
    const std::size_t len = t.size();
    // Digits are read from the right, and k is each digit's power of 16. Leading zeros beyond 8
    // digits are fine, but a nonzero digit at power 8 or higher gives def.
    for (std::size_t k = 0; k < len; ++k) {
        const char c = t[len - 1 - k];
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            return def;
        if (digit != 0) {
            if (k >= 8)
                return def;
            sum += digit << (4 * k);
        }
    }
    if (negative)
        sum = 0u - sum;
    return static_cast<int>(sum);
}

std::string PercentEncode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t': out += "%09"; break;
        case '\n': out += "%0A"; break;
        case '\r': out += "%0D"; break;
        case '%': out += "%25"; break;
        default: out += c;
        }
    }
    return out;
}

std::string PercentDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // The second character of the pair must exist: "A%4" yields "A?".
        if (i + 2 >= text.size()) {
            out += '?';
            break;
        }
        // Def 63 is the code of '?', so a bad pair gives '?'; i then skips the two characters
        // read.
        out += static_cast<char>(HexTextToIntDef(text.substr(i + 1, 2), 63));
        i += 2;
    }
    return out;
}

std::string IntToZeroPaddedText(int value, int width)
{
    std::string digits = std::to_string(value);
    const bool negative = value < 0;
    if (negative)
        digits.erase(0, 1);
    // The width includes the sign, so -5 with width 3 pads its digits to 2.
    const int room = width - (negative ? 1 : 0);
    if (static_cast<int>(digits.size()) < room)
        digits.insert(0, static_cast<std::size_t>(room) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string QuoteText(const std::string& text, char ch)
{
    return ch + text + ch;
}

std::string QuoteTextDouble(const std::string& text)
{
    return QuoteText(text, '"');
}

std::string DayFractionToSecondsText(TDateTime dateTime)
{
    const long double a = std::fabs(static_cast<long double>(dateTime));
    // Only the fraction of the absolute value counts: 0.5 gives "43200".
    return std::to_string(RoundToInt((a - std::floor(a)) * 86400.0L));
}

TDateTime SecondsTextToDayFraction(const std::string& text, TDateTime def)
{
    int seconds = 0;
    // A negative or non-integer text gives def; "43200" gives 0.5.
    if (!TextToInt(text, seconds) || seconds < 0)
        return def;
    return seconds / 86400.0;
}

std::string TicksToClockText(uint32_t ticks, uint32_t period, int fractionDigits)
{
    uint64_t s = 0;
    uint32_t ms = 0;
    SplitTicks(ticks, period, s, ms);
    // Hours do not wrap at 24: 90000 s shows as "25:00:00".
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60)
           + FractionText(ms, fractionDigits);
}

std::string TicksToDurationText(uint32_t ticks, uint32_t period, int fractionDigits)
{
    uint64_t s = 0;
    uint32_t ms = 0;
    SplitTicks(ticks, period, s, ms);
    const uint64_t h = s / 3600;
    const uint64_t mi = s % 3600 / 60;
    std::string out;
    if (h > 0)
        out += std::to_string(h) + "ч ";
    // Minutes appear whenever hours do, even at zero: 3600 s gives "1ч 0м 0с".
    if (h > 0 || mi > 0)
        out += std::to_string(mi) + "м ";
    out += std::to_string(s % 60) + FractionText(ms, fractionDigits) + "с";
    return out;
}

std::string TicksToSecondsText(uint32_t ticks, uint32_t period, int fractionDigits)
{
    uint64_t s = 0;
    uint32_t ms = 0;
    SplitTicks(ticks, period, s, ms);
    return std::to_string(s) + FractionText(ms, fractionDigits);
}

std::string DateToText(TDateTime dateTime, const std::string& fallback)
{
    // The negated comparison also sends NaN to the fallback.
    if (!(dateTime > 0))
        return fallback;
    const DateTimeParts p = DecodeDateTime(dateTime);
    return IntToZeroPaddedText(p.day, 2) + "." + IntToZeroPaddedText(p.month, 2) + "."
           + IntToZeroPaddedText(p.year, 4);
}

std::string TimeToText(TDateTime dateTime, const std::string& fallback)
{
    if (!(dateTime > 0))
        return fallback;
    const DateTimeParts p = DecodeDateTime(dateTime);
    return IntToZeroPaddedText(p.hour, 2) + ":" + IntToZeroPaddedText(p.minute, 2) + ":"
           + IntToZeroPaddedText(p.second, 2);
}

bool ParseHourMinute(const std::string& text, TDateTime& time)
{
    const std::size_t colon = text.find(':');
    // A colon first or last fails at once. A part made only of blanks passes this test but fails
    // the number parse below.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        return false;
    int hour = -1;
    int minute = -1;
    // A bad part becomes -1, which the range test rejects; a second colon leaves the minute part
    // non-numeric.
    TextToIntDef(TrimBlanks(text.substr(0, colon)), hour, -1);
    TextToIntDef(TrimBlanks(text.substr(colon + 1)), minute, -1);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return false;
    // 6:30 gives 390 / 1440 ≈ 0.2708.
    time = (hour * 60 + minute) / 1440.0;
    return true;
}

std::string NormalizeHourMinuteText(const std::string& text)
{
    TDateTime time = 0;
    if (!ParseHourMinute(text, time))
        return text;
    const std::size_t colon = text.find(':');
    int hour = 0;
    int minute = 0;
    // The text is already validated, and TextToInt trims blanks itself, so " 7 : 5" becomes
    // "07:05".
    TextToInt(text.substr(0, colon), hour);
    TextToInt(text.substr(colon + 1), minute);
    return IntToZeroPaddedText(hour, 2) + ":" + IntToZeroPaddedText(minute, 2);
}
