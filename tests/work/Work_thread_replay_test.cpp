#include "work/Work_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Tick.h"
#include "support/Dat_file_samples.h"
#include "support/Main_window_harness.h"
#include "support/Temp_dir.h"

namespace {

// A recorded test: force 100 N per mm of displacement, deformation a tenth of it.
std::vector<TestPoint_2> LinearCurve()
{
    std::vector<TestPoint_2> points;
    for (uint32_t i = 0; i <= 40; ++i) {
        const float x = 0.5f * i;
        points.push_back({i, 100 * x, x, 0.1f * x});
    }
    return points;
}

class WorkThreadReplayTest : public ::testing::Test {
protected:
    void SetUp() override { SetTickSource(&clock); }
    void TearDown() override { SetTickSource(nullptr); }

    // A simulated unit of type 1 with the replay switch on, a force sensor of 0.1 N per code on
    // channel 0, a crosshead encoder of 0.01 mm per count on counter 0 and an analog drive.
    void Connect(const std::string& replayFile)
    {
        window.UseSimulatedUnit(1);
        window.Edit([&](SyncData& block) {
            block.ServiceSwitches.UseRezFileOn = true;
            block.ServiceSwitches.DebugFileName = replayFile;
            block.ForceSensor = MainWindowHarness::TenthNewtonSensor();
            block.ForceSensorChanged = true;
            block.ElongParams.EncoderNum = 0;
            block.ElongParams.ElongKValid = true;
            block.ElongParams.ElongK = 10;
            block.ElongParamsChanged = true;
            MainWindowHarness::UseAnalogDrive(block);
        });
        thread.EnterLoop();
        thread.RunCycle();
        thread.GetSimulator().Elong.EncoderNum = 0;
        thread.GetSimulator().Elong.ElongKValid = true;
        thread.GetSimulator().Elong.ElongK = 10;
        thread.GetSimulator().SetAdcCodes();  // the unit has finished its calibration
    }

    ManualTickSource clock{1000};
    TempDir dir;
    MainWindowHarness window;
    WorkThread thread{window.sync};
};

TEST_F(WorkThreadReplayTest, SimulatedTestPlaysBackTheRecordedCurveByDisplacement)
{
    const std::string recorded = dir.File("recorded.dat");
    WriteRecordedTest(recorded, LinearCurve());
    Connect(recorded);
    ASSERT_EQ(thread.GetDebugSample().Data.GetPointCount(), 41);
    window.Poll();
    window.received.clear();

    // A tension test upwards, recording from the first sample, 0.5 mm per sample of 100 ms.
    window.Edit([](SyncData& block) {
        block.TestConfig.TestType = 8;
        block.TestConfig.Zone = 1;
        block.TestConfig.BeforePower.Value = 0;
        block.TestConfig.BeforeSpeed.Value = 300;
        block.TestConfig.WorkSpeed.Value = 300;
        block.TestData.RunState = 1;
    });
    for (int cycle = 0; cycle < 20; ++cycle) {
        thread.RunCycle();
        window.Poll();
    }
    ASSERT_GE(window.points.size(), 10u);
    // The sample that takes the start command starts recording; the replay counts its travel from
    // the next one. From then on every recorded point carries the force the recording had at the
    // crosshead's travel since that sample: the recorded curve, shifted by one sample's travel.
    EXPECT_EQ(window.points[0].Force, 0);
    for (std::size_t i = 1; i < window.points.size(); ++i) {
        const TestPoint_2& p = window.points[i];
        EXPECT_FLOAT_EQ(p.Position, 0.5f * p.Tick);
        EXPECT_NEAR(p.Force, 100 * (p.Position - 0.5f), 0.05f) << p.Tick;
    }
    EXPECT_GE(window.points.back().Force, 900);
    const std::vector<std::string> lines = window.DiagLines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "ОТЛАДКА: Ошибка инициализации образца"), lines.end());
}

TEST_F(WorkThreadReplayTest, ValuesThatAreNoNumbersReplayAsZero)
{
    std::vector<TestPoint_2> points = LinearCurve();
    for (std::size_t i = 2; i < points.size(); i += 3) {
        points[i].Force = std::numeric_limits<float>::quiet_NaN();
        points[i].Strain = i % 2 == 0 ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
    }
    const std::string recorded = dir.File("damaged.dat");
    WriteRecordedTest(recorded, points);
    Connect(recorded);
    window.Poll();
    window.Edit([](SyncData& block) {
        block.TestConfig.TestType = 8;
        block.TestConfig.Zone = 1;
        block.TestConfig.BeforePower.Value = 0;
        block.TestConfig.BeforeSpeed.Value = 300;
        block.TestConfig.WorkSpeed.Value = 300;
        block.TestData.RunState = 1;
    });
    for (int cycle = 0; cycle < 20; ++cycle) {
        thread.RunCycle();
        window.Poll();
    }
    ASSERT_GE(window.points.size(), 10u);
    for (const TestPoint_2& p : window.points) {
        EXPECT_TRUE(std::isfinite(p.Force)) << p.Tick;
        EXPECT_TRUE(std::isfinite(p.Strain)) << p.Tick;
        EXPECT_LE(std::fabs(p.Force), 2000) << p.Tick;
    }
}

TEST_F(WorkThreadReplayTest, MissingRecordingIsReported)
{
    Connect(dir.File("missing.dat"));
    thread.Exchange(10, true, true, false);
    window.Poll();
    const std::vector<std::string> lines = window.DiagLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ОТЛАДКА: Ошибка инициализации образца"), lines.end());
    EXPECT_EQ(thread.GetDebugSample().Data.GetPointCount(), 0);
}

}  // namespace
