#pragma once
#include <cstdint>
#include <functional>

#include "foundation/Control_state_store.h"
#include "foundation/Series_result_chart_config.h"

// "Настройка сводной диаграммы": the palette of the summary chart, all curves black, the data
// that name a curve and the legend's place. Edits Config, a copy the owner writes before the show
// and reads back on OK.
class TSeriesResultChartConfigForm {
public:
    void FormShow() { ShowConfig(); }
    void lbColorsClick() { UpdateColorButtons(); }
    void btAddColorClick();
    void btChangeColorClick();
    void btDelColorClick();
    void btUpColorClick();
    void btDownColorClick();
    void btDefaultClick();
    // The switches and the legend's place from the controls; the dialog closes with OK.
    void btSaveClick();

    SeriesResultChartConfig Config;
    ControlStateStore Controls;
    // The colour selection: opens on the given colour, true with the chosen one when confirmed.
    std::function<bool(uint32_t& color)> ColorDialog1;

private:
    void ShowConfig();
    void SyncColorList(int index);
    void UpdateColorButtons();
    void ShowCaptionFlags();
    void ReadCaptionFlags();
    int Selected() const { return Controls.ItemIndex("lbColors"); }
    bool ChooseColor(uint32_t& color) const { return ColorDialog1 && ColorDialog1(color); }
};
