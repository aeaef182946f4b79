/*
 * Checks TestEndConditions. After Setup with a TestEndConditionsParams and a sampling period in
 * ms, it takes one Readings sample and device tick per Step, and IsTriggered and GetReason report
 * which limit ended the test. The force, displacement, strain and time limits each need their
 * flag, while a drop percent of 101 leaves that drop check off. The first reason stays until the
 * next Setup. Setup returns false for an oversized drop window, yet the other limits remain armed.
 */
#include "drive/Test_end_conditions.h"

#include "link/Readings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Readings Force(float f)
{
    Readings r;
    r.ForceValid = true;
    r.Force = f;
    return r;
}

// Steps the forces one per tick from 0; returns the 0-based sample that ended the test, -1 none.
int FirstTriggered(TestEndConditions& conditions, const std::vector<float>& forces)
{
    for (size_t i = 0; i < forces.size(); ++i) {
        // The sample index doubles as the device tick, so tick counts and sample counts match in
        // these cases.
        conditions.Step(Force(forces[i]), static_cast<uint32_t>(i));
        if (conditions.IsTriggered())
            return static_cast<int>(i);
    }
    return -1;
}

TestEndConditionsParams DynRecess(int percent, int ms)
{
    TestEndConditionsParams p;
    p.DynRecessF = percent;
    p.DynRecessFTime = ms;
    return p;
}

TestEndConditionsParams RecessFromMax(int percent, int ms)
{
    TestEndConditionsParams p;
    p.RecessFromMaxF = percent;
    p.RecessFromMaxFTime = ms;
    return p;
}

// A force-drop case and the 0-based sample that ends the test (-1: none).
struct DropCase {
    const char* what;
    TestEndConditionsParams params;
    int period;
    std::vector<float> forces;
    int triggeredAt;
};

// Each case ends the test at its sample, with the reason given, or not at all.
void ExpectDrops(const std::vector<DropCase>& cases, int reason)
{
    for (const DropCase& c : cases) {
        TestEndConditions conditions;
        // Setup must accept each case's window before its samples mean anything.
        ASSERT_TRUE(conditions.Setup(c.params, c.period)) << c.what;
        EXPECT_EQ(FirstTriggered(conditions, c.forces), c.triggeredAt) << c.what;
        // GetReason stays -1 when nothing fired.
        EXPECT_EQ(conditions.GetReason(), c.triggeredAt >= 0 ? reason : -1) << c.what;
    }
}

TEST(TestEndConditionsTest, NothingTriggersBeforeSetup)
{
    TestEndConditions conditions;
    // Without Setup, even a fall from 100 to -100 ends nothing.
    EXPECT_EQ(FirstTriggered(conditions, {100, 0, -100}), -1);
    EXPECT_EQ(conditions.GetReason(), -1);
}

TEST(TestEndConditionsTest, DynamicDrop)
{
    // The reference is the sample one window back, where the window is DynRecessFTime / period
    // samples and at least one. In "window of three samples", 300/100 = 3, so at sample 3 the
    // force 89.9 is compared with 100, a 10.1 % drop, while sample 2 still lacks a full window. In
    // "ring wraps", 200/100 = 2, and 44 against the 50 two samples earlier is a 12 % drop. A drop
    // equal to the percent triggers; a reference of zero or below never does.
    ExpectDrops({
        {"default percent is off", DynRecess(101, 100), 100, {100, 0, -50}, -1},
        {"100 % needs zero force", DynRecess(100, 100), 100, {100, 1, 0}, 2},
        {"100 % below zero", DynRecess(100, 100), 100, {100, -5}, 1},
        {"1 % drop", DynRecess(1, 100), 100, {100, 99.5f, 98.5f}, 2},
        {"exactly 1 %", DynRecess(1, 100), 100, {100, 99}, 1},
        {"first sample only fills", DynRecess(1, 100), 100, {0, 100}, -1},
        {"rising force never", DynRecess(1, 100), 100, {10, 20, 30, 40}, -1},
        {"reference of zero or below", DynRecess(1, 100), 100, {0, -10, -20}, -1},
        {"window of three samples", DynRecess(10, 300), 100, {100, 95, 92, 89.9f}, 3},
        {"window held back until full", DynRecess(10, 300), 100, {100, 50, 40}, -1},
        {"period longer than the interval", DynRecess(10, 100), 200, {100, 90}, 1},
        {"ring wraps", DynRecess(10, 200), 100, {10, 20, 30, 40, 50, 45, 44}, 6},
    }, 7);
}

