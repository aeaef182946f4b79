/*
 * Checks TestResult, which holds one test's key points and its per-kind calculation blocks. The
 * break and strain-stop points are copied in through setters that also raise a flag. The gating,
 * end-point and last-index queries compare points by their first field, the tick. GetMaxForcePoint
 * and VisitCalcKindMember both select one member block from an integer test type or kind. Reset
 * must return every block, at any depth, to its fresh state.
 */
#include "results/records/Test_result.h"

#include <gtest/gtest.h>

#include "results/records/Calc_kind_members.h"

namespace {

TEST(TestResultTest, FreshAndResetResultsHoldNothing)
{
    TestResult r;
    // A fresh result has test type -1, the same value GetMaxForcePoint later rejects as having no
    // kind.
    EXPECT_EQ(r.TestType, -1);
    EXPECT_EQ(r.LastPointIndex, 0u);
    // With no strain stop point set, even a tick of 4000000000 counts as before the stop, so
    // nothing is cut off until a stop is set.
    EXPECT_TRUE(r.IsBeforeStrainStop(TestPoint_2{4000000000u, 0, 0, 0}));

    const TestPoint_2 p{5, 1, 2, 3};
    r.TestType = 9;
    r.LastPointIndex = 5;
    // Break and stop are both set from the same point, so Reset has to lower both flags, not just
    // one.
    r.SetBreakPoint(&p);
    r.SetStrainStopPoint(&p);
    // These three assignments reach into nested blocks of different shapes: a flag, a typed text
    // and a parameter's valid flag. The checks after Reset show it clears each depth.
    r.Compression.MaxPointValid = true;
    r.RubberTensionGost270.LengthAtMax.Text = "12";
    r.SpringsGost16118.TestParams.Force1.Valid = true;
    r.Reset();
    EXPECT_EQ(r.TestType, -1);
    EXPECT_EQ(r.LastPointIndex, 0u);
    EXPECT_FALSE(r.BreakPointSet);
    EXPECT_FALSE(r.StrainStopPointSet);
    EXPECT_FALSE(r.Compression.MaxPointValid);
    EXPECT_EQ(r.RubberTensionGost270.LengthAtMax.Text, "");
    EXPECT_FALSE(r.SpringsGost16118.TestParams.Force1.Valid);
}

TEST(TestResultTest, StrainStopGating)
{
    TestResult r;
    const TestPoint_2 stop{500, 0, 0, 0};
    r.SetStrainStopPoint(&stop);
    // The stop is inclusive: tick 500 is still before the stop and 501 is the first tick after it,
    // so before and after never both hold for a whole tick.
    EXPECT_TRUE(r.IsBeforeStrainStop(TestPoint_2{500, 0, 0, 0}));
    EXPECT_FALSE(r.IsBeforeStrainStop(TestPoint_2{501, 0, 0, 0}));
    EXPECT_TRUE(r.IsAfterStrainStop(TestPoint_2{501, 0, 0, 0}));
    EXPECT_FALSE(r.IsAfterStrainStop(TestPoint_2{500, 0, 0, 0}));
    // The index forms take a fractional position: 500.0 is before the stop, 500.5 is already after
    // it and 499.5 is not after. A position therefore counts as before only up to the stop's tick
    // exactly.
    EXPECT_TRUE(r.IsBeforeStrainStopIndex(500.0));
    EXPECT_FALSE(r.IsBeforeStrainStopIndex(500.5));
    EXPECT_TRUE(r.IsAfterStrainStopIndex(500.5));
    EXPECT_FALSE(r.IsAfterStrainStopIndex(499.5));
}

TEST(TestResultTest, StrainEndPointPrefersTheEarlierStop)
{
    TestResult r;
    // With neither point set there is no end point, and the caller gets a null pointer.
    EXPECT_EQ(r.GetStrainEndPoint(), nullptr);
    const TestPoint_2 brk{900, 1, 0, 0};
    const TestPoint_2 stopEqual{900, 2, 0, 0};
    const TestPoint_2 stopBefore{899, 3, 0, 0};
    r.SetStrainStopPoint(&stopBefore);
    // The returned address is the result's own member, so the setter copied the point rather than
    // keeping the caller's pointer.
    EXPECT_EQ(r.GetStrainEndPoint(), &r.StrainStopPoint);
    r.SetBreakPoint(&brk);
    // The stop at 899 is strictly earlier than the break at 900, so it stays the end point.
    EXPECT_EQ(r.GetStrainEndPoint(), &r.StrainStopPoint);
    r.SetStrainStopPoint(&stopEqual);
    // On a tie at tick 900 the break point wins.
    EXPECT_EQ(r.GetStrainEndPoint(), &r.BreakPoint);
    r.SetStrainStopPoint(nullptr);
    // A null argument clears the stop, leaving the break as the only candidate.
    EXPECT_EQ(r.GetStrainEndPoint(), &r.BreakPoint);
}

TEST(TestResultTest, ClearingAPointZeroesIt)
{
    TestResult r;
    const TestPoint_2 p{7, 1, 2, 3};
    r.SetBreakPoint(&p);
    EXPECT_TRUE(r.BreakPointSet);
    EXPECT_EQ(r.BreakPoint, p);
    // Clearing with null lowers the flag and also resets the stored point to a default
    // TestPoint_2, so no old tick remains in BreakPoint.
    r.SetBreakPoint(nullptr);
    EXPECT_FALSE(r.BreakPointSet);
    EXPECT_EQ(r.BreakPoint, TestPoint_2());
}

TEST(TestResultTest, LastPointIndexPrefersTheBreakPoint)
{
    TestResult r;
    const TestPoint_2 last{700, 0, 0, 0};
    // With no break point and a null argument the index stays at 0.
    r.SetLastPointIndex(nullptr);
    EXPECT_EQ(r.LastPointIndex, 0u);
    r.SetLastPointIndex(&last);
    EXPECT_EQ(r.LastPointIndex, 700u);
    const TestPoint_2 brk{812, 0, 0, 0};
    r.SetBreakPoint(&brk);
    // Once a break point is set, its tick 812 replaces the given point's 700, and a later null
    // argument keeps 812 as well.
    r.SetLastPointIndex(&last);
    EXPECT_EQ(r.LastPointIndex, 812u);
    r.SetLastPointIndex(nullptr);
    EXPECT_EQ(r.LastPointIndex, 812u);
}

TEST(TestResultTest, MaximumForcePointOfTheTestTypesKind)
{
    TestResult r;
    r.Tension.MaxPointValid = true;
    r.Tension.MaxPoint = {10, 100, 1, 0.5f};
    r.PlasticTension.MaxForcePoint.Set({11, 110, 1, 0.5f});
    // Compression10 and Force10Pct are given points too, yet every type in the list below still
    // answers false.
    r.Compression10.PointFound = true;
    r.Force10Pct.ForcePoint.Set({12, 120, 1, 0.5f});
    r.SpringsGost16118.MaxPointValid = true;
    r.SpringsGost16118.MaxPoint = {13, 130, 1, 0.5f};
    // The out point starts at tick 99, so a failed lookup can be seen to leave it untouched.
    TestPoint_2 out{99, 0, 0, 0};
    // Type 8 reads Tension's plain point, type 0 PlasticTension's slot and type 97 the springs
    // block. Each was given a distinct tick (10, 11, 13), so the block that answered can be told
    // apart.
    EXPECT_TRUE(r.GetMaxForcePoint(out, 8));
    EXPECT_EQ(out.Tick, 10u);
    EXPECT_TRUE(r.GetMaxForcePoint(out, 0));
    EXPECT_EQ(out.Tick, 11u);
    EXPECT_TRUE(r.GetMaxForcePoint(out, 97));
    EXPECT_EQ(out.Tick, 13u);
    // No such point for plastics bending, 10 % compression, belts, the kinds without a calculation
    // and a test type without a kind; the out point stays as it was.
    out = TestPoint_2{99, 0, 0, 0};
    for (int testType : {2, 14, 31, 65, 69, 70, 18, 19, 20, 200, -1}) {
        EXPECT_FALSE(r.GetMaxForcePoint(out, testType)) << testType;
        EXPECT_EQ(out.Tick, 99u);
    }
    // An invalid point of the kind answers false as well.
    EXPECT_FALSE(r.GetMaxForcePoint(out, 9));
}

TEST(TestResultTest, MembersStandInTheirDeclaredOrder)
{
    // Thirty-eight kinds in member order: kinds 8 to 12 are laid out as 10, 11, 12, 9, 8, and
    // kinds 31 to 33 are absent.
    const std::array<int, 38> expected = {0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 9,  8,  13, 14, 15, 16, 17, 18,
                                          19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38, 39, 40};
    EXPECT_EQ(kCalcKindMemberOrder, expected);
    TestResult r;
    const char* previous = nullptr;
    for (int kind : kCalcKindMemberOrder) {
        const char* address = nullptr;
        // The visitor receives the member and a callable k whose result must be the requested
        // kind; the member's address is kept for the order check.
        ASSERT_TRUE(VisitCalcKindMember(r, kind, [&](const auto& member, auto k) {
            EXPECT_EQ(k(), kind);
            address = reinterpret_cast<const char*>(&member);
        }));
        // Strictly rising addresses mean kCalcKindMemberOrder matches the layout of TestResult's
        // members.
        EXPECT_LT(previous, address) << kind;
        previous = address;
    }
    // Kinds 31 to 33 have no member, and -1 and 41 lie outside the range, so the visit reports
    // false for each.
    for (int kind : {31, 32, 33, -1, 41})
        EXPECT_FALSE(VisitCalcKindMember(r, kind, [](const auto&, auto) {})) << kind;
}

TEST(TestResultTest, CopiesAreDeep)
{
    TestResult r;
    r.RubberSeparationGost6768.Params.FirstPeakFall.Text = "10";
    r.PeelResistanceGost32315_1.MaxForcePoint.Set({1, 2, 3, 4});
    // The copy holds its own text and slot: changing r afterwards leaves the copy's text at "10".
    TestResult copy = r;
    r.RubberSeparationGost6768.Params.FirstPeakFall.Text = "20";
    EXPECT_EQ(copy.RubberSeparationGost6768.Params.FirstPeakFall.Text, "10");
    EXPECT_TRUE(copy.PeelResistanceGost32315_1.MaxForcePoint.Valid);
}

}  // namespace
