/*
 * Checks CreepComprGost17053_1Result: Reset clears the maximum point and its flag and returns the
 * settings to their defaults. A copy taken before keeps its values, and FormatParams rewrites the
 * setting texts from valid values only.
 */
#include "drive/procedures/Creep_compr_gost17053_1_result.h"

#include <gtest/gtest.h>

namespace {

TEST(CreepComprGost17053_1ResultTest, ResetClearsThePointAndRestoresTheDefaultSettings)
{
    CreepComprGost17053_1Result r;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{3, 4000, 2, 1};
    r.TestParams.ForceDev.Text = "5";
    r.TestParams.MaxForceHoldTime.Text = "90";
    r.TestParams.DontOffDrive = true;
    r.TestParams.Parse();
    // The copy still holds 4000 N, deviation 5 and DontOffDrive after the original is reset.
    const CreepComprGost17053_1Result copy = r;

    r.Reset();
    EXPECT_FALSE(r.MaxPointValid);
    EXPECT_EQ(r.MaxPoint, TestPoint_2());
    EXPECT_FALSE(r.TestParams.ForceDev.Valid);
    // Defaults after Reset: deviation 2, hold time 60, and DontOffDrive back to false.
    EXPECT_EQ(r.TestParams.ForceDev.Value, 2);
    EXPECT_EQ(r.TestParams.MaxForceHoldTime.Value, 60);
    EXPECT_FALSE(r.TestParams.DontOffDrive);

    EXPECT_EQ(copy.MaxPoint.Force, 4000);
    EXPECT_EQ(copy.TestParams.ForceDev.Value, 5);
    EXPECT_TRUE(copy.TestParams.DontOffDrive);
}

TEST(CreepComprGost17053_1ResultTest, FormatParamsRebuildsTheTextsFromTheValues)
{
    CreepComprGost17053_1Result r;
    r.TestParams.ForceHoldSpeed.Valid = true;
    r.TestParams.ForceHoldSpeed.Value = 0.25L;
    r.TestParams.MaxForceHoldTime.Valid = true;
    r.TestParams.MaxForceHoldTime.Value = 120;
    r.TestParams.MaxForce.Text = "stale";
    r.FormatParams();
    // The speed text uses a comma, 0,25. MaxForce had no valid value, so its stale text is
    // emptied.
    EXPECT_EQ(r.TestParams.ForceHoldSpeed.Text, "0,25");
    EXPECT_EQ(r.TestParams.MaxForceHoldTime.Text, "120");
    EXPECT_EQ(r.TestParams.MaxForce.Text, "");
}

}  // namespace
