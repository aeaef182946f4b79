/*
 * Checks which markers the result window draws on each chart view, and how their positions are
 * converted. Each test builds a MarkerWindow for a test type found by calc kind, fills fields of
 * the form's testResult, turns on marker switches, and then counts the recorded canvas shapes by
 * kind and colour. Where one drawing method is tested alone, the window is painted once and its
 * canvas cleared first, so only that method's shapes are counted. The conversion test works
 * differently: it sets units, strain mode and specimen slots, then reads the factors that
 * PrepareMarkerConversion leaves in markerConversion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/Const.h"
#include "support/Marker_window.h"
#include "support/Result_grid_window.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Compared with a line's pen colour or a circle's brush colour in the recorded shapes.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kFuchsia = 0xFF00FF;
constexpr uint32_t kNavy = 0x800000;

// A negative result means no test type matched the kinds, so tests that depend on the type assert
// it is not negative first.
int MarkersTypeOf(int calcKind, int paramsKind = -1) { return MarkerTestTypeOf(calcKind, paramsKind); }

// Tick, force, displacement and deformation all equal i, so a marker's place on any view can be
// predicted from the index alone.
TestPoint_2 P(uint32_t i) { return TestPoint_2{i, 1.0f * i, 1.0f * i, 1.0f * i}; }

}  // namespace

// With both switches on, views 0 to 2 show two black circles (maximum force and break) and views 4
// to 6 show one. Clearing every switch must remove them all.
TEST(TestResultMarkers, BreakInEveryViewMaximumForceInForceViewsOnly)
{
    struct Case {
        int view;
        int circles;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {4, 1}, {5, 1}, {6, 1}};
    const int basic = MarkersTypeOf(0);
    ASSERT_GE(basic, 0);
    for (const Case& c : cases) {
        MarkerWindow w(basic, c.view);
        w.form.testResult.PlasticTension.MaxForcePoint.Set(P(30));
        // The break is given as a pointer into the shown data, not as a copy of a point.
        w.form.testResult.SetBreakPoint(&w.data.GetPoints()[39]);
        w.form.markers[TFTestResult::ShowMaxForce] = true;
        w.form.markers[TFTestResult::ShowBreakingPoint] = true;
        EXPECT_EQ(w.Circles(kBlack), c.circles) << c.view;
        w.form.markers.fill(false);
        EXPECT_EQ(w.Circles(kBlack), 0) << c.view;
    }
}

// The strain stop comes at index 19 and the break at index 39. Views 3 and 0 still place the break
// circle, but view 1 places none.
TEST(TestResultMarkers, ABreakAfterTheStrainStopStaysOnTheDisplacementCurve)
{
    struct Case {
        int view;
        int circles;
    };
    const Case cases[] = {{3, 1}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        MarkerWindow w(MarkersTypeOf(0), c.view);
        w.form.testResult.SetStrainStopPoint(&w.data.GetPoints()[19]);
        w.form.testResult.SetBreakPoint(&w.data.GetPoints()[39]);
        w.form.markers[TFTestResult::ShowBreakingPoint] = true;
        EXPECT_EQ(w.Circles(kBlack), c.circles) << c.view;
    }
}

TEST(TestResultMarkers, ElongationDropByMethod)
{
    struct Case {
        int elongDet;
        bool tangentValid;
        int lines;
        int circles;
    };
    // The only method that draws nothing is elongDet 2 without a valid tangent. Every other
    // pairing draws one line and one circle, whether or not a tangent is given.
    const Case cases[] = {{2, false, 0, 0}, {2, true, 1, 1}, {0, false, 1, 1}, {1, true, 1, 1}};
    for (const Case& c : cases) {
        MarkerWindow w(MarkersTypeOf(8, 11), 1);
        // The paint sets up the axes that DrawElongationDrop maps through. The Clear that follows
        // leaves only the drop's own shapes to count.
        w.Paint();
        w.form.Chart1->Canvas.Clear();
        TangentLine tangent;
        if (c.tangentValid)
            tangent.Set(2, 0);
        TestPoint_4 point;
        point.Assign(P(30));
        w.form.DrawElongationDrop(point, kNavy, 1, c.elongDet, tangent);
        int lines = 0;
        int circles = 0;
        for (const ChartCanvas::Shape& s : w.form.Chart1->Canvas.Shapes) {
            lines += s.Kind == ChartCanvas::ShapeKind::Line;
            circles += s.Kind == ChartCanvas::ShapeKind::Ellipse;
        }
        EXPECT_EQ(lines, c.lines) << c.elongDet;
        EXPECT_EQ(circles, c.circles) << c.elongDet;
        if (c.elongDet == 2 && c.tangentValid) {
            // From (30, 30) parallel to y = 2x down to force 0 at deformation 15.
            const ChartCanvas::Shape& s = w.form.Chart1->Canvas.Shapes[0];
            // The expected pixels put deformation 30 at 180 and 15 at 90, and force 30 at 280 and
            // 0 at 400.
            EXPECT_EQ(s.X1, 180);
            EXPECT_EQ(s.Y1, 280);
            EXPECT_EQ(s.X2, 90);
            EXPECT_EQ(s.Y2, 400);
        }
    }
}

// With a tangent alone, one fuchsia line is drawn. While a point is selected, two more fuchsia
// lines appear, one at each end of the window from index 5 to 15. They go again once the selection
// is set to nullptr.
TEST(TestResultMarkers, ElasticWindowEndsOnlyWhileAPointIsSelected)
{
    MarkerWindow w(MarkersTypeOf(8, 11), 1);
    TangentLine& t = w.form.testResult.Tension.Tangent;
    t.Set(1, 0);
    t.FirstIndex = 5;
    t.LastIndex = 15;
    w.form.markers[TFTestResult::ShowElasticRegion] = true;
    EXPECT_EQ(w.Lines(kFuchsia), 1);
    const TestPoint_2 selected = P(10);
    w.form.SetSelectedPoint(&selected);
    EXPECT_EQ(w.Lines(kFuchsia), 3);
    w.form.SetSelectedPoint(nullptr);
    EXPECT_EQ(w.Lines(kFuchsia), 1);
}

// Views 7 and 8 are left without a gauge length here. Even with every switch on, any shape painted
// must be a solid black line, so no coloured marker or circle may appear.
TEST(TestResultMarkers, RelativeStrainViewsWithoutGaugeLengthDrawNothing)
{
    for (int view : {7, 8}) {
        MarkerWindow w(MarkersTypeOf(8, 11), view);
        w.form.testResult.Tension.Tangent.Set(1, 0);
        w.form.testResult.Tension.MaxPointValid = true;
        w.form.testResult.Tension.MaxPoint = P(30);
        w.form.markers.fill(true);
        const std::vector<ChartCanvas::Shape> shapes = w.Paint();
        for (const ChartCanvas::Shape& s : shapes)
            EXPECT_TRUE(s.Kind == ChartCanvas::ShapeKind::Line && s.ShapePen.Color == kBlack && s.ShapePen.Style == 0)
                << view;
    }
}

// The y factor depends on the force unit and the view. The x factor is valid only when a view's
// inputs are complete: view 7 needs strain measurement and a length, and view 8 also needs a
// diameter. In view 8, a diameter of 2 gives an area of π·2²/4 = π, so the y factor is 1/π.
TEST(TestResultMarkers, ConversionPerView)
{
    struct Case {
        int view;
        int forceUnit;
        bool strain;
        const char* length;
        const char* diameter;
        bool xValid;
        float x;
        float y;
    };
    const Case cases[] = {
        {0, 3, true, "", "", true, 1, 0.001f},  // kN
        {3, 3, true, "", "", true, 1, 0.001f},
        {4, 3, true, "", "", true, 1, 1},
        {7, 0, true, "50", "", true, 2, 1},
        {7, 0, false, "50", "", false, 1, 1},
        {7, 0, true, "", "", false, 1, 1},
        {8, 0, true, "50", "2", true, 2, static_cast<float>(1 / (3.14159265358979 * 4 / 4))},
        {8, 0, true, "50", "", false, 1, 1},
    };
    const int tension = MarkersTypeOf(0);
    // The specimen slots below belong to PlasticTensionParams, so the type must read specimen
    // params of kind 0.
    ASSERT_EQ(TestTypeToSpecimenParamsKind(tension), 0);
    for (const Case& c : cases) {
        MarkerWindow w(tension, c.view);
        w.form.units.ForceUnit = c.forceUnit;
        // Mode 0 stands for no strain measurement, and it is enough to make view 7 invalid even
        // with a length of 50.
        w.form.startConfig.StrainMeasMode = c.strain ? 1 : 0;
        PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
        s.SpecimenShape = 1;
        TypeSlot(s.L0, c.length);
        TypeSlot(s.RoundShape.Diameter, c.diameter);
        // Must run after units, start config and specimen slots are set, because it reads all
        // three into markerConversion.
        w.form.PrepareMarkerConversion();
        const ChartTestData& conversion = w.form.markerConversion;
        EXPECT_EQ(conversion.XFactorValid, c.xValid) << c.view;
        EXPECT_FLOAT_EQ(conversion.XFactor, c.x) << c.view;
        EXPECT_NEAR(conversion.YFactor, c.y, 1e-6) << c.view;
    }
}

TEST(TestResultMarkers, PointValueInputsOfThePlainElongationTypes)
{
    // Type 9 has no tangent input, so elongation mode 0 and an invalid tangent come back.
    MarkerWindow plain(9, 9);
    TestPointCalcValParams params;
    plain.form.GetPointCalcValParams(params);
    EXPECT_EQ(params.ElongationMode, 0);
    EXPECT_FALSE(params.Tangent.Valid);

    const int tension = MarkersTypeOf(8, 11);
    MarkerWindow w(tension, 9);
    // For the tension type, ElongDet becomes the elongation mode and the result's tangent is
    // passed on as valid.
    w.form.testResult.Tension.TensionParams.ElongDet = 2;
    w.form.testResult.Tension.Tangent.Set(3, 1);
    w.form.GetPointCalcValParams(params);
    EXPECT_EQ(params.CalcKind, 8);
    EXPECT_EQ(params.ElongationMode, 2);
    EXPECT_TRUE(params.Tangent.Valid);
}

TEST(TestResultMarkers, OffsetLineShiftedByTheGaugeLengthShare)
{
    constexpr uint32_t kPurple = 0x800080;
    struct Case {
        int view;
        int lines;
        int circles;
    };
    // The line in deformation views, the proof point (horizontal drop and circle) in force views.
    const Case cases[] = {{1, 2, 1}, {0, 1, 1}, {4, 0, 0}};
    for (const Case& c : cases) {
        MarkerWindow w(MarkersTypeOf(0), c.view);
        TypeSlot(w.form.specimenParams.PlasticTensionParams.L0, "100");
        w.form.markers[TFTestResult::ShowOffsetYieldLimit] = true;
        // The paint sets up the axes and the Clear that follows keeps only DrawOffsetYield's
        // shapes.
        w.Paint();
        w.form.Chart1->Canvas.Clear();
        OptionalPoint4 proof;
        TestPoint_4 p;
        p.Assign(P(40));
        proof.Set(p);
        w.form.DrawOffsetYield(proof, TangentLine(2, 0), true, 10);
        int lines = 0;
        int circles = 0;
        for (const ChartCanvas::Shape& s : w.form.Chart1->Canvas.Shapes) {
            // Every shape must be purple: lines are checked by pen colour and circles by brush
            // colour.
            EXPECT_EQ(s.Kind == ChartCanvas::ShapeKind::Line ? s.ShapePen.Color : s.BrushColor, kPurple);
            lines += s.Kind == ChartCanvas::ShapeKind::Line;
            circles += s.Kind == ChartCanvas::ShapeKind::Ellipse;
        }
        EXPECT_EQ(lines, c.lines) << c.view;
        EXPECT_EQ(circles, c.circles) << c.view;
        if (c.view == 1) {
            // y = 2 (x − 10): through (10, 0) and (60, 100).
            const ChartCanvas::Shape& line = w.form.Chart1->Canvas.Shapes[0];
            // At 6 pixels per unit, the ends 10 and 60 map to 60 and 360. Summing the two ends
            // accepts either drawing direction.
            EXPECT_EQ(line.X1 + line.X2, 60 + 360);
        }
    }
}

// The two modulus points are circled in maroon in views 1 and 3, and in neither view 0 nor view 4.
TEST(TestResultMarkers, LaminatedWoodModulusPointsOnTheDeformationCurve)
{
    constexpr uint32_t kMaroon = 0x000080;
    struct Case {
        int view;
        int circles;
    };
    const Case cases[] = {{1, 2}, {3, 2}, {0, 0}, {4, 0}};
    for (const Case& c : cases) {
        MarkerWindow w(MarkersTypeOf(36), c.view);
        LaminatedWoodBendingGost9625Result& r = w.form.testResult.LaminatedWoodBendingGost9625;
        TestPoint_4 p;
        p.Assign(P(10));
        r.ModulusPoint1.Set(p);
        p.Assign(P(20));
        r.ModulusPoint2.Set(p);
        r.ModulusLine.Set(1, 0);
        w.form.markers[TFTestResult::ShowModule] = true;
        EXPECT_EQ(w.Circles(kMaroon), c.circles) << c.view;
    }
}
