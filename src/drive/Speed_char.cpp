/*
 * Maps relative drive codes to crosshead speeds through a table of measured points, on top of the
 * code range and null-speed code of SpeedCodeRange. The points are kept sorted by code, one point
 * per code. SpeedToCode and CodeToSpeed interpolate linearly between neighbouring points and
 * extrapolate along the end pairs. The null-speed code converts between relative and absolute
 * codes. Points are saved to and loaded from an INI section, and written out as text columns for a
 * grid.
 */
#include "drive/Speed_char.h"

#include "foundation/Drive_type.h"
#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Passed to ReadIniItems as the limit on points read from a section.
constexpr int MaxStoredPoints = 100;
constexpr int ColumnPrecision = 8;  // significant digits of the grid columns' fixed notation

// Nearest integer, halves away from zero, held within ±1e15 before the conversion;
// the caller clamps it to the code range.
int64_t RoundClamped(long double v)
{
    // Clamping first keeps the cast to int64_t in range. For example, 2.5 rounds to 3 and -2.5 to
    // -3.
    const long double limit = 1e15L;
    v = std::clamp(v, -limit, limit);
    return static_cast<int64_t>(v >= 0 ? std::floor(v + 0.5L) : -std::floor(0.5L - v));
}

} // namespace

SpeedChar::SpeedChar() : SpeedChar(DriveType_t::Analog) {}

SpeedChar::SpeedChar(int driveType) : SpeedCodeRange(driveType) {}

void SpeedChar::Reset()
{
    SetDriveType(GetDriveType());
    points.clear();
}

bool SpeedChar::AddPoint(int relCode, long double speed)
{
    return InsertPoint(SpeedCharPoint{relCode, speed, 0, 0});
}

// A binary search finds where the code belongs, and a code already present is refused. This keeps
// the table sorted, with one point per code.
bool SpeedChar::InsertPoint(const SpeedCharPoint& point)
{
    auto it = std::lower_bound(points.begin(), points.end(), point.Code,
                               [](const SpeedCharPoint& p, int code) { return p.Code < code; });
    if (it != points.end() && it->Code == point.Code)
        return false;
    points.insert(it, point);
    return true;
}

int SpeedChar::CodeAt(int index) const
{
    return index >= 0 && index < PointCount() ? points[index].Code : 0;
}

long double SpeedChar::SpeedAt(int index) const
{
    return index >= 0 && index < PointCount() ? points[index].Speed : 0;
}

int SpeedChar::SpeedToCode(long double x) const
{
    const int n = PointCount();
    // With fewer than two points there is no segment to interpolate along, so the result is the
    // absolute code of relative 0.
    if (n < 2 || !std::isfinite(x))
        return AbsCode(0);

    // A speed met exactly: the middle of the matching codes on either side of zero.
    const SpeedCharPoint* up = nullptr;
    const SpeedCharPoint* down = nullptr;
    for (const auto& p : points) {
        if (p.Speed != x)
            continue;
        // up is the first point at this speed with a non-negative code; down is the last one with
        // a non-positive code.
        if (p.Code >= 0 && !up)
            up = &p;
        if (p.Code <= 0)
            down = &p;
    }
    // For example, speed 0 at codes -4 and 2 gives relative (2 + -4) / 2 = -1.
    if (up && down)
        return AbsCode(static_cast<int>((int64_t{up->Code} + down->Code) / 2));
    if (up || down)
        return AbsCode((up ? up : down)->Code);

    // Otherwise, find the first pair of neighbours whose speeds strictly enclose x.
    int a = -1;
    for (int i = 0; i + 1 < n; ++i) {
        const long double l = points[i].Speed, r = points[i + 1].Speed;
        if ((l < x && x < r) || (l > x && x > r)) {
            a = i;
            break;
        }
    }
    const bool bracketed = a >= 0;
    // The direction is judged from the first and last speeds only. Outside the table's span, the
    // end pair nearest x is used. If x lies between the end speeds but no neighbouring pair
    // encloses it, the first and last points are used.
    const bool rising = points[n - 1].Speed > points[0].Speed;
    int b;
    if (bracketed) {
        b = a + 1;
    } else if (rising) {
        if (x < points[0].Speed) { a = 0; b = 1; }
        else if (x > points[n - 1].Speed) { a = n - 2; b = n - 1; }
        else { a = 0; b = n - 1; }
    } else {
        if (x < points[n - 1].Speed) { a = n - 2; b = n - 1; }
        else if (x > points[0].Speed) { a = 0; b = 1; }
        else { a = 0; b = n - 1; }
    }

    const SpeedCharPoint& A = points[a];
    const SpeedCharPoint& B = points[b];
    const long double d = B.Speed - A.Speed;
    int64_t code;
    // When the speeds are nearly equal the slope would blow up, so the pair's middle code is taken
    // instead.
    if (-0.001L < d && d < 0.001L) {
        code = (int64_t{A.Code} + B.Code) / 2;
    } else {
        // For example, with A at (code 0, speed 0) and B at (1000, 50), x = 20 gives 1000*20/50 =
        // 400.
        const long double v = static_cast<long double>(B.Code - int64_t{A.Code}) * (x - A.Speed) / d + A.Code;
        if (!std::isfinite(v))
            return AbsCode(0);
        code = RoundClamped(v);
    }

    // An extrapolated code never falls back inside the end pair.
    if (!bracketed) {
        if (rising) {
            if (x < A.Speed) code = std::min<int64_t>(code, A.Code);
            else if (x > B.Speed) code = std::max<int64_t>(code, B.Code);
        } else {
            if (x < B.Speed) code = std::max<int64_t>(code, B.Code);
            else if (x > A.Speed) code = std::min<int64_t>(code, A.Code);
        }
    }
    // Adding the null-speed code turns the relative code into an absolute one, which is then held
    // within the range's limits.
    return static_cast<int>(std::clamp<int64_t>(code + GetNullSpeedCode(), GetMinAbsCode(), GetMaxAbsCode()));
}

