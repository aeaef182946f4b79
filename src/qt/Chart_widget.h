#pragma once
#include <QWidget>

class Chart;
class QPainter;

// Paints a chart model: the plot with its grid, the two axes with their labels and titles, the
// curves and the overlay shapes of the chart's canvas. It lays the chart out (plot rectangle,
// ranges of automatic axes) on every paint. A curve is drawn as the lowest and highest point of
// each pixel column joined to the next column, so a redraw draws no more lines than the plot is
// wide however many points the curve holds. Colours of the model are 0x00BBGGRR.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(Chart& chart, QWidget* parent = nullptr);

    // Lays the chart out for a canvas of this size and paints it.
    static void Paint(Chart& chart, QPainter& painter, const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Chart& chart_;
};
