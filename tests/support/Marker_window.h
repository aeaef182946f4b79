#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "ui/testresult/Test_result_form.h"

// The first test type of a calc kind whose calculation parameters are of the kind given (-1: any),
// leaving out the tension types that draw only the basic markers.
inline int MarkerTestTypeOf(int calcKind, int paramsKind = -1)
{
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == calcKind && (paramsKind < 0 || TestTypeToCalcParamsKind(id) == paramsKind) &&
            id != 26 && id != 28 && id != 83)
            return id;
    return -1;
}

// A result window on a chart whose axes run 0..100 over 600 × 400 pixels; points at ticks 1..50
// with displacement and deformation i and force i (or force(i)).
struct MarkerWindow {
    TestData data;
    TFTestResult form;

    MarkerWindow(int testType, int view, const std::function<float(int)>& force = nullptr)
    {
        for (int i = 1; i <= 50; ++i)
            data.AddPoint(TestPoint_2{static_cast<uint32_t>(i), force ? force(i) : 1.0f * i, 1.0f * i, 1.0f * i});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        form.startConfig.StrainMeasMode = 1;
        form.chartView = view;
    }
    std::vector<ChartCanvas::Shape> Paint()
    {
        Chart& chart = *form.Chart1;
        chart.SetPlotRect({0, 0, 600, 400});
        chart.BottomAxis.SetMinMax(0, 100);
        chart.LeftAxis.SetMinMax(0, 100);
        chart.BottomAxis.SetPixelExtent(0, 600);
        chart.LeftAxis.SetPixelExtent(0, 400);
        form.Chart1AfterDraw();
        return chart.Canvas.Shapes;
    }
    // Shapes of a colour and kind; the solid black zero lines left out.
    int Count(uint32_t color, ChartCanvas::ShapeKind kind)
    {
        int n = 0;
        for (const ChartCanvas::Shape& s : Paint()) {
            const uint32_t shapeColor = kind == ChartCanvas::ShapeKind::Line ? s.ShapePen.Color : s.BrushColor;
            if (s.Kind == kind && shapeColor == color &&
                !(kind == ChartCanvas::ShapeKind::Line && s.ShapePen.Style == 0 && color == 0))
                ++n;
        }
        return n;
    }
    int Circles(uint32_t color) { return Count(color, ChartCanvas::ShapeKind::Ellipse); }
    int Lines(uint32_t color) { return Count(color, ChartCanvas::ShapeKind::Line); }
    // What a paint drew, as "circle black=2 dot black=4 line maroon=1 tri red=3": circles,
    // dotted and solid lines and triangles by colour, the zero lines left out.
    std::string Tally()
    {
        static const std::map<uint32_t, const char*> names = {
            {0x000000, "black"}, {0xFF00FF, "fuchsia"}, {0x000080, "maroon"}, {0x800080, "purple"},
            {0x800000, "navy"},  {0x008000, "green"},   {0x0000FF, "red"},    {0xFFFF00, "aqua"}};
        std::map<std::string, int> counts;
        for (const ChartCanvas::Shape& s : Paint()) {
            const bool line = s.Kind == ChartCanvas::ShapeKind::Line;
            const uint32_t color = line ? s.ShapePen.Color : s.BrushColor;
            if (line && s.ShapePen.Style == 0 && color == 0)
                continue;
            const auto name = names.find(color);
            const std::string shape = !line ? (s.Kind == ChartCanvas::ShapeKind::Ellipse ? "circle" : "tri")
                                            : (s.ShapePen.Style == 0 ? "line" : "dot");
            ++counts[shape + " " + (name == names.end() ? "other" : name->second)];
        }
        std::string text;
        for (const auto& [key, n] : counts)
            text += (text.empty() ? "" : " ") + key + "=" + std::to_string(n);
        return text;
    }
};

inline TestPoint_2 MarkerPoint(uint32_t i) { return TestPoint_2{i, 1.0f * i, 1.0f * i, 1.0f * i}; }
