#pragma once
#include <cstdint>

#include "foundation/Text_canvas.h"
#include "platform/Emf_file.h"

class TSeriesResultChartConfigForm;
class TestResultUnits;

// What the series window's logic needs of its window beyond the control states. The Qt form
// implements it; tests use a stand-in.
class ISeriesResultView {
public:
    virtual ~ISeriesResultView() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual bool IsWindowVisible() const = 0;
    virtual bool IsWindowMinimized() const = 0;
    virtual void RestoreWindow() = 0;
    // The grid's texts, sizes, fixed cells or selection changed: shown again.
    virtual void RepaintGrid() = 0;
    // The summary chart and its list of tests are shown again from the logic.
    virtual void RedrawChart() {}
    // Prints the summary chart, or shows its print preview; false when that failed.
    virtual bool PrintChart(bool preview)
    {
        (void)preview;
        return true;
    }
    // The summary chart as it stands, drawn on white for a picture of that many pixels (0: the
    // size it has on the screen); false when it cannot be drawn.
    virtual bool RenderChartPicture(RgbImage& image, int width, int height)
    {
        (void)image;
        (void)width;
        (void)height;
        return false;
    }
    // "Единицы измерения" over the units, modal; true when it closed with OK.
    virtual bool EditUnits(TestResultUnits& units)
    {
        (void)units;
        return false;
    }
    // The result window comes forward, and a minimised one is restored.
    virtual void ShowTestResultWindow() {}
    virtual void RestoreTestResultWindow() {}
    // "Настройка сводной диаграммы" shown modally; true when it closed with "Сохранить".
    virtual bool ShowChartConfig(TSeriesResultChartConfigForm& form)
    {
        (void)form;
        return false;
    }
};

// A grid cell's canvas: the text canvas with a brush and a font colour. Colours are given as the
// window system stores them: 0xFF0000nn is system colour nn, anything else 0x00BBGGRR.
class ICellCanvas : public ITextCanvas {
public:
    virtual void FillRect(const PixelRect& rect, uint32_t color) = 0;
    virtual void SetFontColor(uint32_t color) = 0;

protected:
    ~ICellCanvas() = default;
};
