#pragma once
#include <atomic>
#include <cstdint>

// Millisecond tick count as a 32-bit counter: it wraps after about 49.7 days,
// so every timer compares ticks in unsigned 32-bit arithmetic (now - start >= period).
class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// The monotonic system clock.
class SystemTickSource : public ITickSource {
public:
    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;
};

// A clock that moves only when told to; Sleep advances it, so timed loops run instantly in tests.
class ManualTickSource : public ITickSource {
public:
    explicit ManualTickSource(uint32_t start = 0) : now_(start) {}
    uint32_t TickCount() override { return now_.load(); }
    void Sleep(uint32_t ms) override { now_.fetch_add(ms); }
    void Advance(uint32_t ms) { now_.fetch_add(ms); }
    void Set(uint32_t tick) { now_.store(tick); }

private:
    std::atomic<uint32_t> now_;
};

// The source used by every timer of the program; nullptr restores the system clock.
void SetTickSource(ITickSource* source);
uint32_t GetTickCount32();
void SleepMs(uint32_t ms);

// Ticks passed since start, correct across the counter's wrap.
inline uint32_t TicksSince(uint32_t start, uint32_t now) { return now - start; }
