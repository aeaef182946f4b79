/*
 * Draws the result markers on the test chart. DrawResultMarkers picks a routine by calculation
 * kind, and each routine reads points and tangent lines from testResult, checks its switch in
 * markers and the current chartView, then passes points to DrawPointMarker, DrawElongationDrop or
 * the tangent helpers. These draw through markerChartData onto series 0 of Chart1. A point past
 * the strain-stop tick is skipped on views that use deformation, except view 3, where it is drawn
 * on view 0 instead. GetPointCalcValParams gathers the specimen and calculation settings that a
 * point's derived values need.
 */
#include <cmath>

#include "foundation/Const.h"
#include "measure/Chart_draw.h"
#include "ui/testresult/Marker_style.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// Test types whose elongation is taken as measured, whatever their calculation settings.
bool ElongationAsMeasured(int id)
{
    // The list is searched in order, and a match makes GetPointCalcValParams report elongation
    // mode 0 and skip the kind's tangent.
    for (int plain : {9, 29, 63, 73, 74, 75, 98, 100, 103, 109, 112})
        if (id == plain)
            return true;
    return false;
}

}  // namespace

// Views 4, 5 and 6, negative views and views above 8 are not force views, so no maximum, proof or
// yield point is drawn on them.
bool TFTestResult::IsForceView(int view)
{
    return view == 0 || view == 1 || view == 2 || view == 3 || view == 7 || view == 8;
}

// Every deformation view is also a force view, but 0 and 2 are not, so elastic, modulus and offset
// lines appear only on 1, 3, 7 and 8.
bool TFTestResult::IsDeformationView(int view) { return view == 1 || view == 3 || view == 7 || view == 8; }

bool TFTestResult::IsDebugMode() const { return projectConfig.IsDebug(); }

void TFTestResult::MarkerSwitchClick(Marker marker)
{
    markers[marker] = !markers[marker];
    Controls.SetChecked(MarkerItems[marker], markers[marker]);
    // ShowAfterBreakingPoints changes which points are loaded rather than what is drawn, so
    // miAfterBreakingPointsClick cuts or reloads and redraws itself; every other switch redraws at
    // once when a view exists.
    if (marker != ShowAfterBreakingPoints && View != nullptr)
        View->RedrawChart();
}

void TFTestResult::GetPointCalcValParams(TestPointCalcValParams& out) const
{
    // Reset runs first so that fields the switch below leaves alone, such as the tangent for kinds
    // other than 8, 20 and 25, hold what Reset gives them and not earlier contents.
    out.Reset();
    const int id = startConfig.TestTypeId;
    out.CalcKind = TestTypeToCalcKind(id);
    // The getters report success apart from the value, so users of L0 and A must check L0Valid and
    // AValid first.
    out.L0Valid = specimenParams.GetInitialLength(out.L0, id);
    out.AValid = specimenParams.GetArea(out.A, id);
    out.ElongationWanted = IsStrainMeasured(startConfig.StrainMeasMode);
    // Types in the fixed list return here with mode 0 and no tangent, before the kind switch could
    // pick a tangent-based mode.
    if (ElongationAsMeasured(id)) {
        out.ElongationMode = 0;
        return;
    }
    // Only kinds 8, 20 and 25 carry an elongation method and an elastic tangent; tension takes its
    // method per test type from GetElongDet.
    switch (out.CalcKind) {
    case 8:
        out.ElongationMode = testResult.Tension.GetElongDet(id);
        out.Tangent = testResult.Tension.Tangent;
        break;
    case 20:
        out.ElongationMode = testResult.NerithBending.TensionParams.ElongDet;
        out.Tangent = testResult.NerithBending.Tangent;
        break;
    case 25:
        out.ElongationMode = testResult.PlasticComprGost4651.CalcStrParams.ElongDet;
        out.Tangent = testResult.PlasticComprGost4651.ElasticLine;
        break;
    default:
        break;
    }
}

