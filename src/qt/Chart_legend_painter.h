#pragma once
#include <QRect>

class Chart;
class QFontMetrics;
class QPainter;

// The legend of a chart model on a painter: its box on the side the legend names, taken from the
// free area (which shrinks by it), and the entries drawn in it, each a square of its curve's colour
// and the curve's title.
QRect LayOutChartLegend(Chart& chart, const QFontMetrics& metrics, QRect& free);
void DrawChartLegend(Chart& chart, QPainter& painter, const QRect& box);
