/*
 * For each calculation-parameter record type, lists cases that pair the texts of its typed slots
 * with the code Validate must return, plus an optional function that sets switches and choices.
 * Built turns a case into a record. It applies the dialog's default choices, fills the slots in
 * the order the record's Table visits them, runs the case's function, then parses. CalcCases
 * exists only as the explicit specializations below. In every table a nonzero code marks the first
 * failing setting, and the code grows with that setting's place in the record's field order.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/calc_params/Calc_params.h"
#include "support/Typed_record.h"

// Cases of the calculation-parameter records, from their limits: the texts of the typed slots in
// field order, the switches and choices, and the code Validate returns. The record tests check
// every case; the code-space test puts every failing case into its kind's block.

template <class Record>
struct CalcCase {
    // One text per typed slot, in the order Table().ForEachSlot visits them. Built expects the
    // count to equal the record's number of slots.
    std::vector<const char*> texts;
    // The code Validate must return; 0 when every checked setting is within its limits.
    int code;
    // Built applies this after the dialog choices, so a case can override them, e.g. setting
    // ElongDet to -1 to get code 2.
    void (*plain)(Record&) = nullptr;  // switches and choices other than the dialog's defaults
};

// The choices the dialog's default button sets (the reset values of some would fail).
inline void DialogChoices(TensionCalcStrParams& p)
{
    // Both choices reset to -1, which fails with codes 2 and 3. The dialog values of 0 pass.
    p.ElongDet = 0;
    p.BreakWorkDet = 0;
}
// The reset value -1 fails here with code 2; the cases rely on 2 passing.
inline void DialogChoices(MetalsTensionGost11701CalcStrParams& p) { p.ElongDet = 2; }
inline void DialogChoices(PlasticTensionGost11262CalcStrParams& p) { p.ElongDet = 0; }
// Overload resolution prefers the non-template exact matches above, so this empty fallback runs
// only for the other records.
template <class Record>
void DialogChoices(Record&)
{
}

// The record with the case's texts in its typed slots, parsed.
template <class Record>
Record Built(const CalcCase<Record>& c)
{
    Record r;
    DialogChoices(r);
    // Counts the slots as they are visited. Slots beyond the case's texts get an empty text, and
    // the check after the walk reports a case whose text count differs from the record's slot
    // count.
    std::size_t i = 0;
    Record::Table().ForEachSlot(r, [&](auto& slot, const auto&) {
        slot.Text = i < c.texts.size() ? c.texts[i] : "";
        ++i;
    });
    EXPECT_EQ(i, c.texts.size()) << "slots";
    // Runs after the texts are set and before Parse, so the parsed and validated record reflects
    // both.
    if (c.plain)
        c.plain(r);
    // Validate is checked after this step, so a text that does not parse shows up as a failure of
    // its slot.
    r.Parse();
    return r;
}

// Declared only; each record that has a table defines its own specialization below.
template <class Record>
std::vector<CalcCase<Record>> CalcCases();

template <>
inline std::vector<CalcCase<SimpleCalcStrParams>> CalcCases()
{
    // One slot, the discard-point count. 0 and 20 pass. 21, -1, a fraction, empty text and a text
    // of letters all fail with code 1.
    return {{{"0"}, 0}, {{"20"}, 0}, {{"21"}, 1}, {{"-1"}, 1}, {{"2,5"}, 1}, {{""}, 1}, {{"пять"}, 1}};
}

template <>
inline std::vector<CalcCase<ElasticRegionCalcStrParams>> CalcCases()
{
    // Five slots. The passing rows mark the limits: discard count 0..20, second slot 0..10, third
    // 0..100, fourth 0..100, last 10..1000 and whole. A decimal comma is accepted, as in "0,5".
    // The row with both the third and last texts empty reports 3, the first of them.
    return {
        {{"0", "0,5", "50", "10", "100"}, 0},
        {{"20", "10", "100", "100", "1000"}, 0},
        {{"0", "0", "0", "0", "10"}, 0},
        {{"21", "0,5", "50", "10", "100"}, 1},
        {{"0", "10,01", "50", "10", "100"}, 2},
        {{"0", "-0,1", "50", "10", "100"}, 2},
        {{"0", "0,5", "", "10", ""}, 3},
        {{"0", "0,5", "100,5", "10", "100"}, 3},
        {{"0", "0,5", "50", "100.01", "100"}, 4},
        {{"0", "0,5", "50", "10", "9"}, 5},
        {{"0", "0,5", "50", "10", "1001"}, 5},
        {{"0", "0,5", "50", "10", "10,5"}, 5},
    };
}

template <>
inline std::vector<CalcCase<TensionCalcStrParams>> CalcCases()
{
    using P = TensionCalcStrParams;
    // The two choices take codes 2 and 3: ElongDet accepts 0..2 and BreakWorkDet 0..1. So the text
    // slots start at code 4, e.g. "-0,1" or "0,2 мм" in the second text fails as 4. The offset
    // slot may be empty, as the second row shows, but an empty third text fails with 5.
    return {
        {{"0", "0,2", "0,5", "50", "10", "100"}, 0},
        {{"20", "", "10", "100", "100", "1000"}, 0},
        {{"0", "0", "0", "0", "0", "10"}, 0, [](P& p) { p.ElongDet = 2; p.BreakWorkDet = 1; }},
        {{"21", "0,2", "0,5", "50", "10", "100"}, 1},
        {{"0", "0,2", "0,5", "50", "10", "100"}, 2, [](P& p) { p.ElongDet = -1; }},
        {{"0", "0,2", "0,5", "50", "10", "100"}, 2, [](P& p) { p.ElongDet = 3; }},
        {{"0", "0,2", "0,5", "50", "10", "100"}, 3, [](P& p) { p.BreakWorkDet = -1; }},
        {{"0", "0,2", "0,5", "50", "10", "100"}, 3, [](P& p) { p.BreakWorkDet = 2; }},
        {{"0", "-0,1", "0,5", "50", "10", "100"}, 4},
        {{"0", "0,2 мм", "0,5", "50", "10", "100"}, 4},
        {{"0", "0,2", "10,5", "50", "10", "100"}, 5},
        {{"0", "0,2", "", "50", "10", "100"}, 5},
        {{"0", "0,2", "0,5", "100,01", "10", "100"}, 6},
        {{"0", "0,2", "0,5", "50", "-1", "100"}, 7},
        {{"0", "0,2", "0,5", "50", "10", "9"}, 8},
        {{"0", "0,2", "0,5", "50", "10", "1001"}, 8},
    };
}

template <>
inline std::vector<CalcCase<MetalsTensionGost11701CalcStrParams>> CalcCases()
{
    using P = MetalsTensionGost11701CalcStrParams;
    // A single choice sits after the discard count, so the first text slot fails as 3. The second
    // row leaves the offset and the next two texts empty and still passes. A 0 or letters in the
    // third text fails with 4.
    return {
        {{"0", "0,2", "10", "17", "0,5", "50", "10", "100"}, 0},
        {{"0", "", "", "", "0,5", "50", "10", "100"}, 0},
        {{"-1", "0,2", "10", "17", "0,5", "50", "10", "100"}, 1},
        {{"0", "0,2", "10", "17", "0,5", "50", "10", "100"}, 2, [](P& p) { p.ElongDet = -1; }},
        {{"0", "-0,1", "10", "17", "0,5", "50", "10", "100"}, 3},
        {{"0", "0,2", "0", "17", "0,5", "50", "10", "100"}, 4},
        {{"0", "0,2", "x", "17", "0,5", "50", "10", "100"}, 4},
        {{"0", "0,2", "10", "-1", "0,5", "50", "10", "100"}, 5},
        {{"0", "0,2", "10", "17", "10,5", "50", "10", "100"}, 6},
        {{"0", "0,2", "10", "17", "0,5", "101", "10", "100"}, 7},
        {{"0", "0,2", "10", "17", "0,5", "50", "", "100"}, 8},
        {{"0", "0,2", "10", "17", "0,5", "50", "10", "1001"}, 9},
    };
}

template <>
inline std::vector<CalcCase<PlasticTensionGost11262CalcStrParams>> CalcCases()
{
    using P = PlasticTensionGost11262CalcStrParams;
    // The third and fourth texts are checked only while ModuleGost9550 is on. The same "-1" in the
    // fourth text fails with 5 with the switch on and passes with it off. The second row shows the
    // last slot passing at its minimum of 10.
    return {
        {{"0", "0,2", "0,1", "0,3", "0,5", "50", "10", "100"}, 0},
        {{"0", "", "", "", "10", "50", "10", "10"}, 0},
        {{"0", "0,2", "0", "0", "0,5", "50", "10", "100"}, 0, [](P& p) { p.ModuleGost9550 = true; }},
        {{"21", "0,2", "0,1", "0,3", "0,5", "50", "10", "100"}, 1},
        {{"0", "0,2", "0,1", "0,3", "0,5", "50", "10", "100"}, 2, [](P& p) { p.ElongDet = -1; }},
        {{"0", "-1", "0,1", "0,3", "0,5", "50", "10", "100"}, 3},
        {{"0", "0,2", "", "0,3", "0,5", "50", "10", "100"}, 4, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "0,2", "0,1", "-1", "0,5", "50", "10", "100"}, 5, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "0,2", "0,1", "-1", "0,5", "50", "10", "100"}, 0},
        {{"0", "0,2", "0,1", "0,3", "10.01", "50", "10", "100"}, 6},
        {{"0", "0,2", "0,1", "0,3", "0,5", "-1", "10", "100"}, 7},
        {{"0", "0,2", "0,1", "0,3", "0,5", "50", "100,5", "100"}, 8},
        {{"0", "0,2", "0,1", "0,3", "0,5", "50", "10", "9"}, 9},
        {{"0", "0,2", "0,1", "0,3", "0,5", "50", "10", "1001"}, 9},
    };
}

template <>
inline std::vector<CalcCase<PlasticComprCalcStrParams>> CalcCases()
{
    using P = PlasticComprCalcStrParams;
    // Nine slots, and code 3 never appears, so the text codes jump from 2 for the choice to 4. An
    // all-empty record fails first on the discard count. The fourth and fifth texts fail only with
    // ModuleGost9550 on, which is why the third row passes with letters in the fourth text.
    return {
        {{"", "", "", "", "", "", "", "", ""}, 1},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "50", "10", "100"}, 0},
        {{"0", "", "", "x", "", "10", "100", "100", "1000"}, 0},
        {{"21", "0,2", "25", "0,1", "0,3", "0,5", "50", "10", "100"}, 1},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "50", "10", "100"}, 2, [](P& p) { p.ElongDet = -1; }},
        {{"0", "-0,1", "25", "0,1", "0,3", "0,5", "50", "10", "100"}, 4},
        {{"0", "abc", "25", "0,1", "0,3", "0,5", "50", "10", "100"}, 4},
        {{"0", "0,2", "-1", "0,1", "0,3", "0,5", "50", "10", "100"}, 5},
        {{"0", "0,2", "25", "x", "0,3", "0,5", "50", "10", "100"}, 6, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "0,2", "25", "0,1", "", "0,5", "50", "10", "100"}, 7, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "0,2", "25", "0,1", "0,3", "10,01", "50", "10", "100"}, 8},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "101", "10", "100"}, 9},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "50", "-0,5", "100"}, 10},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "50", "10", "9"}, 11},
        {{"0", "0,2", "25", "0,1", "0,3", "0,5", "50", "10", "1001"}, 11},
    };
}

template <>
inline std::vector<CalcCase<PlasticBendingGost4648CalcStrParams>> CalcCases()
{
    using P = PlasticBendingGost4648CalcStrParams;
    // zdGost4648 is on after reset, and while it is on the second text is not checked: "-1" there
    // passes in the second row. With the switch off, an empty or negative second text fails as 2.
    // The third text must be empty or non-negative whatever the switch. As before, the fourth and
    // fifth texts depend on ModuleGost9550.
    return {
        {{"0", "", "", "0,1", "0,3", "0,5", "50", "10", "100"}, 0},
        {{"0", "-1", "", "", "", "0,5", "50", "10", "100"}, 0},
        {{"0", "0", "0", "0", "0", "0", "0", "0", "10"}, 0,
         [](P& p) { p.zdGost4648 = false; p.ModuleGost9550 = true; }},
        {{"21", "", "", "0,1", "0,3", "0,5", "50", "10", "100"}, 1},
        {{"0", "", "", "0,1", "0,3", "0,5", "50", "10", "100"}, 2, [](P& p) { p.zdGost4648 = false; }},
        {{"0", "-1", "", "0,1", "0,3", "0,5", "50", "10", "100"}, 2, [](P& p) { p.zdGost4648 = false; }},
        {{"0", "", "-1", "0,1", "0,3", "0,5", "50", "10", "100"}, 3},
        {{"0", "", "abc", "0,1", "0,3", "0,5", "50", "10", "100"}, 3},
        {{"0", "", "", "", "0,3", "0,5", "50", "10", "100"}, 4, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "", "", "0,1", "", "0,5", "50", "10", "100"}, 5, [](P& p) { p.ModuleGost9550 = true; }},
        {{"0", "", "", "0,1", "0,3", "11", "50", "10", "100"}, 6},
        {{"0", "", "", "0,1", "0,3", "0,5", "-1", "10", "100"}, 7},
        {{"0", "", "", "0,1", "0,3", "0,5", "50", "101", "100"}, 8},
        {{"0", "", "", "0,1", "0,3", "0,5", "50", "10", "9"}, 9},
        {{"0", "", "", "0,1", "0,3", "0,5", "50", "10", "1001"}, 9},
    };
}

template <>
inline std::vector<CalcCase<Iso1924CalcStrParams>> CalcCases()
{
    // Two slots: the discard count (0..20) and a value that passes at 5 and 99 but fails at 4 or
    // when empty.
    return {
        {{"0", "5"}, 0}, {{"20", "99"}, 0}, {{"", ""}, 1}, {{"21", "5"}, 1},
        {{"-1", "5"}, 1}, {{"0", "4"}, 2},  {{"0", ""}, 2},
    };
}

template <>
inline std::vector<CalcCase<RubberSeparationGost6768CalcStrParams>> CalcCases()
{
    // Five slots: discard count 0..20, two values from 0 to 100 ("nan" fails), a whole peak count
    // that must be at least 2 (50 passes), and a last value. The last row breaks three slots and
    // reports 2, the first of them.
    return {
        {{"0", "0", "0", "2", "0"}, 0},
        {{"20", "100", "100", "50", "100"}, 0},
        {{"21", "10", "5", "2", "80"}, 1},
        {{"-1", "10", "5", "2", "80"}, 1},
        {{"", "10", "5", "2", "80"}, 1},
        {{"2", "100,01", "5", "2", "80"}, 2},
        {{"2", "100.5", "5", "2", "80"}, 2},
        {{"2", "-0,1", "5", "2", "80"}, 2},
        {{"2", "nan", "5", "2", "80"}, 2},
        {{"2", "10", "101", "2", "80"}, 3},
        {{"2", "10", "5", "1", "80"}, 4},
        {{"2", "10", "5", "2,5", "80"}, 4},
        {{"2", "10", "5", "2", "100.5"}, 5},
        {{"2", "x", "5", "1", "100.5"}, 2},
    };
}

template <>
inline std::vector<CalcCase<LaminatedWoodBendingGost9625CalcStrParams>> CalcCases()
{
    // Two fractions from 0 to 1 follow the discard count. The third row shows that their order is
    // not checked: 0,4 followed by 0,1 passes.
    return {
        {{"0", "0,1", "0,4"}, 0}, {{"20", "0", "1"}, 0},     {{"0", "0,4", "0,1"}, 0},
        {{"21", "0,1", "0,4"}, 1}, {{"0", "1,01", "0,4"}, 2}, {{"0", "-0,1", "0,4"}, 2},
        {{"0", "0,1", "1,5"}, 3}, {{"0", "0,1", ""}, 3},
    };
}

template <>
inline std::vector<CalcCase<PeelResistanceGost32315_1CalcStrParams>> CalcCases()
{
    using P = PeelResistanceGost32315_1CalcStrParams;
    // AllPoints turns off the check of the last slot, the point count (2..100 otherwise): an empty
    // text or 101 passes with it and fails with 5 without it. It does not lift the check on the
    // two discards together. 60 and 40 fails as 4 either way, while 49.9 and 50 passes.
    const auto all = [](P& p) { p.AllPoints = true; };
    return {
        {{"0", "20", "30", "2"}, 0},
        {{"20", "0", "99,9", "100"}, 0},
        {{"0", "49.9", "50", "10"}, 0},
        // The floats' sum rounds up to 100 in single precision, not in extended precision.
        {{"0", "50", "49,999996", "10"}, 0},
        {{"21", "20", "30", "10"}, 1},
        {{"0", "100,5", "30", "10"}, 2},
        {{"0", "20", "-1", "10"}, 3},
        {{"0", "50", "50", "10"}, 4},
        {{"0", "60", "40", "10"}, 4},
        {{"0", "60", "40", "10"}, 4, all},
        {{"0", "20", "30", "1"}, 5},
        {{"0", "20", "30", "101"}, 5},
        {{"0", "20", "30", ""}, 5},
        {{"0", "20", "30", ""}, 0, all},
        {{"0", "20", "30", "101"}, 0, all},
    };
}

template <>
inline std::vector<CalcCase<ParticleBoardsBendingGost10635CalcStrParams>> CalcCases()
{
    using P = ParticleBoardsBendingGost10635CalcStrParams;
    // The end force percentage must exceed the begin, so 40/40 and 40/10 fail as 4. AllPoints
    // skips the point count, so "x" there passes with the switch on. When the order is also wrong,
    // code 4 is still reported, because it comes first.
    const auto all = [](P& p) { p.AllPoints = true; };
    return {
        {{"0", "10", "40", "8"}, 0},
        {{"20", "0", "100", "2"}, 0},
        {{"0", "10", "40", "100"}, 0},
        {{"21", "10", "40", "8"}, 1},
        {{"0", "101", "40", "8"}, 2},
        {{"0", "10", "-1", "8"}, 3},
        {{"0", "40", "40", "8"}, 4},
        {{"0", "40", "10", "8"}, 4},
        {{"0", "40", "10", "x"}, 4, all},
        {{"0", "10", "40", "1"}, 5},
        {{"0", "10", "40", "101"}, 5},
        {{"0", "10", "40", "x"}, 0, all},
    };
}