void TFTestResult::DrawPointMarker(const TestPoint_4& point, uint32_t color, int view, bool dropX, bool dropY,
                                   bool circle)
{
    // A point after the strain-stop tick is skipped on deformation-using views, but view 3 draws
    // it on view 0, whose x axis ChartXToPointIndex reads as position.
    if (ChartViewUsesDeformation(view) && testResult.IsAfterStrainStopIndex(point.Tick)) {
        if (view != 3)
            return;
        view = 0;
    }
    // Every marker goes onto series 0 whatever the view; the view argument tells markerChartData
    // how to place the point.
    ChartSeries& series = Chart1->Series(0);
    if (dropX)
        markerChartData.DrawDropLineX(point, view, *Chart1, series, color, psDot);
    if (dropY)
        markerChartData.DrawDropLineY(point, view, *Chart1, series, color, psDot);
    if (circle)
        markerChartData.DrawMarker(point, view, *Chart1, series, 3, color, true);
}

void TFTestResult::DrawPointMarker(const TestPoint_2& point, uint32_t color, int view, bool dropX, bool dropY,
                                   bool circle)
{
    // The point is widened with Wide so that this overload keeps the strain-stop rule of the other
    // one.
    DrawPointMarker(Wide(point), color, view, dropX, dropY, circle);
}

void TFTestResult::DrawElongationDrop(const TestPoint_4& point, uint32_t color, int view, int elongDet,
                                      const TangentLine& tangent)
{
    // The same strain-stop rule as DrawPointMarker applies before any drop is drawn.
    if (ChartViewUsesDeformation(view) && testResult.IsAfterStrainStopIndex(point.Tick)) {
        if (view != 3)
            return;
        view = 0;
    }
    ChartSeries& series = Chart1->Series(0);
    // Mode 2 draws the drop parallel to the elastic tangent: the tangent is moved through the
    // point and its crossing with zero force is the drop's foot. Example: slope 1000 through
    // (Strain 2.0, Force 500) gives B = -1500, so zero force falls at Strain 1.5 and the segment
    // runs from (2.0, 500) to (1.5, 0). Any other mode draws the plain X drop.
    if (elongDet == 2) {
        // Without a valid tangent, mode 2 draws neither the drop nor the circle.
        if (!tangent.Valid)
            return;
        TangentLine moved = tangent;
        moved.MoveThrough(point.Strain, point.Force);
        float zeroStrain = 0;
        // When no finite strain at zero force comes back, the point gets neither segment nor
        // circle.
        if (!moved.GetX(zeroStrain, 0) || !std::isfinite(zeroStrain))
            return;
        // The foot copies the point and zeroes force and position, so it differs from the point
        // only in strain and force.
        TestPoint_4 zero = point;
        zero.Force = 0;
        zero.Position = 0;
        zero.Strain = zeroStrain;
        markerChartData.DrawSegment(point, zero, view, *Chart1, series, color, psDot);
    } else {
        markerChartData.DrawDropLineX(point, view, *Chart1, series, color, psDot);
    }
    // The circle is drawn last, over whichever drop was drawn.
    markerChartData.DrawMarker(point, view, *Chart1, series, 3, color, true);
}

void TFTestResult::DrawTangentLine(const TangentLine& tangent, uint32_t color)
{
    // Both chart factors must be valid to rescale the tangent into axis units; otherwise no line
    // is drawn.
    if (!tangent.Valid || !markerChartData.XFactorValid || !markerChartData.YFactorValid)
        return;
    TangentLine scaled = tangent;
    // Rescale can fail, and a result with an infinite or NaN slope or intercept is dropped as
    // well, so the chart is never handed such a line.
    if (!scaled.Rescale(markerChartData.XFactor, markerChartData.YFactor) || !std::isfinite(scaled.K) ||
        !std::isfinite(scaled.B))
        return;
    ChartDraw(*Chart1).DrawTangentLine(scaled, Chart1->Series(0), color, psSolid);
}