TEST(TestEndConditionsTest, DropFromMaximum)
{
    // The wait after the last maximum is RecessFromMaxFTime / period samples. With 300/100, a
    // maximum of 100 at sample 0 followed by three lower samples ends the test at sample 3. A new
    // maximum of 200 at sample 3 moves the end to sample 6, and samples equal to the maximum do
    // not restart the wait.
    ExpectDrops({
        {"default percent is off", RecessFromMax(101, 100), 100, {100, 0}, -1},
        {"100 % needs zero force", RecessFromMax(100, 100), 100, {100, 1, 0}, 2},
        {"1 % drop", RecessFromMax(1, 100), 100, {100, 99}, 1},
        {"waits M samples after the maximum", RecessFromMax(50, 300), 100, {100, 10, 10, 10}, 3},
        {"a new maximum restarts the wait", RecessFromMax(50, 300), 100, {100, 10, 10, 200, 10, 10, 10}, 6},
        {"equal to the maximum counts as below", RecessFromMax(50, 300), 100, {100, 100, 100, 40}, 3},
        {"maximum of zero or below", RecessFromMax(1, 100), 100, {0, -10, -20}, -1},
        {"period longer than the hold", RecessFromMax(10, 500), 1000, {100, 90}, 1},
    }, 8);
}

TEST(TestEndConditionsTest, TimeLimitInDeviceTicks)
{
    struct Case { int period; int seconds; uint32_t firstTick; };
    // The limit in ticks is seconds * 1000 / period: 5 s at 40 ms gives 125, and 5 s at 1000 ms
    // gives 5. A period of 0 is handled like 1 ms, giving 1000 ticks for 1 s.
    for (const Case& c : {Case{40, 5, 125}, Case{1000, 5, 5}, Case{10, 1, 100}, Case{0, 1, 1000}}) {
        TestEndConditionsParams p;
        p.fTestEndAtTime = true;
        p.TestEndTime = c.seconds;
        TestEndConditions conditions;
        ASSERT_TRUE(conditions.Setup(p, c.period));
        // One tick before the limit must not trigger; the limit tick itself gives reason 6.
        conditions.Step(Readings(), c.firstTick - 1);
        EXPECT_FALSE(conditions.IsTriggered()) << c.period;
        conditions.Step(Readings(), c.firstTick);
        EXPECT_EQ(conditions.GetReason(), 6) << c.period;
    }
}

TEST(TestEndConditionsTest, HugeTimeLimitDoesNotWrapToAnEarlyEnd)
{
    TestEndConditionsParams p;
    p.fTestEndAtTime = true;
    // 2e9 s at 10 ms per tick is 2e11 ticks, beyond the range of uint32_t. The count must not wrap
    // to a small value that an early tick reaches, and UINT32_MAX still counts as reaching it.
    p.TestEndTime = 2000000000;
    TestEndConditions conditions;
    conditions.Setup(p, 10);
    conditions.Step(Readings(), 1000000);
    EXPECT_FALSE(conditions.IsTriggered());
    conditions.Step(Readings(), UINT32_MAX);
    EXPECT_EQ(conditions.GetReason(), 6);
}

