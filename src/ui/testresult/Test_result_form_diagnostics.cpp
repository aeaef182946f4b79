/*
 * Builds service curves for the elastic-region search and removes repeated points. BuildDiagram
 * slides a fitting window over the points up to maximum force and fits a tangent in each window.
 * It plots either the slope or a score from the RMS deviation at each window centre, then scales
 * the curve so its peak equals the maximum force. miSko_lClick takes the window and the limit from
 * the tangent dialog and fills both service curves. miSko_l2Click fills them from the candidates
 * of a MaxAngleMinSkoTangentCalc with fixed parameters and times that calculation. Both finish
 * with RedrawChart.
 */
#include <algorithm>
#include <cmath>

#include "foundation/Const.h"
#include "platform/Tick.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/curve/Max_angle_tangent_calc.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

// Service diagrams of the elastic-region search, and the removal of repeated points.

std::vector<int> TFTestResult::DiagnosticWindowCentres(int pointsToMax, float windowPercent, int& windowSize)
{
    std::vector<int> centres;
    windowSize = 0;
    const int n = pointsToMax;
    // Fewer than two points, or a non-finite percent, gives no centres and a window size of 0.
    if (n < 2 || !std::isfinite(windowPercent))
        return centres;
    // The share of a percentage beyond the points there are is clamped before it becomes a count.
    const double share = std::clamp(static_cast<double>(n) * windowPercent * 0.01, 0.0, static_cast<double>(n));
    // With 500 points at 10 %, the window is 50, half is 25, last is 475 and the step is 5. The
    // centres run 25, 30, …, 475, so the first window starts at 0 and the last ends at 499.
    windowSize = std::max(2, static_cast<int>(share));
    const int half = windowSize / 2;
    const int last = n + half - windowSize;
    const int step = std::max(2, n / 100);
    for (int centre = half; centre <= last; centre += step)
        centres.push_back(centre);
    return centres;
}

void TFTestResult::BuildDiagram(TestPointList& curve, bool rms)
{
    curve.clear();
    if (shownData == nullptr)
        return;
    int maxIndex = -1;
    const TestPoint_2 max = shownData->FindMaxForcePointIndex(maxIndex);
    int size = 0;
    // maxIndex + 1 counts the points up to and including the maximum force, so a missing maximum
    // (-1) gives no centres.
    const std::vector<int> centres = DiagnosticWindowCentres(maxIndex + 1, rmsWindowPercent, size);
    MaxAngleTangentCalcParams params;
    params.NumOfPoints = size;
    const MaxAngleTangentCalc fit(params);
    const TestPointList& points = shownData->GetPoints();
    for (int centre : centres) {
        TangentLine line;
        const int first = centre - size / 2;
        // A window whose fit fails adds no point, so the curve can have gaps.
        if (!fit.FitWindow(shownData, true, first, line))
            continue;
        TestPoint_2 point = points[static_cast<std::size_t>(centre)];
        if (!rms) {
            point.Force = line.K;
        } else {
            if (!(max.Force > 0))
                continue;
            const float percent = static_cast<float>(shownData->LineRmsDeviation(first, size, true, line) /
                                                      static_cast<double>(max.Force) * 100);
            if (!(percent > 0))
                continue;
            // The score is 0 above the allowed deviation and otherwise allowed/percent, so it
            // grows as the fit tightens: an allowed 2 against a deviation of 0.5 gives 4.
            point.Force = percent > rmsAllowedPercent ? 0 : rmsAllowedPercent / percent;
        }
        curve.push_back(point);
    }
    // The curve's peak is drawn at the test's maximum force.
    TestPoint_2 highest;
    // Scaling by max.Force/highest.Force makes the curve's peak equal the test's maximum force, so
    // it shares the force axis with the test curve.
    if (TestData::FindMaxForcePointInList(curve, highest, nullptr) && highest.Force > 0)
        for (TestPoint_2& p : curve)
            p.Force = p.Force * max.Force / highest.Force;
}

void TFTestResult::BuildSlopeDiagram(TestPointList& curve) { BuildDiagram(curve, false); }

void TFTestResult::BuildRmsDiagram(TestPointList& curve) { BuildDiagram(curve, true); }

void TFTestResult::miSko_lClick()
{
    tangentParamsForm.skoToMax = rmsAllowedPercent;
    tangentParamsForm.skoInterval = rmsWindowPercent;
    if (View == nullptr || !View->ShowTangentParamsDialog(tangentParamsForm))
        return;
    rmsAllowedPercent = tangentParamsForm.skoToMax;
    rmsWindowPercent = tangentParamsForm.skoInterval;
    BuildSlopeDiagram(serviceCurve1);
    BuildRmsDiagram(serviceCurve2);
    RedrawChart();
}

void TFTestResult::miSko_l2Click()
{
    serviceTangent.Reset();
    serviceCurve1.clear();
    serviceCurve2.clear();
    if (shownData == nullptr)
        return;
    MaxAngleMinSkoTangentCalc calc;
    // These parameters are fixed here; the dialog's settings are not used.
    calc.Params = ModulusCalcParams{true, 0.5f, true, 50, true, 10, true, 100};
    if (IsStrainMeasured(startConfig.StrainMeasMode) && calc.Params.IsComplete()) {
        const uint32_t start = GetTickCount32();
        if (calc.Calculate(shownData, true, nullptr))
            serviceTangent = calc.Result;
        const uint32_t elapsed = TicksSince(start, GetTickCount32());
        ShowInfoBox(msgOwner, "Время расчета = " + TicksToSecondsText(elapsed, 1, 3) + " с\r\n");
    }
    // Each candidate adds one point to both curves at the same position, carrying its slope in one
    // and its fit value in the other.
    for (const MaxAngleMinSkoTangentCalcPoint& candidate : calc.GetCandidates()) {
        TestPoint_2 point = candidate.Point;
        point.Force = candidate.DisplayK;
        serviceCurve1.push_back(point);
        point.Force = candidate.DisplayFit;
        serviceCurve2.push_back(point);
    }
    RedrawChart();
}

void TFTestResult::miDelIdenticalTpClick()
{
    // The test held in memory is the main window's record of the run: it stays as recorded.
    if (shownData == nullptr || inMemoryTest)
        return;
    shownData->RemoveDuplicatePoints();
    RedrawChart();
}