void TFTestResult::DrawTangentMarker(const TangentLine& tangent, uint32_t color, bool onDeformationCurve)
{
    if (!tangent.Valid)
        return;
    // The line is drawn before the checks below, so it shows even when the window ends cannot be
    // marked.
    DrawTangentLine(tangent, color);
    // On view 3 the end drops go to curve 1 when onDeformationCurve is set and to curve 0
    // otherwise; other views draw on themselves.
    const int view = chartView == 3 ? (onDeformationCurve ? 1 : 0) : chartView;
    if (!hasSelectedPoint || shownData == nullptr)
        return;
    // FirstIndex and LastIndex index shownData; a negative index or one that GetPoint rejects is
    // skipped.
    for (int index : {tangent.FirstIndex, tangent.LastIndex}) {
        TestPoint_2 end;
        if (index >= 0 && shownData->GetPoint(index, end))
            markerChartData.DrawPointDropLineX(end, view, *Chart1, Chart1->Series(0), color, psDot);
    }
}

void TFTestResult::DrawTangentWindowEnds(const TangentLine& tangent, uint32_t color, int view, bool dropX,
                                         bool dropY, bool circle)
{
    // Unlike DrawTangentMarker, this needs no selected point and draws no line; the ends go
    // through DrawPointMarker, so the strain-stop rule applies.
    if (!tangent.Valid || shownData == nullptr)
        return;
    for (int index : {tangent.FirstIndex, tangent.LastIndex}) {
        TestPoint_2 end;
        if (index >= 0 && shownData->GetPoint(index, end))
            DrawPointMarker(end, color, view, dropX, dropY, circle);
    }
}

void TFTestResult::DrawExtremumMarker(const TestPoint_4& point, int type, uint32_t color, int view, bool dropX,
                                      bool dropY)
{
    // Triangles are drawn directly through markerChartData and skip the strain-stop check; type is
    // handed to DrawTriangleMarker as given, and the separation markers pass 3 for peaks and 2 for
    // valleys.
    ChartSeries& series = Chart1->Series(0);
    if (dropX)
        markerChartData.DrawDropLineX(point, view, *Chart1, series, color, psDot);
    if (dropY)
        markerChartData.DrawDropLineY(point, view, *Chart1, series, color, psDot);
    markerChartData.DrawTriangleMarker(point, view, *Chart1, series, 6, 7, type, color, true);
}

// The maximum force in force views, with both drop lines and the circle.
void TFTestResult::DrawMaxForceMarker()
{
    TestPoint_2 max;
    // The maximum point depends on the test type, and GetMaxForcePoint can fail, in which case
    // nothing is drawn.
    if (markers[ShowMaxForce] && IsForceView(chartView) && testResult.GetMaxForcePoint(max, startConfig.TestTypeId))
        DrawPointMarker(max, clBlack, chartView, true, true, true);
}

void TFTestResult::DrawBreakMarker()
{
    // The break is not limited to force views here; only DrawPointMarker's strain-stop rule
    // filters it.
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        DrawPointMarker(testResult.BreakPoint, clBlack, chartView, true, true, true);
}

// Returns true only for force views, telling the caller to go on with its curve markers. Views 4–6
// still get the break marker but return false, and any other view draws nothing.
bool TFTestResult::DrawMaxForceAndBreakMarkers()
{
    const int v = chartView;
    if (v == 4 || v == 5 || v == 6) {
        DrawBreakMarker();
        return false;
    }
    if (!IsForceView(v))
        return false;
    DrawMaxForceMarker();
    DrawBreakMarker();
    return true;
}

// A point's horizontal drop and circle in the current view, then its elongation drop in a view.
void TFTestResult::DrawWithElongationDrop(const TestPoint_2& point, uint32_t color, int view, int elongDet,
                                          const TangentLine& tangent)
{
    TestPoint_4 wide;
    wide.Assign(point);
    // The X drop is left off because DrawElongationDrop draws its own vertical or tangent-parallel
    // drop and circle on the same view.
    DrawPointMarker(wide, color, view, false, true, true);
    DrawElongationDrop(wide, color, view, elongDet, tangent);
}

