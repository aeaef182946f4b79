#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "support/Marker_window.h"

namespace {

TestPoint_4 Wide(uint32_t i)
{
    TestPoint_4 p;
    p.Assign(MarkerPoint(i));
    return p;
}

// Peaks of 40 N at ticks 5, 15, ..., 45 and valleys of 20 N at 10, 20, ..., 40 (the fall to the
// last point at 50 is not closed by a rise, so it is no valley).
float Zigzag(int i) { return 20.0f + 4.0f * static_cast<float>(std::abs((i + 5) % 10 - 5)); }

void CrackedBeam(MarkerWindow& w, int elongDet)
{
    NerithBendingResult& r = w.form.testResult.NerithBending;
    r.MaxPointValid = true;
    r.MaxPoint = MarkerPoint(30);
    r.Tangent.Set(2, 0);
    r.ZeroPoint.Set(Wide(5));
    r.TensionParams.ElongDet = elongDet;
}

void Separation(MarkerWindow& w)
{
    RubberSeparationGost6768Result& r = w.form.testResult.RubberSeparationGost6768;
    RubberSeparationGost6768CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.FirstPeakFall.Text = "5";
    p.BetweenPeakFall.Text = "5";
    p.FragmentMinPeakCount.Text = "2";
    p.Fragment.Text = "100";
    p.Parse();
    ASSERT_TRUE(r.Separation.Calculate(&w.data, p, nullptr));
    r.MaxForcePoint = OptionalPoint{true, w.data.GetPoints()[24]};
    r.ZoneStart = OptionalPoint{true, w.data.GetPoints()[9]};
    r.ZoneEnd = OptionalPoint{true, w.data.GetPoints()[44]};
}

void Springs(SpringsGost16118ResultBase& r)
{
    r.MaxPointValid = true;
    r.MaxPoint = MarkerPoint(30);
    r.LoadStartPointValid = true;
    r.LoadStartPoint = MarkerPoint(2);
    // The fifth control point was not reached.
    for (int k = 0; k < 4; ++k)
        r.StagePoints[static_cast<std::size_t>(k)].Set(Wide(10 + 5 * k));
}

// Three evenly spaced points of the zone from 25 % to 75 % of the 50 mm travel.
void Peel(MarkerWindow& w)
{
    PeelResistanceGost32315_1Result& r = w.form.testResult.PeelResistanceGost32315_1;
    PeelResistanceGost32315_1CalcStrParams p;
    p.BrDiscPntsNum.Text = "0";
    p.BeginDiscard.Text = "25";
    p.EndDiscard.Text = "25";
    p.Points.Text = "3";
    p.AllPoints = false;
    p.Parse();
    ASSERT_TRUE(r.Peel.Calculate(&w.data, p, nullptr));
    ASSERT_EQ(r.Peel.GetZonePointCount(), 3);
    r.MaxForcePoint = OptionalPoint{true, MarkerPoint(30)};
    r.ZoneStart = OptionalPoint{r.Peel.ZoneStartValid, r.Peel.ZoneStart};
    r.ZoneEnd = OptionalPoint{r.Peel.ZoneEndValid, r.Peel.ZoneEnd};
}

void ParticleBoards(MarkerWindow& w)
{
    ParticleBoardsBendingGost10635Result& r = w.form.testResult.ParticleBoardsBendingGost10635;
    r.MaxForcePoint = OptionalPoint{true, MarkerPoint(30)};
    r.ModulusPoint1.Set(Wide(10));
    r.ModulusPoint2.Set(Wide(20));
    for (uint32_t i : {12u, 15u, 18u})
        r.ModulusFit.AddFitPoint(Wide(i));
    r.ModulusLine.Set(1, 0);
}

}  // namespace

