/*
 * Checks TestResultCalc, which holds one calculation member per kind and passes each step to the
 * member chosen by the test type of the last Init. Init must come first: it records the type,
 * starts that member over and leaves the others as they were. Adding points, SetData, LoadResult,
 * break and strain-stop points, PrepareParams and Calculate then go to that member. GetResult
 * writes the last point's tick, the type and that member's result, and types with no member keep
 * only the tick and the type.
 */
#include "kinds/Test_result_calc.h"

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/records/Calc_kind_members.h"
#include "results/records/Test_result.h"

namespace {

// Only the test type is set; every other option keeps its default.
StartTestConfig ConfigOfType(int testType)
{
    StartTestConfig config;
    config.TestTypeId = testType;
    return config;
}

TEST(TestResultCalcTest, PointsOfATensionTestGiveTheLastIndexAndTheMaximum)
{
    TestResultCalc calc;
    // Before any Init no type is chosen, which shows as -1.
    EXPECT_EQ(calc.TestType, -1);
    const StartTestConfig config = ConfigOfType(8);
    calc.Init(nullptr, &config);
    EXPECT_EQ(calc.Tension.GetStartConfig(), &config);
    // Two points share the top force of 300, at ticks 20 and 30, so the maximum's tick shows which
    // of the equal points is kept.
    for (TestPoint_2 p : {TestPoint_2{10, 100, 1, 0}, TestPoint_2{20, 300, 2, 0}, TestPoint_2{30, 300, 3, 0}})
        calc.AddPoint(&p);
    TestResult result;
    calc.GetResult(result);
    // LastPointIndex takes the tick of the last point, 30, not the number of points, 3.
    EXPECT_EQ(result.LastPointIndex, 30u);
    EXPECT_EQ(result.TestType, 8);
    EXPECT_TRUE(result.Tension.MaxPointValid);
    EXPECT_EQ(result.Tension.MaxPoint.Tick, 30u);  // tension keeps the last of equal maxima
    const TestPoint_2 brk{25, 0, 0, 0};
    result.SetBreakPoint(&brk);
    // SetLastPointIndex moves the index to the given point's tick, 25, even though that is below
    // the earlier 30.
    result.SetLastPointIndex(&brk);
    EXPECT_EQ(result.LastPointIndex, 25u);
}

TEST(TestResultCalcTest, InitStartsOverAndKeepsOtherKindsAlone)
{
    TestResultCalc calc;
    const StartTestConfig tension = ConfigOfType(8);
    const StartTestConfig compression = ConfigOfType(9);
    const TestPoint_2 p{5, 50, 1, 0};
    calc.Init(nullptr, &tension);
    calc.AddPoint(&p);
    // Switching to another type resets the shared LastPointIndex but leaves the tension member's
    // maximum from the earlier point. Only a new Init of tension clears it.
    calc.Init(nullptr, &compression);
    EXPECT_EQ(calc.LastPointIndex, 0u);
    EXPECT_TRUE(calc.Tension.GetWorkingResult().MaxPointValid);
    calc.Init(nullptr, &tension);
    EXPECT_FALSE(calc.Tension.GetWorkingResult().MaxPointValid);
}

TEST(TestResultCalcTest, ParticipationOfTheKindsInTheSteps)
{
    std::vector<int> setData, prepare, load;
    // For each kind index in kCalcKindMemberOrder, three static predicates say whether it takes
    // part in SetData, PrepareParams and LoadResult. Sorting the results makes the check
    // independent of that order.
    for (int kind : kCalcKindMemberOrder) {
        if (TestResultCalc::TakesSetData(kind))
            setData.push_back(kind);
        if (TestResultCalc::TakesPrepareParams(kind))
            prepare.push_back(kind);
        if (TestResultCalc::TakesLoadResult(kind))
            load.push_back(kind);
    }
    std::sort(setData.begin(), setData.end());
    std::sort(prepare.begin(), prepare.end());
    std::sort(load.begin(), load.end());
    EXPECT_EQ(setData, (std::vector<int>{0, 3, 4, 6, 8, 9, 10, 13, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                         30, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(prepare, (std::vector<int>{0, 3, 4, 8, 10, 13, 18, 20, 22, 25, 26, 27, 28, 29, 30, 34, 35, 36, 37, 38,
                                         39, 40}));
    EXPECT_EQ(load, (std::vector<int>{0, 3, 4, 6, 8, 9, 10, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                      29, 30, 34, 35, 36, 37, 38, 39, 40}));
}

// Holds for a calculation class whose SetData accepts a null first argument and a curve pointer,
// so a kind without such a step fails it at compile time.
template <class Calc>
concept TakesCurve = requires(Calc& c, const TestData* d) { c.SetData(nullptr, d); };

TEST(TestResultCalcTest, SetDataReachesOnlyTheKindsThatTakeTheCurve)
{
    TestResultCalc calc;
    const TestData data;
    const TestData* curve = &data;
    // Kind 1 evaluates only while the test runs: it has no step that takes a curve.
    static_assert(!TakesCurve<PlasticCompressionCalc>);
    const StartTestConfig plasticCompression = ConfigOfType(1);
    calc.Init(nullptr, &plasticCompression);
    // Passing a curve while type 1 is chosen must do no harm, since its member has no SetData. The
    // curve only reaches a member that has one, as compression shows.
    calc.SetData(nullptr, curve);
    const StartTestConfig compression = ConfigOfType(9);
    calc.Init(nullptr, &compression);
    calc.SetData(nullptr, curve);
    EXPECT_EQ(calc.Compression.GetCurve(), curve);
}

TEST(TestResultCalcTest, LoadResultOnlyForTheKindsThatRecalculate)
{
    TestResult stored;
    stored.PlasticShear.ShearStress.Set(5);
    stored.Compression.MaxPointValid = true;
    stored.Compression.MaxPoint = {7, 70, 1, 0.5f};
    TestResultCalc calc;
    const StartTestConfig shear = ConfigOfType(5);
    // Type 5's member does not take stored results, so its shear stress stays invalid even though
    // the stored record holds 5.
    calc.Init(nullptr, &shear);
    calc.LoadResult(stored);
    EXPECT_FALSE(calc.PlasticShear.GetWorkingResult().ShearStress.Valid);
    const StartTestConfig compression = ConfigOfType(9);
    calc.Init(nullptr, &compression);
    calc.LoadResult(stored);
    TestResult out;
    calc.GetResult(out);
    EXPECT_EQ(out.Compression.MaxPoint.Tick, 7u);  // without a curve the stored maximum is taken
}

TEST(TestResultCalcTest, BreakAndStrainStopReachTheKind)
{
    TestResultCalc calc;
    const StartTestConfig config = ConfigOfType(23);
    calc.Init(nullptr, &config);
    const TestPoint_2 brk{90, 0, 0, 0};
    const TestPoint_2 stop{80, 0, 0, 0};
    calc.SetBreakPoint(&brk);
    calc.SetStrainStopPoint(&stop);
    EXPECT_TRUE(calc.TensionGostR53226.BreakPointSet);
    EXPECT_EQ(calc.TensionGostR53226.GetStrainEndPoint()->Tick, 80u);
}

TEST(TestResultCalcTest, TestTypesWithoutAKindOnlyKeepTheBookkeeping)
{
    for (int testType : {18, 19, 20, 65, 69, 70}) {
        SCOPED_TRACE(testType);
        TestResultCalc calc;
        const StartTestConfig config = ConfigOfType(testType);
        calc.Init(nullptr, &config);
        const TestPoint_2 p{44, 1, 1, 1};
        calc.AddPoint(&p);
        calc.SetBreakPoint(&p);
        calc.PrepareParams();
        calc.Calculate();
        TestResult out;
        // Set beforehand, so the check below shows that GetResult leaves the members of other
        // kinds as they were.
        out.Tension.MaxPointValid = true;
        calc.GetResult(out);
        EXPECT_EQ(out.LastPointIndex, 44u);
        EXPECT_EQ(out.TestType, testType);
        EXPECT_TRUE(out.Tension.MaxPointValid);  // other members untouched
    }
}

TEST(TestResultCalcTest, ShockAbsorberKindsTakeNoPointsFromTheCurve)
{
    // With types 47 and 48 an added point still moves LastPointIndex to its tick, 3, but gives no
    // maximum force point.
    for (int testType : {47, 48}) {
        TestResultCalc calc;
        const StartTestConfig config = ConfigOfType(testType);
        calc.Init(nullptr, &config);
        const TestPoint_2 p{3, 100, 1, 0};
        calc.AddPoint(&p);
        TestResult out;
        calc.GetResult(out);
        TestPoint_2 max;
        EXPECT_FALSE(out.GetMaxForcePoint(max, testType)) << testType;
        EXPECT_EQ(out.LastPointIndex, 3u);
    }
}

TEST(TestResultCalcTest, TheBeltMemberIsReachableWhateverTheTestType)
{
    TestResultCalc calc;
    // The member's address is taken before Init and must be the same after it, and its target
    // force stays undefined.
    Force10PctCalc* member = &calc.GetForce10PctCalc();
    const StartTestConfig config = ConfigOfType(8);
    calc.Init(nullptr, &config);
    EXPECT_EQ(&calc.GetForce10PctCalc(), member);
    EXPECT_FALSE(member->TargetForceDefined);
}

}  // namespace
