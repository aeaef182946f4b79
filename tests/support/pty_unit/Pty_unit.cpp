#include <atomic>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>

#include "support/Unit_emulator.h"

// A control unit on a pseudo-terminal, for trying the program against a serial line by hand
// (tools/run.sh --port <its port>). It prints the port's name and runs until interrupted: a type-1
// unit with a 100 ms update period (its sample tick counts 100 ms) whose crosshead moves at the speed of its drive register (zero code 2048, 100 mm/min per
// 2047 codes, while the drive coil is on), whose encoder 0 counts 10 um and whose ADC channel 0
// reads 65536 + 10 codes per newton. An upward motion from rest loads a specimen: 100 N per mm up
// to 1000 N at 10 mm, then 400 N per mm down until it breaks at 12.5 mm; the next upward start
// after a break and a stop loads a new one.

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

class Crosshead {
public:
    // One sample period of dt seconds at the drive's state.
    void Step(bool driveOn, uint16_t speedCode, double dt)
    {
        const double speed = driveOn ? (speedCode - 2048.0) * 100.0 / 2047.0 : 0;  // mm/min
        if (speed > 0 && !loaded_) {
            loaded_ = true;
            broken_ = false;
            grip_ = position_;
        }
        if (speed == 0 && broken_)
            loaded_ = false;
        position_ += speed / 60.0 * dt;
        const double x = position_ - grip_;
        if (loaded_ && x > 12.5)
            broken_ = true;
    }
    double Position() const { return position_; }
    double Force() const
    {
        const double x = position_ - grip_;
        if (!loaded_ || broken_ || x <= 0)
            return 0;
        return x <= 10 ? 100 * x : std::max(0.0, 1000 - 400 * (x - 10));
    }

private:
    double position_ = 0;
    double grip_ = 0;
    bool loaded_ = false;
    bool broken_ = false;
};

}  // namespace

int main()
{
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    UnitEmulator unit{UnitEmulator::Identity()};
    std::printf("%s\n", unit.PortName().c_str());
    std::fflush(stdout);

    // The crosshead moves in steps of 10 ms; the sample tick counts the unit's update period.
    constexpr auto step = std::chrono::milliseconds(10);
    constexpr int stepsPerTick = 10;
    Crosshead crosshead;
    uint16_t tick = 1;
    int steps = 0;
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested) {
        crosshead.Step(unit.Coil(0x1000), unit.HoldingRegister(0x1000), 0.01);
        if (++steps % stepsPerTick == 0)
            ++tick;
        UnitEmulator::Type1Sample sample;
        sample.tick = tick;
        // An even 17-bit code: the upper 16 bits carry it whole.
        const long code = 65536 + 2 * std::lround(crosshead.Force() * 5);
        sample.adc[0] = static_cast<uint16_t>(code >> 1);
        sample.counter[0] = static_cast<uint32_t>(static_cast<int32_t>(std::lround(crosshead.Position() * 100)));
        unit.SetType1Sample(sample);
        next += step;
        std::this_thread::sleep_until(next);
    }
    return 0;
}
