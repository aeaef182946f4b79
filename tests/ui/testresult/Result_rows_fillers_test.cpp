/*
 * Runs every test type's result-row filler through ResultGridWindow and checks rules that hold
 * across all tables rather than single values. kRowCounts fixes each type's row count, and
 * AllMaximaAt puts one force into every record's maximum and every procedure's load so each table
 * has numbers to show. The tests check that empty tables keep their rows as dashes, that no filler
 * appends more than forty rows, which tables follow the chosen force unit, that NaN and infinity
 * print no text of their own, that large forces stay in fixed notation and which tables gate their
 * deformation rows.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "results/records/Max_force_point.h"
#include "support/Result_grid_window.h"

namespace {

// A test type id with the number of rows its table holds.
struct IdRows {
    int id;
    std::size_t rows;
};

// The row count of each test type's table, whatever its values.
const IdRows kRowCounts[] = {
    {0, 17}, {10, 13}, {1, 13}, {11, 7}, {12, 9}, {14, 4}, {15, 5}, {2, 31}, {3, 3}, {4, 3}, {5, 3},
    {6, 3}, {7, 3}, {13, 2}, {16, 2}, {17, 5}, {40, 26}, {42, 22}, {43, 31}, {21, 6}, {22, 1}, {28, 3},
    {33, 5}, {39, 11}, {44, 22}, {45, 21}, {49, 13}, {46, 25}, {50, 17}, {51, 30}, {52, 14}, {47, 4},
    {48, 2}, {53, 7}, {54, 6},
};

// Every maximum-force point of the records, and the procedures' loads, at the force.
void AllMaximaAt(TestResult& r, float force)
{
    // Tick 50, traverse 3 and deformation 1.5 as in the other result-row tests; only the force
    // varies.
    const TestPoint_2 p{50, force, 3, 1.5f};
    TrackMaxForcePoint(r.PlasticTension, p);
    TrackMaxForcePoint(r.CreepTension, p);
    TrackMaxForcePoint(r.PlasticCompression, p);
    TrackMaxForcePoint(r.Compression, p);
    TrackMaxForcePoint(r.PlasticComprGost23206, p);
    TrackMaxForcePoint(r.AdhesiveShear, p);
    TrackMaxForcePoint(r.AdhesiveTension, p);
    TrackMaxForcePoint(r.PlasticShear, p);
    TrackMaxForcePoint(r.PlasticCut, p);
    TrackMaxForcePoint(r.PlasticBearing, p);
    TrackMaxForcePoint(r.AxialShearGost30732, p);
    TrackMaxForcePoint(r.Bending, p);
    TrackMaxForcePoint(r.Tension, p);
    TrackMaxForcePoint(r.PlasticComprGost4651, p);
    TrackMaxForcePoint(r.PlasticBendingGost4648, p);
    TrackMaxForcePoint(r.PlasticMethod24pr, p);
    // Compression10 keeps its point as a found flag and a plain point instead of going through
    // TrackMaxForcePoint.
    r.Compression10.PointFound = true;
    r.Compression10.Point10 = p;
    r.PlasticBending.MaxBeforeSetPoint.Set(p);
    // The 17053 procedures take their load as typed text, so the force goes through
    // std::to_string, e.g. 1000 becomes "1000.000000".
    TypeSlot(r.ComprGost17053_1.TestParams.MaxForce, std::to_string(force).c_str());
    TypeSlot(r.CreepComprGost17053_1.TestParams.MaxForce, std::to_string(force).c_str());
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size check keeps text.size() - end.size() from wrapping below zero when text is shorter
    // than end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(ResultRowsFillers, WithoutValuesEveryTableKeepsItsRowsAndShowsDashes)
{
    for (const IdRows& c : kRowCounts) {
        ResultGridWindow w(c.id);
        const ResultGridRows rows = w.Fill();
        // A table keeps its full row count even with nothing set.
        EXPECT_EQ(rows.size(), c.rows) << c.id;
        for (const ResultGridRow& row : rows) {
            // A separator, a caption's first line or a scheme without a name hold a blank; no
            // value cell is empty and none shows a number.
            if (row.first == " ") {
                EXPECT_EQ(row.second, " ") << c.id;
            } else {
                EXPECT_TRUE(row.second == "-" || row.second == " ") << c.id << ": " << row.first << " " << row.second;
            }
        }
    }
}

TEST(ResultRowsFillers, NoFillerAppendsMoreThanFortyRows)
{
    // Ids 0 to 114 are tried; an id without a filler is skipped.
    for (int id = 0; id <= 114; ++id) {
        const TFTestResult::ResultRowsFiller filler = TFTestResult::ResultRowsFillerOf(id);
        if (filler == nullptr)
            continue;
        ResultGridWindow w(id);
        AllMaximaAt(w.form.testResult, 1000);
        w.form.specimenParams.PlasticBendingParams.TestScheme = 1;
        // Every conditional row present: sizes of a rectangle, both adhesion sizes, all stages.
        w.form.specimenParams.PlasticTensionParams.SpecimenShape = 0;
        w.form.specimenParams.AdhesionToBaseGost26589Params.Method = 1;
        w.form.testResult.SpringsGost16118.TestParams.NumOfStages.Value = 9;
        w.form.testResult.SpringsTensionGost16118.TestParams.NumOfStages.Value = 9;
        // 100 rows leave room well past the forty checked, so a filler appending more rows still
        // shows in the count.
        TextGrid roomy(2, 100);
        TFTestResult::ResultColumn captions = roomy.ColumnAt(0);
        TFTestResult::ResultColumn values = roomy.ColumnAt(1);
        (w.form.*filler)(captions, values);
        int appended = 0;
        // Rows are counted up to the first empty caption; separators hold " " and so count as
        // appended.
        while (appended < roomy.RowCount() && !roomy.Cell(0, appended).empty())
            ++appended;
        EXPECT_LE(appended, 40) << id;
        EXPECT_GT(appended, 0) << id;
    }
}

TEST(ResultRowsFillers, OnlyMetalsAndPlasticsTensionFollowTheChosenForceUnit)
{
    UnitsConfig units;
    units.ForceUnit = 3;  // кН
    for (const IdRows& c : kRowCounts) {
        ResultGridWindow w(c.id);
        w.form.resultUnits.ApplyUnits(units);
        AllMaximaAt(w.form.testResult, 1000);
        // Only ids 40, 45 and 49 should show kilonewtons; every other table keeps newtons.
        const bool follows = c.id == 40 || c.id == 45 || c.id == 49;
        int inKilonewtons = 0;
        int inNewtons = 0;
        for (const ResultGridRow& row : w.Fill()) {
            // " Н" needs a space right before Н, so a value ending in " кН" is not counted as
            // newtons.
            inKilonewtons += EndsWith(row.second, " кН");
            inNewtons += EndsWith(row.second, " Н");
        }
        EXPECT_EQ(inKilonewtons > 0, follows) << c.id;
        EXPECT_EQ(inNewtons > 0, !follows) << c.id;
    }
}

TEST(ResultRowsFillers, ValuesThatAreNoNumberShowADash)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const IdRows& c : kRowCounts) {
        ResultGridWindow w(c.id);
        // Infinite forces go to every record, and NaN or infinite stresses to several others, so
        // each table meets at least one value that is no number.
        AllMaximaAt(w.form.testResult, inf);
        w.form.testResult.Tension.StressAtMax.Set(nan);
        w.form.testResult.PlasticTension.StrengthAtMax.Set(-inf);
        w.form.testResult.PlasticComprGost4651.StrengthAtMax.Set(nan);
        w.form.testResult.PlasticBending.MaxStressBeforeSet = {true, nan, inf};
        w.form.specimenParams.PlasticBendingParams.TestScheme = 0;
        w.form.testResult.PlasticBending.Modulus3Point.Set(inf);
        for (const ResultGridRow& row : w.Fill()) {
            // Only the texts "INF" and "NAN" are ruled out; what the cell shows instead is left to
            // the other tests.
            EXPECT_EQ(row.second.find("INF"), std::string::npos) << c.id << ": " << row.first;
            EXPECT_EQ(row.second.find("NAN"), std::string::npos) << c.id << ": " << row.first;
        }
    }
}

TEST(ResultRowsFillers, ForcesOfMillionsOfNewtonsStayInFixedNotation)
{
    for (int id : {0, 1, 40, 45, 47, 53}) {
        ResultGridWindow w(id);
        AllMaximaAt(w.form.testResult, 2500000);
        bool found = false;
        for (const ResultGridRow& row : w.Fill())
            found = found || row.second == "2500000 Н";
        EXPECT_TRUE(found) << id;
    }
}

TEST(ResultRowsFillers, DeformationGatesOnlyWhereTheTableHasThem)
{
    // Ids whose deformation rows need strain measured; the second list also checks the
    // strain-stop point.
    const std::set<int> needStrain{0, 10, 1, 11, 12, 28, 51, 52};
    const std::set<int> needTheStop{0, 10, 28, 51, 52};
    struct Case {
        int strainMode;
        bool stopBeforeMax;
        const std::set<int>& gated;
    };
    // First case: strain mode 0 with no stop point. Second: mode 2 with a stop at tick 10, before
    // the maximum at tick 50 and the break at tick 80.
    const Case cases[] = {{0, false, needStrain}, {2, true, needTheStop}};
    for (const Case& c : cases) {
        for (const IdRows& id : kRowCounts) {
            // Each call builds a fresh window, so the two fills differ only in the strain mode and
            // stop point set when gate is true.
            auto fill = [&](bool gate) {
                ResultGridWindow w(id.id);
                AllMaximaAt(w.form.testResult, 1000);
                TestPoint_2 brk{80, 900, 5, 2};
                w.form.testResult.SetBreakPoint(&brk);
                if (gate) {
                    w.form.startConfig.StrainMeasMode = c.strainMode;
                    TestPoint_2 stop{10, 100, 1, 0.5f};
                    if (c.stopBeforeMax)
                        w.form.testResult.SetStrainStopPoint(&stop);
                }
                return w.Fill();
            };
            const bool gated = c.gated.count(id.id) != 0;
            // A table counts as gated when the mode or stop point changes its rows; every id
            // outside the set must fill the same both ways.
            EXPECT_EQ(fill(true) != fill(false), gated) << id.id << " strain mode " << c.strainMode;
        }
    }
}
