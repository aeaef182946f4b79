#pragma once
#include <cstdint>

// A one-shot interval on the millisecond tick; elapsed when never started.
class Delay {
public:
    void Start(int ms);
    void Stop() { active = false; }
    bool IsElapsed() const;

private:
    bool active = false;
    uint32_t start = 0;
    int length = 0;
};
