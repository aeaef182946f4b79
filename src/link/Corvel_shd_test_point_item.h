#pragma once
#include <cstdint>

#include "link/Corvel_params.h"
#include "link/Test_point.h"

// One decoded ring slot of a type-4 unit, with the unit's description at the time of decoding.
class CorvelShdTestPointItem {
public:
    void Decode(const uint16_t* block, int slot, const CorvelParams& unit);
    void ToTestPoint(TestPoint& point) const;

    uint8_t Sequence = 0;
    uint16_t Status = 0;
    uint16_t DiscreteInputs = 0;
    uint16_t Aux = 0;
    uint32_t AdcCode = 0;   // 17-bit unsigned
    uint32_t Counter = 0;
    CorvelParams Unit;
};
