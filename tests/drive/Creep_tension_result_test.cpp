/*
 * Checks how a creep tension result clears and copies its state. FilledCreepResult sets every
 * measured value, hold point and a parsed settings block to non-default contents, and
 * ExpectCleared asserts the defaults each of them returns to. Reset must clear all of it,
 * ResetParams only the settings, and a copy must keep its contents after the source is reset.
 */
#include "drive/procedures/Creep_tension_result.h"

#include <gtest/gtest.h>

namespace {

CreepTensionResult FilledCreepResult()
{
    CreepTensionResult r;
    r.MaxPointValid = true;
    r.MaxPoint = TestPoint_2{10, 500, 3, 1};
    // All nine optional values get the same 7, so any one that stays uncleared fails the matching
    // loop in ExpectCleared.
    for (OptionalValue* v : {&r.MaxStress, &r.MaxRelStrain, &r.BreakStress, &r.BreakRelStrain, &r.HoldMeanForce,
                             &r.HoldMeanStress, &r.HoldStrain, &r.HoldRelStrain, &r.HoldDuration})
        v->Set(7);
    r.HoldStartValid = true;
    r.HoldStart = TestPoint_2{20, 400, 2, 0.5f};
    r.HoldEndValid = true;
    r.HoldEnd = TestPoint_2{90, 401, 2.5f, 0.7f};
    r.TestParams.CreepQuantity = 1;
    r.TestParams.MaxStrengthHold.Text = "5";
    r.TestParams.RiseTime.Text = "600";
    r.TestParams.Parse();
    return r;
}

void ExpectCleared(const CreepTensionResult& r)
{
    EXPECT_FALSE(r.MaxPointValid);
    EXPECT_EQ(r.MaxPoint, TestPoint_2());
    for (const OptionalValue* v : {&r.MaxStress, &r.MaxRelStrain, &r.BreakStress, &r.BreakRelStrain, &r.HoldMeanForce,
                                   &r.HoldMeanStress, &r.HoldStrain, &r.HoldRelStrain, &r.HoldDuration})
        EXPECT_EQ(*v, OptionalValue());
    EXPECT_FALSE(r.HoldStartValid);
    EXPECT_EQ(r.HoldStart, TestPoint_2());
    EXPECT_FALSE(r.HoldEndValid);
    EXPECT_EQ(r.HoldEnd, TestPoint_2());
    // A cleared settings block reports quantity -1, the unset value, not 0, which selects a force
    // target.
    EXPECT_EQ(r.TestParams.CreepQuantity, -1);
    EXPECT_FALSE(r.TestParams.MaxStrengthHold.Valid);
    EXPECT_EQ(r.TestParams.MaxStrengthHold.Text, "");
}

TEST(CreepTensionResultTest, ResetClearsEveryValuePointAndTheSettings)
{
    CreepTensionResult r = FilledCreepResult();
    r.Reset();
    ExpectCleared(r);
}

TEST(CreepTensionResultTest, ResetParamsKeepsTheValues)
{
    CreepTensionResult r = FilledCreepResult();
    r.ResetParams();
    EXPECT_EQ(r.TestParams.CreepQuantity, -1);
    EXPECT_TRUE(r.HoldEndValid);
    EXPECT_EQ(r.HoldDuration.Value, 7);
}

TEST(CreepTensionResultTest, FormatParamsRebuildsTheTextsFromTheValues)
{
    CreepTensionResult r;
    r.TestParams.MaxForceHold.Valid = true;
    r.TestParams.MaxForceHold.Value = 1234.5L;
    r.TestParams.RiseDays.Valid = true;
    r.TestParams.RiseDays.Value = 2;
    r.TestParams.MaxSpeed.Text = "stale";
    // FormatParams writes the force with no decimals, so 1234.5 becomes 1235, and writes RiseDays
    // 2 as "2".
    r.FormatParams();
    EXPECT_EQ(r.TestParams.MaxForceHold.Text, "1235");
    EXPECT_EQ(r.TestParams.RiseDays.Text, "2");
    // MaxSpeed was never marked valid, so its text is emptied whatever it held before.
    EXPECT_EQ(r.TestParams.MaxSpeed.Text, "");
}

TEST(CreepTensionResultTest, ACopyIsIndependent)
{
    CreepTensionResult r = FilledCreepResult();
    CreepTensionResult copy = r;
    r.Reset();
    // Tick 90 and the settings text and value all come from FilledCreepResult, so they show that
    // the copy holds nothing that Reset on r clears.
    EXPECT_EQ(copy.HoldEnd.Tick, 90u);
    EXPECT_EQ(copy.TestParams.MaxStrengthHold.Text, "5");
    EXPECT_EQ(copy.TestParams.MaxStrengthHold.Value, 5);
    ExpectCleared(r);
}

}  // namespace
