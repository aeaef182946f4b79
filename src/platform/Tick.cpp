/*
 * Routes every tick read and every sleep through one atomically swappable source. The source
 * starts as the steady system clock, so tests can install a manual clock and later restore the
 * default.
 */
#include "platform/Tick.h"

#include <chrono>
#include <thread>

namespace {
SystemTickSource systemTicks;
std::atomic<ITickSource*> currentTicks{&systemTicks};
}

uint32_t SystemTickSource::TickCount()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps only the low 32 bits of the millisecond count, so the value wraps as ITickSource
    // describes.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void SystemTickSource::Sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetTickSource(ITickSource* source)
{
    currentTicks.store(source ? source : &systemTicks);
}

uint32_t GetTickCount32() { return currentTicks.load()->TickCount(); }

void SleepMs(uint32_t ms) { currentTicks.load()->Sleep(ms); }
