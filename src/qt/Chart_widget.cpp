#include "qt/Chart_widget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "measure/Chart.h"
#include "qt/Chart_legend_painter.h"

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

void DrawAxes(Chart& chart, QPainter& painter, const QRect& plot)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QPen gridPen(QColor(225, 225, 225), 1, Qt::DotLine);
    const QPen axisPen(Qt::black);
    ForEachLabel(chart.BottomAxis, plot.width(), [&](double v, double step) {
        int x = 0;
        if (!chart.BottomAxis.CalcPosValue(v, x))
            return;
        painter.setPen(gridPen);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(axisPen);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        const QString text = LabelText(chart, chart.BottomAxis, v, step);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + TickLength + metrics.ascent() + 2,
                         text);
    });
    ForEachLabel(chart.LeftAxis, plot.height(), [&](double v, double step) {
        int y = 0;
        if (!chart.LeftAxis.CalcPosValue(v, y))
            return;
        painter.setPen(gridPen);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(axisPen);
        painter.drawLine(plot.left() - TickLength, y, plot.left(), y);
        const QString text = LabelText(chart, chart.LeftAxis, v, step);
        painter.drawText(plot.left() - TickLength - 3 - metrics.horizontalAdvance(text),
                         y + metrics.ascent() / 2 - 1, text);
    });
    painter.setPen(axisPen);
    painter.drawRect(plot);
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

// Each run of points in one pixel column is one vertical line from its lowest to its highest
// pixel, joined to the runs before and after.
void DrawSeries(const ChartSeries& series, const std::vector<ChartSeriesSummary::Run>& runs, QPainter& painter)
{
    painter.setPen(QPen(ModelColor(series.Color), 1));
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

// A square of the series' point size (3 x 3 pixels unless it says otherwise) at each point of a
// series that asks for its points to be seen; it costs the point count, so only short series ask
// for it.
void DrawPointMarkers(const ChartSeries& series, QPainter& painter)
{
    const int size = std::clamp(series.PointSize, 1, 64);
    const QColor color = ModelColor(series.Color);
    for (std::size_t i = 0; i < series.Count(); ++i) {
        const ChartSeries::Point point = series.At(i);
        int x = 0;
        int y = 0;
        if (std::isfinite(point.X) && std::isfinite(point.Y) && series.CalcXPos(point.X, x) &&
            series.CalcYPos(point.Y, y))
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
    const int titleHeight = static_cast<int>(chart.TitleLines.size()) * metrics.height();
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < chart.TitleLines.size(); ++i) {
        const QString line = QString::fromStdString(chart.TitleLines[i]);
        painter.drawText((size.width() - metrics.horizontalAdvance(line)) / 2,
                         TopMargin / 2 + static_cast<int>(i) * metrics.height() + metrics.ascent(), line);
    }
    // The legend takes its side of what the title leaves.
    QRect free(0, titleHeight, size.width(), std::max(1, size.height() - titleHeight));
    const QRect legend = LayOutChartLegend(chart, metrics, free);
    const int left = free.left() + LeftMargin;
    const int top = free.top() + TopMargin;
    const QRect plot(QPoint(left, top), QPoint(std::max(left + 1, free.right() + 1 - RightMargin),
                                               std::max(top + 1, free.bottom() + 1 - BottomMargin)));
    FitAxis(chart, chart.BottomAxis, true, plot.right() - plot.left());
    FitAxis(chart, chart.LeftAxis, false, plot.bottom() - plot.top());
    chart.SetPlotRect({plot.left(), plot.top(), plot.right(), plot.bottom()});
    DrawAxes(chart, painter, plot);
    painter.save();
    painter.setClipRect(plot);
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        chart.Series(i).Runs(kept);
        DrawSeries(chart.Series(i), kept, painter);
        if (chart.Series(i).ShowPoints)
            DrawPointMarkers(chart.Series(i), painter);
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
}
