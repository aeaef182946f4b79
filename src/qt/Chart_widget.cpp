#include "qt/Chart_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "measure/Chart.h"
#include "qt/Chart_curve_painter.h"
#include "qt/Chart_legend_painter.h"
#include "qt/Painter_pixels.h"

namespace {

constexpr int LeftMargin = 80;
constexpr int RightMargin = 20;
constexpr int TopMargin = 15;
constexpr int BottomMargin = 50;
constexpr int TickLength = 5;
constexpr int LabelSpacing = 70;  // pixels wanted between two axis labels

QColor ModelColor(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The smallest of 1, 2 and 5 times a power of ten that is at least the rough step.
double NiceStep(double rough)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

// An automatic axis spans the values of the curves drawn against it; without any it spans 0..100.
// span: the pixels from the range's first to its last pixel.
void FitAxis(Chart& chart, ChartAxis& axis, bool horizontal, int span)
{
    if (!axis.Automatic)
        return;
    double low = INFINITY;
    double high = -INFINITY;
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        double seriesLow = 0;
        double seriesHigh = 0;
        if (!chart.Series(i).Range(horizontal, seriesLow, seriesHigh))
            continue;
        low = std::min(low, seriesLow);
        high = std::max(high, seriesHigh);
    }
    if (low > high) {
        low = 0;
        high = 100;
    } else if (low == high) {
        low -= 1;
        high += 1;
    }
    // The values keep the pixels between the offsets; the range grows by as much per pixel.
    const int kept = span - std::max(axis.MinimumOffset, 0) - std::max(axis.MaximumOffset, 0);
    if (kept > 0 && (axis.MinimumOffset > 0 || axis.MaximumOffset > 0)) {
        const double perPixel = (high - low) / kept;
        const double wider = low - perPixel * std::max(axis.MinimumOffset, 0);
        const double higher = high + perPixel * std::max(axis.MaximumOffset, 0);
        if (std::isfinite(wider) && std::isfinite(higher)) {
            low = wider;
            high = higher;
        }
    }
    axis.Minimum = low;
    axis.Maximum = high;
}

QString LabelText(const Chart& chart, const ChartAxis& axis, double value, double step)
{
    std::string text = axis.FormatLabel(value, step);
    if (chart.OnGetAxisLabel)
        chart.OnGetAxisLabel(axis, text);
    return QString::fromStdString(text);
}

template <class Place>
void ForEachLabel(const ChartAxis& axis, int pixels, Place place)
{
    const double range = axis.Maximum - axis.Minimum;
    if (!(range > 0) || !std::isfinite(range) || pixels <= 0)
        return;
    // The increment is the smallest step between labels: where it would crowd them, the step
    // grows to 1, 2 or 5 times a power of ten of it.
    const double rough = range * LabelSpacing / pixels;
    double step = NiceStep(rough);
    if (axis.Increment > 0 && std::isfinite(axis.Increment))
        step = rough <= axis.Increment ? axis.Increment : axis.Increment * NiceStep(rough / axis.Increment);
    if (!(step > 0) || !std::isfinite(step))
        return;
    for (double v = std::ceil(axis.Minimum / step) * step; v <= axis.Maximum + step * 1e-9; v += step) {
        place(v, step);
        // A step below the precision of values this large would never leave the label.
        if (v + step == v)
            break;
    }
}

void DrawAxes(Chart& chart, QPainter& painter, const PainterPixels& pixels, const QRect& plot)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // Per axis, the bottom's first: its grid lines, then its ticks, each kind in one call; then the
    // labels and the frame. The left grid's lowest line may cross the bottom ticks' top pixels and
    // its dots then lie over them.
    std::vector<QLine> grid[2];
    std::vector<QLine> ticks[2];
    struct Label {
        QPoint At;
        QString Text;
    };
    std::vector<Label> labels;
    ForEachLabel(chart.BottomAxis, plot.width(), [&](double v, double step) {
        int x = 0;
        if (!chart.BottomAxis.CalcPosValue(v, x))
            return;
        grid[0].emplace_back(x, plot.top(), x, plot.bottom());
        ticks[0].emplace_back(x, plot.bottom(), x, plot.bottom() + TickLength);
        QString text = LabelText(chart, chart.BottomAxis, v, step);
        const QPoint at(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + TickLength + metrics.ascent() + 2);
        labels.push_back({at, std::move(text)});
    });
    ForEachLabel(chart.LeftAxis, plot.height(), [&](double v, double step) {
        int y = 0;
        if (!chart.LeftAxis.CalcPosValue(v, y))
            return;
        grid[1].emplace_back(plot.left(), y, plot.right(), y);
        ticks[1].emplace_back(plot.left() - TickLength, y, plot.left(), y);
        QString text = LabelText(chart, chart.LeftAxis, v, step);
        const QPoint at(plot.left() - TickLength - 3 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1);
        labels.push_back({at, std::move(text)});
    });
    const QColor gridColor(225, 225, 225);
    painter.setPen(Qt::black);
    if (pixels.Writable()) {
        PainterPixels lines = pixels;
        const auto write = [&lines](const std::vector<QLine>& kind, QRgb color, bool dotted) {
            lines.SetColor(color);
            for (const QLine& line : kind) {
                if (line.x1() == line.x2())
                    lines.Column(line.x1(), line.y1(), line.y2(), dotted);
                else
                    lines.Row(line.y1(), line.x1(), line.x2(), dotted);
            }
        };
        for (int axis = 0; axis < 2; ++axis) {
            write(grid[axis], gridColor.rgb(), true);
            write(ticks[axis], QColor(Qt::black).rgb(), false);
        }
        lines.SetColor(QColor(Qt::black).rgb());
        // The frame of a rectangle drawn with a one-pixel pen: its right and bottom one pixel out.
        lines.Row(plot.top(), plot.left(), plot.right() + 1);
        lines.Row(plot.bottom() + 1, plot.left(), plot.right() + 1);
        lines.Column(plot.left(), plot.top(), plot.bottom() + 1);
        lines.Column(plot.right() + 1, plot.top(), plot.bottom() + 1);
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            painter.setPen(QPen(gridColor, 1, Qt::DotLine));
            painter.drawLines(grid[axis].data(), static_cast<int>(grid[axis].size()));
            painter.setPen(QPen(Qt::black));
            painter.drawLines(ticks[axis].data(), static_cast<int>(ticks[axis].size()));
        }
        painter.drawRect(plot);
    }
    for (const Label& label : labels)
        painter.drawText(label.At, label.Text);
    const QString bottomTitle = QString::fromStdString(chart.BottomAxis.Title);
    painter.drawText(plot.center().x() - metrics.horizontalAdvance(bottomTitle) / 2,
                     plot.bottom() + TickLength + 2 * metrics.height() + 4, bottomTitle);
    const QString leftTitle = QString::fromStdString(chart.LeftAxis.Title);
    painter.save();
    painter.translate(plot.left() - LeftMargin + metrics.height(),
                      plot.center().y() + metrics.horizontalAdvance(leftTitle) / 2);
    painter.rotate(-90);
    painter.drawText(0, 0, leftTitle);
    painter.restore();
}

