#pragma once
#include <QWidget>

#include <vector>

#include "measure/Chart_series_summary.h"

class Chart;
class QPainter;

// Paints a chart model: the plot with its grid, the two axes with their labels and titles, the
// curves and the overlay shapes of the chart's canvas. It lays the chart out (plot rectangle,
// ranges of automatic axes) on every paint. A curve is drawn as the lowest and highest point of
// each pixel column joined to the next column, so a redraw draws no more lines than the plot is
// wide however many points the curve holds; the columns come from each curve's summary, so a
// repaint at any axis range does not walk the points again. Colours of the model are 0x00BBGGRR.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(Chart& chart, QWidget* parent = nullptr);

    // Lays the chart out for a canvas of this size and paints it. The runs buffer, kept by the
    // caller between paints, spares its allocation.
    static void Paint(Chart& chart, QPainter& painter, const QSize& size,
                      std::vector<ChartSeriesSummary::Run>* runs = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart& chart_;
    std::vector<ChartSeriesSummary::Run> runs_;
};
