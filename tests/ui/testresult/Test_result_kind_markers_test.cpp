#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "support/List_marker_settings.h"
#include "support/Marker_window.h"

namespace {

TestPoint_4 Wide(uint32_t i)
{
    TestPoint_4 p;
    p.Assign(MarkerPoint(i));
    return p;
}

// A point of a result that keeps it beside a flag of its own.
template <class Point>
void Found(bool& valid, Point& point, const Point& at)
{
    valid = true;
    point = at;
}

// The maximum at tick 30.
template <class Result>
void MaxAt30(Result& r)
{
    Found(r.MaxPointValid, r.MaxPoint, MarkerPoint(30));
}

// The line force = k * deformation fitted on the points first..last.
void Fitted(TangentLine& line, float k, int first, int last)
{
    line.Set(k, 0);
    line.FirstIndex = first;
    line.LastIndex = last;
}

void CrackedBeam(MarkerWindow& w, int elongDet)
{
    NerithBendingResult& r = w.form.testResult.NerithBending;
    MaxAt30(r);
    r.Tangent.Set(2, 0);
    r.ZeroPoint.Set(Wide(5));
    r.TensionParams.ElongDet = elongDet;
}

void SeparationMarkers(MarkerWindow& w)
{
    RubberSeparationGost6768Result& r = w.form.testResult.RubberSeparationGost6768;
    RubberSeparationGost6768CalcStrParams p;
    SetSeparation(p, "2", "100");
    ASSERT_TRUE(r.Separation.Calculate(&w.data, p, nullptr));
    r.MaxForcePoint = OptionalPoint{true, w.data.GetPoints()[24]};
    r.ZoneStart = OptionalPoint{true, w.data.GetPoints()[9]};
    r.ZoneEnd = OptionalPoint{true, w.data.GetPoints()[44]};
}

void Springs(SpringsGost16118ResultBase& r)
{
    MaxAt30(r);
    Found(r.LoadStartPointValid, r.LoadStartPoint, MarkerPoint(2));
    // The fifth control point was not reached.
    for (int k = 0; k < 4; ++k)
        r.StagePoints[static_cast<std::size_t>(k)].Set(Wide(10 + 5 * k));
}

// Three evenly spaced points of the zone from 25 % to 75 % of the 50 mm travel.
void PeelMarkers(MarkerWindow& w)
{
    PeelResistanceGost32315_1Result& r = w.form.testResult.PeelResistanceGost32315_1;
    PeelResistanceGost32315_1CalcStrParams p;
    SetEvenPoints(p, p.BeginDiscard, p.EndDiscard, "25", "25", "3");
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

void PlasticTension(MarkerWindow& w) { w.form.testResult.PlasticTension.MaxForcePoint.Set(MarkerPoint(30)); }

void PlasticCut(MarkerWindow& w) { w.form.testResult.PlasticCut.MaxForcePoint.Set(MarkerPoint(30)); }

// Elastic line y = 2x, modulus line y = x fitted on points 10..20, yield points at 20 and 18, the
// proof point at 25; no gauge length, so no offset line.
void TensionMarkers(MarkerWindow& w)
{
    TensionResult& r = w.form.testResult.Tension;
    MaxAt30(r);
    Fitted(r.Tangent, 2, 5, 15);
    Fitted(r.ModulusLine, 1, 10, 20);
    r.UpperYieldPoint = {true, MarkerPoint(20), true};
    r.LowerYieldPoint = {true, MarkerPoint(18), true};
    r.ProofPoint.Set(Wide(25));
}

// Plastics with the modulus as a chord: only one of its two points was found.
void PlasticsChordHalfFound(MarkerWindow& w)
{
    TensionMarkers(w);
    TensionResult& r = w.form.testResult.Tension;
    r.Gost11262CalcParams.ModuleGost9550 = true;
    r.Gost9550Point1.Set(Wide(10));
}

// The hold from 10 to 45; the break at 40 ends it earlier.
void CreepTension(MarkerWindow& w)
{
    CreepTensionResult& r = w.form.testResult.CreepTension;
    MaxAt30(r);
    Found(r.HoldStartValid, r.HoldStart, MarkerPoint(10));
    Found(r.HoldEndValid, r.HoldEnd, MarkerPoint(45));
}

void Iso1924(MarkerWindow& w)
{
    Iso1924_2Result& r = w.form.testResult.Iso1924_2;
    r.MaxForcePoint.Set(MarkerPoint(30));
    Fitted(r.SlopeLine, 1, 10, 20);
}

void Compression17053(MarkerWindow& w)
{
    ComprGost17053_1Result& r = w.form.testResult.ComprGost17053_1;
    MaxAt30(r);
    Found(r.Point5Valid, r.Point5, Wide(10));
    Found(r.PointFullValid, r.PointFull, Wide(20));
}

void Method24pr(MarkerWindow& w)
{
    PlasticMethod24prResult& r = w.form.testResult.PlasticMethod24pr;
    r.MaxForcePoint.Set(MarkerPoint(30));
    Fitted(r.Tangent, 1, 10, 20);
}

}  // namespace

// Every switch on, the break at tick 40: what each kind draws in a view, and with every switch off. In the tallies "dot" is
// a dotted line, "line" a solid one, "tri" a triangle; the colours are those of the marker kinds.
TEST(TestResultKindMarkers, PerKindAndView)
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
        std::string withoutSwitches = "";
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
        {30, 0, SeparationMarkers, Zigzag, separation},
        {30, 2, SeparationMarkers, Zigzag, separation},
        {30, 3, SeparationMarkers, Zigzag, separation},
        {30, 1, SeparationMarkers, Zigzag, maxAndBreak},
        {30, 4, SeparationMarkers, Zigzag, breakOnly},
        {30, 9, SeparationMarkers, Zigzag, ""},
        // Springs: the start of the stages and the control points reached.
        {37, 0, spring, nullptr, springs},
        {37, 3, spring, nullptr, "circle black=4 circle navy=5 dot black=8 dot navy=10"},
        {37, 4, spring, nullptr, "circle black=1 circle navy=5 dot black=2 dot navy=10"},
        {37, 6, spring, nullptr, breakOnly},
        {40, 1, springTension, nullptr, springs},
        {40, 5, springTension, nullptr, "circle black=1 circle navy=5 dot black=2 dot navy=10"},
        // PeelMarkers: interval ends with vertical drops, the zone's points as circles.
        {38, 0, PeelMarkers, nullptr, peel},
        {38, 1, PeelMarkers, nullptr, peel},
        {38, 3, PeelMarkers, nullptr, "circle black=4 circle fuchsia=2 circle red=3 dot black=8 dot fuchsia=2"},
        {38, 5, PeelMarkers, nullptr, breakOnly},
        {38, 8, PeelMarkers, nullptr, ""},  // no gauge length, no area: view 8 places nothing
        // Particle boards: interval ends with both drops, the fit's points, its line where strain is.
        {39, 0, ParticleBoards, nullptr, boards},
        {39, 2, ParticleBoards, nullptr, boards},
        {39, 1, ParticleBoards, nullptr, boards + " line maroon=1"},
        {39, 3, ParticleBoards, nullptr,
         "circle black=4 circle fuchsia=2 circle red=3 dot black=8 dot fuchsia=4 line maroon=1"},
        {39, 6, ParticleBoards, nullptr, breakOnly},
        // The two basic markers; view 3 places them on both curves.
        {0, 0, PlasticTension, nullptr, maxAndBreak},
        {0, 3, PlasticTension, nullptr, "circle black=4 dot black=8"},
        {0, 5, PlasticTension, nullptr, breakOnly},
        {0, 9, PlasticTension, nullptr, ""},
        {16, 0, PlasticTension, nullptr, breakOnly},
        // Cut tests: the result's own maximum, in force views only.
        {6, 1, PlasticCut, nullptr, maxAndBreak},
        {6, 3, PlasticCut, nullptr, "circle black=4 dot black=8"},
        {6, 5, PlasticCut, nullptr, ""},
        // TensionMarkers: yield points with the horizontal drop; on the deformation curve the maximum and
        // the break read their elongation with a vertical drop and a second circle.
        {8, 0, TensionMarkers, nullptr, "circle black=2 circle navy=2 circle purple=1 dot black=4 dot navy=2 dot purple=1"},
        {8, 1, TensionMarkers, nullptr,
         "circle black=4 circle maroon=2 circle navy=2 circle purple=1 dot black=4 dot maroon=2 dot navy=2 "
         "dot purple=1 line fuchsia=1 line maroon=1"},
        {8, 4, TensionMarkers, nullptr, breakOnly},
        {8, 7, TensionMarkers, nullptr, ""},  // no gauge length
        {-17, 1, PlasticsChordHalfFound, nullptr,
         "circle black=4 circle navy=4 circle purple=1 dot black=4 dot navy=4 dot purple=1 line fuchsia=1 "
         "line maroon=1"},
        // Creep: the hold's ends, the end moved to the earlier break.
        {10, 0, CreepTension, nullptr, "circle black=2 circle fuchsia=2 dot black=4 dot fuchsia=2"},
        {10, 3, CreepTension, nullptr, "circle black=4 circle fuchsia=4 dot black=8 dot fuchsia=4"},
        {10, 6, CreepTension, nullptr, breakOnly},
        // ISO 1924-2: the slope line in view 1 and the maximum's drop lines, all without switches.
        {23, 1, Iso1924, nullptr, "dot black=2 dot purple=2 line purple=1", "dot black=2 dot purple=2 line purple=1"},
        {23, 0, Iso1924, nullptr, "dot black=2", "dot black=2"},
        // GOST 17053.1 points in any view that places them.
        {26, 4, Compression17053, nullptr, "circle black=1 circle navy=2 dot black=2 dot navy=4"},
        // Method 24 %: one tangent as the elastic and the modulus line, nothing in views 7 and 8.
        {29, 1, Method24pr, nullptr,
         "circle black=2 circle maroon=2 dot black=4 dot maroon=2 line fuchsia=1 line maroon=1"},
        {29, 2, Method24pr, nullptr, maxAndBreak},
        {29, 8, Method24pr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", view " << c.view);
        // A negative kind: tension with the calculation parameters of plastics.
        const int type = c.kind < 0 ? MarkerTestTypeOf(8, -c.kind) : MarkerTestTypeOf(c.kind);
        ASSERT_GE(type, 0);
        MarkerWindow w(type, c.view, c.force);
        c.setup(w);
        w.form.testResult.SetBreakPoint(&w.data.GetPoints()[39]);
        w.form.markers.fill(true);
        EXPECT_EQ(w.Tally(), c.drawn);
        // Only the switches make them.
        w.form.markers.fill(false);
        EXPECT_EQ(w.Tally(), c.withoutSwitches);
    }
}