// A square of the series' point size (3 x 3 pixels unless it says otherwise) at each point of a
// series that asks for its points to be seen; it costs the point count, so only short series ask
// for it. The painter is clipped to the plot: a square wholly beside it is left out, and with it
// the arithmetic on the pixels of a point far away.
void DrawPointMarkers(const ChartSeries& series, QPainter& painter, const QRect& plot)
{
    const int size = std::clamp(series.PointSize, 1, 64);
    const QRect near = plot.adjusted(-size, -size, size, size);
    const QColor color = ModelColor(series.Color);
    for (std::size_t i = 0; i < series.Count(); ++i) {
        const ChartSeries::Point point = series.At(i);
        int x = 0;
        int y = 0;
        if (std::isfinite(point.X) && std::isfinite(point.Y) && series.CalcXPos(point.X, x) &&
            series.CalcYPos(point.Y, y) && near.contains(x, y))
            painter.fillRect(x - size / 2, y - size / 2, size, size, color);
    }
}

void DrawCanvas(const ChartCanvas& canvas, QPainter& painter)
{
    for (const ChartCanvas::Shape& s : canvas.Shapes) {
        painter.setPen(QPen(ModelColor(s.ShapePen.Color), 1, s.ShapePen.Style == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.setBrush(s.Filled ? QBrush(ModelColor(s.BrushColor)) : QBrush(Qt::NoBrush));
        switch (s.Kind) {
        case ChartCanvas::ShapeKind::Line:
            painter.drawLine(s.X1, s.Y1, s.X2, s.Y2);
            break;
        case ChartCanvas::ShapeKind::Ellipse:
            painter.drawEllipse(QRect(QPoint(s.X1, s.Y1), QPoint(s.X2 - 1, s.Y2 - 1)));
            break;
        case ChartCanvas::ShapeKind::Triangle: {
            const QPoint corners[3] = {{s.X1, s.Y1}, {s.X2, s.Y2}, {s.X3, s.Y3}};
            painter.drawPolygon(corners, 3);
            break;
        }
        }
    }
}

// The plot rectangle below the title's lines and beside the legend's box, the axes' pixels and
// the ranges of automatic axes.
QRect LayOutChart(Chart& chart, const QFontMetrics& metrics, const QSize& size, QRect* legendBox = nullptr)
{
    const int titleHeight = static_cast<int>(chart.TitleLines.size()) * metrics.height();
    // The legend takes its side of what the title leaves.
    QRect free(0, titleHeight, size.width(), std::max(1, size.height() - titleHeight));
    const QRect legend = LayOutChartLegend(chart, metrics, free);
    if (legendBox != nullptr)
        *legendBox = legend;
    const int left = free.left() + LeftMargin;
    const int top = free.top() + TopMargin;
    const QRect plot(QPoint(left, top), QPoint(std::max(left + 1, free.right() + 1 - RightMargin),
                                               std::max(top + 1, free.bottom() + 1 - BottomMargin)));
    FitAxis(chart, chart.BottomAxis, true, plot.right() - plot.left());
    FitAxis(chart, chart.LeftAxis, false, plot.bottom() - plot.top());
    chart.SetPlotRect({plot.left(), plot.top(), plot.right(), plot.bottom()});
    return plot;
}

QRect PlotOf(const Chart& chart)
{
    const Chart::Rect& r = chart.PlotRect();
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

} // namespace

ChartWidget::ChartWidget(Chart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
{
    setMinimumSize(300, 200);
}

void ChartWidget::Paint(Chart& chart, QPainter& painter, const QSize& size,
                        std::vector<ChartSeriesSummary::Run>* runs)
{
    std::vector<ChartSeriesSummary::Run> fresh;
    std::vector<ChartSeriesSummary::Run>& kept = runs ? *runs : fresh;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // A title, black and centred, takes its lines above the plot.
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < chart.TitleLines.size(); ++i) {
        const QString line = QString::fromStdString(chart.TitleLines[i]);
        painter.drawText((size.width() - metrics.horizontalAdvance(line)) / 2,
                         TopMargin / 2 + static_cast<int>(i) * metrics.height() + metrics.ascent(), line);
    }
    QRect legend;
    const QRect plot = LayOutChart(chart, metrics, size, &legend);
    // Taken before the painter is clipped to the plot.
    const PainterPixels pixels(painter);
    DrawAxes(chart, painter, pixels, plot);
    painter.save();
    painter.setClipRect(plot);
    ChartCurvePainter curves(painter, pixels, plot);
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        chart.Series(i).Runs(kept);
        curves.Draw(chart.Series(i).Color, kept);
        if (chart.Series(i).ShowPoints)
            DrawPointMarkers(chart.Series(i), painter, plot);
    }
    painter.restore();
    if (chart.OnAfterDraw)
        chart.OnAfterDraw();
    DrawCanvas(chart.Canvas, painter);
    DrawChartLegend(chart, painter, legend);
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(chart_, painter, size(), &runs_);
    if (drag_ == Drag::Zoom && dragFrom_ != dragTo_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragFrom_, dragTo_).normalized());
    }
}

