/*
 * Builds once a hand-written table of each kind's result slots. Each record gives two numbers, the
 * test type ids it serves, and the slots with their value index and text form. Run numbers a
 * stretch of consecutive slots and values from a list of forms, Join concatenates stretches, Ids
 * expands inclusive id ranges, and Speed makes the test-speed slot. The named form groups are
 * stretches reused within a kind or shared between kinds. KindsWithoutColumnSet lists numbers that
 * head no record of the table.
 */
#include "support/Kind_slot_transcription.h"

namespace {

using F = SlotTextForm;

// Slots first.., values value.., one per form.
std::vector<TranscribedSlot> Run(int first, int value, std::initializer_list<F> forms)
{
    std::vector<TranscribedSlot> slots;
    // Slot and value advance together by post-increment: Run(3, 0, {Force, Stress}) gives slot 3
    // value 0 Force, then slot 4 value 1 Stress. The fields after the form are not given.
    for (F form : forms)
        slots.push_back({first++, value++, form});
    return slots;
}

std::vector<TranscribedSlot> Join(std::initializer_list<std::vector<TranscribedSlot>> parts)
{
    std::vector<TranscribedSlot> slots;
    // Stretches are appended in the order given; callers pick starts so they abut, as kind 0's
    // groups cover slots 3–11, 12–20, 21–29 and then 30.
    for (const std::vector<TranscribedSlot>& part : parts)
        slots.insert(slots.end(), part.begin(), part.end());
    return slots;
}

// Test speed: 6 significant digits, at most 2 decimals, "мм/мин".
TranscribedSlot Speed(int slot, int value)
{
    // Besides kind 39's slot 10, this is the only slot whose digits, decimals and unit are written
    // out. Every other slot gets its form alone through Run.
    return {slot, value, F::NumberWithUnit, 6, 2, "мм/мин"};
}

std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> ids;
    // Each pair is an inclusive range: {{8, 8}, {39, 40}} gives 8, 39, 40. A pair whose from
    // exceeds its to adds nothing.
    for (const auto& [from, to] : ranges)
        for (int id = from; id <= to; ++id)
            ids.push_back(id);
    return ids;
}

// These namespace-scope initializer_lists have backing arrays of static storage duration, so they
// stay valid across every Run call that reads them. kPlasticTensionGroup and kNonwovenGroup each
// fill three consecutive stretches of one kind, and kSpringSteps serves kinds 37 and 40.
const std::initializer_list<F> kPlasticTensionGroup = {F::Force,  F::Stress, F::Length, F::Percent, F::Force,
                                                       F::Stress, F::Length, F::Percent, F::Stress};
const std::initializer_list<F> kNonwovenGroup = {F::ForceN, F::PerWidth, F::Deformation,
                                                 F::Percent3, F::Work, F::SpecificWork};
const std::initializer_list<F> kSpringSteps = {F::Force,  F::Length, F::Force,  F::Force,  F::Force,
                                               F::Force,  F::Force,  F::Length, F::Length, F::Length,
                                               F::Length, F::Length, F::Length, F::Length, F::Length,
                                               F::Length, F::Length};

}  // namespace