// With the elongation read along the tangent the maximum force gets its horizontal drop and the
// line parallel to the tangent y = 2x from (30, 30) down to force 0 at displacement 15.
TEST(TestResultKindMarkers, CrackedBeamParallelLineDownToZeroForce)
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
TEST(TestResultKindMarkers, PeakAndValleyTriangles)
{
    MarkerWindow w(MarkerTestTypeOf(30), 0, Zigzag);
    SeparationMarkers(w);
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
TEST(TestResultKindMarkers, ThePointsBoxMarksEveryCurvesPoints)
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

// View 3 of a tension test whose elongation is read along the elastic line: the maximum gets a
// vertical drop on the displacement curve and the line parallel to y = 2x down to force 0 on the
// deformation curve.
TEST(TestResultKindMarkers, TensionElongationAlongTheElasticLineInView3)
{
    MarkerWindow w(MarkerTestTypeOf(8, 11), 3);
    TensionMarkers(w);
    w.form.testResult.Tension.TensionParams.ElongDet = 2;
    w.form.markers[TFTestResult::ShowMaxForce] = true;
    bool vertical = false;
    bool parallel = false;
    for (const ChartCanvas::Shape& s : w.Paint()) {
        if (s.Kind != ChartCanvas::ShapeKind::Line || s.ShapePen.Style == 0)
            continue;
        vertical |= s.X1 == 180 && s.Y1 == 400 && s.X2 == 180 && s.Y2 == 280;
        parallel |= s.X1 == 180 && s.Y1 == 280 && s.X2 == 90 && s.Y2 == 400;
    }
    EXPECT_TRUE(vertical);
    EXPECT_TRUE(parallel);
}

// With the beam's sizes and the crack length after the fracture, views 11 and 12 place the
// maximum and the break (force 30 and 40 N on a 2 mm lever: 2.88 and 3.84 МПа, KQ 0.13 and 0.18):
// drop lines only, no circles; views 13 and 14 the break alone; the P(L) family nothing.
TEST(TestResultKindMarkers, CrackedBeamStressViewsWithTheBeamSizes)
{
    struct Case {
        int view;
        std::string drawn;
    };
    const Case cases[] = {{11, "dot black=4"}, {12, "dot black=4"}, {13, "dot black=2"},
                          {14, "dot black=2"}, {0, ""},            {1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        MarkerWindow w(MarkerTestTypeOf(20), c.view);
        CrackedBeam(w, 2);
        NerithBendingSpecimenStrParams& s = w.form.specimenParams.NerithBendingParams;
        s.Height.Text = "10";
        s.Width.Text = "5";
        s.Lever.Text = "2";
        s.Parse();
        NerithBendingEndSpecimenStrParams& end = w.form.testResult.NerithBending.EndSpecimenParams;
        end.EndCrackLen.Text = "5";
        end.Parse();
        w.form.testResult.SetBreakPoint(&w.data.GetPoints()[39]);
        w.form.markers.fill(true);
        EXPECT_EQ(w.Tally(), c.drawn);
    }
}
