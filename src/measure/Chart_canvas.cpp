/*
 * Each call records one shape with the canvas's current pen and brush colour, so set those first;
 * lines never take the solid-brush flag.
 */
#include "measure/Chart_canvas.h"

void ChartCanvas::Line(int x1, int y1, int x2, int y2)
{
    Shapes.push_back({ShapeKind::Line, x1, y1, x2, y2, 0, 0, CurrentPen, BrushColor, false});
}

void ChartCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Shapes.push_back({ShapeKind::Ellipse, x1, y1, x2, y2, 0, 0, CurrentPen, BrushColor, BrushSolid});
}

void ChartCanvas::Triangle(int x1, int y1, int x2, int y2, int x3, int y3)
{
    Shapes.push_back({ShapeKind::Triangle, x1, y1, x2, y2, x3, y3, CurrentPen, BrushColor, BrushSolid});
}
