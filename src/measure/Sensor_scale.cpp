/*
 * Reads and writes a sensor's chart axis ranges under one configuration section, then keeps each
 * axis's minimum at or below its maximum. Load takes the bound texts, has
 * ScaleParams::ParseBoundPair settle the numbers, and only then orders the pairs, because the
 * order is judged by the parsed values. Save writes the texts and auto flags back unchanged.
 */
#include "measure/Sensor_scale.h"

#include <utility>

#include "foundation/Ini_file.h"

static void OrderPair(SensorScale::Bound& min, SensorScale::Bound& max)
{
    // The whole bound is swapped, text with number, so a later Save writes each text under the key
    // its value belongs to; equal values stay as they are.
    if (max.Value < min.Value)
        std::swap(min, max);
}

void SensorScale::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    ValueMin.Text = ini.ReadString(section, "ScaleValueMin", "0");
    ValueMax.Text = ini.ReadString(section, "ScaleValueMax", "0");
    CodeMin.Text = ini.ReadString(section, "ScaleCodeMin", "0");
    CodeMax.Text = ini.ReadString(section, "ScaleCodeMax", "0");
    ValueAuto = ini.ReadInteger(section, "ScaleValueAuto", 1);
    CodeAuto = ini.ReadInteger(section, "ScaleCodeAuto", 1);
    // A missing or unreadable bound takes the other bound of its pair; with neither readable
    // the axis goes back to automatic.
    ScaleParams::ParseBoundPair(ValueMin, ValueMax, ValueAuto);
    ScaleParams::ParseBoundPair(CodeMin, CodeMax, CodeAuto);
    // This must run after parsing, because OrderPair compares the numbers and never the texts.
    OrderBounds();
}

void SensorScale::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteString(section, "ScaleValueMin", ValueMin.Text);
    ini.WriteString(section, "ScaleValueMax", ValueMax.Text);
    ini.WriteString(section, "ScaleCodeMin", CodeMin.Text);
    ini.WriteString(section, "ScaleCodeMax", CodeMax.Text);
    ini.WriteInteger(section, "ScaleValueAuto", ValueAuto);
    ini.WriteInteger(section, "ScaleCodeAuto", CodeAuto);
}

void SensorScale::OrderBounds()
{
    OrderPair(ValueMin, ValueMax);
    OrderPair(CodeMin, CodeMax);
}
