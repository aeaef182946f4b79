#pragma once
#include <cstdint>

// One recorded point of a test curve: the sample number and the three measured values.
struct TestPoint_2 {
    uint32_t Tick = 0;    // sample number, in measure periods
    float Force = 0;      // N
    float Position = 0;   // crosshead displacement, mm
    float Strain = 0;     // deformation, mm

    void Clear() { *this = TestPoint_2(); }
    bool operator==(const TestPoint_2& other) const;
    // The three values equal, the tick ignored.
    bool SameValues(const TestPoint_2& other) const;
    // Seconds since the counter's start for the given measure period in ms.
    long double GetTime(int period) const;
};

// An interpolated point: a fractional sample number and the three values.
struct TestPoint_4 {
    double Tick = 0;
    float Force = 0;
    float Position = 0;
    float Strain = 0;

    void Clear() { *this = TestPoint_4(); }
    void Assign(const TestPoint_2& point);
    long double GetTime(int period) const;
};
