#pragma once
#include <cstdint>

// Change detector for the three safety inputs: bit 0 emergency stop, bit 1 upper limit switch,
// bit 2 lower limit switch.
class DiscreteInputs {
public:
    void Reset();
    void Update(uint8_t inputs);
    bool IsChanged() const { return changed; }
    bool IsAnyActive() const { return state != 0; }
    bool IsEmergencyStop() const { return (state & 0x1) != 0; }
    bool IsUpperLimit() const { return (state & 0x2) != 0; }
    bool IsLowerLimit() const { return (state & 0x4) != 0; }

private:
    bool valid = false;
    bool changed = false;
    uint8_t state = 0;
};
