#pragma once
#include <cstdint>

#include "link/Test_point.h"

// One decoded ring slot of a type-3 unit.
class DastinSTestPointItem {
public:
    void Decode(const uint16_t* block, int slot);
    void ToTestPoint(TestPoint& point) const;

    uint8_t Sequence = 0;
    uint16_t Status = 0;
    uint16_t DiscreteInputs = 0;
    uint32_t AdcCode = 0;   // 17-bit unsigned
    uint32_t Counter = 0;
};
