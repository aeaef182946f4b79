/*
 * Routes each step of a test's calculation to the member calculation of the current test type's
 * kind. VisitCalcKindMember hands over the kind as a compile-time value, so the steps only some
 * kinds have are compiled just for those. Init must come first, because it sets TestType, from
 * which every later step finds its kind.
 */
#include "kinds/Test_result_calc.h"

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "results/records/Calc_kind_members.h"
#include "results/records/Test_result.h"

namespace {

constexpr bool InKinds(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

constexpr bool InRange(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// The kinds whose stored result is recalculated are those that also take the curve, and kind 18.
constexpr bool SetDataKind(int kind)
{
    return InKinds(kind, {0, 3, 4, 6, 8, 9, 10, 13, 15, 16, 17}) || InRange(kind, 20, 30) || InRange(kind, 34, 40);
}

constexpr bool PrepareParamsKind(int kind)
{
    // Kind 18 prepares parameters without taking the curve, while 6, 9, 15 to 17, 21, 23 and 24
    // take the curve without preparing parameters.
    return InKinds(kind, {0, 3, 4, 8, 10, 13, 18, 20, 22}) || InRange(kind, 25, 30) || InRange(kind, 34, 40);
}

constexpr bool LoadResultKind(int kind)
{
    return SetDataKind(kind) || kind == 18;
}

}  // namespace

bool TestResultCalc::TakesSetData(int kind)
{
    return SetDataKind(kind);
}

bool TestResultCalc::TakesPrepareParams(int kind)
{
    return PrepareParamsKind(kind);
}

bool TestResultCalc::TakesLoadResult(int kind)
{
    return LoadResultKind(kind);
}

void TestResultCalc::Init(const AllSpecimenParams* specimen, const StartTestConfig* config)
{
    LastPointIndex = 0;
    // A null configuration sets TestType to -1; the chosen kind's Init still gets both pointers as
    // they were given.
    TestType = config ? config->TestTypeId : -1;
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType),
                        [&](auto& calc, auto) { calc.Init(specimen, config); });
}

void TestResultCalc::AddPoint(const TestPoint_2* point)
{
    if (!point)
        return;
    // This holds the tick of the latest point, not a count of points; for example, points with
    // ticks 0, 5 and 9 leave it at 9.
    LastPointIndex = point->Tick;
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType), [&](auto& calc, auto) { calc.AddPoint(*point); });
}

void TestResultCalc::SetBreakPoint(const TestPoint_2* point)
{
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType), [&](auto& calc, auto) { calc.SetBreakPoint(point); });
}

void TestResultCalc::SetStrainStopPoint(const TestPoint_2* point)
{
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType),
                        [&](auto& calc, auto) { calc.SetStrainStopPoint(point); });
}

void TestResultCalc::SetData(const CalcParams* params, const TestData* data)
{
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType), [&](auto& calc, auto kind) {
        // if constexpr drops the call for kinds without SetData, so their calculation classes need
        // not declare it.
        if constexpr (SetDataKind(kind))
            calc.SetData(params, data);
    });
}

void TestResultCalc::PrepareParams()
{
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType), [&](auto& calc, auto kind) {
        if constexpr (PrepareParamsKind(kind))
            calc.PrepareParams();
    });
}

void TestResultCalc::Calculate()
{
    VisitCalcKindMember(*this, TestTypeToCalcKind(TestType), [&](auto& calc, auto) { calc.Calculate(); });
}

void TestResultCalc::LoadResult(const TestResult& stored)
{
    // Visits this object and the stored record together, pairing each kind's calculation with the
    // same kind's record member.
    VisitCalcKindMembers(*this, stored, TestTypeToCalcKind(TestType), [&](auto& calc, const auto& record, auto kind) {
        if constexpr (LoadResultKind(kind))
            calc.LoadResult(record);
    });
}

void TestResultCalc::GetResult(TestResult& out) const
{
    // These two fields are written even when the test type has no kind.
    out.LastPointIndex = LastPointIndex;
    out.TestType = TestType;
    VisitCalcKindMembers(*this, out, TestTypeToCalcKind(TestType),
                         [](const auto& calc, auto& record, auto) { calc.GetResult(record); });
}
