#pragma once
#include <QPainter>

#include <vector>

#include "measure/Chart_series_summary.h"

// Runs of a curve drawn the plain way: each join and each vertical line a line of its own through
// the painter, a lone pixel a point.
inline void DrawLineByLine(QPainter& painter, const std::vector<ChartSeriesSummary::Run>& runs)
{
    const ChartSeriesSummary::Run* previous = nullptr;
    for (const ChartSeriesSummary::Run& run : runs) {
        if (run.Break) {
            previous = nullptr;
            continue;
        }
        if (previous)
            painter.drawLine(previous->Column, previous->Last, run.Column, run.First);
        if (run.Low != run.High)
            painter.drawLine(run.Column, run.Low, run.Column, run.High);
        else
            painter.drawPoint(run.Column, run.Low);
        previous = &run;
    }
}
