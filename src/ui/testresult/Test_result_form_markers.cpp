#include <cmath>

#include "foundation/Const.h"
#include "measure/Chart_draw.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// Marker colours as the chart keeps them (0x00BBGGRR).
constexpr uint32_t clFuchsia = 0xFF00FF;
constexpr uint32_t clMaroon = 0x000080;
constexpr uint32_t clPurple = 0x800080;
constexpr uint32_t clNavy = 0x800000;
constexpr uint32_t clGreen = 0x008000;
constexpr uint32_t clBlack = 0x000000;
constexpr int psSolid = 0;
constexpr int psDot = 2;

// Test types whose elongation is taken as measured, whatever their calculation settings.
bool ElongationAsMeasured(int id)
{
    for (int plain : {9, 29, 63, 73, 74, 75, 98, 100, 103, 109, 112})
        if (id == plain)
            return true;
    return false;
}

}  // namespace

bool TFTestResult::IsForceView(int view)
{
    return view == 0 || view == 1 || view == 2 || view == 3 || view == 7 || view == 8;
}

bool TFTestResult::IsDeformationView(int view) { return view == 1 || view == 3 || view == 7 || view == 8; }

bool TFTestResult::IsDebugMode() const { return projectConfig.IsDebug(); }

void TFTestResult::MarkerSwitchClick(Marker marker)
{
    markers[marker] = !markers[marker];
    Controls.SetChecked(MarkerItems[marker], markers[marker]);
    if (marker != ShowAfterBreakingPoints && View != nullptr)
        View->RedrawChart();
}

void TFTestResult::GetPointCalcValParams(TestPointCalcValParams& out) const
{
    out.Reset();
    const int id = startConfig.TestTypeId;
    out.CalcKind = TestTypeToCalcKind(id);
    out.L0Valid = specimenParams.GetInitialLength(out.L0, id);
    out.AValid = specimenParams.GetArea(out.A, id);
    out.ElongationWanted = IsStrainMeasured(startConfig.StrainMeasMode);
    if (ElongationAsMeasured(id)) {
        out.ElongationMode = 0;
        return;
    }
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
    if (ChartViewUsesDeformation(view) && testResult.IsAfterStrainStopIndex(point.Tick)) {
        if (view != 3)
            return;
        view = 0;
    }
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
    TestPoint_4 wide;
    wide.Assign(point);
    DrawPointMarker(wide, color, view, dropX, dropY, circle);
}

void TFTestResult::DrawElongationDrop(const TestPoint_4& point, uint32_t color, int view, int elongDet,
                                      const TangentLine& tangent)
{
    if (ChartViewUsesDeformation(view) && testResult.IsAfterStrainStopIndex(point.Tick)) {
        if (view != 3)
            return;
        view = 0;
    }
    ChartSeries& series = Chart1->Series(0);
    if (elongDet == 2) {
        if (!tangent.Valid)
            return;
        TangentLine moved = tangent;
        moved.MoveThrough(point.Strain, point.Force);
        float zeroStrain = 0;
        if (!moved.GetX(zeroStrain, 0) || !std::isfinite(zeroStrain))
            return;
        TestPoint_4 zero = point;
        zero.Force = 0;
        zero.Position = 0;
        zero.Strain = zeroStrain;
        markerChartData.DrawSegment(point, zero, view, *Chart1, series, color, psDot);
    } else {
        markerChartData.DrawDropLineX(point, view, *Chart1, series, color, psDot);
    }
    markerChartData.DrawMarker(point, view, *Chart1, series, 3, color, true);
}

void TFTestResult::DrawTangentLine(const TangentLine& tangent, uint32_t color)
{
    if (!tangent.Valid || !markerChartData.XFactorValid || !markerChartData.YFactorValid)
        return;
    TangentLine scaled = tangent;
    if (!scaled.Rescale(markerChartData.XFactor, markerChartData.YFactor) || !std::isfinite(scaled.K) ||
        !std::isfinite(scaled.B))
        return;
    ChartDraw(*Chart1).DrawTangentLine(scaled, Chart1->Series(0), color, psSolid);
}

void TFTestResult::DrawTangentMarker(const TangentLine& tangent, uint32_t color, bool onDeformationCurve)
{
    if (!tangent.Valid)
        return;
    DrawTangentLine(tangent, color);
    const int view = chartView == 3 ? (onDeformationCurve ? 1 : 0) : chartView;
    if (!hasSelectedPoint || shownData == nullptr)
        return;
    for (int index : {tangent.FirstIndex, tangent.LastIndex}) {
        TestPoint_2 end;
        if (index >= 0 && shownData->GetPoint(index, end))
            markerChartData.DrawPointDropLineX(end, view, *Chart1, Chart1->Series(0), color, psDot);
    }
}

void TFTestResult::DrawTangentWindowEnds(const TangentLine& tangent, uint32_t color, int view, bool dropX,
                                         bool dropY, bool circle)
{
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
    if (markers[ShowMaxForce] && IsForceView(chartView) && testResult.GetMaxForcePoint(max, startConfig.TestTypeId))
        DrawPointMarker(max, clBlack, chartView, true, true, true);
}