void TFTestResult::DrawResultMarkers()
{
    // Kinds not listed draw nothing here except the debug tangent below.
    const int kind = CalcKind();
    switch (kind) {
    case 0:
    case 3:
    case 4:
    case 9:
    case 13:
    case 15:
    case 17:
    case 18:
    case 22:
    case 27:
        DrawMaxForceMarker();
        DrawBreakMarker();
        break;
    case 16: DrawBreakMarker(); break;
    case 34:
    case 35:
        // Kinds 34 and 35 narrow the views: the maximum only on 0–3 and the break on 0–6, so views
        // 7 and 8 get neither although they are force views.
        if (chartView >= 0 && chartView <= 3)
            DrawMaxForceMarker();
        if (chartView >= 0 && chartView <= 6)
            DrawBreakMarker();
        break;
    case 6: DrawPlasticCutMarkers(); break;
    case 8: DrawTensionMarkers(); break;
    case 26: {
        DrawMaxForceMarker();
        DrawBreakMarker();
        const ComprGost17053_1Result& r = testResult.ComprGost17053_1;
        // Besides the maximum and break, kind 26 draws its 5 percent and full points in navy, each
        // under its own switch and validity flag.
        if (markers[ShowComprGost17053_1_5p] && r.Point5Valid)
            DrawPointMarker(r.Point5, clNavy, chartView, true, true, true);
        if (markers[ShowComprGost17053_1_100p] && r.PointFullValid)
            DrawPointMarker(r.PointFull, clNavy, chartView, true, true, true);
        break;
    }
    case 29: DrawMethod24prMarkers(); break;
    case 10: DrawCreepTensionMarkers(); break;
    case 23:
    // Kinds 23 and 24 share one routine and differ only in which result's slope line and maximum
    // point they pass.
    case 24: DrawIso1924Markers(kind == 23 ? testResult.Iso1924_2.SlopeLine : testResult.Iso1924_3.SlopeLine,
                                kind == 23 ? testResult.Iso1924_2.MaxForcePoint : testResult.Iso1924_3.MaxForcePoint);
        break;
    case 25: DrawComprGost4651Markers(); break;
    case 28: DrawBendingGost4648Markers(); break;
    case 36: DrawLaminatedWoodBendingMarkers(); break;
    case 20: DrawNerithBendingMarkers(); break;
    case 30: DrawRubberSeparationMarkers(); break;
    case 37: DrawSpringsMarkers(testResult.SpringsGost16118); break;
    case 40: DrawSpringsMarkers(testResult.SpringsTensionGost16118); break;
    case 38: DrawPeelResistanceMarkers(); break;
    case 39: DrawParticleBoardsBendingMarkers(); break;
    default: break;
    }
    // In debug mode the service tangent is drawn last, over whatever the kind drew, on any view.
    if (IsDebugMode())
        DrawTangentMarker(serviceTangent, clFuchsia, true);
}

// Cut tests: the result's own points on both curves of view 3, without the strain-stop rule.
void TFTestResult::DrawPlasticCutMarkers()
{
    if (!IsForceView(chartView))
        return;
    const PlasticCutResult& r = testResult.PlasticCut;
    auto draw = [this](const TestPoint_2& point) {
        const TestPoint_4 wide = Wide(point);
        ChartSeries& series = Chart1->Series(0);
        // On view 3 each point is drawn on views 0 and 1; elsewhere the second slot is -1 and is
        // skipped, so the point is drawn once on the current view.
        const int views[2] = {chartView == 3 ? 0 : chartView, chartView == 3 ? 1 : -1};
        for (int view : views) {
            if (view < 0)
                continue;
            markerChartData.DrawDropLines(wide, view, *Chart1, series, clBlack, psDot);
            markerChartData.DrawMarker(wide, view, *Chart1, series, 3, clBlack, true);
        }
    };
    if (markers[ShowMaxForce] && r.MaxForcePoint.Valid)
        draw(r.MaxForcePoint.Point);
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        draw(testResult.BreakPoint);
}

void TFTestResult::DrawMethod24prMarkers()
{
    const TangentLine& t = testResult.PlasticMethod24pr.Tangent;
    const int v = chartView;
    // Views 0–3 get the maximum and break, views 4–6 only the break; the tangent markers below are
    // drawn only on 1 and 3.
    if (v == 0 || v == 1 || v == 2 || v == 3) {
        DrawMaxForceMarker();
        DrawBreakMarker();
    } else if (v >= 4 && v <= 6) {
        DrawBreakMarker();
    }
    if (v != 1 && v != 3)
        return;
    if (markers[ShowElasticRegion])
        DrawTangentMarker(t, clFuchsia, true);
    if (markers[ShowModule]) {
        DrawTangentLine(t, clMaroon);
        // On view 3 the modulus window ends go to curve 1, with an X drop and no Y drop.
        DrawTangentWindowEnds(t, clMaroon, v == 3 ? 1 : v, true, false, true);
    }
}

