/*
 * Checks Validate of the rubber separation and peel resistance records with the slots set directly
 * by name, and checks ValueAccumulator's extremes, count and mean. Each case writes its texts,
 * calls Parse, then expects the code of the first failing setting, or 0.
 */
#include <gtest/gtest.h>

#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "foundation/Value_accumulator.h"

TEST(RubberSeparationGost6768CalcStrParams, ValidateNamesTheFirstBadSlot)
{
    struct Case {
        const char *disc, *first, *between, *minPeaks, *fragment;
        int code;
    } cases[] = {
        {"0", "0", "0", "2", "0", 0},
        {"20", "100", "100", "50", "100", 0},
        {"21", "10", "5", "2", "80", 1},
        {"-1", "10", "5", "2", "80", 1},
        {"", "10", "5", "2", "80", 1},
        {"2", "100,01", "5", "2", "80", 2},
        {"2", "-0,5", "5", "2", "80", 2},
        {"2", "nan", "5", "2", "80", 2},
        {"2", "10", "101", "2", "80", 3},
        {"2", "10", "5", "1", "80", 4},
        {"2", "10", "5", "2,5", "80", 4},
        {"2", "10", "5", "2", "100.5", 5},
        {"2", "x", "5", "1", "100.5", 2},
    };
    // A fresh record for each case, so no slot carries over from the previous row.
    for (const Case& c : cases) {
        RubberSeparationGost6768CalcStrParams p;
        p.BrDiscPntsNum.Text = c.disc;
        p.FirstPeakFall.Text = c.first;
        p.BetweenPeakFall.Text = c.between;
        p.FragmentMinPeakCount.Text = c.minPeaks;
        p.Fragment.Text = c.fragment;
        p.Parse();
        EXPECT_EQ(p.Validate(), c.code) << c.disc << " " << c.first << " " << c.between << " " << c.minPeaks << " "
                                        << c.fragment;
    }
}

TEST(PeelResistanceGost32315_1CalcStrParams, ValidateNamesTheFirstBadSlot)
{
    struct Case {
        const char *disc, *begin, *end, *points;
        bool all;
        int code;
    } cases[] = {
        {"0", "20", "30", "2", false, 0},
        {"20", "0", "99,9", "100", false, 0},
        {"21", "20", "30", "10", false, 1},
        {"0", "100,5", "30", "10", false, 2},
        {"0", "20", "-1", "10", false, 3},
        {"0", "60", "40", "10", false, 4},
        {"0", "20", "30", "1", false, 5},
        {"0", "20", "30", "101", false, 5},
        {"0", "20", "30", "", false, 5},
        {"0", "20", "30", "", true, 0},
        {"0", "20", "30", "101", true, 0},
    };
    for (const Case& c : cases) {
        PeelResistanceGost32315_1CalcStrParams p;
        p.BrDiscPntsNum.Text = c.disc;
        p.BeginDiscard.Text = c.begin;
        p.EndDiscard.Text = c.end;
        p.Points.Text = c.points;
        // Set before Parse like the texts; the last two rows show it exempting the point count
        // from its 2..100 limits.
        p.AllPoints = c.all;
        p.Parse();
        EXPECT_EQ(p.Validate(), c.code) << c.disc << " " << c.begin << " " << c.end << " " << c.points << " " << c.all;
    }
}

TEST(ValueAccumulator, TracksExtremesAndKeepsTheSumOfManyValues)
{
    ValueAccumulator acc;
    EXPECT_TRUE(acc.IsEmpty());
    // An empty accumulator reports a mean of 0; no value has been added.
    EXPECT_EQ(acc.Mean(), 0);
    acc.Add(7);
    EXPECT_EQ(acc.Min, 7);
    EXPECT_EQ(acc.Max, 7);
    acc.Add(-2);
    acc.Add(30);
    EXPECT_EQ(acc.Min, -2);
    EXPECT_EQ(acc.Max, 30);
    // (7 - 2 + 30) / 3 = 35/3. The comparison is exact, so Mean must produce the same float as
    // this expression.
    EXPECT_EQ(acc.Mean(), 35.0f / 3);

    // Two million forces of 55 N: a single-precision running sum would round every addition
    // past 2^24 and report 55.85 N.
    ValueAccumulator many;
    // 2^24 is 16777216, which a sum of 55s passes after about 305,000 additions. The exact
    // expected count and mean show that the sum keeps more than single precision.
    for (int i = 0; i < 2'000'000; ++i)
        many.Add(55);
    EXPECT_EQ(many.Count, 2'000'000u);
    EXPECT_EQ(many.Mean(), 55);
}