void TFTestResult::DrawBreakMarker()
{
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        DrawPointMarker(testResult.BreakPoint, clBlack, chartView, true, true, true);
}

// A point's horizontal drop and circle in the current view, then its elongation drop in a view.
void TFTestResult::DrawWithElongationDrop(const TestPoint_2& point, uint32_t color, int view, int elongDet,
                                          const TangentLine& tangent)
{
    TestPoint_4 wide;
    wide.Assign(point);
    DrawPointMarker(wide, color, view, false, true, true);
    DrawElongationDrop(wide, color, view, elongDet, tangent);
}

void TFTestResult::DrawResultMarkers()
{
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
        if (markers[ShowComprGost17053_1_5p] && r.Point5Valid)
            DrawPointMarker(r.Point5, clNavy, chartView, true, true, true);
        if (markers[ShowComprGost17053_1_100p] && r.PointFullValid)
            DrawPointMarker(r.PointFull, clNavy, chartView, true, true, true);
        break;
    }
    case 29: DrawMethod24prMarkers(); break;
    default: break;
    }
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
        TestPoint_4 wide;
        wide.Assign(point);
        ChartSeries& series = Chart1->Series(0);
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
        DrawTangentWindowEnds(t, clMaroon, v == 3 ? 1 : v, true, false, true);
    }
}

void TFTestResult::DrawTensionMarkers()
{
    const int id = startConfig.TestTypeId;
    if (id == 26 || id == 28 || id == 83) {
        DrawMaxForceMarker();
        DrawBreakMarker();
        return;
    }
    const TensionResult& r = testResult.Tension;
    const int m = r.GetElongDet(id);
    const bool plastics = TestTypeToCalcParamsKind(id) == 17;
    const bool twoPoints = plastics && r.Gost11262CalcParams.ModuleGost9550;
    const int v = chartView;
    // A marker at a point: elongation drops on the deformation curves, plain drops on the others.
    auto atPoint = [&](const TestPoint_2& point, uint32_t color, bool vertical, bool elongation) {
        if (v == 3) {
            DrawPointMarker(point, color, 0, vertical, true, true);
            if (elongation)
                DrawWithElongationDrop(point, color, 1, m, r.Tangent);
            else
                DrawPointMarker(point, color, 1, vertical, true, true);
        } else if (v == 1 || v == 7 || v == 8) {
            if (elongation)
                DrawWithElongationDrop(point, color, v, m, r.Tangent);
            else
                DrawPointMarker(point, color, v, vertical, true, true);
        } else {
            DrawPointMarker(point, color, v, vertical, true, true);
        }
    };
    if (v == 4 || v == 5 || v == 6) {
        DrawBreakMarker();
        return;
    }
    if (!IsForceView(v))
        return;
    TestPoint_2 max;
    if (markers[ShowMaxForce] && testResult.GetMaxForcePoint(max, id))
        atPoint(max, clBlack, true, true);
    if (markers[ShowBreakingPoint] && testResult.BreakPointSet)
        atPoint(testResult.BreakPoint, clBlack, true, true);
    if (IsDeformationView(v)) {
        if (markers[ShowElasticRegion])
            DrawTangentMarker(r.Tangent, clFuchsia, true);
        if (markers[ShowModule]) {
            DrawTangentLine(r.ModulusLine, clMaroon);
            const int curve = v == 3 ? 1 : v;
            if (twoPoints) {
                if (r.Gost9550Point1.Valid && r.Gost9550Point2.Valid) {
                    DrawPointMarker(r.Gost9550Point1.Point, clMaroon, curve, true, false, true);
                    DrawPointMarker(r.Gost9550Point2.Point, clMaroon, curve, true, false, true);
                }
            } else {
                DrawTangentWindowEnds(r.ModulusLine, clMaroon, curve, true, false, true);
            }
        }
    }
    float offset = 0;
    DrawOffsetYield(r.ProofPoint, r.Tangent, r.GetYieldPlasticOffset(id, offset), offset);
    for (auto [marker, yield] : {std::pair{ShowUpYieldLimit, &r.UpperYieldPoint},
                                 std::pair{ShowLowYieldLimit, &r.LowerYieldPoint}}) {
        if (!markers[marker] || !yield->Valid)
            continue;
        atPoint(yield->Point, clNavy, plastics, plastics);
    }
}

// The offset line in deformation views and the proof-stress point in force views.
void TFTestResult::DrawOffsetYield(const OptionalPoint4& proof, const TangentLine& tangent, bool offsetValid,
                                   float offset)
{
    if (!markers[ShowOffsetYieldLimit])
        return;
    long double length = 0;
    if (tangent.Valid && offsetValid && IsDeformationView(chartView) &&
        specimenParams.GetInitialLength(length, startConfig.TestTypeId) && length > 0) {
        TangentLine line(tangent.K, tangent.B);
        line.ShiftX(static_cast<float>(length * offset * 0.01L));
        DrawTangentMarker(line, clPurple, true);
    }
    if (proof.Valid && IsForceView(chartView))
        DrawPointMarker(proof.Point, clPurple, chartView, false, true, true);
}