void TFTestResult::DrawTensionMarkers()
{
    const int id = startConfig.TestTypeId;
    // These three test types draw only the maximum and break, even on deformation views.
    if (id == 26 || id == 28 || id == 83) {
        DrawMaxForceMarker();
        DrawBreakMarker();
        return;
    }
    const TensionResult& r = testResult.Tension;
    ElasticMarkers e;
    e.ElongDet = r.GetElongDet(id);
    // Calculation-parameter kind 17 marks plastics: only then can the two-point GOST 9550 modulus
    // be chosen, and it also gives yield points the vertical and elongation drops.
    e.Plastics = TestTypeToCalcParamsKind(id) == 17;
    e.TwoPoints = e.Plastics && r.Gost11262CalcParams.ModuleGost9550;
    e.Elastic = &r.Tangent;
    e.Modulus = &r.ModulusLine;
    e.ModulusPoint1 = &r.Gost9550Point1;
    e.ModulusPoint2 = &r.Gost9550Point2;
    e.Proof = &r.ProofPoint;
    // The offset's validity comes from the getter, and e.Offset holds a value only when it returns
    // true.
    e.OffsetValid = r.GetYieldPlasticOffset(id, e.Offset);
    e.Yields = {{ShowUpYieldLimit, r.UpperYieldPoint.Valid, r.UpperYieldPoint.Point},
                {ShowLowYieldLimit, r.LowerYieldPoint.Valid, r.LowerYieldPoint.Point}};
    DrawElasticKindMarkers(e);
}

void TFTestResult::DrawComprGost4651Markers()
{
    const PlasticComprGost4651Result& r = testResult.PlasticComprGost4651;
    ElasticMarkers e;
    e.ElongDet = r.CalcStrParams.ElongDet;
    e.Plastics = true;
    // Compression always counts as plastics here, so its yield point takes the vertical and
    // elongation drops.
    e.TwoPoints = r.CalcStrParams.ModuleGost9550;
    e.Elastic = &r.ElasticLine;
    e.Modulus = &r.ModulusLine;
    e.ModulusPoint1 = &r.ModulusPoint1;
    e.ModulusPoint2 = &r.ModulusPoint2;
    e.Proof = &r.OffsetYieldPoint;
    e.OffsetValid = r.CalcStrParams.YieldPlasticOffset.Valid;
    e.Offset = r.CalcStrParams.YieldPlasticOffset.Value;
    e.Yields = {{ShowYieldLimit, r.YieldPoint.Valid, r.YieldPoint.Point}};
    DrawElasticKindMarkers(e);
    // The specified-deformation point is drawn after the elastic markers, on views up to 3 and on
    // 7 and 8.
    if (markers[ShowEd] && r.SpecifiedDeformPoint.Valid && (chartView <= 3 || chartView == 7 || chartView == 8))
        DrawPointMarker(r.SpecifiedDeformPoint.Point, clNavy, chartView, true, true, true);
}

