/*
 * Reads, writes and normalizes the four chart axes through a table of member pointers, so each
 * step loops over Axes instead of naming the fields. Load resets, reads all texts and then all
 * auto flags, parses each pair and swaps reversed bounds. Save writes back only the texts and the
 * flags, not the parsed values.
 */
#include "foundation/Scale_params.h"

#include <utility>

#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

namespace {

const char* const Section = "Scale";

// Holds one axis's three keys and the matching members. The same table drives Reset, Load, Save
// and OrderBounds, so a new axis needs only a new row.
struct Axis {
    const char* minKey;
    const char* maxKey;
    const char* autoKey;
    ScaleParams::Bound ScaleParams::*min;
    ScaleParams::Bound ScaleParams::*max;
    int ScaleParams::*autoScale;
};

const Axis Axes[] = {
    {"PowerMin", "PowerMax", "PowerAuto", &ScaleParams::PowerMin, &ScaleParams::PowerMax, &ScaleParams::PowerAuto},
    {"ElongMin", "ElongMax", "ElongAuto", &ScaleParams::ElongMin, &ScaleParams::ElongMax, &ScaleParams::ElongAuto},
    {"StrainMin", "StrainMax", "StrainAuto", &ScaleParams::StrainMin, &ScaleParams::StrainMax,
     &ScaleParams::StrainAuto},
    {"TimeMin", "TimeMax", "TimeAuto", &ScaleParams::TimeMin, &ScaleParams::TimeMax, &ScaleParams::TimeAuto},
};

}

void ScaleParams::Reset()
{
    for (const Axis& a : Axes) {
        this->*a.min = Bound();
        this->*a.max = Bound();
        this->*a.autoScale = 1;
    }
}

void ScaleParams::Load(const IniFile& ini)
{
    Reset();
    for (const Axis& a : Axes) {
        (this->*a.min).Text = ini.ReadString(Section, a.minKey, "0");
        (this->*a.max).Text = ini.ReadString(Section, a.maxKey, "0");
    }
    // The flags are read before parsing because ParseBoundPair may turn a flag on; reading them
    // afterwards would undo that.
    for (const Axis& a : Axes)
        this->*a.autoScale = ini.ReadInteger(Section, a.autoKey, 1);
    for (const Axis& a : Axes)
        ParseBoundPair(this->*a.min, this->*a.max, this->*a.autoScale);
    OrderBounds();
}

void ScaleParams::Save(IniFile& ini) const
{
    for (const Axis& a : Axes) {
        ini.WriteString(Section, a.minKey, (this->*a.min).Text);
        ini.WriteString(Section, a.maxKey, (this->*a.max).Text);
    }
    for (const Axis& a : Axes)
        ini.WriteInteger(Section, a.autoKey, this->*a.autoScale);
}

void ScaleParams::ParseBoundPair(Bound& min, Bound& max, int& autoScale)
{
    const CNumConverter converter;
    const bool minParsed = converter.TextToFloatDef(min.Text, min.Value, 0);
    const bool maxParsed = converter.TextToFloatDef(max.Text, max.Value, 0);
    // For example, min "5" with max "abc" copies the whole min Bound, text included, into max.
    if (minParsed && !maxParsed)
        max = min;
    else if (!minParsed && maxParsed)
        min = max;
    else if (!minParsed && !maxParsed)
        autoScale = 1;
}

void ScaleParams::OrderBounds()
{
    for (const Axis& a : Axes)
        if ((this->*a.max).Value < (this->*a.min).Value)
            std::swap(this->*a.min, this->*a.max);
}
