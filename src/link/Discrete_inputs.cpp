/*
 * Update keeps the three low bits (0x0D gives 5) and flags a change on its first call or on any
 * difference.
 */
#include "link/Discrete_inputs.h"

void DiscreteInputs::Reset()
{
    valid = false;
    changed = false;
    state = 0;
}

void DiscreteInputs::Update(uint8_t inputs)
{
    const uint8_t next = static_cast<uint8_t>(inputs & 0x7);
    changed = !valid || next != state;
    state = next;
    valid = true;
}
