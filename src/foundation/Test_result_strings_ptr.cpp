/*
 * Builds one column set per calculation kind, sized from the slot table indexed by kind, and
 * answers lookups through the current test type's kind. A kind whose table entry is 0 gets an
 * empty set, which the lookup reports as null.
 */
#include "foundation/Test_result_strings_ptr.h"

#include "foundation/Const.h"

namespace {

// Slots of each calculation kind's set (0: the kind has no series table).
constexpr std::array<int, 41> kSlotCounts = {
    31, 0,  0,  5,  5,  0,  9,  0,  51, 7,   // 0..9
    19, 10, 0,  7,  7,  24, 5,  6,  16, 6,   // 10..19
    14, 5,  10, 13, 15, 38, 5,  4,  26, 12,  // 20..29
    19, 0,  0,  0,  11, 6,  13, 20, 14, 12,  // 30..39
    20,                                      // 40
};

}  // namespace

TestResultStringsPtr::TestResultStringsPtr()
{
    for (std::size_t kind = 0; kind < sets_.size(); ++kind)
        sets_[kind] = ResultColumnSet(kSlotCounts[kind]);
}

ResultColumnSet* TestResultStringsPtr::ForCalcKind(int calcKind)
{
    // Reuses the const overload for the range and empty-set checks, so both overloads agree.
    return const_cast<ResultColumnSet*>(static_cast<const TestResultStringsPtr*>(this)->ForCalcKind(calcKind));
}

const ResultColumnSet* TestResultStringsPtr::ForCalcKind(int calcKind) const
{
    if (calcKind < 0 || calcKind >= KindCount)
        return nullptr;
    const ResultColumnSet& set = sets_[static_cast<std::size_t>(calcKind)];
    // For example, kind 3 has 5 slots and returns its set, while kind 1 has 0 and returns null.
    return set.SlotCount() > 0 ? &set : nullptr;
}

ResultColumnSet* TestResultStringsPtr::Current()
{
    return ForCalcKind(TestTypeToCalcKind(TestTypeId));
}

const ResultColumnSet* TestResultStringsPtr::Current() const
{
    return ForCalcKind(TestTypeToCalcKind(TestTypeId));
}

void TestResultStringsPtr::ClearLists()
{
    if (ResultColumnSet* set = Current())
        set->ClearLists();
}

void TestResultStringsPtr::AddText(const std::string& text)
{
    if (ResultColumnSet* set = Current())
        set->AddText(text);
}

bool TestResultStringsPtr::IsNoneBound() const
{
    const ResultColumnSet* set = Current();
    return set == nullptr || set->IsNoneBound();
}
