#pragma once
#include <vector>

// The column sets of the series tables written out by hand, kind by kind and slot by slot, to
// check the filler tables against: what each value slot carries and in which text form.
enum class SlotTextForm {
    Force,           // force in the descriptor's unit, decimals from the force rounding
    ForceN,          // newtons
    Stress,          // the descriptor's stress unit
    StressMpa,       // МПа, fixed format
    Length,          // from mm into the descriptor's length unit
    LengthWithUnit,  // a length through the with-unit length writer
    Deformation,     // the deformation writer
    Percent,         // the descriptor's percent format
    Percent3,        // 3 significant digits, at most 3 decimals
    Area,            // mm²
    Mm,              // mm, fixed format
    PerWidth,        // force per length
    Work,            // energy
    SpecificWork,
    Moment,
    LinearDensity,
    Seconds,
    Number,          // 4 significant digits, at most 4 decimals, never a unit
    NumberWithUnit,  // a format and a unit text (fixed where the slot gives them)
    Count,           // a whole number
    Duration,        // hours, minutes and seconds
    Text,            // a text of the kind's value source
    BreakingLength,  // converted between the descriptor's two length units, then shown as a length
};

struct TranscribedSlot {
    int Slot;
    int Value;
    SlotTextForm Form;
    // A fixed number format and unit text of a number with unit (0 significant digits: none).
    int FixedPrecision = 0;
    int FixedDigits = 0;
    const char* FixedUnit = nullptr;
};

struct TranscribedKind {
    int CalcKind;
    int SlotCount;
    std::vector<int> TestTypeIds;
    std::vector<TranscribedSlot> Slots;  // the value slots, 3 and up
};

// Every calculation kind that has a column set.
const std::vector<TranscribedKind>& TranscribedKindSlots();

// The calculation kinds without a column set (-1: a test type outside the table).
const std::vector<int>& KindsWithoutColumnSet();
