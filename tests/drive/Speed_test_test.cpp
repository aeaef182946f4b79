/*
 * Drives SpeedTest with a recording work thread and a hand-stepped tick source. Start takes the
 * code list, the elongation and timing parameters and the polling period. Poll then writes the
 * speed register and its coil, and Step takes each sample until IsFinished. For each code the unit
 * first gets the neutral 2048 and later 2048 plus the code. The encoder movement over the
 * measuring window then becomes a speed point and diagnostic lines on the thread.
 */
#include "drive/Speed_test.h"

#include "link/Test_point.h"
#include "drive/Speed_test_params.h"
#include "link/Elong_params.h"
#include "platform/Tick.h"
#include "support/Recording_work_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A unit whose crosshead encoder (counter 1) moves by (code - 2048) / 100 counts per sample,
// the code being the last one written to the speed register.
class SpeedTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SpeedTest reads time from the global tick source. It is pointed at the manual one here
        // and cleared in TearDown, before the fixture's ticks object goes away.
        SetTickSource(&ticks);
        elong.EncoderNum = 1;
        elong.ElongKValid = true;
        elong.ElongK = 2;  // µm per count
        params.SetupTime = 1;
        params.MeasTimeMin = 10;
        params.StopTime = 2;
        // Samples begin at tick 100, and each Cycle adds one.
        sample.SetTick(100);
    }
    void TearDown() override { SetTickSource(nullptr); }

    // One polling cycle with its sample, period ms later than the last.
    void Cycle()
    {
        test.Poll(thread);
        // Only the last successful register write counts, since coil writes are skipped. With
        // none, 2048 leaves the encoder still, because (2048 - 2048) / 100 is 0.
        int code = 2048;
        for (const auto& w : thread.unit.writes)
            if (!w.isCoil && w.ok)
                code = w.value;
        // Time and the sample tick move on together, one period per cycle, before Step sees the
        // sample.
        ticks.Advance(period);
        sample.IncrementTick();
        sample.SetCounter(1, sample.GetCounter(1) + (code - 2048) / 100);
        test.Step(sample, thread);
    }
    int RunToEnd()
    {
        int cycles = 0;
        // The cap ends a run that never finishes instead of looping forever.
        while (!test.IsFinished() && cycles < 100000) {
            Cycle();
            ++cycles;
        }
        return cycles;
    }

    ManualTickSource ticks{5000};
    RecordingWorkThread thread;
    ElongParams elong;
    SpeedTestParams params;
    SpeedCharCodeList codes{0};
    TestPoint sample;
    int period = 100;
    SpeedTest test;
};

TEST_F(SpeedTestTest, MeasuresEveryCodeInTurn)
{
    for (int code : {-500, 0, 500})
        codes.AddCode(code);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    RunToEnd();
    // Each code is preceded by the neutral 2048, then 2048 plus the code: 1548 for -500, 2048 for
    // 0 and 2548 for 500. Each register write is followed by a write of 1 to the coil.
    EXPECT_EQ(thread.unit.WriteLog(), (Log{"R 0x1000=2048", "C 0x1000=1", "R 0x1000=1548", "C 0x1000=1",
                                           "R 0x1000=2048", "C 0x1000=1", "R 0x1000=2048", "C 0x1000=1",
                                           "R 0x1000=2048", "C 0x1000=1", "R 0x1000=2548", "C 0x1000=1"}));
    const std::vector<SpeedCharPoint> points = thread.SpeedPoints();
    ASSERT_EQ(points.size(), 3u);
    // 100 samples of 100 ms at 5 counts of 2 µm: 1 mm in 10 s
    const long double speeds[] = {-6, 0, 6};
    const long double distances[] = {-1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].Code, codes.CodeAt(i));
        // The speed of 6 is the 1 mm in 10 s taken per minute, and its sign follows the code's.
        EXPECT_NEAR(static_cast<double>(points[i].Speed), static_cast<double>(speeds[i]), 1e-12);
        EXPECT_NEAR(static_cast<double>(points[i].Displacement), static_cast<double>(distances[i]), 1e-12);
        EXPECT_NEAR(static_cast<double>(points[i].Time), 10, 1e-12);
    }
    EXPECT_EQ(thread.DiagLines(), (Log{"Измерение скорости (1 из 3)", "Точка зафиксирована (1 из 3)",
                                       "Измерение скорости (2 из 3)", "Точка зафиксирована (2 из 3)",
                                       "Измерение скорости (3 из 3)", "Точка зафиксирована (3 из 3)"}));
}

