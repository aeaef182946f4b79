#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "measure/Chart_axis.h"
#include "measure/Chart_pixel_map.h"

namespace {

struct AxisCase {
    bool Horizontal;
    double Minimum;
    double Maximum;
    int Start;
    int End;
};

// The test log names a case by its axis.
void PrintTo(const AxisCase& c, std::ostream* os)
{
    *os << (c.Horizontal ? "horizontal " : "vertical ") << c.Minimum << ".." << c.Maximum << " on pixels " << c.Start
        << ".." << c.End;
}

// Every value the map is asked for gives the axis's own answer, the pixel and whether there is one.
void ExpectSameAsAxis(const ChartAxis& axis, const ChartPixelMap& map, double value)
{
    int expected = -12345;
    int pixel = -12345;
    const bool expectedOk = axis.CalcPosValue(value, expected);
    ASSERT_EQ(map.Pixel(value, pixel), expectedOk) << value;
    if (expectedOk) {
        ASSERT_EQ(pixel, expected) << value;
    }
}

class ChartPixelMapTest : public testing::TestWithParam<AxisCase> {};

}  // namespace

TEST_P(ChartPixelMapTest, GivesTheAxisPixelsAtAndAroundEveryHalfPixel)
{
    const AxisCase c = GetParam();
    ChartAxis axis(c.Horizontal);
    axis.SetMinMax(c.Minimum, c.Maximum);
    axis.SetPixelExtent(c.Start, c.End);
    const ChartPixelMap map(axis);
    const double range = c.Maximum - c.Minimum;
    const double size = static_cast<double>(c.End) - c.Start;

    // The values whose pixels lie nearest a half pixel, and a few units in the last place around.
    for (int k = -2 * std::abs(c.End - c.Start) - 3; k <= 2 * std::abs(c.End - c.Start) + 3; ++k) {
        const double offset = c.Horizontal ? k + 0.5 - c.Start : c.End - (k + 0.5);
        double value = size != 0 ? c.Minimum + offset * range / size : c.Minimum;
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, -INFINITY);
        for (int step = 0; step < 9; ++step) {
            ExpectSameAsAxis(axis, map, value);
            value = std::nextafter(value, INFINITY);
        }
    }
    // Values anywhere over three times the range, and ones no pixel can show.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-1, 2);
    for (int i = 0; i < 200000; ++i)
        ExpectSameAsAxis(axis, map, c.Minimum + spread(random) * (std::isfinite(range) ? range : 1));
    const double unusual[] = {NAN, INFINITY, -INFINITY, DBL_MAX, -DBL_MAX, 1e300, -1e300, 0.0, -0.0, DBL_MIN};
    for (double value : unusual)
        ExpectSameAsAxis(axis, map, value);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ChartPixelMapTest,
    testing::Values(AxisCase{true, 0, 20, 80, 880}, AxisCase{false, 0, 6050, 15, 450},
                    AxisCase{true, -3.7, 1e-3, 80, 300}, AxisCase{false, 1e9, 1e9 + 0.25, 15, 200},
                    AxisCase{true, 5, 5, 80, 880}, AxisCase{false, -1e-12, 3e-12, 15, 450},
                    AxisCase{true, 0, 1e308, 80, 880}, AxisCase{true, -1e308, 1e308, 80, 880},
                    AxisCase{false, 0, 1e-310, 15, 450}, AxisCase{true, 0, 3, 880, 80}));
