#include "results/files/Demo_tension_recording.h"

#include <gtest/gtest.h>

#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/files/Debug_sample.h"
#include "support/Temp_dir.h"

namespace {

// The demo recording as the simulated unit replays it in the demo program folder: the crosshead at
// 100 mm/min, a point every 100 ms, the deformation taken from the crosshead.
class DemoTensionRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteDemoTensionRecording(path));
        ASSERT_TRUE(sample.Load(path));
        for (uint32_t tick = 0;; ++tick) {
            const float x = static_cast<float>(tick * 100.0 / 600.0);
            const float force = static_cast<float>(sample.ForceAt(x, 1));
            if (tick > 0 && force == 0)
                break;
            live.AddPoint({tick, force, x, x});
        }
    }

    TempDir dir;
    std::string path = dir.File("demo_tension.dat");
    DebugSample sample;
    TestData live;
};

TEST_F(DemoTensionRecordingTest, RisesToAMaximumAndFallsBeforeTheBreak)
{
    const TestPoint_2* last = live.GetLastPoint();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->Position, 18, 0.2);
    float highest = 0;
    float highestAt = 0;
    for (const TestPoint_2& p : live.GetPoints())
        if (p.Force > highest) {
            highest = p.Force;
            highestAt = p.Position;
        }
    EXPECT_GT(highest, 4000);
    EXPECT_GT(highestAt, 12);
    EXPECT_LT(highestAt, 16);
    EXPECT_LT(last->Force, highest * 0.95f);
}

// The automatic elastic-region search with the demo folder's settings finds the straight rise.
TEST_F(DemoTensionRecordingTest, TheLiveRecordHasAnElasticRegion)
{
    MaxAngleMinSkoTangentCalc search;
    search.Params = {true, 1, true, 10, true, 20, true, 100};
    ASSERT_TRUE(search.Calculate(&live, true, nullptr));
    EXPECT_NEAR(search.Result.K, 1200, 20);
    float zero = 1;
    ASSERT_TRUE(search.Result.GetX(zero, 0));
    EXPECT_NEAR(zero, 0, 0.05);
}

}  // namespace
