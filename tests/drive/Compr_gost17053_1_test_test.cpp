/*
 * Drives ComprGost17053_1Test through ProcedureTestFixture. Begin starts the procedure with the
 * fixture's params, and Feed hands it a sample of force and crosshead position, with an optional
 * third argument repeating it. ExpectMotion checks the drive's direction and speed, and
 * client.lines collects the messages the procedure reports. The procedure runs the set number of
 * preloads to MaxForce with intervals between them, then a pause without load, then a final
 * loading whose first and last samples become the result.
 */
#include "drive/procedures/Compr_gost17053_1_test.h"

#include "drive/procedures/Compr_gost17053_1_test_client.h"
#include "drive/procedures/Compr_gost17053_1_result.h"
#include "support/Procedure_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Maximum working load 1000 N on a 5000 N sensor, 5 mm/min upwards, samples every 100 ms.
class ComprGost17053_1TestTest
    : public ProcedureTestFixture<ComprGost17053_1Test, ComprGost17053_1TestParams, IComprGost17053_1TestClient> {
public:
    void SetUp() override
    {
        ProcedureTestFixture::SetUp();
        params.MaxForce = 1000;
        params.PreloadNum = 2;
        params.PreloadInterval = 10;
        params.AfterPreloadTime = 60;
        params.WorkSpeed = 5;
        params.Direction = 1;
        // With a 5000 N range the messages print forces with one decimal, as in 1000,0 Н.
        rounding.SetForceRange(5000);
        sample.SetTick(100);
    }
};

TEST_F(ComprGost17053_1TestTest, TwoPreloadsThePausesAndTheMeasuredFinalLoading)
{
    Begin();
    ExpectMotion(1, 5, "first preload");
    EXPECT_FALSE(context.notices.empty());  // speeds of this procedure are announced
    Feed(400, 10);                          // first point: the return floor is 8 mm
    Feed(999.9f, 11);
    ExpectMotion(1, 5, "still loading");
    // The preload ends as soon as the force reaches MaxForce; 999,9 N kept it loading.
    Feed(1000, 12);
    ExpectMotion(2, 5, "unloading");
    Feed(10.1f, 9);
    // Unloading ends once the force drops under about 1 % of MaxForce: 10,1 N keeps unloading,
    // while 9,9 N stops the drive.
    Feed(9.9f, 9);
    ExpectMotion(0, 0, "interval");
    // 99 samples at 100 ms make 9,9 s, one short of the 10 s interval, so no new line appears yet.
    Feed(0, 9, 99);
    EXPECT_EQ(client.lines.size(), 3u);
    Feed(0, 9);  // 10 s after the end of the unloading
    ExpectMotion(1, 5, "second preload");
    Feed(1200, 13);
    // This unloading ends on position rather than force. 300 N is far above 10 N, but 8 mm is the
    // floor, 2 mm behind the first point at 10 mm.
    Feed(300, 8.5f);
    Feed(300, 8);  // back 2 mm behind the first point
    ExpectMotion(0, 0, "pause without load");
    // These 599 samples plus the next one make 600 × 100 ms, which is the 60 s pause.
    Feed(0, 8, 599);
    EXPECT_EQ(client.lines.size(), 6u);
    // The sample that ends the pause becomes LoadStart of the final loading, as the check of its
    // tick, force 1 and position 8 shows below.
    Feed(1, 8);
    ExpectMotion(1, 5, "final loading");
    Feed(500, 10);
    EXPECT_FALSE(test.IsDone());
    // The final loading finishes once the force reaches MaxForce: 500 N does not, 1001 N does, and
    // that sample becomes LoadEnd.
    Feed(1001, 12);
    EXPECT_TRUE(test.IsDone());
    ExpectMotion(0, 0, "finished");

    EXPECT_EQ(client.lines, (Lines{"Предварительное нагружение 1 до 1000,0 Н", "Cнятие нагрузки",
                                   "Интервал между предв. нагружениями 10 с",
                                   "Предварительное нагружение 2 до 1000,0 Н", "Cнятие нагрузки",
                                   "Выдержка без нагрузки 60 с", "Нагружение до макс. рабочей нагрузки 1000,0 Н",
                                   "Измерение деформации амортизаторов"}));
    ComprGost17053_1Result result;
    // Deformation is preset so that GetResult is seen to clear it rather than leave the old value.
    result.Deformation.Set(3);
    test.GetResult(result);
    EXPECT_FALSE(result.Deformation.Valid);
    EXPECT_TRUE(result.LoadStartValid);
    EXPECT_EQ(result.LoadStart, (TestPoint_2{static_cast<uint32_t>(sample.GetTick() - 2), 1, 8, 0}));
    EXPECT_TRUE(result.LoadEndValid);
    EXPECT_EQ(result.LoadEnd, (TestPoint_2{sample.GetTick(), 1001, 12, 0}));
}

