/*
 * Resets a test result and reads its maximum-force point by visiting the record that belongs to
 * the test type's calculation kind.
 */
#include "results/records/Test_result.h"

#include "foundation/Const.h"
#include "results/records/Calc_kind_members.h"
#include "results/records/Max_force_point.h"

void TestResult::Reset()
{
    LastPointIndex = 0;
    TestType = -1;
    SetBreakPoint(nullptr);
    SetStrainStopPoint(nullptr);
    for (int kind : kCalcKindMemberOrder)
        VisitCalcKindMember(*this, kind, [](auto& record, auto) { record.Reset(); });
}

void TestResult::SetLastPointIndex(const TestPoint_2* point)
{
    // A set break point wins over the given point; with neither, the index is 0.
    if (BreakPointSet)
        LastPointIndex = BreakPoint.Tick;
    else
        LastPointIndex = point ? point->Tick : 0;
}

bool TestResult::GetMaxForcePoint(TestPoint_2& out, int testType) const
{
    bool found = false;
    VisitCalcKindMember(*this, TestTypeToCalcKind(testType), [&](const auto& record, auto) {
        // Records with no maximum-force point leave found false and out untouched.
        if constexpr (HasMaxForcePoint<std::remove_cvref_t<decltype(record)>>) {
            found = MaxForcePointValid(record);
            if (found)
                out = MaxForcePoint(record);
        }
    });
    return found;
}
