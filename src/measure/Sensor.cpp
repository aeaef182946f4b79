/*
 * Keeps a calibration table sorted by code, with inserts and lookups found by upper_bound, so each
 * code appears once. CodeToValue and ValueToCode interpolate linearly inside the table and extend
 * its end segments beyond it, and both give 0 for fewer than two points. FirstPoint and NextPoint
 * share one cursor, and Load and Save map points to C and V keys.
 */
#include "measure/Sensor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/String_list.h"

// NaN gives 0 and out-of-range values saturate; the rest truncate toward zero, so -2.7 gives -2.
static int32_t TruncateToInt32(long double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<long double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (x <= static_cast<long double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

static bool CodeLess(int32_t code, const SensorPoint& p)
{
    return code < p.Code;
}

bool Sensor::AddPoint(int32_t code, long double value)
{
    if (IsTableFull())
        return false;
    // An equal code can only sit just before the first greater one: with codes 10, 20, 30, adding
    // 20 finds 30, sees 20 before it and refuses.
    const auto it = std::upper_bound(table_.begin(), table_.end(), code, CodeLess);
    if (it != table_.begin() && (it - 1)->Code == code)
        return false;
    table_.insert(it, SensorPoint{code, value});
    return true;
}

void Sensor::RemovePoint(int32_t code)
{
    const int i = IndexOfCode(code);
    if (i >= 0)
        table_.erase(table_.begin() + i);
}

void Sensor::ClearPoints()
{
    table_.clear();
    cursorValid_ = false;
}

const SensorPoint* Sensor::FirstPoint()
{
    cursor_ = 0;
    cursorValid_ = !table_.empty();
    return cursorValid_ ? &table_[0] : nullptr;
}

// After the last point this returns null, and it keeps returning null until FirstPoint restarts
// the walk.
const SensorPoint* Sensor::NextPoint()
{
    if (!cursorValid_)
        return nullptr;
    if (++cursor_ >= table_.size()) {
        cursorValid_ = false;
        return nullptr;
    }
    return &table_[cursor_];
}

const SensorPoint* Sensor::LastPoint() const
{
    return table_.empty() ? nullptr : &table_.back();
}

int Sensor::IndexOfCode(int32_t code) const
{
    const auto it = std::upper_bound(table_.begin(), table_.end(), code, CodeLess);
    if (it == table_.begin() || (it - 1)->Code != code)
        return -1;
    return static_cast<int>(it - table_.begin()) - 1;
}

const SensorPoint* Sensor::FindPoint(int32_t code) const
{
    const int i = IndexOfCode(code);
    return i < 0 ? nullptr : &table_[i];
}

void Sensor::CodesToStrings(StringList* list, bool clearFirst) const
{
    AppendTexts(list, clearFirst, table_, [](const SensorPoint& p) { return std::to_string(p.Code); });
}

void Sensor::ValuesToStrings(StringList* list, bool clearFirst, int precision, int decimals) const
{
    AppendTexts(list, clearFirst, table_, [&](const SensorPoint& p) {
        return converter_.FixedToTextWith(p.Value, precision, std::max(decimals, 0));
    });
}

long double Sensor::CodeToValue(int32_t code) const
{
    const size_t n = table_.size();
    if (n < 2)
        return 0;
    const auto it = std::upper_bound(table_.begin(), table_.end(), code, CodeLess);
    if (it != table_.begin() && (it - 1)->Code == code)
        return (it - 1)->Value;
    // A code below the first uses the first segment and one above the last uses the last; points
    // (100, 0) and (200, 10) give 5 for code 150 and 15 for code 250.
    size_t hi;
    if (it == table_.begin())
        hi = 1;
    else if (it == table_.end())
        hi = n - 1;
    else
        hi = static_cast<size_t>(it - table_.begin());
    const SensorPoint& l = table_[hi - 1];
    const SensorPoint& h = table_[hi];
    if (l.Code == h.Code)
        return (l.Value + h.Value) * 0.5L;
    // Differences are taken in 64 bits, so codes near both ends of the 32-bit range do not
    // overflow.
    const long double dc = static_cast<long double>(static_cast<int64_t>(code) - l.Code);
    const long double span = static_cast<long double>(static_cast<int64_t>(h.Code) - l.Code);
    return l.Value + (h.Value - l.Value) * dc / span;
}

long double Sensor::CodeToValueSigned(int32_t code, bool invert) const
{
    const long double v = CodeToValue(code);
    return invert ? -v : v;
}

int32_t Sensor::ValueToCode(long double x) const
{
    const size_t n = table_.size();
    if (n < 2)
        return 0;
    if (x == table_[0].Value)
        return table_[0].Code;
    size_t hi = 0;  // later point of the segment; 0 while none is found
    // The first segment that strictly holds x, or ends at it, wins, so a table whose values rise
    // and fall maps a value to its earliest matching segment.
    for (size_t i = 1; i < n; ++i) {
        const long double yp = table_[i - 1].Value;
        const long double yq = table_[i].Value;
        if (x == yq)
            return table_[i].Code;
        if ((yp < x && x < yq) || (yq < x && x < yp)) {
            hi = i;
            break;
        }
    }
    // Outside every segment, the end segment is chosen by whether the table rises or falls
    // overall; values 0 and 10 at codes 100 and 200 give 250 for x = 15.
    if (hi == 0) {
        const long double first = table_[0].Value;
        const long double last = table_[n - 1].Value;
        if (last <= first) {
            if (x < last)
                hi = n - 1;
            else if (x > first)
                hi = 1;
        } else {
            if (x < first)
                hi = 1;
            else if (x > last)
                hi = n - 1;
        }
        if (hi == 0)
            return 0;  // not a number: no segment takes it
    }
    const SensorPoint& l = table_[hi - 1];
    const SensorPoint& h = table_[hi];
    // A flat segment has no inverse, so the midpoint code is returned, such as 150 for codes 100
    // and 200.
    if (l.Value == h.Value)
        return static_cast<int32_t>((static_cast<int64_t>(l.Code) + h.Code) / 2);
    const long double span = static_cast<long double>(static_cast<int64_t>(h.Code) - l.Code);
    return TruncateToInt32(l.Code + span * (x - l.Value) / (h.Value - l.Value));
}

void Sensor::ShiftValues(long double offset)
{
    // Tables of under two points convert to 0 anyway and are left unchanged.
    if (table_.size() < 2)
        return;
    for (SensorPoint& p : table_)
        p.Value -= offset;
}

bool Sensor::Load(const IniFile& ini, const std::string& section)
{
    ClearPoints();
    return ReadIniItems(ini, section, MaxPointCount, [&](const std::string& index) {
        int code = 0;
        long double value = 0;
        // Text that does not parse fails the item. AddPoint's result is ignored, so a repeated
        // code keeps the first one read, and file order does not matter.
        if (!TextToInt(ini.ReadString(section, "C" + index, ""), code) ||
            !converter_.TextToFloat(ini.ReadString(section, "V" + index, ""), value))
            return false;
        AddPoint(code, value);
        return true;
    });
}

void Sensor::Save(IniFile& ini, const std::string& section) const
{
    // Points go out in table order, so the file lists codes in ascending order.
    WriteIniItems(ini, section, GetPointCount(), [&](const std::string& index, int i) {
        ini.WriteInteger(section, "C" + index, table_[i].Code);
        ini.WriteString(section, "V" + index, converter_.FloatToText(table_[i].Value));
    });
}
