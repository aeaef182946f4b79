/*
 * Keeps a table of points sorted by displacement, turns a displacement into a strain by linear
 * interpolation, and stores the table with its name, lengths and chart scale in one configuration
 * section. Points enter the table only through AddPoint, both when the user adds one and during
 * Load, so the order and the spacing hold for every table. Points are saved under "e" and "s" keys
 * with texts that read back as the same floats.
 */
#include "measure/Table_strain_sensor.h"

#include <algorithm>
#include <cmath>

#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"

// Two points within this distance in displacement are refused, so neighbouring points never
// coincide when interpolating.
static constexpr float kMinDistance = 0.5f;
static constexpr float kSamePoint = 0.0001f;

static std::string PointText(float value)
{
    return CNumConverter().SignificantToText(value, 6, 3);
}

// The shortest text of at least 6 significant digits that reads back as the same float, so a
// saved table loads with every point where it was.
static std::string StoredPointText(float value)
{
    const CNumConverter conv;
    std::string text;
    // A value whose 6-digit text reads back as a different float is tried with 7 digits, and so on
    // up to 9. If no text matches, the 9-digit text is kept.
    for (int precision = 6; precision <= 9; ++precision) {
        text = conv.FloatToTextWith(value, precision, 2);
        float back = 0;
        if (conv.TextToFloat32(text, back) && back == value)
            break;
    }
    return text;
}

bool TableStrainSensor::AddPoint(float displacement, float strain, int* position)
{
    if (IsTableFull())
        return false;
    size_t pos = 0;
    // Each point up to the first one beyond the new displacement gets the spacing check, that
    // point included. Later points lie further away, so stopping there misses none.
    for (; pos < table_.size(); ++pos) {
        if (std::fabs(table_[pos].Displacement - displacement) <= kMinDistance)
            return false;
        if (table_[pos].Displacement > displacement)
            break;
    }
    // Example: with points at 1 and 3, adding 2 stops at index 1 and is inserted there; adding 1.4
    // is refused because it is 0.4 from 1.
    table_.insert(table_.begin() + pos, TableStrainSensorPoint{displacement, strain});
    if (position != nullptr)
        *position = static_cast<int>(pos);
    return true;
}

bool TableStrainSensor::CanAddPoint(float displacement) const
{
    return !IsTableFull() && std::none_of(table_.begin(), table_.end(), [displacement](const TableStrainSensorPoint& p) {
        return std::fabs(p.Displacement - displacement) <= kMinDistance;
    });
}

int TableStrainSensor::IndexOfPoint(float displacement) const
{
    for (size_t i = 0; i < table_.size(); ++i)
        if (std::fabs(table_[i].Displacement - displacement) < kSamePoint)
            return static_cast<int>(i);
    return -1;
}

void TableStrainSensor::RemovePoint(float displacement)
{
    RemovePointAt(IndexOfPoint(displacement));
}

void TableStrainSensor::RemovePointAt(int position)
{
    if (position >= 0 && position < GetPointCount())
        table_.erase(table_.begin() + position);
}

const TableStrainSensorPoint* TableStrainSensor::FindPoint(float displacement) const
{
    return GetPointAt(IndexOfPoint(displacement));
}

const TableStrainSensorPoint* TableStrainSensor::GetPointAt(int position) const
{
    return position >= 0 && position < GetPointCount() ? &table_[position] : nullptr;
}

void TableStrainSensor::DisplacementsToStrings(StringList* list, bool clearFirst) const
{
    AppendTexts(list, clearFirst, table_, [](const TableStrainSensorPoint& p) { return PointText(p.Displacement); });
}

void TableStrainSensor::StrainsToStrings(StringList* list, bool clearFirst) const
{
    AppendTexts(list, clearFirst, table_, [](const TableStrainSensorPoint& p) { return PointText(p.Strain); });
}

long double TableStrainSensor::DisplacementToStrain(float x) const
{
    const size_t n = table_.size();
    // Example: at x 2 with L0 50 and WLen 100 the result is 2 * 50 / 100 = 1. The result is 0 when
    // either length is unreadable or below 1.
    if (n < 2)
        return LengthsValid() ? static_cast<long double>(x) * L0.Value / WLen.Value : 0;
    size_t hi = n - 1;
    // The first point above x and the point before it bound the segment. Below the first point the
    // first segment is extended, and above the last point the last segment is.
    for (size_t i = 0; i < n; ++i) {
        if (table_[i].Displacement == x)
            return table_[i].Strain;
        if (table_[i].Displacement > x) {
            hi = i == 0 ? 1 : i;
            break;
        }
    }
    const TableStrainSensorPoint& l = table_[hi - 1];
    const TableStrainSensorPoint& h = table_[hi];
    // Points this close would make the division below nearly zero, so their strains are averaged
    // instead.
    if (std::fabs(l.Displacement - h.Displacement) < 0.001f)
        return (static_cast<long double>(l.Strain) + h.Strain) * 0.5L;
    const long double yl = l.Strain;
    const long double xl = l.Displacement;
    // Example: points (1, 0.1) and (3, 0.5) at x 2 give 0.1 + 0.4 * 1 / 2 = 0.3.
    return yl + (h.Strain - yl) * (x - xl) / (h.Displacement - xl);
}

void TableStrainSensor::ParseLengths()
{
    L0.Parse();
    WLen.Parse();
}

int TableStrainSensor::Validate() const
{
    if (Name.empty())
        return 1;
    if (L0.FailsBelow(1.0f))
        return 2;
    if (WLen.FailsBelow(1.0f))
        return 3;
    return 0;
}

void TableStrainSensor::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    Name = ini.ReadString(section, "Name", "");
    L0.Load(ini, section, "L0");
    WLen.Load(ini, section, "WLen");
    ParseLengths();
    Scale.Load(ini, section);
    const CNumConverter conv;
    // A pair whose texts do not parse is reported to ReadIniItems as false. A point too near
    // another is dropped by AddPoint but still counts as read.
    ReadIniItems(ini, section, MaxPointCount, [&](const std::string& index) {
        float displacement = 0;
        float strain = 0;
        if (!conv.TextToFloat32(ini.ReadString(section, "e" + index, ""), displacement) ||
            !conv.TextToFloat32(ini.ReadString(section, "s" + index, ""), strain))
            return false;
        AddPoint(displacement, strain);
        return true;
    });
}

void TableStrainSensor::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteString(section, "Name", Name);
    L0.Save(ini, section, "L0");
    WLen.Save(ini, section, "WLen");
    Scale.Save(ini, section);
    // Points are written in table order with round-trip texts, not the 3-decimal texts the page
    // shows.
    WriteIniItems(ini, section, GetPointCount(), [&](const std::string& index, int i) {
        ini.WriteString(section, "e" + index, StoredPointText(table_[i].Displacement));
        ini.WriteString(section, "s" + index, StoredPointText(table_[i].Strain));
    });
}
