#pragma once
#include "link/Test_point.h"
#include "link/Test_point_round.h"
#include "drive/Traverse.h"
#include "foundation/Test_point_2.h"
#include "platform/Tick.h"
#include "support/Recording_procedure_client.h"
#include "support/Recording_traverse_context.h"

#include <gtest/gtest.h>

// A crosshead procedure on an analog drive over a recording context, with samples every 100 ms.
// Every sample is followed by the work thread's drive poll, so the next one carries the outcome of
// the writes.
template <class Procedure, class Params, class Interface>
class ProcedureTestFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        SetTickSource(&ticks);
        traverse.SetContext(&context);
        traverse.SetDriveType(0);
        client.traverse = &traverse;
    }
    void TearDown() override { SetTickSource(nullptr); }

    void Begin()
    {
        test.Start(params, &client, sample, rounding, 100);
        traverse.Poll();
    }
    // `count` samples, each `steps` counter steps after the one before.
    void Feed(float force, float position, int count = 1, int steps = 1)
    {
        for (int n = 0; n < count; ++n) {
            for (int i = 0; i < steps; ++i)
                sample.IncrementTick();
            test.Step(sample, TestPoint_2{sample.GetTick(), force, position, 0});
            traverse.Poll();
        }
    }
    void ExpectMotion(int direction, long double speed, const char* when)
    {
        EXPECT_EQ(traverse.GetDirection(), direction) << when;
        EXPECT_EQ(traverse.GetDrive().GetSpeed(), speed) << when;
    }

    ManualTickSource ticks{1000};
    RecordingTraverseContext context;
    Traverse traverse;
    RecordingProcedureClient<Interface> client;
    Params params;
    TestPointRound rounding;
    TestPoint sample;
    Procedure test;
};
