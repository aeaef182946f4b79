/*
 * Sets an axis's fixed range, stores its pixel extent, maps a pixel back to a value and formats
 * labels with the decimals their step needs and optional grouping of thousands.
 */
#include "measure/Chart_axis.h"

#include <cmath>

#include "foundation/Num_converter.h"

void ChartAxis::SetMinMax(double minimum, double maximum)
{
    Automatic = false;
    Minimum = minimum;
    Maximum = maximum;
}

void ChartAxis::SetPixelExtent(int startPos, int endPos)
{
    startPos_ = startPos;
    endPos_ = endPos;
}

bool ChartAxis::CalcPosPoint(int pixel, double& value) const
{
    const double size = static_cast<double>(endPos_) - startPos_;
    // The negated tests also reject a NaN range.
    if (!(size != 0) || !(Maximum - Minimum > 0))
        return false;
    // Vertical offsets count from the bottom pixel: extent 0..100, range 0..50, pixel 20 gives
    // offset 80 and value 40.
    const double offset = horizontal_ ? static_cast<double>(pixel) - startPos_ : endPos_ - static_cast<double>(pixel);
    value = Minimum + offset * (Maximum - Minimum) / size;
    return std::isfinite(value);
}

std::string ChartAxis::FormatLabel(double value, double step) const
{
    const std::size_t point = ValueFormat.find('.');
    const int allowed = point == std::string::npos ? 0 : static_cast<int>(ValueFormat.size() - point - 1);
    // The fewest decimals that show every multiple of the step exactly.
    int decimals = 0;
    if (step > 0) {
        // Example: step 0.25 with 3 allowed: 0.25, 2.5, then 25 is whole, so 2 decimals.
        for (double scaled = step; decimals < allowed; ++decimals, scaled *= 10)
            if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled)
                break;
    }
    // A value within a billionth of a step of zero prints as 0, with no minus sign.
    const double shown = std::fabs(value) < step * 1e-9 ? 0 : value;
    std::string text = CNumConverter().FixedToTextWith(shown, 15, decimals);
    if (ValueFormat.find(',') == std::string::npos)
        return text;
    // Only the integer digits after a minus are grouped: "-12345.5" becomes "-12 345.5".
    const std::size_t begin = text[0] == '-' ? 1 : 0;
    std::size_t end = begin;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    std::string grouped = text.substr(0, begin);
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin && (end - i) % 3 == 0)
            grouped += ' ';
        grouped += text[i];
    }
    return grouped + text.substr(end);
}
