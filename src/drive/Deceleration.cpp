/*
 * A deceleration table of points, each a distance and a speed, kept in ascending order of
 * distance, with no two points at the same exact distance and every speed finite and not negative.
 * SpeedAt looks up the speed for a given distance. The column methods turn the points into
 * captioned text columns for display, and Load and Save move the points through D and S keys of an
 * INI section.
 */
#include "drive/Deceleration.h"

#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxStoredPoints = 100;

bool IsAcceptableSpeed(long double speed)
{
    return std::isfinite(speed) && speed >= 0;
}

} // namespace

bool Deceleration::Add(long double distance, long double speed)
{
    // Inserting before the first larger distance keeps the points in ascending order.
    if (!std::isfinite(distance) || !IsAcceptableSpeed(speed) || IndexOf(distance) >= 0)
        return false;
    auto it = std::find_if(points.begin(), points.end(),
                           [distance](const DecelerationPoint& p) { return p.Distance > distance; });
    points.insert(it, DecelerationPoint{distance, speed});
    return true;
}

void Deceleration::Remove(long double distance)
{
    RemoveAt(IndexOf(distance));
}

void Deceleration::RemoveAt(int index)
{
    if (IsIndexValid(index))
        points.erase(points.begin() + index);
}

int Deceleration::IndexOf(long double distance) const
{
    for (int i = 0; i < Count(); ++i)
        if (points[i].Distance == distance)
            return i;
    return -1;
}

bool Deceleration::DistanceAt(int index, long double& distance) const
{
    if (!IsIndexValid(index))
        return false;
    distance = points[index].Distance;
    return true;
}

bool Deceleration::GetAt(int index, DecelerationPoint& point) const
{
    if (!IsIndexValid(index))
        return false;
    point = points[index];
    return true;
}

bool Deceleration::SetSpeed(long double distance, long double speed)
{
    const int index = IndexOf(distance);
    if (index < 0 || !IsAcceptableSpeed(speed))
        return false;
    points[index].Speed = speed;
    return true;
}

// The first point whose distance is not below the one asked for gives the speed, and past the last
// point the last speed is used. Example: with (5, 10) and (20, 3), distance 2 gives 10, and
// distances 12 and 30 both give 3. An empty table, or a result of 0, returns false.
bool Deceleration::SpeedAt(long double distance, long double& speed) const
{
    speed = 0;
    if (!points.empty()) {
        speed = points.back().Speed;
        for (const auto& p : points)
            if (!(p.Distance < distance)) {
                speed = p.Speed;
                break;
            }
    }
    return std::isfinite(speed) && speed > 0;
}

// Distance and speed are both scaled by k.
void Deceleration::Scale(long double k)
{
    for (auto& p : points) {
        p.Distance *= k;
        p.Speed *= k;
    }
}

void Deceleration::DistancesToColumn(StringList& column) const
{
    const CNumConverter converter;
    column.Clear();
    column.Add("Расстояние");
    column.Add("[мм]");
    for (const auto& p : points)
        column.Add(converter.FloatToText(p.Distance));
}

void Deceleration::SpeedsToColumn(StringList& column) const
{
    const CNumConverter converter;
    column.Clear();
    column.Add("Скорость");
    column.Add("[мм/мин]");
    for (const auto& p : points)
        column.Add(converter.FloatToText(p.Speed));
}

void Deceleration::TimesToColumn(StringList& column) const
{
    const CNumConverter converter;
    column.Clear();
    column.Add("Время");
    column.Add("[с]");
    // Each row gives the time from the previous point's distance to its own at its own speed: 10
    // mm at 60 mm/min takes 10 * 60 / 60 = 10 s.
    long double previous = 0;
    for (const auto& p : points) {
        const long double step = p.Distance - previous;
        if (!std::isfinite(step) || !std::isfinite(p.Speed) || step < 0 || p.Speed < 0)
            column.Add("-");
        else if (step < p.Speed * 0.05L / 60 || step == 0)  // no travel at all takes no time, even at speed 0
            column.Add("0,0");
        else if (step > p.Speed * 1000 / 60)
            column.Add("> 1000");
        else
            column.Add(converter.FixedToTextWith(step * 60 / p.Speed, 6, 1));
        previous = p.Distance;
    }
}

bool Deceleration::Load(IniFile& ini, const std::string& section)
{
    // Loading replaces the table, and at most 100 points are read.
    Clear();
    const CNumConverter converter;
    return ReadIniItems(ini, section, MaxStoredPoints, [&](const std::string& index) {
        long double distance = 0, speed = 0;
        if (!converter.TextToFloat(ini.ReadString(section, "D" + index, ""), distance) ||
            !converter.TextToFloat(ini.ReadString(section, "S" + index, ""), speed) || !IsAcceptableSpeed(speed))
            return false;
        // Add's result is ignored, so a repeated distance is dropped without failing the load.
        Add(distance, speed);
        return true;
    });
}

void Deceleration::Save(IniFile& ini, const std::string& section) const
{
    const CNumConverter converter;
    // Distance and speed go under keys with the same index, the pair Load reads back.
    WriteIniItems(ini, section, Count(), [&](const std::string& index, int i) {
        ini.WriteString(section, "D" + index, converter.FloatToText(points[i].Distance));
        ini.WriteString(section, "S" + index, converter.FloatToText(points[i].Speed));
    });
}
