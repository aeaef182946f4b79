/*
 * Rebinds the current column set so that only slot 3 feeds column 0 of the strings and slot 4
 * feeds column 1; with no current set, nothing changes.
 */
#include "series/Max_force_and_strength_columns.h"

#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_strings_ptr.h"

namespace {

constexpr int kMaxForceSlot = 3;
constexpr int kStrengthSlot = 4;

}  // namespace

void BindMaxForceAndStrength(TestResultStringsPtr& columns, TestResultStrings& strings)
{
    if (ResultColumnSet* set = columns.Current()) {
        set->ClearPointers();
        set->Bind(kMaxForceSlot, strings.GetColumn(0));
        set->Bind(kStrengthSlot, strings.GetColumn(1));
    }
}
