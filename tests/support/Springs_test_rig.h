#pragma once
#include "link/Readings.h"
#include "link/Test_point.h"
#include "link/Test_point_round.h"
#include "drive/Traverse.h"
#include "foundation/Test_point_2.h"
#include "platform/Tick.h"
#include "support/Recording_procedure_client.h"
#include "support/Recording_traverse_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// What the crosshead was told: the speed and direction in force, and whether a speed was set with
// the notice to the main window since the last look (never for a stop).
struct SpringsMotion {
    long double speed;
    int direction;
    bool noticed;

    bool operator==(const SpringsMotion&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SpringsMotion& m)
{
    return out << "{" << static_cast<double>(m.speed) << ", " << m.direction << ", " << m.noticed << "}";
}

// One sample of a script and what must follow it.
struct SpringsRow {
    float force;
    float position;
    float strain;
    std::vector<std::string> lines;
    SpringsMotion motion;
};

// A spring procedure on an analog drive over a recording context, fed sample by sample with a
// 100 ms update period; the first sample carries the start tick.
template <class Procedure, class Params, class Interface>
class SpringsTestRig {
public:
    SpringsTestRig()
    {
        SetTickSource(&ticks);
        traverse.SetContext(&context);
        traverse.SetDriveType(0);
        client.traverse = &traverse;
        readings.GaugeDisplacementValid = true;
        readings.GaugeDisplacement = 48.5f;
    }
    ~SpringsTestRig() { SetTickSource(nullptr); }

    void Start(const Params& params)
    {
        TestPoint sample;
        sample.SetTick(startTick);
        procedure.Start(params, &client, sample, TestPointRound(), 100);
        tick = startTick;
        recorded = 0;
    }

    // The lines the sample brought.
    std::vector<std::string> Feed(float force, float position, float strain)
    {
        TestPoint sample;
        sample.SetTick(tick++);
        last = TestPoint_2{recorded++, force, position, strain};
        const std::size_t before = client.lines.size();
        procedure.Step(sample, last, readings);
        return std::vector<std::string>(client.lines.begin() + static_cast<std::ptrdiff_t>(before), client.lines.end());
    }

    SpringsMotion Motion()
    {
        SpringsMotion m{traverse.GetDrive().GetSpeed(), traverse.GetDirection(), false};
        context.notices.clear();
        traverse.Poll();
        // A stop's own notice is the drive's business.
        m.noticed = m.direction != 0 && !context.notices.empty();
        return m;
    }

    void Run(const std::vector<SpringsRow>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SpringsRow& row = rows[i];
            EXPECT_EQ(Feed(row.force, row.position, row.strain), row.lines) << "sample " << i;
            EXPECT_EQ(Motion(), row.motion) << "sample " << i;
        }
    }

    // n samples that change nothing.
    void RunQuiet(int n, float force, float position, float strain, SpringsMotion motion)
    {
        motion.noticed = false;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Feed(force, position, strain), std::vector<std::string>()) << "quiet sample " << i;
            EXPECT_EQ(Motion(), motion) << "quiet sample " << i;
        }
    }

    static constexpr uint16_t startTick = 65530;  // the counter wraps during a run
    ManualTickSource ticks{1000};
    RecordingTraverseContext context;
    Traverse traverse;
    RecordingProcedureClient<Interface> client;
    Readings readings;
    Procedure procedure;
    TestPoint_2 last;
    uint16_t tick = startTick;
    uint32_t recorded = 0;
};
