#include <algorithm>
#include <cmath>

#include "results/curve/Max_angle_tangent_calc.h"
#include "ui/testresult/Test_result_form.h"

// Service diagrams of the elastic-region search, and the removal of repeated points.

std::vector<int> TFTestResult::DiagnosticWindowCentres(int pointsToMax, float windowPercent, int& windowSize)
{
    std::vector<int> centres;
    windowSize = 0;
    const int n = pointsToMax;
    if (n < 2 || !std::isfinite(windowPercent))
        return centres;
    // The share of a percentage beyond the points there are is clamped before it becomes a count.
    const double share = std::clamp(static_cast<double>(n) * windowPercent * 0.01, 0.0, static_cast<double>(n));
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
    const std::vector<int> centres = DiagnosticWindowCentres(maxIndex + 1, rmsWindowPercent, size);
    MaxAngleTangentCalcParams params;
    params.NumOfPoints = size;
    const MaxAngleTangentCalc fit(params);
    const TestPointList& points = shownData->GetPoints();
    for (int centre : centres) {
        TangentLine line;
        const int first = centre - size / 2;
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
            point.Force = percent > rmsAllowedPercent ? 0 : rmsAllowedPercent / percent;
        }
        curve.push_back(point);
    }
    // The curve's peak is drawn at the test's maximum force.
    TestPoint_2 highest;
    if (TestData::FindMaxForcePointInList(curve, highest, nullptr) && highest.Force > 0)
        for (TestPoint_2& p : curve)
            p.Force = p.Force * max.Force / highest.Force;
}

void TFTestResult::BuildSlopeDiagram(TestPointList& curve) { BuildDiagram(curve, false); }

void TFTestResult::BuildRmsDiagram(TestPointList& curve) { BuildDiagram(curve, true); }

void TFTestResult::miDelIdenticalTpClick()
{
    // The test held in memory is the main window's record of the run: it stays as recorded.
    if (shownData == nullptr || inMemoryTest)
        return;
    shownData->RemoveDuplicatePoints();
    RedrawChart();
}
