#pragma once
#include <climits>
#include <cmath>
#include <string>

// One axis of a chart as plain data: its title, range (fixed, or automatic and then set by the
// view to what it shows), label format and step, and where its range lies in pixels.
class ChartAxis {
public:
    explicit ChartAxis(bool horizontal) : horizontal_(horizontal) {}

    // A fixed range: automatic scaling off.
    void SetMinMax(double minimum, double maximum);
    // The pixels of the range's ends: left to right for a horizontal axis, top to bottom for a vertical one.
    void SetPixelExtent(int startPos, int endPos);
    int StartPos() const { return startPos_; }
    int EndPos() const { return endPos_; }
    bool Horizontal() const { return horizontal_; }
    // The pixel of a value; false for a value or pixel that is not a finite number in the int range.
    // An empty range puts every value in the middle.
    // Inline: a redraw maps a few values for every pixel column.
    bool CalcPosValue(double value, int& pixel) const
    {
        const double size = static_cast<double>(endPos_) - startPos_;
        const double range = Maximum - Minimum;
        double pos;
        if (!(range > 0))
            pos = (static_cast<double>(startPos_) + endPos_) / 2;
        else if (horizontal_)
            pos = startPos_ + (value - Minimum) * size / range;
        else
            pos = endPos_ - (value - Minimum) * size / range;
        if (!std::isfinite(value) || !std::isfinite(pos) || pos < INT_MIN || pos > INT_MAX)
            return false;
        // Halves away from zero; the fraction is exact for a value this small.
        long long whole = static_cast<long long>(pos);
        const double fraction = pos - static_cast<double>(whole);
        if (fraction >= 0.5)
            ++whole;
        else if (fraction <= -0.5)
            --whole;
        pixel = static_cast<int>(whole);
        return true;
    }
    // The value at a pixel; false for an empty range.
    bool CalcPosPoint(int pixel, double& value) const;
    // A label of this axis: as many decimals as the label step needs, at most as many as the value
    // format allows after its point, and thousands grouped by a blank when the format groups them
    // ("#,##0.###": 4 000; 0,125).
    std::string FormatLabel(double value, double step) const;

    std::string Title;
    bool Automatic = true;
    // An automatic range leaves this many pixels free beyond its lowest and its highest value.
    int MinimumOffset = 0;
    int MaximumOffset = 0;
    double Minimum = 0;
    double Maximum = 0;
    std::string ValueFormat = "#,##0.###";
    double Increment = 0;  // label step; 0 chooses one automatically

private:
    bool horizontal_;
    int startPos_ = 0;
    int endPos_ = 0;
};