void ChartWidget::LayOut()
{
    LayOutChart(chart_, fontMetrics(), size());
}

void ChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (drag_ != Drag::None || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    LayOut();
    const QPoint at = event->position().toPoint();
    // Only a drag that starts on the plot zooms or scrolls.
    if (!PlotOf(chart_).contains(at))
        return;
    drag_ = event->button() == Qt::LeftButton ? Drag::Zoom : Drag::Scroll;
    dragFrom_ = at;
    dragTo_ = at;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move without the drag's button is no part of the drag.
    if (drag_ == Drag::None || !event->buttons().testFlag(drag_ == Drag::Zoom ? Qt::LeftButton : Qt::RightButton))
        return;
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::Scroll) {
        Scroll(dragTo_, at);
        update();
    } else {
        update(QRect(dragFrom_, dragTo_).normalized().adjusted(-1, -1, 1, 1));
        update(QRect(dragFrom_, at).normalized().adjusted(-1, -1, 1, 1));
    }
    dragTo_ = at;
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const Drag drag = drag_;
    if (drag == Drag::None || event->button() != (drag == Drag::Zoom ? Qt::LeftButton : Qt::RightButton))
        return;
    const QPoint at = event->position().toPoint();
    drag_ = Drag::None;
    if (drag == Drag::Scroll) {
        Scroll(dragTo_, at);
        update();
        return;
    }
    update();
    const QPoint size = at - dragFrom_;
    if (std::abs(size.x()) < MinimumZoomPixels && std::abs(size.y()) < MinimumZoomPixels)
        return;
    if (size.x() > 0 && size.y() > 0) {
        // A thin rectangle has no range to zoom to on its short side.
        if (size.x() >= MinimumZoomPixels && size.y() >= MinimumZoomPixels)
            Zoom(dragFrom_, at);
        return;
    }
    UndoZoom();
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !OnDblClick)
        return;
    LayOut();
    const QPoint at = event->position().toPoint();
    double x = 0;
    double y = 0;
    if (chart_.BottomAxis.CalcPosPoint(at.x(), x) && chart_.LeftAxis.CalcPosPoint(at.y(), y))
        OnDblClick(x, y);
}

