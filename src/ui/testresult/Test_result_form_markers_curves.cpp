/*
 * Draws markers for the kinds whose results keep point lists or point pairs, and switches point
 * display on all series. Each routine checks chartView and the markers switches, widens stored
 * points with Wide where needed, and draws through DrawPointMarker, DrawExtremumMarker or
 * markerChartData directly. DrawCalcIntervalMarker and DrawCalcPointMarker wrap the two
 * switch-gated styles used for interval ends and list points.
 */
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Marker_style.h"
#include "ui/testresult/Test_result_view.h"

// Markers of the kinds that keep lists of curve points: cracked-beam bending, rubber separation,
// springs, peel resistance and particle boards bending.

void TFTestResult::cbShowPointClick()
{
    // The check box state is copied to every series, and the chart is redrawn when a view exists.
    const bool show = Controls.Checked("cbShowPoint");
    for (int i = 0; i < Chart1->SeriesCount(); ++i)
        Chart1->Series(i).ShowPoints = show;
    if (View != nullptr)
        View->RedrawChart();
}

void TFTestResult::DrawCalcIntervalMarker(const TestPoint_4& point, int view, bool dropY)
{
    // Interval ends always get the X drop; the Y drop only when dropY is set.
    if (markers[ShowCalcInterval])
        DrawPointMarker(point, clFuchsia, view, true, dropY, true);
}

void TFTestResult::DrawCalcPointMarker(const TestPoint_4& point, int view)
{
    // The force-view test reads chartView, not the view argument, so on a non-force view no point
    // is drawn even when the caller maps the curve.
    if (markers[ShowEqdPointsList] && IsForceView(chartView))
        DrawPointMarker(point, clRed, view, false, false, true);
}

// No circles here: the beam's points are read off the axes.
void TFTestResult::DrawNerithBendingPoint(const TestPoint_2& point)
{
    const NerithBendingResult& r = testResult.NerithBending;
    ChartSeries& series = Chart1->Series(0);
    const TestPoint_4 wide = Wide(point);
    // Only view 10, with mode 2 and a valid tangent, gets the tangent-parallel drop; the foot lies
    // where the moved tangent meets zero force. Example: slope 200 through (Position 3, Force 400)
    // gives B = -200 and zero force at Position 1.
    if (chartView == 10 && r.TensionParams.ElongDet == 2 && r.Tangent.Valid) {
        // The tangent runs over the crosshead displacement.
        TangentLine moved = r.Tangent;
        moved.MoveThrough(wide.Position, wide.Force);
        markerChartData.DrawDropLineY(wide, chartView, *Chart1, series, clBlack, psDot);
        float zeroPosition = 0;
        // When no crossing is found the Y drop already drawn stays, but no segment is drawn.
        if (!moved.GetX(zeroPosition, 0))
            return;
        TestPoint_4 zero = wide;
        zero.Force = 0;
        zero.Position = zeroPosition;
        zero.Strain = 0;
        markerChartData.DrawSegment(wide, zero, chartView, *Chart1, series, clBlack, psDot);
        return;
    }
    markerChartData.DrawDropLines(wide, chartView, *Chart1, series, clBlack, psDot);
}

void TFTestResult::DrawNerithBendingMarkers()
{
    const NerithBendingResult& r = testResult.NerithBending;
    const int v = chartView;
    // Views 2 and 10–12 take the maximum and break; 13 and 14 take only the break.
    const bool maxAndBreak = v == 2 || v == 10 || v == 11 || v == 12;
    // The elastic region and the zero point's X drop appear only on view 10.
    if (v == 10 && markers[ShowElasticRegion]) {
        DrawTangentMarker(r.Tangent, clFuchsia, true);
        if (r.ZeroPoint.Valid)
            markerChartData.DrawDropLineX(r.ZeroPoint.Point, v, *Chart1, Chart1->Series(0), clBlack, psDot);
    }
    if (maxAndBreak && markers[ShowMaxForce] && r.MaxPointValid)
        DrawNerithBendingPoint(r.MaxPoint);
    if ((maxAndBreak || v == 13 || v == 14) && markers[ShowBreakingPoint] && testResult.BreakPointSet)
        DrawNerithBendingPoint(testResult.BreakPoint);
}

