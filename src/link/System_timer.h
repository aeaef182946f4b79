#pragma once
#include <cstdint>

// A restartable interval on the millisecond tick; elapsed while inactive.
class SystemTimer {
public:
    void Set(bool active, uint32_t ms);
    void Start(uint32_t ms) { Set(true, ms); }
    void Restart() { Set(true, length); }
    bool IsElapsed() const;
    uint32_t GetLength() const { return length; }

private:
    bool active = false;
    uint32_t start = 0;
    uint32_t length = 0;
};
