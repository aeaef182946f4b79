/*
 * Drives CreepComprGost17053_1Test through ProcedureTestFixture. The procedure loads to MaxForce
 * at WorkSpeed, slowing to half speed for the last tenth. It then holds the load for
 * MaxForceHoldTime, reloading at ForceHoldSpeed whenever the force sags by ForceDev percent.
 * Finally it unloads until the force or the position ends the run. Feed supplies force and
 * position samples (an optional third argument repeats them), ExpectMotion checks the drive, and
 * NewNotices counts speed notices in context.
 */
#include "drive/procedures/Creep_compr_gost17053_1_test.h"

#include "drive/procedures/Creep_compr_gost17053_1_test_client.h"
#include "support/Procedure_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Limit load 5000 N on a 10000 N sensor, held 3 s within 2 % (reload below 4900 N at 0.5 mm/min),
// 4 mm/min downwards, samples every 100 ms.
class CreepComprGost17053_1TestTest
    : public ProcedureTestFixture<CreepComprGost17053_1Test, CreepComprGost17053_1TestParams,
                                  ICreepComprGost17053_1TestClient> {
public:
    void SetUp() override
    {
        ProcedureTestFixture::SetUp();
        params.MaxForce = 5000;
        params.MaxForceHoldTime = 3;
        params.ForceDev = 2;
        params.ForceHoldSpeed = 0.5L;
        params.WorkSpeed = 4;
        params.Direction = 2;
        rounding.SetForceRange(10000);
        sample.SetTick(40000);
    }
    // Speed notices sent to the main window since the last call.
    size_t NewNotices()
    {
        // Only notices added since the previous call are counted, so each check sees the speed
        // changes of one step.
        const size_t n = context.notices.size() - noticesSeen;
        noticesSeen = context.notices.size();
        return n;
    }

    size_t noticesSeen = 0;
};

TEST_F(CreepComprGost17053_1TestTest, LoadHoldWithReloadsThenUnload)
{
    Begin();
    EXPECT_EQ(client.lines, Lines{"Нагружение до 5000 Н"});
    ExpectMotion(2, 4, "loading");
    EXPECT_EQ(NewNotices(), 1u);
    Feed(4000, 10);  // first point: the return floor is 8 mm
    Feed(4499, 11);
    ExpectMotion(2, 4, "below 90 %");
    // 4500 N is 90 % of 5000 N, where the speed halves from 4 to 2 and a new notice goes out.
    Feed(4500, 12);
    ExpectMotion(2, 2, "last tenth at half speed");
    EXPECT_EQ(NewNotices(), 1u);
    Feed(5000, 13);
    EXPECT_EQ(client.lines.back(), "Удержание нагрузки");
    ExpectMotion(0, 0, "holding");
    // 4901 N stays inside the 2 % band above 5000 × 0.98 = 4900, so the drive stays stopped.
    Feed(4901, 13, 10);
    ExpectMotion(0, 0, "relaxed within the deviation");
    NewNotices();
    // At exactly 4900 N the reload starts.
    Feed(4900, 13);
    ExpectMotion(2, 0.5L, "reloading");
    EXPECT_EQ(NewNotices(), 0u);  // the holding speed is not announced
    Feed(4990, 13.1f, 5);
    ExpectMotion(2, 0.5L, "still reloading");
    Feed(5000, 13.2f);
    ExpectMotion(0, 0, "holding again");
    // Samples spent reloading count toward the hold: 10 + 1 + 5 + 1 + 12 = 29 samples since the
    // load was reached.
    Feed(4950, 13.2f, 12);  // 2.9 s of holding
    EXPECT_EQ(client.lines.size(), 2u);
    Feed(4950, 13.2f);
    EXPECT_EQ(client.lines.back(), "Удержание нагрузки завершено");
    ExpectMotion(1, 4, "unloading");
    // Unloading ends at 1 % of MaxForce: 51 N carries on, 50 N finishes.
    Feed(51, 9);
    EXPECT_FALSE(test.IsDone());
    Feed(50, 9);
    EXPECT_TRUE(test.IsDone());
    ExpectMotion(0, 0, "finished");
    // After finishing, further samples add no lines.
    Feed(6000, 20);
    EXPECT_EQ(client.lines.size(), 3u);
}

