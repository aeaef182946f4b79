/*
 * Holds the last masked word with validity and change flags. Before the first Update, IsOn and
 * IsOff are both false.
 */
#pragma once
#include <cstdint>

// Change detector for one masked discrete-input word.
class DiscreteInput {
public:
    explicit DiscreteInput(uint16_t mask) : mask(mask) {}

    void Reset();
    void Update(uint16_t raw);
    bool IsValid() const { return valid; }
    bool IsChanged() const { return changed; }
    bool IsOn() const { return valid && value != 0; }
    bool IsOff() const { return valid && value == 0; }

private:
    bool valid = false;
    bool changed = false;
    uint16_t value = 0;
    // The bits of the raw word that count, fixed at construction.
    uint16_t mask;
};
