#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Test_result_units.h"
#include "ui/seriesresult/Series_result_view.h"

// The series window's view for tests: shown, hidden and minimised by the test or the logic, and
// counts the grid repaints.
class SeriesViewStandIn : public ISeriesResultView {
public:
    void ShowWindow() override { visible = true; }
    void HideWindow() override { visible = false; }
    bool IsWindowVisible() const override { return visible; }
    bool IsWindowMinimized() const override { return minimized; }
    void RestoreWindow() override { minimized = false; }
    void RepaintGrid() override { ++repaints; }
    bool EditUnits(TestResultUnits& units) override
    {
        if (!unitsDialogOk)
            return false;
        units = unitsChosen;
        return true;
    }
    void ShowTestResultWindow() override { ++resultWindowShown; }
    void RestoreTestResultWindow() override { ++resultWindowRestored; }

    bool visible = false;
    bool minimized = false;
    int repaints = 0;
    // The units dialog closes with OK and these units, or is cancelled.
    bool unitsDialogOk = false;
    TestResultUnits unitsChosen;
    int resultWindowShown = 0;
    int resultWindowRestored = 0;
};

// A cell canvas of fixed letter sizes (8 pixels wide, 16 high) that records every call in order.
class RecordingCellCanvas : public ICellCanvas {
public:
    struct Text {
        PixelRect clip;
        int x = 0;
        int y = 0;
        std::string text;
        uint32_t color = 0;
    };

    int TextWidth(const std::string& text) const override { return 8 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) const override { return 16; }
    void TextRect(const PixelRect& clip, int x, int y, const std::string& text) override
    {
        texts.push_back({clip, x, y, text, fontColor});
    }
    void FillRect(const PixelRect& rect, uint32_t color) override { fills.push_back({rect, color}); }
    void SetFontColor(uint32_t color) override { fontColor = color; }

    std::vector<std::pair<PixelRect, uint32_t>> fills;
    std::vector<Text> texts;
    uint32_t fontColor = 0;
};