// Peaks and valleys alternate in the separation analysis; all of it on the displacement curve.
void TFTestResult::DrawRubberSeparationMarkers()
{
    const RubberSeparationGost6768Result& r = testResult.RubberSeparationGost6768;
    const int v = chartView;
    // Views 4–6 get the break, and 1, 7 and 8 the plain maximum and break; only 0, 2 and 3 get the
    // separation markers below.
    if (v == 4 || v == 5 || v == 6) {
        DrawBreakMarker();
        return;
    }
    if (v == 1 || v == 7 || v == 8) {
        DrawMaxForceMarker();
        DrawBreakMarker();
        return;
    }
    if (v != 0 && v != 2 && v != 3)
        return;
    // View 3 draws on curve 0, so the zone, peaks and valleys sit on the displacement curve.
    const int curve = v == 3 ? 0 : v;
    TestPoint_2 max;
    if (markers[ShowMaxForce] && testResult.GetMaxForcePoint(max, startConfig.TestTypeId))
        DrawPointMarker(max, clBlack, curve, true, true, true);
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        DrawPointMarker(testResult.BreakPoint, clBlack, curve, true, true, true);
    // Zone ends get an X drop and circle but no Y drop.
    for (const OptionalPoint* end : {&r.ZoneStart, &r.ZoneEnd})
        if (end->Valid)
            DrawCalcIntervalMarker(Wide(end->Point), curve, false);
    const SeparationGost6768Calc& s = r.Separation;
    // Each list is gated by its own switch; peaks are red triangles of type 3 and valleys aqua
    // ones of type 2, with no drop lines.
    if (markers[ShowMaxForceList])
        for (int i = 0; i < s.GetPeakCount(); ++i)
            DrawExtremumMarker(Wide(*s.GetPeak(i)), 3, clRed, curve, false, false);
    if (markers[ShowMinForceList])
        for (int i = 0; i < s.GetValleyCount(); ++i)
            DrawExtremumMarker(Wide(*s.GetValley(i)), 2, clAqua, curve, false, false);
}

// The start of the loading stages and the five control points.
void TFTestResult::DrawSpringsMarkers(const SpringsGost16118ResultBase& r)
{
    DrawMaxForceMarker();
    DrawBreakMarker();
    const int v = chartView;
    // The maximum and break are drawn on any view; the stage points only with the switch and on
    // views 0–5, with view 3 drawn on curve 1.
    if (!markers[ShowSpringsGost16118Stage] || v < 0 || v > 5)
        return;
    const int view = v == 3 ? 1 : v;
    if (r.LoadStartPointValid)
        DrawPointMarker(r.LoadStartPoint, clNavy, view, true, true, true);
    for (const OptionalPoint4& stage : r.StagePoints)
        if (stage.Valid)
            DrawPointMarker(stage.Point, clNavy, view, true, true, true);
}

void TFTestResult::DrawPeelResistanceMarkers()
{
    const PeelResistanceGost32315_1Result& r = testResult.PeelResistanceGost32315_1;
    const int v = chartView;
    if (v == 4 || v == 5 || v == 6) {
        DrawBreakMarker();
        return;
    }
    if (v == 7 || v == 8) {
        DrawMaxForceMarker();
        DrawBreakMarker();
        return;
    }
    // Views above 3 stop here; 0–3 go on to the zone markers.
    if (v > 3)
        return;
    DrawMaxForceMarker();
    DrawBreakMarker();
    const int curve = v == 3 ? 0 : v;
    for (const OptionalPoint* end : {&r.ZoneStart, &r.ZoneEnd})
        if (end->Valid)
            DrawCalcIntervalMarker(Wide(end->Point), curve, false);
    // Each zone point passes through DrawCalcPointMarker, which drops it unless ShowEqdPointsList
    // is on and the view is a force view.
    for (int i = 0; i < r.Peel.GetZonePointCount(); ++i)
        DrawCalcPointMarker(Wide(*r.Peel.GetZonePoint(i)), curve);
}

// The fit's interval and points, then its line on the deformation curves.
void TFTestResult::DrawParticleBoardsBendingMarkers()
{
    const ParticleBoardsBendingGost10635Result& r = testResult.ParticleBoardsBendingGost10635;
    if (!DrawMaxForceAndBreakMarkers())
        return;
    const int v = chartView;
    const int curve = v == 3 ? 1 : v;
    // The modulus points are already wide points, so they go in without Wide, and as interval ends
    // they get both drops.
    for (const OptionalPoint4* end : {&r.ModulusPoint1, &r.ModulusPoint2})
        if (end->Valid)
            DrawCalcIntervalMarker(end->Point, curve, true);
    for (const TestPoint_4& point : r.ModulusFit.FitPoints)
        DrawCalcPointMarker(point, curve);
    // The interval ends and fit points appear on any force view, but the modulus line only on
    // deformation views.
    if (IsDeformationView(v) && markers[ShowModule])
        DrawTangentLine(r.ModulusLine, clMaroon);
}