long double SpeedChar::CodeToSpeed(int absCode) const
{
    const int n = PointCount();
    if (n < 2)
        return 0;
    // Works in relative codes. A point with exactly this code returns its own speed.
    const int64_t r = int64_t{absCode} - GetNullSpeedCode();
    // q stays at the last point when r is above every code, so the last pair extrapolates. A code
    // below the first point gives q = 1, so the first pair extrapolates.
    int q = n - 1;
    for (int i = 0; i < n; ++i) {
        if (points[i].Code == r)
            return points[i].Speed;
        if (points[i].Code > r) {
            q = i == 0 ? 1 : i;
            break;
        }
    }
    const SpeedCharPoint& P = points[q - 1];
    const SpeedCharPoint& Q = points[q];
    // Keeps the division below from dividing by zero.
    if (P.Code == Q.Code)
        return (P.Speed + Q.Speed) / 2;
    // For example, P at (0, 0), Q at (1000, 50) and r = 400 give 50*400/1000 = 20.
    return P.Speed + (Q.Speed - P.Speed) * static_cast<long double>(r - P.Code) /
                         static_cast<long double>(int64_t{Q.Code} - P.Code);
}

void SpeedChar::SetDefaultPoints()
{
    // Existing points are not cleared, and AddPoint skips any of these three whose code is already
    // present.
    AddPoint(CodeOffset(GetMinAbsCode()), -100);
    AddPoint(0, 0);
    AddPoint(CodeOffset(GetMaxAbsCode()), 100);
}

void SpeedChar::ScaleSpeeds(long double factor)
{
    // Adding 0 turns a negative zero into zero: an inverted stop point never reads "-0,00".
    for (auto& p : points)
        p.Speed = p.Speed * factor + 0.0L;
}

namespace {

// With headers, each column starts with a title row and a unit row, so data rows begin at index 2.
void StartColumn(StringList& column, bool headers, const char* title, const char* unit)
{
    column.Clear();
    if (headers) {
        column.Add(title);
        column.Add(unit);
    }
}

} // namespace

void SpeedChar::CodesToColumn(StringList& column, bool headers) const
{
    StartColumn(column, headers, "Код ЦАП", "");
    for (const auto& p : points)
        column.Add(std::to_string(p.Code));
}

void SpeedChar::SpeedsToColumn(StringList& column, bool headers) const
{
    const CNumConverter converter;
    StartColumn(column, headers, "Скорость", "мм/мин");
    for (const auto& p : points)
        column.Add(converter.FixedToTextWith(p.Speed, ColumnPrecision, 2));
}

void SpeedChar::DisplacementsToColumn(StringList& column, bool headers) const
{
    const CNumConverter converter;
    StartColumn(column, headers, "Перемещение", "мм");
    for (const auto& p : points)
        column.Add(converter.FixedToTextWith(p.Displacement, ColumnPrecision, 3));
}

void SpeedChar::TimesToColumn(StringList& column, bool headers) const
{
    const CNumConverter converter;
    StartColumn(column, headers, "Время", "с");
    for (const auto& p : points)
        column.Add(converter.FixedToTextWith(p.Time, ColumnPrecision, 1));
}

// Reset first, then read the type, the null-speed code and the points. The callback returns false
// for a point whose code or speed text does not parse, and AddPoint drops a repeated code without
// notice.
bool SpeedChar::Load(IniFile& ini, const std::string& section)
{
    Reset();
    SetDriveType(ini.ReadInteger(section, "DriveType", DriveType_t::Analog));
    // The default null-speed code depends on the drive type, so the type must be set on the line
    // before.
    SetNullSpeedCode(ini.ReadInteger(section, "NullSpeedCode", DefaultNullSpeedCode(GetDriveType())));
    const CNumConverter converter;
    return ReadIniItems(ini, section, MaxStoredPoints, [&](const std::string& index) {
        int code = 0;
        long double speed = 0;
        if (!TextToInt(ini.ReadString(section, "Code" + index, ""), code) ||
            !converter.TextToFloat(ini.ReadString(section, "Speed" + index, ""), speed))
            return false;
        AddPoint(code, speed);
        return true;
    });
}

void SpeedChar::Save(IniFile& ini, const std::string& section) const
{
    const CNumConverter converter;
    ini.WriteInteger(section, "DriveType", GetDriveType());
    ini.WriteInteger(section, "NullSpeedCode", GetNullSpeedCode());
    // Only the code and speed of each point are written, so displacement and time load back as 0.
    WriteIniItems(ini, section, PointCount(), [&](const std::string& index, int i) {
        ini.WriteInteger(section, "Code" + index, points[i].Code);
        ini.WriteString(section, "Speed" + index, converter.FloatToText(points[i].Speed));
    });
}
