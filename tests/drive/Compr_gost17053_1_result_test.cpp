/*
 * Checks ComprGost17053_1Result: Reset wipes every measured point and validity flag and returns
 * the settings to their defaults, a copy taken beforehand keeps its own values, and FormatParams
 * and ResetParams rebuild or clear the setting texts.
 */
#include "drive/procedures/Compr_gost17053_1_result.h"

#include <gtest/gtest.h>

namespace {

// Every field is first given a non-default value, so each expectation after Reset proves that
// field was really cleared.
TEST(ComprGost17053_1ResultTest, ResetClearsEverythingAndRestoresTheDefaultSettings)
{
    ComprGost17053_1Result r;
    r.MaxPointValid = r.LoadStartValid = r.LoadEndValid = r.Point5Valid = r.PointFullValid = true;
    r.MaxPoint = r.LoadStart = r.LoadEnd = TestPoint_2{5, 6, 7, 8};
    r.Point5.Tick = 1.5;
    r.PointFull.Strain = 2;
    r.Deformation.Set(0.25f);
    r.TestParams.MaxForce.Text = "1000";
    r.TestParams.PreloadNum.Text = "4";
    r.TestParams.Parse();
    // Taken before Reset; the checks at the end show the copy still holds 5, 4 and 0.25 after the
    // original was reset.
    const ComprGost17053_1Result copy = r;

    r.Reset();
    EXPECT_FALSE(r.MaxPointValid || r.LoadStartValid || r.LoadEndValid || r.Point5Valid || r.PointFullValid);
    EXPECT_EQ(r.MaxPoint, TestPoint_2());
    EXPECT_EQ(r.LoadStart, TestPoint_2());
    EXPECT_EQ(r.LoadEnd, TestPoint_2());
    EXPECT_EQ(r.Point5.Tick, 0);
    EXPECT_EQ(r.PointFull.Strain, 0);
    EXPECT_EQ(r.Deformation, OptionalValue());
    EXPECT_FALSE(r.TestParams.MaxForce.Valid);
    EXPECT_EQ(r.TestParams.PreloadNum.Text, "");
    // The texts are empty after Reset, but the numeric values fall back to 2 preloads, a 10 s
    // interval and a 60 s pause.
    EXPECT_EQ(r.TestParams.PreloadNum.Value, 2);
    EXPECT_EQ(r.TestParams.PreloadInterval.Value, 10);
    EXPECT_EQ(r.TestParams.AfterPreloadTime.Value, 60);

    EXPECT_EQ(copy.LoadEnd.Tick, 5u);
    EXPECT_EQ(copy.TestParams.PreloadNum.Value, 4);
    EXPECT_EQ(copy.Deformation.Value, 0.25f);
}

TEST(ComprGost17053_1ResultTest, FormatParamsRebuildsTheTextsFromTheValues)
{
    ComprGost17053_1Result r;
    r.TestParams.MaxForce.Valid = true;
    r.TestParams.MaxForce.Value = 2500;
    r.TestParams.PreloadNum.Valid = true;
    r.TestParams.PreloadNum.Value = 3;
    // The text is set while Valid stays false, so FormatParams must replace it with an empty
    // string rather than keep it.
    r.TestParams.AfterPreloadTime.Text = "stale";
    r.FormatParams();
    EXPECT_EQ(r.TestParams.MaxForce.Text, "2500");
    EXPECT_EQ(r.TestParams.PreloadNum.Text, "3");
    EXPECT_EQ(r.TestParams.AfterPreloadTime.Text, "");
    // ResetParams empties the texts that FormatParams has just written.
    r.ResetParams();
    EXPECT_EQ(r.TestParams.MaxForce.Text, "");
}

}  // namespace
