#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "results/files/Test_data_file.h"
#include "support/Kind_runs.h"
#include "support/List_marker_settings.h"
#include "support/Marker_window.h"
#include "support/Temp_dir.h"

// The lists that the markers of separation, peel and board bending read exist only in memory: the
// window must have them both for the test handed over at its end and for the same test opened
// from its data file, where they are computed again.

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float Rising(int i) { return 2.0f * static_cast<float>(i); }

// Swings of 2 N and more count from the first peak on; fewer than 9 peaks: no trimming.
void Separation(CalcParams& params) { SetSeparation(params.RubberSeparationGost6768CalcParams, "9", "80"); }

// The middle half of the 50 mm travel, three evenly spaced points.
void Peel(CalcParams& params)
{
    PeelResistanceGost32315_1CalcStrParams& p = params.PeelResistanceGost32315_1CalcParams;
    SetEvenPoints(p, p.BeginDiscard, p.EndDiscard, "25", "25", "3");
}

// From 10 % to 40 % of the 100 N maximum, eight points evenly spaced in force.
void Boards(CalcParams& params)
{
    ParticleBoardsBendingGost10635CalcStrParams& p = params.ParticleBoardsBendingGost10635CalcParams;
    SetEvenPoints(p, p.BeginForcePct, p.EndForcePct, "10", "40", "8");
}

}  // namespace

// Each kind's list drawn after the test (the record handed over) and after opening its data file
// (the record read, its list computed again), the same in both.
TEST(TestResultMarkerLists, DrawnForTheTestHandedOverAndForItsDataFile)
{
    struct Case {
        int kind;
        int view;
        std::function<float(int)> force;
        std::function<void(CalcParams&)> settings;
        std::vector<TFTestResult::Marker> switches;
        std::string drawn;
    };
    const Case cases[] = {
        {30, 0, Zigzag, Separation,
         {TFTestResult::ShowMaxForceList, TFTestResult::ShowMinForceList, TFTestResult::ShowCalcInterval},
         "circle fuchsia=2 dot fuchsia=2 tri aqua=4 tri red=5"},
        {38, 0, Zigzag, Peel, {TFTestResult::ShowEqdPointsList, TFTestResult::ShowCalcInterval},
         "circle fuchsia=2 circle red=3 dot fuchsia=2"},
        {39, 1, Rising, Boards,
         {TFTestResult::ShowEqdPointsList, TFTestResult::ShowCalcInterval, TFTestResult::ShowModule},
         "circle fuchsia=2 circle red=8 dot fuchsia=4 line maroon=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        const int type = MarkerTestTypeOf(c.kind);
        ASSERT_GE(type, 0);
        MarkerWindow live(type, c.view, c.force);
        StartTestConfig config;
        config.TestTypeId = type;
        config.StrainMeasMode = 1;
        config.SavePeriod = 100;
        config.DeviceCountPeriod = 100;
        config.Version = 21;
        AllSpecimenParams specimen;
        CalcParams params;
        c.settings(params);
        const TestPoint_2 last = *live.data.GetLastPoint();
        const TestResult atEnd = RunToEnd(specimen, config, params, live.data, &last);

        // As the main window hands its finished test over: a copy of the record.
        live.form.testResult = atEnd;
        for (TFTestResult::Marker m : c.switches)
            live.form.markers[m] = true;
        EXPECT_EQ(live.Tally(), c.drawn);

        TempDir dir;
        const std::string path = dir.File("test.dat");
        {
            TestDataFile file;
            ASSERT_TRUE(file.Create(path));
            ASSERT_TRUE(file.WriteHeader(specimen, config, atEnd));
            ASSERT_TRUE(file.SeekToPoints());
            ASSERT_TRUE(file.WriteAllPoints(live.data));
        }
        MarkerWindow opened(type, c.view);
        ASSERT_TRUE(opened.form.LoadDataFile(path, false));
        opened.form.chartView = c.view;
        for (TFTestResult::Marker m : c.switches)
            opened.form.markers[m] = true;
        EXPECT_EQ(opened.Tally(), c.drawn);
    }
}

// A value of a damaged record that is no number places no marker; the good ones beside it stay.
TEST(TestResultMarkerLists, NonFiniteValuesDrawNothing)
{
    const auto bad = [](uint32_t i, float force, float position) {
        TestPoint_4 p;
        p.Assign(MarkerPoint(i));
        p.Force = force;
        p.Position = position;
        p.Strain = position;
        return p;
    };
    struct Case {
        int kind;
        int view;
        std::function<void(MarkerWindow&)> setup;
        std::string drawn;
    };
    const Case cases[] = {
        // Board bending: an interval end and two fitted points not finite, the line's slope infinite.
        {39, 1,
         [&](MarkerWindow& w) {
             ParticleBoardsBendingGost10635Result& r = w.form.testResult.ParticleBoardsBendingGost10635;
             r.ModulusPoint1.Set(bad(10, kNaN, 10));
             r.ModulusPoint2.Set(bad(20, 20, 20));
             r.ModulusFit.AddFitPoint(bad(12, 12, kInf));
             r.ModulusFit.AddFitPoint(bad(15, kNaN, 15));
             r.ModulusFit.AddFitPoint(bad(18, 18, 18));
             r.ModulusLine.Set(kInf, 0);
         },
         "circle fuchsia=1 circle red=1 dot fuchsia=2"},
        // Springs: the start point and one control point not finite.
        {37, 0,
         [&](MarkerWindow& w) {
             SpringsGost16118Result& r = w.form.testResult.SpringsGost16118;
             r.LoadStartPointValid = true;
             r.LoadStartPoint = TestPoint_2{2, kNaN, 2, 2};
             r.StagePoints[0].Set(bad(10, 10, 10));
             r.StagePoints[1].Set(bad(15, 15, -kInf));
         },
         "circle navy=1 dot navy=2"},
        // Cracked beam: an infinite tangent draws no line and no parallel, the foot without a place no drop.
        {20, 10,
         [&](MarkerWindow& w) {
             NerithBendingResult& r = w.form.testResult.NerithBending;
             r.MaxPointValid = true;
             r.MaxPoint = MarkerPoint(30);
             r.Tangent.Set(kInf, 0);
             r.ZeroPoint.Set(bad(5, 0, kNaN));
             r.TensionParams.ElongDet = 2;
         },
         "dot black=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        MarkerWindow w(MarkerTestTypeOf(c.kind), c.view);
        c.setup(w);
        w.form.markers.fill(true);
        w.form.markers[TFTestResult::ShowMaxForce] = c.kind == 20;
        w.form.markers[TFTestResult::ShowBreakingPoint] = false;
        EXPECT_EQ(w.Tally(), c.drawn);
    }
}
