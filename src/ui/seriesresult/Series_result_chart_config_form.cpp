/*
 * Chart settings dialog working on Config. The list box lbColors mirrors Config.Colors, and its
 * buttons are enabled by the current selection. Fourteen check boxes map to boolean fields through
 * the kCaptionBoxes member-pointer table. Every palette edit goes to Config.Colors at once and
 * then rebuilds the list through SyncColorList. The check boxes and the legend place are read back
 * only in btSaveClick.
 */
#include "ui/seriesresult/Series_result_chart_config_form.h"

#include <array>
#include <string>

namespace {

struct CaptionBox {
    const char* Name;
    bool SeriesResultChartConfig::*Field;
};

// One row per caption check box; ShowCaptionFlags and ReadCaptionFlags both walk it, so showing
// and reading stay in step.
const std::array<CaptionBox, 14> kCaptionBoxes = {{
    {"cbName", &SeriesResultChartConfig::Name},
    {"cbSpecimenNum", &SeriesResultChartConfig::SpecimenNum},
    {"cbSeriesNum", &SeriesResultChartConfig::SeriesNum},
    {"cbSpecimenMark", &SeriesResultChartConfig::SpecimenMark},
    {"cbMaterial", &SeriesResultChartConfig::Material},
    {"cbMaterialMark", &SeriesResultChartConfig::MaterialMark},
    {"cbSpecimenTitle", &SeriesResultChartConfig::SpecimenTitle},
    {"cbSpecimenDir", &SeriesResultChartConfig::SpecimenDir},
    {"cbMachineNum", &SeriesResultChartConfig::MachineNum},
    {"cbWorkSpeed", &SeriesResultChartConfig::WorkSpeed},
    {"cbTemperature", &SeriesResultChartConfig::Temperature},
    {"cbEnvironment", &SeriesResultChartConfig::Environment},
    {"cbEnvDescr", &SeriesResultChartConfig::EnvDescr},
    {"cbComment", &SeriesResultChartConfig::Comment},
}};

}  // namespace

void TSeriesResultChartConfigForm::ShowConfig()
{
    SyncColorList(0);
    ShowCaptionFlags();
    Controls.SetChecked("cbAllColorsBlack", Config.AllColorsBlack);
}

void TSeriesResultChartConfigForm::SyncColorList(int index)
{
    StringList items;
    // The list shows 1-based numbers, one per colour; item i stands for Config.Colors entry i.
    for (int i = 0; i < Config.Colors.GetCount(); ++i)
        items.Add(std::to_string(i + 1));
    Controls.SetItems("lbColors", items);
    Controls.SetItemIndex("lbColors", index);
    UpdateColorButtons();
}

void TSeriesResultChartConfigForm::UpdateColorButtons()
{
    const int s = Selected();
    const bool valid = Config.Colors.IsValidIndex(s);
    // Add stays enabled without a selection; it then works from the last colour.
    Controls.SetEnabled("btAddColor", true);
    Controls.SetEnabled("btChangeColor", valid);
    Controls.SetEnabled("btDelColor", valid);
    // Up needs a colour before the selection and Down one after it: with three colours and the
    // third selected, only Up is enabled.
    Controls.SetEnabled("btUpColor", valid && s > 0);
    Controls.SetEnabled("btDownColor", valid && s < Config.Colors.GetCount() - 1);
}

void TSeriesResultChartConfigForm::ShowCaptionFlags()
{
    for (const CaptionBox& box : kCaptionBoxes)
        Controls.SetChecked(box.Name, Config.*box.Field);
    // The item position is the stored ChartNamePosition value, so the first item, 0, stands for no
    // legend.
    Controls.SetItems("cbChartNamePosition", StringList{"Нет", "Слева", "Справа", "Вверху", "Внизу"});
    Controls.SetItemIndex("cbChartNamePosition", Config.ChartNamePosition);
}

void TSeriesResultChartConfigForm::ReadCaptionFlags()
{
    for (const CaptionBox& box : kCaptionBoxes)
        Config.*box.Field = Controls.Checked(box.Name);
    Config.ChartNamePosition = Controls.ItemIndex("cbChartNamePosition");
}

void TSeriesResultChartConfigForm::btAddColorClick()
{
    const int s = Selected();
    // The colour dialog opens on the selected colour, or on the last one when nothing is selected;
    // after the insert the list selects p + 1.
    const int p = Config.Colors.IsValidIndex(s) ? s : Config.Colors.GetCount() - 1;
    uint32_t color = Config.Colors.Get(p);
    if (ChooseColor(color) && Config.Colors.Insert(p, color))
        SyncColorList(p + 1);
}

void TSeriesResultChartConfigForm::btChangeColorClick()
{
    const int s = Selected();
    if (!Config.Colors.IsValidIndex(s))
        return;
    uint32_t color = Config.Colors.Get(s);
    if (ChooseColor(color) && Config.Colors.Set(s, color))
        SyncColorList(s);
}

void TSeriesResultChartConfigForm::btDelColorClick()
{
    const int s = Selected();
    if (!Config.Colors.Delete(s))
        return;
    // The same position stays selected, or the new last colour when the last one was deleted; an
    // emptied palette gives -1.
    SyncColorList(s < Config.Colors.GetCount() ? s : Config.Colors.GetCount() - 1);
}

void TSeriesResultChartConfigForm::btUpColorClick()
{
    // MoveUp returns the new index, negative when nothing moved; the same holds for MoveDown
    // below.
    const int moved = Config.Colors.MoveUp(Selected());
    if (moved >= 0)
        SyncColorList(moved);
}

void TSeriesResultChartConfigForm::btDownColorClick()
{
    const int moved = Config.Colors.MoveDown(Selected());
    if (moved >= 0)
        SyncColorList(moved);
}

void TSeriesResultChartConfigForm::btDefaultClick()
{
    // Both the switches and the palette go back to their defaults, then everything is shown again.
    Config.SetDefaults();
    Config.Colors.SetDefaults();
    ShowConfig();
}

void TSeriesResultChartConfigForm::btSaveClick()
{
    // Palette edits are already in Config; only the check boxes and the legend place are read
    // here.
    Config.AllColorsBlack = Controls.Checked("cbAllColorsBlack");
    ReadCaptionFlags();
}
