#pragma once

// The pause before the crosshead reverses its direction in the cyclic test, ms.
class StopTimeCycle {
public:
    virtual ~StopTimeCycle() = default;
    virtual bool IsValid() const { return Value >= 0 && Value <= 10000; }

    int Value = 1000;
};