TEST(TestEndConditionsTest, LimitsTriggerAtTheirValueOnlyWhenEnabled)
{
    TestEndConditionsParams p;
    p.TestEndForce = 100;
    p.fTestEndAtElong = true;
    p.TestEndElong = 5;
    p.fTestEndAtStrain = true;
    p.TestEndStrain = 2;

    struct Case { float force, elong, strain; int reason; };
    // Each enabled limit fires when its reading equals the limit, and displacement is the reading
    // compared with TestEndElong.
    const Case cases[] = {
        {500, 4.9f, 1.9f, -1},  // force limit set but switched off
        {0, 5, 0, 4},
        {0, 0, 2, 5},
        {0, 5, 2, 5},  // strain wins over displacement on the same sample
    };
    for (const Case& c : cases) {
        TestEndConditions conditions;
        conditions.Setup(p, 100);
        Readings r;
        r.Force = c.force;
        r.Displacement = c.elong;
        r.Strain = c.strain;
        conditions.Step(r, 0);
        EXPECT_EQ(conditions.GetReason(), c.reason) << c.force << " " << c.elong << " " << c.strain;
    }

    // Once the flag is on, 99.99 stays below the force limit and 100 reaches it.
    p.fTestEndAtForce = true;
    TestEndConditions conditions;
    conditions.Setup(p, 100);
    conditions.Step(Force(99.99f), 0);
    EXPECT_FALSE(conditions.IsTriggered());
    conditions.Step(Force(100), 1);
    EXPECT_EQ(conditions.GetReason(), 3);
}

TEST(TestEndConditionsTest, LaterChecksWinOnTheSameSampleAndTheFirstReasonStays)
{
    TestEndConditionsParams p;
    p.fTestEndAtForce = true;
    p.TestEndForce = 100;
    p.fTestEndAtTime = true;
    p.TestEndTime = 1;
    p.fTestEndAtElong = true;
    p.TestEndElong = 1;
    TestEndConditions conditions;
    conditions.Setup(p, 100);
    // Tick 10 at 100 ms is exactly 1 s, so force and time both hit on this sample, and the time
    // reason wins as the later check.
    conditions.Step(Force(100), 10);
    EXPECT_EQ(conditions.GetReason(), 6);

    conditions.Setup(p, 100);
    conditions.Step(Force(100), 0);
    EXPECT_EQ(conditions.GetReason(), 3);
    Readings later = Force(0);
    later.Displacement = 10;
    // Displacement and time are both past their limits here, yet the first reason, 3, stays.
    conditions.Step(later, 10);
    EXPECT_EQ(conditions.GetReason(), 3);

    conditions.Setup(p, 100);
    // Setup rearms the conditions and clears the reason.
    EXPECT_EQ(conditions.GetReason(), -1);
}

TEST(TestEndConditionsTest, RearmingClearsTheDropHistory)
{
    TestEndConditions conditions;
    conditions.Setup(DynRecess(10, 100), 100);
    // The first run fills the drop history with 100. After rearming, 50 is the first sample again
    // and only fills the history.
    FirstTriggered(conditions, {100, 100});
    conditions.Setup(DynRecess(10, 100), 100);
    EXPECT_EQ(FirstTriggered(conditions, {50}), -1);
}

TEST(TestEndConditionsTest, AnOversizedDropWindowLeavesTheOtherLimitsOn)
{
    // 2e9 ms at 1 ms per sample is a window that Setup refuses. Setup returns false, yet the force
    // limit still ends the test at 100.
    TestEndConditionsParams p = DynRecess(10, 2000000000);
    p.fTestEndAtForce = true;
    p.TestEndForce = 100;
    TestEndConditions conditions;
    EXPECT_FALSE(conditions.Setup(p, 1));
    EXPECT_EQ(FirstTriggered(conditions, {10, 50, 100}), 2);
    EXPECT_EQ(conditions.GetReason(), 3);

    p.DynRecessF = 101;  // the drop check off needs no window
    EXPECT_TRUE(conditions.Setup(p, 1));
}

}
