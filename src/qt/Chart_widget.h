#pragma once
#include <QWidget>

#include <functional>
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
//
// The mouse: a rectangle drawn with the left button from its top-left to its bottom-right corner
// zooms to it at once; one drawn in any other direction undoes the zoom, giving the axes back the
// ranges (or the automatic scaling) they had before it; one smaller than a few pixels is a click
// and does nothing. Dragging with the right button scrolls the axes. A zoomed or scrolled axis
// keeps its range while curves grow, until the undo.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(Chart& chart, QWidget* parent = nullptr);

    Chart& Model() { return chart_; }
    // The owner's events: after each zoom, after each undo, and a double click at the values of
    // the bottom and left axes under the mouse.
    std::function<void()> OnZoom;
    std::function<void()> OnUndoZoom;
    std::function<void(double x, double y)> OnDblClick;
    // A rectangle with both sides shorter than this (pixels) is a click.
    static constexpr int MinimumZoomPixels = 5;

    // Lays the chart out for a canvas of this size and paints it. The runs buffer, kept by the
    // caller between paints, spares its allocation.
    static void Paint(Chart& chart, QPainter& painter, const QSize& size,
                      std::vector<ChartSeriesSummary::Run>* runs = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What an axis held before the zoom, and what the zoom or scroll left in it.
    struct AxisRange {
        bool Automatic = true;
        double Minimum = 0;
        double Maximum = 0;
    };
    enum class Drag { None, Zoom, Scroll };

    // The chart laid out for the widget's size, as the next paint will: the axes' pixels and ranges.
    void LayOut();
    void Zoom(QPoint from, QPoint to);
    void UndoZoom();
    void Scroll(QPoint from, QPoint to);
    // Keeps the axes' ranges for the undo unless a zoom the owner has not changed since holds them.
    void SaveRanges();
    void KeepZoomedRanges();
    bool AxesStillZoomed() const;

    Chart& chart_;
    std::vector<ChartSeriesSummary::Run> runs_;
    Drag drag_ = Drag::None;
    QPoint dragFrom_;
    QPoint dragTo_;
    bool zoomed_ = false;
    AxisRange savedBottom_;
    AxisRange savedLeft_;
    AxisRange zoomedBottom_;
    AxisRange zoomedLeft_;
};