// Every switch on, the break at tick 40: what each kind draws in a view. In the tallies "dot" is
// a dotted line, "line" a solid one, "tri" a triangle; the colours are those of the marker kinds.
TEST(TestResultCurveMarkers, PerKindAndView)
{
    const std::string maxAndBreak = "circle black=2 dot black=4";
    const std::string breakOnly = "circle black=1 dot black=2";
    const std::string separation = "circle black=2 circle fuchsia=2 dot black=4 dot fuchsia=2 tri aqua=4 tri red=5";
    const std::string springs = "circle black=2 circle navy=5 dot black=4 dot navy=10";
    const std::string peel = "circle black=2 circle fuchsia=2 circle red=3 dot black=4 dot fuchsia=2";
    const std::string boards = "circle black=2 circle fuchsia=2 circle red=3 dot black=4 dot fuchsia=4";
    struct Case {
        int kind;
        int view;
        std::function<void(MarkerWindow&)> setup;
        std::function<float(int)> force;
        std::string drawn;
    };
    const auto beam = [](int elongDet) { return [elongDet](MarkerWindow& w) { CrackedBeam(w, elongDet); }; };
    const auto spring = [](MarkerWindow& w) { Springs(w.form.testResult.SpringsGost16118); };
    const auto springTension = [](MarkerWindow& w) { Springs(w.form.testResult.SpringsTensionGost16118); };
    const Case cases[] = {
        // Cracked beam: no circles; the tangent with the drop at its foot in view 10 only.
        {20, 10, beam(0), nullptr, "dot black=5 line fuchsia=1"},
        {20, 10, beam(2), nullptr, "dot black=5 line fuchsia=1"},
        {20, 2, beam(0), nullptr, "dot black=4"},
        {20, 13, beam(0), nullptr, "dot black=2"},
        {20, 14, beam(2), nullptr, "dot black=2"},
        {20, 12, beam(0), nullptr, ""},  // no beam sizes: view 12 places nothing
        {20, 0, beam(0), nullptr, ""},
        // Rubber separation: everything on the displacement curve, peaks and valleys alternating.
        {30, 0, Separation, Zigzag, separation},
        {30, 2, Separation, Zigzag, separation},
        {30, 3, Separation, Zigzag, separation},
        {30, 1, Separation, Zigzag, maxAndBreak},
        {30, 4, Separation, Zigzag, breakOnly},
        {30, 9, Separation, Zigzag, ""},
        // Springs: the start of the stages and the control points reached.
        {37, 0, spring, nullptr, springs},
        {37, 3, spring, nullptr, "circle black=4 circle navy=5 dot black=8 dot navy=10"},
        {37, 4, spring, nullptr, "circle black=1 circle navy=5 dot black=2 dot navy=10"},
        {37, 6, spring, nullptr, breakOnly},
        {40, 1, springTension, nullptr, springs},
        {40, 5, springTension, nullptr, "circle black=1 circle navy=5 dot black=2 dot navy=10"},
        // Peel: interval ends with vertical drops, the zone's points as circles.
        {38, 0, Peel, nullptr, peel},
        {38, 1, Peel, nullptr, peel},
        {38, 3, Peel, nullptr, "circle black=4 circle fuchsia=2 circle red=3 dot black=8 dot fuchsia=2"},
        {38, 5, Peel, nullptr, breakOnly},
        {38, 8, Peel, nullptr, ""},  // no gauge length, no area: view 8 places nothing
        // Particle boards: interval ends with both drops, the fit's points, its line where strain is.
        {39, 0, ParticleBoards, nullptr, boards},
        {39, 2, ParticleBoards, nullptr, boards},
        {39, 1, ParticleBoards, nullptr, boards + " line maroon=1"},
        {39, 3, ParticleBoards, nullptr,
         "circle black=4 circle fuchsia=2 circle red=3 dot black=8 dot fuchsia=4 line maroon=1"},
        {39, 6, ParticleBoards, nullptr, breakOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", view " << c.view);
        const int type = MarkerTestTypeOf(c.kind);
        ASSERT_GE(type, 0);
        MarkerWindow w(type, c.view, c.force);
        c.setup(w);
        w.form.testResult.SetBreakPoint(&w.data.GetPoints()[39]);
        w.form.markers.fill(true);
        EXPECT_EQ(w.Tally(), c.drawn);
        // Only the switches make them.
        w.form.markers.fill(false);
        EXPECT_EQ(w.Tally(), "");
    }
}

