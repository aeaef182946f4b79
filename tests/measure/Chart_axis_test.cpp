/*
 * Checks how an axis formats a label from its value, the label step and its value format.
 * Thousands are grouped with a space and decimals use a comma. The step sets how many decimals are
 * shown, up to the number the format allows, so a value far below the step prints as 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "measure/Chart_axis.h"

TEST(ChartAxisTest, LabelsFollowTheStepWithinTheValueFormat)
{
    struct Case {
        const char* format;
        double value;
        double step;
        const char* label;
    };
    const Case cases[] = {
        {"#,##0.###", 4000, 1000, "4 000"},
        {"#,##0.###", -12500, 2500, "-12 500"},
        {"#,##0.###", 1234567.5, 0.5, "1 234 567,5"},
        {"#,##0.###", 0.125, 0.025, "0,125"},
        {"#,##0.###", 0.0001, 0.0001, "0,000"},  // no more decimals than the format has
        {"#,##0.#####", 0.0001, 0.0001, "0,0001"},
        {"#,##0.###", 999, 1, "999"},
        {"#,##0.###", 1e-12, 1, "0"},  // a rounding remainder of the label step shows as 0
        {"0", 1500, 500, "1500"},
    };
    for (const Case& c : cases) {
        ChartAxis axis(false);
        axis.ValueFormat = c.format;
        EXPECT_EQ(axis.FormatLabel(c.value, c.step), c.label) << c.format << " " << c.value;
    }
}
