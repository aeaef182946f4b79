#pragma once
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "support/Unit_emulator.h"

// Plays a type-1 unit whose sample tick advances every 10 ms at the force set by the test (ADC
// channel 0 at 65536 + 10 codes per newton, the scale of MainWindowHarness::TenthNewtonSensor)
// while its first counter grows by 3 per sample.
class Type1Feeder {
public:
    explicit Type1Feeder(UnitEmulator& unit) : unit(unit), thread([this] { Run(); }) {}
    ~Type1Feeder()
    {
        stop = true;
        thread.join();
    }
    Type1Feeder(const Type1Feeder&) = delete;
    Type1Feeder& operator=(const Type1Feeder&) = delete;

    void SetForce(double newtons) { force = newtons; }

private:
    void Run()
    {
        uint16_t tick = 1;
        uint32_t counter = 0;
        while (!stop) {
            UnitEmulator::Type1Sample sample;
            sample.tick = tick++;
            // An even 17-bit code: the upper 16 bits carry it whole.
            const uint32_t code = static_cast<uint32_t>(65536 + 2 * std::lround(force.load() * 5));
            sample.adc[0] = static_cast<uint16_t>(code >> 1);
            sample.counter[0] = counter += 3;
            unit.SetType1Sample(sample);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    UnitEmulator& unit;
    std::atomic<double> force{0};
    std::atomic<bool> stop{false};
    std::thread thread;
};
