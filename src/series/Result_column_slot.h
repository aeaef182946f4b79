#pragma once

#include "foundation/Num_converter.h"

struct ResultFillContext;

// How a value column turns its number into text.
enum class ResultCellWord {
    Force,          // ForceToText, decimals from the force rounding for format kinds 2 and 4
    Stress,         // StrengthToText
    Length,         // LengthToText from mm
    Percent,        // PercentToText with the descriptor's format
    LinearForce,    // LinearForceToText
    Energy,         // EnergyToText
    Moment,         // MomentToText
    LinearDensity,  // LinearDensityToText
    UnitText,       // the descriptor's format and its fixed unit text
    Plain,          // the descriptor's format, never a unit
    ForceN,         // ForceNToText
    StressMpa,      // MPaToText
    PercentPlain,   // PercentToText, 3 significant digits
    Area,           // AreaToText
    LengthMm,       // MmToText
    Deformation,    // DeformationToText in the descriptor's unit
    SpecificWork,   // SpecificWorkToText
    Seconds,        // SecondsToText with the descriptor's format
    Duration,       // whole seconds as TicksToDurationText, its own unit letters
    BreakingLength, // converted from the stored to the shown unit, then LengthToText as it is
    Text,           // the value source's text
    Count           // the value source's whole number, never a unit
};

// Unit (an index, or for BreakingLength the stored unit in UnitFrom), format and fixed unit text.
struct ResultCellDescriptor {
    int Unit = 0;
    NumFormat Format;
    const char* UnitText = "";
    int UnitFrom = 0;
};

using ResultDescriptorOf = ResultCellDescriptor (*)(const ResultFillContext& context);

// One value column of a kind's table: its 1-based column, formatter, value index and descriptor.
struct ResultColumnSlot {
    int Column;
    ResultCellWord Word;
    int Index;
    ResultDescriptorOf Descriptor;
};