TEST_F(SpeedTestTest, IntervalsAreTimedFromTheSuccessfulRunOnWrite)
{
    codes.AddCode(500);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    // The next three coil writes fail, so each Poll returns false and only the coil is retried;
    // the register is written once.
    thread.unit.FailNextWrites(3, 256, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(test.Poll(thread));
    EXPECT_EQ(thread.unit.WriteLog(), (Log{"R 0x1000=2048", "C 0x1000=1 fail", "C 0x1000=1 fail", "C 0x1000=1 fail"}));
    // Ten seconds pass before the write succeeds, longer than any interval, yet the stop time
    // still counts in full from the success.
    ticks.Advance(10000);
    EXPECT_TRUE(test.Poll(thread));
    // the stop time of 2 s runs from now: the code follows with the 20th sample
    thread.unit.ClearLog();
    for (int i = 0; i < 19; ++i)
        Cycle();
    EXPECT_TRUE(thread.unit.writes.empty());
    Cycle();
    Cycle();
    EXPECT_EQ(thread.unit.WriteLog(), (Log{"R 0x1000=2548", "C 0x1000=1"}));
}

TEST_F(SpeedTestTest, CodesOutOfRangeAreSkipped)
{
    for (int code : {5000, 500, -3000})
        codes.AddCode(code);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    RunToEnd();
    // 5000 and -3000 would make register values 7048 and -952. Both are refused: the point is
    // reported as skipped with the bad code, and nothing is measured for it.
    EXPECT_EQ(thread.DiagLines(), (Log{"Измерение скорости пропущено (1 из 3)", "Неверный код ЦАП (5000)",
                                       "Измерение скорости (2 из 3)", "Точка зафиксирована (2 из 3)",
                                       "Измерение скорости пропущено (3 из 3)", "Неверный код ЦАП (-3000)"}));
    ASSERT_EQ(thread.SpeedPoints().size(), 1u);
    EXPECT_EQ(thread.SpeedPoints()[0].Code, 500);
}

TEST_F(SpeedTestTest, SampleCounterWrapInsideTheWindow)
{
    // Starting at 65500, the 100-sample window crosses the wrap of the sample counter and still
    // measures 10 s.
    sample.SetTick(65500);
    codes.AddCode(500);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    RunToEnd();
    ASSERT_EQ(thread.SpeedPoints().size(), 1u);
    EXPECT_NEAR(static_cast<double>(thread.SpeedPoints()[0].Time), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(thread.SpeedPoints()[0].Speed), 6, 1e-12);
}

TEST_F(SpeedTestTest, NothingIsWrittenBeforeTheUnitIsIdentified)
{
    codes.AddCode(500);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    // An unidentified unit gets no writes and Poll fails. After the identity set below, the speed
    // register moves to 0x1001 while the coil stays at 0x1000.
    thread.unit.device.Set(0, 0, 0);
    EXPECT_FALSE(test.Poll(thread));
    EXPECT_TRUE(thread.unit.writes.empty());
    thread.unit.device.Set(4, 0, 1);
    EXPECT_TRUE(test.Poll(thread));
    EXPECT_EQ(thread.unit.WriteLog(), (Log{"R 0x1001=2048", "C 0x1000=1"}));
}

TEST_F(SpeedTestTest, StartRefusesWhatCouldNeverEnd)
{
    struct Case { const char* what; bool withCode; int period; int measTimeMin; bool started; };
    const Case cases[] = {
        {"no codes", false, 100, 10, false},
        {"no period", true, 0, 10, false},
        {"window beyond the sample counter", true, 10, 656, false},
        {"longest window the counter spans", true, 10, 655, true},
        {"huge time", true, 100, 2000000000, false},
    };
    for (const Case& c : cases) {
        SpeedCharCodeList list(0);
        if (c.withCode)
            list.AddCode(100);
        params.MeasTimeMin = c.measTimeMin;
        EXPECT_EQ(test.Start(elong, list, params, c.period), c.started) << c.what;
        // A refused Start leaves IsFinished true, and an accepted one leaves it false.
        EXPECT_EQ(test.IsFinished(), !c.started) << c.what;
    }
}

TEST_F(SpeedTestTest, ZeroMeasuringTimeNeverDividesByZero)
{
    params.MeasTimeMin = 0;
    params.SetupTime = 0;
    params.StopTime = 0;
    codes.AddCode(500);
    ASSERT_TRUE(test.Start(elong, codes, params, period));
    RunToEnd();
    ASSERT_EQ(thread.SpeedPoints().size(), 1u);
    // A zero window still spans one sample of 0.1 s, so the speed comes out at the same 6 as over
    // 10 s.
    EXPECT_NEAR(static_cast<double>(thread.SpeedPoints()[0].Time), 0.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(thread.SpeedPoints()[0].Speed), 6, 1e-12);
}

}
