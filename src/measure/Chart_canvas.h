#pragma once
#include <cstdint>
#include <vector>

// What the program draws over a chart after the chart has drawn itself, kept as a list of shapes
// in canvas pixels for the view to paint, with the pen and brush the way a canvas keeps them.
class ChartCanvas {
public:
    enum class ShapeKind { Line, Ellipse, Triangle };

    struct Pen {
        uint32_t Color = 0;
        int Style = 0;  // 0 solid

        bool operator==(const Pen&) const = default;
    };

    // Line: (X1, Y1) to (X2, Y2). Ellipse: inside the box from (X1, Y1) to (X2, Y2), right and bottom
    // excluded. Triangle: the three corners. Ellipses and triangles are filled when Filled is set.
    struct Shape {
        ShapeKind Kind = ShapeKind::Line;
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        int X3 = 0;
        int Y3 = 0;
        Pen ShapePen;
        uint32_t BrushColor = 0;
        bool Filled = false;

        bool operator==(const Shape&) const = default;
    };

    void Line(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Triangle(int x1, int y1, int x2, int y2, int x3, int y3);
    void Clear() { Shapes.clear(); }

    Pen CurrentPen;
    uint32_t BrushColor = 0xFFFFFF;
    bool BrushSolid = false;
    std::vector<Shape> Shapes;
};
