/*
 * Update flags a change on its first call after Reset, or whenever the masked bits differ from the
 * last ones.
 */
#include "link/Discrete_input.h"

void DiscreteInput::Reset()
{
    valid = false;
    changed = false;
    value = 0;
}

void DiscreteInput::Update(uint16_t raw)
{
    const uint16_t next = static_cast<uint16_t>(raw & mask);
    changed = !valid || next != value;
    value = next;
    valid = true;
}