// Tension and GOST 4651 compression: elongation drops on the deformation curves, the elastic and
// modulus lines, the offset yield and the yield points.
void TFTestResult::DrawElasticKindMarkers(const ElasticMarkers& e)
{
    const int v = chartView;
    // Views 4–6 get only the break marker, and any other non-force view returns with nothing
    // drawn.
    if (v == 4 || v == 5 || v == 6) {
        DrawBreakMarker();
        return;
    }
    if (!IsForceView(v))
        return;
    // Both callers set Elastic, Modulus and the two modulus points, so these pointers are
    // dereferenced without checks.
    const TangentLine& elastic = *e.Elastic;
    // Force views 0 and 2 drop plainly; deformation curves with the elongation drop; view 3 both.
    auto atPoint = [&](const TestPoint_2& point, uint32_t color, bool vertical, bool elongation) {
        if (v == 0 || v == 2) {
            DrawPointMarker(point, color, v, vertical, true, true);
            return;
        }
        const int curve = v == 3 ? 1 : v;
        // On view 3 the point is drawn twice: first on view 0 with elongation mode 0, the plain X
        // drop, then on curve 1 with the configured mode and tangent.
        if (v == 3) {
            if (elongation)
                DrawWithElongationDrop(point, color, 0, 0, elastic);
            else
                DrawPointMarker(point, color, 0, vertical, true, true);
        }
        if (elongation)
            DrawWithElongationDrop(point, color, curve, e.ElongDet, elastic);
        else
            DrawPointMarker(point, color, curve, vertical, true, true);
    };
    TestPoint_2 max;
    // The maximum and break always take the vertical and elongation drops, whatever the plastics
    // flag.
    if (markers[ShowMaxForce] && testResult.GetMaxForcePoint(max, startConfig.TestTypeId))
        atPoint(max, clBlack, true, true);
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        atPoint(testResult.BreakPoint, clBlack, true, true);
    if (IsDeformationView(v)) {
        if (markers[ShowElasticRegion])
            DrawTangentMarker(elastic, clFuchsia, true);
        if (markers[ShowModule]) {
            DrawTangentLine(*e.Modulus, clMaroon);
            const int curve = v == 3 ? 1 : v;
            // The two-point modulus marks both points only when both are valid; otherwise the
            // line's own fit window ends are marked.
            if (e.TwoPoints) {
                if (e.ModulusPoint1->Valid && e.ModulusPoint2->Valid) {
                    DrawPointMarker(e.ModulusPoint1->Point, clMaroon, curve, true, false, true);
                    DrawPointMarker(e.ModulusPoint2->Point, clMaroon, curve, true, false, true);
                }
            } else {
                DrawTangentWindowEnds(*e.Modulus, clMaroon, curve, true, false, true);
            }
        }
    }
    // The offset routine checks its own switch and views, so it is called on every force view.
    DrawOffsetYield(*e.Proof, elastic, e.OffsetValid, e.Offset);
    // For non-plastics tension the yield points get only a Y drop and a circle, since Plastics
    // sets both the vertical and the elongation flags.
    for (const ElasticMarkers::Yield& yield : e.Yields)
        if (markers[yield.Switch] && yield.Valid)
            atPoint(yield.Point, clNavy, e.Plastics, e.Plastics);
}

// The offset line in deformation views and the proof-stress point in force views.
void TFTestResult::DrawOffsetYield(const OptionalPoint4& proof, const TangentLine& tangent, bool offsetValid,
                                   float offset)
{
    if (!markers[ShowOffsetYieldLimit])
        return;
    // The offset is a percent of the initial length: with L0 = 50 and offset 0.2, the elastic line
    // shifts by 50 × 0.2 × 0.01 = 0.1 along x.
    long double length = 0;
    if (tangent.Valid && offsetValid && IsDeformationView(chartView) &&
        specimenParams.GetInitialLength(length, startConfig.TestTypeId) && length > 0) {
        TangentLine line(tangent.K, tangent.B);
        line.ShiftX(static_cast<float>(length * offset * 0.01L));
        DrawTangentMarker(line, clPurple, true);
    }
    // The proof point gets only a Y drop and a circle, in the same purple as the offset line.
    if (proof.Valid && IsForceView(chartView))
        DrawPointMarker(proof.Point, clPurple, chartView, false, true, true);
}

// The hold interval's ends; a break before the interval's end ends it.
void TFTestResult::DrawCreepTensionMarkers()
{
    DrawMaxForceMarker();
    DrawBreakMarker();
    const CreepTensionResult& r = testResult.CreepTension;
    const int v = chartView;
    // Nothing more is drawn without the switch and a valid hold start, or on views 6, 9 and above.
    if (!markers[ShowCalcInterval] || !r.HoldStartValid || !(v <= 5 || v == 7 || v == 8))
        return;
    bool endValid = r.HoldEndValid;
    TestPoint_2 end = r.HoldEnd;
    // A break that comes before the hold end takes its place, and a set break with no valid hold
    // end becomes the end. Example: hold end at tick 900 and break at tick 700 puts the end marker
    // at the break.
    if (testResult.BreakPointSet && (!endValid || testResult.BreakPoint.Tick < end.Tick)) {
        endValid = true;
        end = testResult.BreakPoint;
    }
    // On view 3 both ends are drawn on views 0 and 1; otherwise once on the current view.
    for (int view : {v == 3 ? 0 : v, v == 3 ? 1 : -1}) {
        if (view < 0)
            continue;
        DrawPointMarker(r.HoldStart, clFuchsia, view, true, false, true);
        if (endValid)
            DrawPointMarker(end, clFuchsia, view, true, false, true);
    }
}

