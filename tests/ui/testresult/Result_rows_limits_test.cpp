/*
 * Sweeps every test type in kLimitRowCounts through the result grid to test the edges of the row
 * fillers. The table pairs each id with its row count on an untouched record. The tests check
 * those counts and that each listed id has a filler while ids 65 to 70, 115 and -1 have none. They
 * also check that huge forces keep fixed notation and that non-finite values never reach a cell as
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "support/Result_grid_window.h"

namespace {

// One test type id and the number of rows Fill() gives for it on a fresh window.
struct LimitIdRows {
    int id;
    std::size_t rows;
};

// The row count of each table of a test without values: no cross-section shape, no adhesion
// method and one loading stage.
const LimitIdRows kLimitRowCounts[] = {
    {23, 6},  {24, 1},  {25, 2},  {26, 1},  {27, 3},  {30, 2},  {31, 3},  {32, 2},  {35, 7},  {36, 10},
    {37, 12}, {29, 12}, {34, 4},  {38, 11}, {41, 6},  {55, 21}, {56, 21}, {57, 14}, {58, 1},  {59, 6},
    {60, 6},  {61, 6},  {62, 6},  {63, 11}, {64, 7},  {76, 6},  {77, 5},  {78, 4},  {79, 5},  {71, 13},
    {83, 7},  {84, 10}, {81, 8},  {82, 20}, {72, 12}, {85, 9},  {93, 9},  {73, 4},  {74, 7},  {75, 12},
    {80, 12}, {86, 17}, {87, 7},  {91, 7},  {88, 6},  {89, 9},  {90, 17}, {92, 5},  {94, 11}, {95, 9},
    {96, 9},  {97, 9},  {98, 6},  {100, 6}, {99, 4},  {101, 4}, {102, 4}, {103, 13}, {104, 4}, {105, 6},
    {110, 6}, {106, 4}, {107, 7}, {111, 7}, {108, 5}, {109, 10}, {112, 4}, {113, 12}, {114, 6},
};

}  // namespace

TEST(ResultRowsLimits, RowCountsOfTheRemainingTestTypes)
{
    for (const LimitIdRows& c : kLimitRowCounts) {
        ResultGridWindow w(c.id);
        const ResultGridRows rows = w.Fill();
        // The id goes into the failure message, so a wrong count names its type.
        EXPECT_EQ(rows.size(), c.rows) << c.id;
        // Every value cell holds a text: the columns stay in step.
        for (const ResultGridRow& row : rows)
            EXPECT_FALSE(row.second.empty()) << c.id << ": " << row.first;
    }
}

TEST(ResultRowsLimits, TheRemainingTestTypesHaveFillersAndNinetyThreeSharesEightyFive)
{
    // Each id in the table must resolve to a filler, so the table doubles as the list of covered
    // types.
    for (const LimitIdRows& c : kLimitRowCounts)
        EXPECT_NE(TFTestResult::ResultRowsFillerOf(c.id), nullptr) << c.id;
    for (int id = 65; id <= 70; ++id)
        EXPECT_EQ(TFTestResult::ResultRowsFillerOf(id), nullptr) << id;
    // Types 93 and 85 resolve to one and the same filler, so a change to that filler shows in
    // both.
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(93), TFTestResult::ResultRowsFillerOf(85));
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(115), nullptr);
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(-1), nullptr);
}

TEST(ResultRowsLimits, ForcesOfMillionsOfNewtonsStayInFixedNotation)
{
    // The same point goes into five records, so each id finds the force in whichever of them it
    // reads.
    const TestPoint_2 p{50, 2500000, 3, 1.5f};
    for (int id : {23, 27, 30, 58, 96}) {
        ResultGridWindow w(id);
        w.form.testResult.TensionGostR53226.MaxForcePoint.Set(p);
        w.form.testResult.FiberFixingGostR53226.MaxForcePoint.Set(p);
        w.form.testResult.Tension.MaxPointValid = true;
        w.form.testResult.Tension.MaxPoint = p;
        w.form.testResult.PlasticTension.MaxForcePoint.Set(p);
        w.form.testResult.SpringsTensionGost16118.StageForces[0].Set(p.Force);
        bool found = false;
        // A single row showing 2500000 Н passes; a scientific form such as 2.5e+06 would not
        // match.
        for (const ResultGridRow& row : w.Fill())
            found = found || row.second == "2500000 Н";
        EXPECT_TRUE(found) << id;
    }
}

// A value of a damaged record that is no number shows "-", never an infinity or a NaN text.
TEST(ResultRowsLimits, ValuesThatAreNoNumberShowADash)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite force and NaN strains in one point reach every row that is built from a point.
    const TestPoint_2 p{50, inf, nan, nan};
    for (const LimitIdRows& c : kLimitRowCounts) {
        ResultGridWindow w(c.id);
        TestResult& r = w.form.testResult;
        r.SetBreakPoint(&p);
        r.Tension.MaxPointValid = true;
        r.Tension.MaxPoint = p;
        r.Tension.StressAtMax.Set(nan);
        r.Tension.ElongAtBreak.Set(inf);
        r.Compression.MaxPointValid = true;
        r.Compression.MaxPoint = p;
        r.PlasticTension.MaxForcePoint.Set(p);
        r.PlasticTension.StrengthAtMax.Set(-inf);
        r.TensionGostR53226.MaxForcePoint.Set(p);
        r.TensionGostR53226.SpecificBreakLoad.Set(nan);
        r.FiberFixingGostR53226.MaxForcePoint.Set(p);
        r.Force10Pct.ForcePoint.Set(p);
        r.Iso1924_1.MaxForcePoint.Set(p);
        r.Iso1924_1.BreakingLength.Set(nan);
        r.Iso1924_2.TensileIndex.Set(inf);
        r.NerithBending.StressIntensityFactor.Set(inf);
        r.RubberSeparationGost6768.ZoneDuration.Set(nan);
        r.RubberSeparationGost6768.ZoneMeanForce.Set(inf);
        r.CreepTension.HoldDuration.Set(inf);
        r.FiberTension.SpecificLoadAtMax.Set(nan);
        r.LaminatedWoodBendingGost9625.ModulusPoint1.Set(TestPoint_4{10, nan, 0, inf});
        r.ParticleBoardsBendingGost10635.ModulusLine.Set(nan, 0);
        r.SpringsGost16118.StageForces[0].Set(inf);
        r.SpringsTensionGost16118.MeasuredHeight.Set(nan);
        r.SpringsTensionGost16118.TestParams.SpringHeightMeas = 0;
        r.PeelResistanceGost32315_1.ZoneMeanPerWidth.Set(nan);
        for (const ResultGridRow& row : w.Fill()) {
            std::string text = row.second;
            // Lowercasing catches Inf, NAN and similar spellings; the unsigned char cast keeps
            // std::tolower defined for the Cyrillic bytes above 127.
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
            // The search covers the whole cell, so a dash or any finite number passes.
            EXPECT_EQ(text.find("inf"), std::string::npos) << c.id << ": " << row.first;
            EXPECT_EQ(text.find("nan"), std::string::npos) << c.id << ": " << row.first;
        }
    }
}