const std::vector<TranscribedKind>& TranscribedKindSlots()
{
    // As a function-local static, the table is built on the first call and the returned reference
    // stays valid. In every record the second number is one past the last slot; kind 6, for
    // example, has slots 3–8 and then 9. Each slot's value is its slot number minus 3. The records
    // are not sorted, since 40 sits between 37 and 38, so a lookup has to search.
    static const std::vector<TranscribedKind> kinds = {
        {0, 31, {0},
         Join({Run(3, 0, kPlasticTensionGroup), Run(12, 9, kPlasticTensionGroup), Run(21, 18, kPlasticTensionGroup),
               Run(30, 27, {F::Text})})},
        {3, 5, {3, 53}, Run(3, 0, {F::Force, F::Stress})},
        {4, 5, {4, 54}, Run(3, 0, {F::Force, F::Stress})},
        {6, 9, {6, 41},
         Join({Run(3, 0, {F::Force, F::Stress}), {Speed(5, 2)}, Run(6, 3, {F::Text, F::Length, F::Text})})},
        {8, 51,
         Ids({{8, 8}, {17, 17}, {22, 22}, {26, 26}, {28, 28}, {30, 30}, {39, 40}, {42, 45}, {49, 49}, {71, 71},
              {81, 83}, {94, 95}, {106, 106}}),
         Join({Run(3, 0,
                   {F::Force,   F::Length,  F::Length,   F::Stress,  F::Length,  F::Percent, F::PerWidth,
                    F::Length,  F::Length,  F::Force,    F::Length,  F::Length,  F::Stress,  F::Stress,
                    F::Length,  F::Percent, F::PerWidth, F::Percent, F::Percent, F::Length,  F::Length,
                    F::Force,   F::Force,   F::Force,    F::Stress,  F::Stress,  F::Stress,  F::Percent,
                    F::Force,   F::Stress,  F::Length,   F::Percent, F::Length,  F::Percent, F::Length,
                    F::Percent, F::PerWidth, F::Stress,  F::Number,  F::Number,  F::Percent, F::Text}),
               {Speed(45, 42)},
               Run(46, 43, {F::Text, F::Text, F::Duration, F::Text, F::Text})})},
        {9, 7, {9, 11, 15, 24, 73}, Run(3, 0, {F::Force, F::Stress, F::Length, F::Percent})},
        {10, 19, {10, 84},
         Run(3, 0,
             {F::Force, F::Length, F::Length, F::Stress, F::Percent, F::Force, F::Length, F::Length, F::Stress,
              F::Percent, F::Force, F::Stress, F::Length, F::Percent, F::Duration, F::Text})},
        {11, 10, {12},
         Run(3, 0, {F::ForceN, F::StressMpa, F::Percent3, F::ForceN, F::StressMpa, F::Area, F::Mm})},
        {13, 7, {16, 89}, Run(3, 0, {F::Force, F::Stress, F::Length, F::Length})},
        {14, 7, {14}, Run(3, 0, {F::ForceN, F::StressMpa, F::Area, F::Mm})},
        {15, 24, {23},
         Join({Run(3, 0, kNonwovenGroup), Run(9, 6, kNonwovenGroup), Run(15, 12, kNonwovenGroup),
               Run(21, 18, {F::NumberWithUnit, F::Count, F::NumberWithUnit})})},
        {16, 5, {25, 32}, Run(3, 0, {F::Force, F::PerWidth})},
        {17, 6, {27}, Run(3, 0, {F::ForceN, F::Force, F::Force})},
        {18, 16, {29},
         Run(3, 0,
             {F::Force, F::Stress, F::Stress, F::LengthWithUnit, F::Percent, F::Force, F::Stress, F::Stress,
              F::LengthWithUnit, F::Percent, F::Percent, F::Length, F::Length})},
        {19, 6, {31}, Run(3, 0, {F::Force, F::Percent, F::LengthWithUnit})},
        {20, 14, {38},
         Run(3, 0,
             {F::Force, F::Force, F::Moment, F::NumberWithUnit, F::Stress, F::Work, F::Text, F::Length, F::Length,
              F::Length, F::Length})},
        {21, 5, {34}, Run(3, 0, {F::Force, F::PerWidth})},
        {22, 10, {35, 80},
         Run(3, 0,
             {F::Force, F::Length, F::Percent, F::PerWidth, F::Stress, F::BreakingLength, F::NumberWithUnit})},
        {23, 13, {36},
         Run(3, 0,
             {F::Force, F::Length, F::Percent, F::PerWidth, F::NumberWithUnit, F::Work, F::NumberWithUnit,
              F::NumberWithUnit, F::PerWidth, F::Stress})},
        {24, 15, {37},
         Run(3, 0,
             {F::Force, F::Length, F::Percent, F::PerWidth, F::NumberWithUnit, F::Work, F::NumberWithUnit,
              F::NumberWithUnit, F::PerWidth, F::PerWidth, F::NumberWithUnit, F::Stress})},
        {25, 38, {46, 50},
         Run(3, 0,
             {F::Force,   F::Length,  F::Length,  F::Stress,  F::Length,   F::Percent, F::PerWidth, F::Force,
              F::Length,  F::Length,  F::Stress,  F::Length,  F::Percent,  F::PerWidth, F::Force,   F::Force,
              F::Force,   F::Stress,  F::Stress,  F::Stress,  F::Percent,  F::Force,   F::Stress,  F::Length,
              F::Percent, F::Length,  F::Percent, F::Length,  F::Percent,  F::Percent, F::Force,   F::Stress,
              F::PerWidth, F::Stress, F::Text})},
        {26, 5, {47}, Run(3, 0, {F::Force, F::Length})},
        {27, 4, {48}, Run(3, 0, {F::Force})},
        {28, 26, {51},
         Run(3, 0,
             {F::Force,  F::Length, F::Length,  F::Stress, F::Stress, F::Percent, F::Force,  F::Length,
              F::Length, F::Stress, F::Stress,  F::Percent, F::Force, F::Length,  F::Percent, F::Stress,
              F::Stress, F::Force,  F::Percent, F::Length, F::Stress, F::Stress,  F::Stress})},
        {29, 12, {52},
         Run(3, 0,
             {F::Force, F::Length, F::Length, F::Stress, F::Force, F::Length, F::Length, F::Stress, F::Stress})},
        {30, 19, {55, 56, 57, 72, 85, 93},
         Run(3, 0,
             {F::Force, F::PerWidth, F::Count, F::Count, F::Seconds, F::Length, F::Seconds, F::Length, F::Force,
              F::PerWidth, F::Force, F::PerWidth, F::Force, F::PerWidth, F::Force, F::PerWidth})},
        {34, 11, {74, 75},
         Run(3, 0,
             {F::Force, F::LinearDensity, F::Length, F::Percent, F::Force, F::LinearDensity, F::Length,
              F::Percent})},
        {35, 6, {77, 78}, Run(3, 0, {F::Force, F::Stress, F::PerWidth})},
        {36, 13, {86, 90},
         Run(3, 0,
             {F::Force, F::Stress, F::Length, F::Force, F::Force, F::Length, F::Length, F::Number, F::Number,
              F::Stress})},
        {37, 20, {97}, Run(3, 0, kSpringSteps)},
        {40, 20, {96}, Run(3, 0, kSpringSteps)},
        {38, 14, {101, 107, 111},
         Run(3, 0,
             {F::Force, F::PerWidth, F::Count, F::Seconds, F::Length, F::Force, F::PerWidth, F::Force,
              F::PerWidth, F::Force, F::PerWidth})},
        {39, 12, {113},
         Join({Run(3, 0, {F::Force, F::Stress, F::Length, F::Force, F::Force, F::Length, F::Length}),
               {{10, 7, F::NumberWithUnit, 4, 4, "Н/мм"}},
               Run(11, 8, {F::Stress})})},
    };
    return kinds;
}

const std::vector<int>& KindsWithoutColumnSet()
{
    // None of these numbers, -1 included, is the first number of any TranscribedKindSlots record.
    static const std::vector<int> kinds = {1, 2, 5, 7, 12, 31, 32, 33, -1};
    return kinds;
}
