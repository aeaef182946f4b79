/*
 * Checks CalcElongation against a table of cases, one per mode, with infinite strain, a missing
 * zero offset and missing, invalid or flat tangent lines. For each case it expects both the
 * returned validity and the exact value written to out.
 */
#include "results/curve/Calc_elongation.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CalcElongation, ElongationByMode)
{
    const TangentLine k100(100, -20);  // zero point at 0.2 mm
    // A zero slope gives no elastic part, so mode 2 with this line is expected to fail.
    const TangentLine flat(0, 5);
    // Left default-constructed to serve as the invalid line.
    TangentLine invalid;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int mode;
        float strain, force;
        const TangentLine* line;
        bool hasZero;
        float zero;
        bool valid;
        float out;
    } cases[] = {
        {"mode 0: the strain, offset and line ignored", 0, 1.5f, 50, nullptr, false, 9, true, 1.5f},
        {"mode 0: a strain that is no number", 0, inf, 50, nullptr, false, 0, false, inf},
        {"mode 1: from the zero offset", 1, 1.5f, 50, nullptr, true, 0.25f, true, 1.25f},
        {"mode 1: below the zero offset", 1, 0.25f, 50, nullptr, true, 0.5f, false, -0.25f},
        {"mode 1: without a zero offset", 1, 1.5f, 50, nullptr, false, 0.25f, false, 0},
        {"mode 1: infinite strain", 1, inf, 50, nullptr, true, 0.25f, false, inf},
        // 1.5 - 0.25 = 1.25, minus 50 / 100 = 0.5.
        {"mode 2: plastic part", 2, 1.5f, 50, &k100, true, 0.25f, true, 0.75f},
        {"mode 2: elastic part larger than the elongation", 2, 1.5f, 150, &k100, true, 0.25f, false, -0.25f},
        {"mode 2: below the zero offset", 2, 0.25f, 50, &k100, true, 0.5f, false, 0},
        {"mode 2: no line", 2, 1.5f, 50, nullptr, true, 0.25f, false, 0},
        {"mode 2: invalid line", 2, 1.5f, 50, &invalid, true, 0.25f, false, 0},
        {"mode 2: flat line, no elastic part", 2, 1.5f, 50, &flat, true, 0.25f, false, 0},
        {"mode 2: without a zero offset", 2, 1.5f, 50, &k100, false, 0.25f, false, 0},
        {"unknown mode", 3, 1.5f, 50, &k100, true, 0.25f, false, 0},
    };
    for (const Case& c : cases) {
        // 99 matches no expected output, so every case shows that out is written, even on failure.
        float out = 99;
        // Position is 0, so each expected output comes from the case's strain and force.
        const TestPoint_2 point{7, c.force, 0, c.strain};
        EXPECT_EQ(CalcElongation(out, c.mode, point, c.line, c.hasZero, c.zero), c.valid) << c.what;
        // The comparison is exact; infinity equals infinity, so the infinite-strain cases pass
        // only if infinity reaches out.
        EXPECT_EQ(out, c.out) << c.what;
    }
}