// With the elongation read along the tangent the maximum force gets its horizontal drop and the
// line parallel to the tangent y = 2x from (30, 30) down to force 0 at displacement 15.
TEST(TestResultCurveMarkers, CrackedBeamParallelLineDownToZeroForce)
{
    struct Case {
        int elongDet;
        bool tangentValid;
        bool parallel;
        int dots;
    };
    const Case cases[] = {{2, true, true, 2}, {0, true, false, 2}, {2, false, false, 2}};
    for (const Case& c : cases) {
        MarkerWindow w(MarkerTestTypeOf(20), 10);
        CrackedBeam(w, c.elongDet);
        w.form.testResult.NerithBending.Tangent.Valid = c.tangentValid;
        w.form.markers[TFTestResult::ShowMaxForce] = true;
        bool parallel = false;
        bool horizontal = false;
        int dots = 0;
        for (const ChartCanvas::Shape& s : w.Paint()) {
            if (s.Kind != ChartCanvas::ShapeKind::Line || s.ShapePen.Style == 0)
                continue;
            ++dots;
            EXPECT_EQ(s.ShapePen.Color, 0u);
            parallel |= s.X1 == 180 && s.Y1 == 280 && s.X2 == 90 && s.Y2 == 400;
            horizontal |= s.X1 == 0 && s.Y1 == 280 && s.X2 == 180 && s.Y2 == 280;
        }
        EXPECT_EQ(parallel, c.parallel) << c.elongDet << c.tangentValid;
        EXPECT_TRUE(horizontal);
        EXPECT_EQ(dots, c.dots);
    }
}

// Peaks point down from above, valleys up from below: apex on the point, base 7 pixels off, 6 wide.
TEST(TestResultCurveMarkers, PeakAndValleyTriangles)
{
    MarkerWindow w(MarkerTestTypeOf(30), 0, Zigzag);
    Separation(w);
    w.form.markers[TFTestResult::ShowMaxForceList] = true;
    w.form.markers[TFTestResult::ShowMinForceList] = true;
    int peaks = 0;
    int valleys = 0;
    for (const ChartCanvas::Shape& s : w.Paint()) {
        if (s.Kind != ChartCanvas::ShapeKind::Triangle)
            continue;
        EXPECT_EQ(s.X3 - s.X2, 6);
        EXPECT_EQ(s.Y2, s.Y3);
        if (s.BrushColor == 0x0000FFu) {
            ++peaks;
            EXPECT_EQ(s.Y1, 400 - 160);  // 40 N
            EXPECT_EQ(s.Y2, s.Y1 - 7);
        } else {
            EXPECT_EQ(s.BrushColor, 0xFFFF00u);
            ++valleys;
            EXPECT_EQ(s.Y1, 400 - 80);  // 20 N
            EXPECT_EQ(s.Y2, s.Y1 + 7);
        }
    }
    EXPECT_EQ(peaks, 5);
    EXPECT_EQ(valleys, 4);
}

// "Точки" marks the points of all four curves, and unticking hides them again.
TEST(TestResultCurveMarkers, ThePointsBoxMarksEveryCurvesPoints)
{
    MarkerWindow w(MarkerTestTypeOf(8), 0);
    ASSERT_EQ(w.form.Chart1->SeriesCount(), 4);
    for (bool on : {true, false}) {
        w.form.Controls.SetChecked("cbShowPoint", on);
        w.form.cbShowPointClick();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.form.Chart1->Series(i).ShowPoints, on) << i;
    }
}