// After an unloading the procedure goes to the interval while preloads remain, and to the pause
// otherwise. With a zero interval, the next preload is announced on the very next sample.
TEST_F(ComprGost17053_1TestTest, PreloadCountAndIntervalDecideWhatFollowsAnUnloading)
{
    struct Case { const char* what; int preloads; int interval; Lines after; };
    for (const Case& c : {
             Case{"one preload: the pause follows", 1, 10, Lines{"Выдержка без нагрузки 60 с"}},
             Case{"interval 0: the next preload at the next step", 2, 0,
                  Lines{"Интервал между предв. нагружениями 0 с", "Предварительное нагружение 2 до 1000,0 Н"}},
         }) {
        params.PreloadNum = c.preloads;
        params.PreloadInterval = c.interval;
        client.lines.clear();
        Begin();
        // 1000 N at once ends the first preload. The next 0 N sample ends the unloading, and the
        // one after shows what follows.
        Feed(1000, 5);
        client.lines.clear();
        Feed(0, 5);
        Feed(0, 5);
        EXPECT_EQ(client.lines, c.after) << c.what;
    }
}

TEST_F(ComprGost17053_1TestTest, WithoutPreloadsTheFinalLoadingIsMeasuredFromTheFirstPoint)
{
    // With no preloads the procedure announces a plain loading and measures from the start, so
    // LoadStart is the very first sample at 20 N.
    params.PreloadNum = 0;
    Begin();
    EXPECT_EQ(client.lines, Lines{"Нагружение до 1000,0 Н"});
    ExpectMotion(1, 5, "final loading");
    Feed(20, 3);
    Feed(1000, 6);
    EXPECT_TRUE(test.IsDone());
    ComprGost17053_1Result result;
    test.GetResult(result);
    EXPECT_TRUE(result.LoadStartValid);
    EXPECT_EQ(result.LoadStart.Force, 20);
    EXPECT_TRUE(result.LoadEndValid);
    EXPECT_EQ(result.LoadEnd.Force, 1000);
}

TEST_F(ComprGost17053_1TestTest, SpeedFailuresFinishWithTheirLine)
{
    struct Case { const char* what; int driveType; bool refuseLater; size_t linesBefore; };
    // Type 5 can set no speed, so the start fails after the first line. Type 0 starts normally,
    // and removing the speed range makes the unloading speed fail after two lines.
    for (const Case& c : {Case{"drive without speed control", 5, false, 1}, Case{"unloading speed refused", 0, true, 2}}) {
        // A fresh context and a fresh test in each case keep a refused speed range from leaking
        // into the next case.
        RecordingTraverseContext ctx;
        traverse.SetContext(&ctx);
        traverse.SetDriveType(c.driveType);
        client.lines.clear();
        test = ComprGost17053_1Test();
        Begin();
        if (c.refuseLater) {
            ctx.hasSpeedRange = false;
            Feed(1000, 5);
        }
        EXPECT_TRUE(test.IsDone()) << c.what;
        ASSERT_EQ(client.lines.size(), c.linesBefore + 1) << c.what;
        EXPECT_EQ(client.lines.back(), "Ошибка при установке скорости") << c.what;
        // Once finished with an error, the procedure ignores further samples and adds no lines.
        Feed(0, 0);
        EXPECT_EQ(client.lines.size(), c.linesBefore + 1) << c.what;
    }
}

TEST_F(ComprGost17053_1TestTest, WithoutClientOrDirectionNothingRuns)
{
    // Started without a client, the procedure does not finish on later samples.
    test.Start(params, nullptr, sample, rounding, 100);
    Feed(1000, 1);
    EXPECT_FALSE(test.IsDone());
    // Direction 0 is refused as well: no message is written and the drive never moves.
    params.Direction = 0;
    Begin();
    Feed(1000, 1);
    EXPECT_TRUE(client.lines.empty());
    EXPECT_FALSE(test.IsDone());
    ExpectMotion(0, 0, "never moved");
}

}  // namespace