TEST_F(CreepComprGost17053_1TestTest, HoldVariants)
{
    struct Case {
        const char* what;
        bool dontOffDrive;
        long double forceDev;
        float holdForce;  // the sample after the load was reached
        int direction;
        long double speed;
    };
    // With DontOffDrive, the drive keeps direction 2 at speed 0 during the hold instead of
    // stopping. With ForceDev 0, even 4999,5 N starts a reload at 0,5.
    for (const Case& c : {
             Case{"drive kept on at speed 0", true, 2, 4950, 2, 0},
             Case{"drive stopped", false, 2, 4950, 0, 0},
             Case{"no deviation allowed: any relaxation reloads", false, 0, 4999.5f, 2, 0.5L},
         }) {
        params.DontOffDrive = c.dontOffDrive;
        params.ForceDev = c.forceDev;
        test = CreepComprGost17053_1Test();
        Begin();
        Feed(5000, 10);  // 90 % and 100 % in one step
        EXPECT_EQ(client.lines.back(), "Удержание нагрузки") << c.what;
        Feed(c.holdForce, 10);
        ExpectMotion(c.direction, c.speed, c.what);
    }
}

TEST_F(CreepComprGost17053_1TestTest, UnloadingEndsTwoMillimetresBehindTheFirstPoint)
{
    params.MaxForceHoldTime = 1;
    Begin();
    Feed(5000, 10);
    // With a 1 s hold, ten more samples end it. The unloading then finishes on position: 8,1 mm
    // carries on, while 8 mm, 2 mm behind the first point at 10 mm, ends it at 3000 N.
    Feed(5000, 10, 10);
    ExpectMotion(1, 4, "unloading");
    Feed(3000, 8.1f);
    EXPECT_FALSE(test.IsDone());
    Feed(3000, 8);
    EXPECT_TRUE(test.IsDone());
}

TEST_F(CreepComprGost17053_1TestTest, AGapInTheSamplesExtendsTheHold)
{
    params.MaxForceHoldTime = 1;
    Begin();
    Feed(5000, 10);
    Feed(5000, 10, 9);
    Feed(5000, 10, 1, 6);  // six periods: not counted
    EXPECT_EQ(client.lines.size(), 2u);
    // Nine samples made 0,9 s and the late sample added nothing, so this regular sample completes
    // the 1 s.
    Feed(5000, 10);
    EXPECT_EQ(client.lines.back(), "Удержание нагрузки завершено");
}

TEST_F(CreepComprGost17053_1TestTest, SpeedFailuresFinishWithTheirLine)
{
    struct Case { const char* what; int driveType; bool dontOffDrive; float before; size_t lines; };
    // Type 5 can set no speed and type 0 fails at half speed once the range is removed, each after
    // the loading line. With DontOffDrive and 4600 N the half speed is already set, so the failure
    // comes at speed 0 for the hold, after the hold line. Every failure leaves the drive stopped.
    for (const Case& c : {Case{"drive without speed control", 5, false, 0, 2},
                          Case{"half speed refused", 0, false, 0, 2},
                          Case{"speed 0 for the hold refused", 0, true, 4600, 3}}) {
        RecordingTraverseContext ctx;
        traverse.SetContext(&ctx);
        traverse.SetDriveType(c.driveType);
        params.DontOffDrive = c.dontOffDrive;
        client.lines.clear();
        test = CreepComprGost17053_1Test();
        Begin();
        Feed(c.before, 10);
        ctx.hasSpeedRange = false;
        Feed(5000, 10);
        EXPECT_TRUE(test.IsDone()) << c.what;
        EXPECT_EQ(client.lines.size(), c.lines) << c.what;
        EXPECT_EQ(client.lines.back(), "Ошибка при установке скорости") << c.what;
        EXPECT_TRUE(traverse.IsStopped()) << c.what;
    }
}

TEST_F(CreepComprGost17053_1TestTest, WithoutClientOrDirectionNothingRuns)
{
    test.Start(params, nullptr, sample, rounding, 100);
    Feed(5000, 1);
    EXPECT_FALSE(test.IsDone());
    // Direction 3 is refused: no line, no motion and no finish.
    params.Direction = 3;
    Begin();
    Feed(5000, 1);
    EXPECT_TRUE(client.lines.empty());
    EXPECT_FALSE(test.IsDone());
    ExpectMotion(0, 0, "never moved");
}

}  // namespace
