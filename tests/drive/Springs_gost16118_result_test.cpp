/*
 * Checks both spring result types through one typed suite: a helper fills every point, per-stage
 * value and some settings, and each test then resets or copies that record. Reset must bring the
 * points, the stage values and the settings block back to a fresh record's values. A copy keeps
 * the typed texts, and FormatParams rewrites them from the parsed values.
 */
#include "drive/procedures/Springs_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"

#include <gtest/gtest.h>

namespace {

template <class Result>
class SpringsResultTest : public ::testing::Test {};

using Results = ::testing::Types<SpringsGost16118Result, SpringsTensionGost16118Result>;
TYPED_TEST_SUITE(SpringsResultTest, Results);

// Stage k gets values derived from k so a test can check one entry: stage 4 has height 40 − 4 = 36
// and stage 2 has tick 4.5 + 2 = 6.5.
template <class Result>
Result Filled()
{
    Result r;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{10, 500, 12, 11};
    r.LoadStartPointValid = true;
    r.LoadStartPoint = TestPoint_2{2, 5, 1, 0.5f};
    r.AuxPointValid = true;
    r.AuxPoint = TestPoint_2{3, 6, 2, 1};
    r.MeasuredHeight = {true, 48};
    for (int k = 0; k < Result::MaxStages; ++k) {
        r.StagePoints[k].Valid = true;
        r.StagePoints[k].Point.Tick = 4.5 + k;
        r.StagePoints[k].Point.Force = 100.0f * k;
        r.StageForces[k] = {true, 100.0f * k};
        r.StageDeflections[k] = {true, 1.0f + k};
        r.StageHeights[k] = {true, 40.0f - k};
    }
    r.TestParams.SpringLoad = 2;
    r.TestParams.Height2.Text = "41,5";
    r.TestParams.Height2.Parse();
    r.TestParams.ForceUnit = 4;
    return r;
}

TYPED_TEST(SpringsResultTest, ResetClearsPointsValuesAndSettings)
{
    TypeParam r = Filled<TypeParam>();
    r.Reset();
    const TypeParam fresh;
    EXPECT_FALSE(r.MaxPointValid);
    EXPECT_EQ(r.MaxPoint, TestPoint_2{});
    EXPECT_FALSE(r.LoadStartPointValid);
    EXPECT_EQ(r.LoadStartPoint, TestPoint_2{});
    EXPECT_FALSE(r.AuxPointValid);
    EXPECT_EQ(r.AuxPoint, TestPoint_2{});
    EXPECT_FALSE(r.MeasuredHeight.Valid);
    EXPECT_EQ(r.MeasuredHeight.Value, 0);
    for (int k = 0; k < TypeParam::MaxStages; ++k) {
        EXPECT_FALSE(r.StagePoints[k].Valid) << k;
        EXPECT_EQ(r.StagePoints[k].Point.Tick, 0) << k;
        EXPECT_EQ(r.StagePoints[k].Point.Force, 0) << k;
        for (const auto* values : {&r.StageForces, &r.StageDeflections, &r.StageHeights}) {
            EXPECT_FALSE((*values)[k].Valid) << k;
            EXPECT_EQ((*values)[k].Value, 0) << k;
        }
    }
    EXPECT_EQ(r.TestParams.SpringLoad, 0);
    EXPECT_EQ(r.TestParams.ForceUnit, -1);
    EXPECT_EQ(r.TestParams.Height2.Text, "");
    EXPECT_FALSE(r.TestParams.Height2.Valid);
    EXPECT_EQ(r.TestParams.SpringHeightMeas, fresh.TestParams.SpringHeightMeas);
}

TYPED_TEST(SpringsResultTest, CopyCarriesTheSettingsTextsAndFormatRewritesThem)
{
    const TypeParam source = Filled<TypeParam>();
    TypeParam copy = source;
    EXPECT_EQ(copy.LoadStartPoint, source.LoadStartPoint);
    EXPECT_EQ(copy.StageHeights[4].Value, 36);
    EXPECT_EQ(copy.StagePoints[2].Point.Tick, 6.5);
    EXPECT_EQ(copy.TestParams.Height2.Text, "41,5");
    EXPECT_EQ(copy.TestParams.ForceUnit, 4);

    // Only the text changes here, so Height2's parsed value stays 41.5 and FormatParams writes it
    // back as "41,5"; Height3 was never parsed, so its value is invalid and its text is emptied.
    copy.TestParams.Height2.Text = "41.50";
    copy.TestParams.Height3.Text = "not parsed";
    copy.FormatParams();
    EXPECT_EQ(copy.TestParams.Height2.Text, "41,5");
    EXPECT_EQ(copy.TestParams.Height3.Text, "");

    // ResetParams resets only TestParams: the force unit returns to -1 while the load start point
    // stays valid.
    copy.ResetParams();
    EXPECT_EQ(copy.TestParams.ForceUnit, -1);
    EXPECT_TRUE(copy.LoadStartPointValid);
}

} // namespace