void ChartWidget::SaveRanges()
{
    if (zoomed_ && AxesStillZoomed())
        return;
    savedBottom_ = {chart_.BottomAxis.Automatic, chart_.BottomAxis.Minimum, chart_.BottomAxis.Maximum};
    savedLeft_ = {chart_.LeftAxis.Automatic, chart_.LeftAxis.Minimum, chart_.LeftAxis.Maximum};
    zoomed_ = true;
}

void ChartWidget::KeepZoomedRanges()
{
    zoomedBottom_ = {false, chart_.BottomAxis.Minimum, chart_.BottomAxis.Maximum};
    zoomedLeft_ = {false, chart_.LeftAxis.Minimum, chart_.LeftAxis.Maximum};
}

bool ChartWidget::AxesStillZoomed() const
{
    const auto same = [](const ChartAxis& axis, const AxisRange& range) {
        return !axis.Automatic && axis.Minimum == range.Minimum && axis.Maximum == range.Maximum;
    };
    return same(chart_.BottomAxis, zoomedBottom_) && same(chart_.LeftAxis, zoomedLeft_);
}

void ChartWidget::Zoom(QPoint from, QPoint to)
{
    // The rectangle's part on the plot.
    const QRect plot = PlotOf(chart_);
    from = QPoint(std::clamp(from.x(), plot.left(), plot.right()), std::clamp(from.y(), plot.top(), plot.bottom()));
    to = QPoint(std::clamp(to.x(), plot.left(), plot.right()), std::clamp(to.y(), plot.top(), plot.bottom()));
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    if (to.x() <= from.x() || to.y() <= from.y() || !chart_.BottomAxis.CalcPosPoint(from.x(), left) ||
        !chart_.BottomAxis.CalcPosPoint(to.x(), right) || !chart_.LeftAxis.CalcPosPoint(to.y(), bottom) ||
        !chart_.LeftAxis.CalcPosPoint(from.y(), top) || !(left < right) || !(bottom < top))
        return;
    SaveRanges();
    chart_.BottomAxis.SetMinMax(left, right);
    chart_.LeftAxis.SetMinMax(bottom, top);
    KeepZoomedRanges();
    update();
    if (OnZoom)
        OnZoom();
}

void ChartWidget::UndoZoom()
{
    // Axes the owner has set since the zoom are left as the owner set them.
    if (zoomed_ && AxesStillZoomed()) {
        const auto restore = [](ChartAxis& axis, const AxisRange& range) {
            axis.Automatic = range.Automatic;
            axis.Minimum = range.Minimum;
            axis.Maximum = range.Maximum;
        };
        restore(chart_.BottomAxis, savedBottom_);
        restore(chart_.LeftAxis, savedLeft_);
    }
    zoomed_ = false;
    // The owner reads the ranges the next paint shows: automatic axes span the curves as they are
    // now, points added while zoomed included.
    LayOut();
    update();
    if (OnUndoZoom)
        OnUndoZoom();
}

void ChartWidget::Scroll(QPoint from, QPoint to)
{
    if (from == to)
        return;
    LayOut();
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!chart_.BottomAxis.CalcPosPoint(from.x(), x0) || !chart_.BottomAxis.CalcPosPoint(to.x(), x1) ||
        !chart_.LeftAxis.CalcPosPoint(from.y(), y0) || !chart_.LeftAxis.CalcPosPoint(to.y(), y1))
        return;
    // The curves follow the mouse: the ranges move against it.
    const double bottomMin = chart_.BottomAxis.Minimum - (x1 - x0);
    const double bottomMax = chart_.BottomAxis.Maximum - (x1 - x0);
    const double leftMin = chart_.LeftAxis.Minimum - (y1 - y0);
    const double leftMax = chart_.LeftAxis.Maximum - (y1 - y0);
    if (!std::isfinite(bottomMin) || !std::isfinite(bottomMax) || !std::isfinite(leftMin) || !std::isfinite(leftMax))
        return;
    SaveRanges();
    chart_.BottomAxis.SetMinMax(bottomMin, bottomMax);
    chart_.LeftAxis.SetMinMax(leftMin, leftMax);
    KeepZoomedRanges();
}