// ISO 1924-2 and -3: the slope line and the maximum force's drop lines, without switches.
void TFTestResult::DrawIso1924Markers(const TangentLine& slope, const OptionalPoint& max)
{
    DrawIso1924Tangent(slope, clPurple);
    if (max.Valid)
        markerChartData.DrawDropLines(Wide(max.Point), chartView, *Chart1, Chart1->Series(0), clBlack, psDot);
}

void TFTestResult::DrawIso1924Tangent(const TangentLine& tangent, uint32_t color)
{
    // Only view 1 shows the ISO slope, and only with a valid tangent.
    if (chartView != 1 || !tangent.Valid)
        return;
    DrawTangentLine(tangent, color);
    if (shownData == nullptr)
        return;
    // Unlike DrawTangentMarker, the window ends are dropped here without needing a selected point,
    // always on view 1.
    for (int index : {tangent.FirstIndex, tangent.LastIndex}) {
        TestPoint_2 end;
        if (index >= 0 && shownData->GetPoint(index, end))
            markerChartData.DrawPointDropLineX(end, 1, *Chart1, Chart1->Series(0), color, psDot);
    }
}

void TFTestResult::DrawBendingGost4648Markers()
{
    const PlasticBendingGost4648Result& r = testResult.PlasticBendingGost4648;
    // Stops unless the view is a force view; on views 4–6 the break was already drawn inside the
    // call.
    if (!DrawMaxForceAndBreakMarkers())
        return;
    const int v = chartView;
    if (IsDeformationView(v)) {
        if (markers[ShowElasticRegion])
            DrawTangentMarker(r.Tangent, clFuchsia, true);
        if (markers[ShowModule]) {
            DrawTangentLine(r.ModulusLine, clMaroon);
            const int curve = v == 3 ? 1 : v;
            // With the GOST 9550 setting both modulus points are marked when valid; otherwise the
            // fit window ends of the modulus line are marked.
            if (r.Params.ModuleGost9550) {
                if (r.ModulusPoint1.Valid && r.ModulusPoint2.Valid) {
                    DrawPointMarker(r.ModulusPoint1.Point, clMaroon, curve, true, false, true);
                    DrawPointMarker(r.ModulusPoint2.Point, clMaroon, curve, true, false, true);
                }
            } else {
                DrawTangentWindowEnds(r.ModulusLine, clMaroon, curve, true, false, true);
            }
        }
    }
    // The set-deflection and set-strain points use the current view unmapped, with both drops.
    if (markers[ShowZd] && r.SetDeflectionPoint.Valid)
        DrawPointMarker(r.SetDeflectionPoint.Point, clGreen, v, true, true, true);
    if (markers[ShowEd] && r.SetStrainPoint.Valid)
        DrawPointMarker(r.SetStrainPoint.Point, clNavy, v, true, true, true);
}

void TFTestResult::DrawLaminatedWoodBendingMarkers()
{
    const LaminatedWoodBendingGost9625Result& r = testResult.LaminatedWoodBendingGost9625;
    if (!DrawMaxForceAndBreakMarkers())
        return;
    const int v = chartView;
    if (!IsDeformationView(v) || !markers[ShowModule])
        return;
    DrawTangentLine(r.ModulusLine, clMaroon);
    // Both modulus points must be valid, and unlike the other modulus points they get both drops.
    if (r.ModulusPoint1.Valid && r.ModulusPoint2.Valid) {
        const int curve = v == 3 ? 1 : v;
        DrawPointMarker(r.ModulusPoint1.Point, clMaroon, curve, true, true, true);
        DrawPointMarker(r.ModulusPoint2.Point, clMaroon, curve, true, true, true);
    }
}
