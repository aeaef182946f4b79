/*
 * Tests the chart settings dialog. Shown fills Config.Colors and calls FormShow. The up and down
 * buttons for the colour list enable by the selected position, and the change and delete buttons
 * need a selection. Add and change go through the ColorDialog1 callback. Save copies the controls
 * into Config, and the default button resets Config and the controls alike.
 */
#include "ui/seriesresult/Series_result_chart_config_form.h"

#include <gtest/gtest.h>

namespace {

TSeriesResultChartConfigForm Shown(int colors)
{
    TSeriesResultChartConfigForm form;
    // Insert at i - 1 starts at -1; the move-up check later finds 30 at index 2, so three colours
    // end as 10, 20, 30.
    for (int i = 0; i < colors; ++i)
        form.Config.Colors.Insert(i - 1, static_cast<uint32_t>(10 * (i + 1)));
    form.FormShow();
    return form;
}

bool Enabled(const TSeriesResultChartConfigForm& form, const char* button)
{
    return form.Controls.Enabled(button);
}

}  // namespace

TEST(TSeriesResultChartConfigForm, ColourButtonsFollowTheSelection)
{
    TSeriesResultChartConfigForm form = Shown(3);
    EXPECT_EQ(form.Controls.Get("lbColors").Items.Count(), 3);
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), 0);
    // With item 0 selected there is nothing above it to move to.
    EXPECT_FALSE(Enabled(form, "btUpColor"));
    EXPECT_TRUE(Enabled(form, "btDownColor"));
    form.Controls.SetItemIndex("lbColors", 2);
    // The click handler sets the button states for index 2, the last item.
    form.lbColorsClick();
    EXPECT_TRUE(Enabled(form, "btUpColor"));
    EXPECT_FALSE(Enabled(form, "btDownColor"));
    // Moving item 2 up swaps it with item 1, and the selection follows it.
    form.btUpColorClick();
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), 1);
    EXPECT_EQ(form.Config.Colors.Get(1), 30u);
    form.Controls.SetItemIndex("lbColors", 2);
    form.btDelColorClick();  // the last one: the new last is selected
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), 1);
    form.btDelColorClick();
    form.btDelColorClick();
    EXPECT_EQ(form.Config.Colors.GetCount(), 0);
    // An empty list selects -1, and only adding stays enabled.
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), -1);
    EXPECT_TRUE(Enabled(form, "btAddColor"));
    EXPECT_FALSE(Enabled(form, "btChangeColor"));
    EXPECT_FALSE(Enabled(form, "btDelColor"));
}

TEST(TSeriesResultChartConfigForm, AddingAndChangingThroughTheColourDialog)
{
    TSeriesResultChartConfigForm form = Shown(0);
    // Starting at 1 shows that the dialog was really offered 0.
    uint32_t offered = 1;
    form.ColorDialog1 = [&offered](uint32_t& color) {
        offered = color;
        color = 255;
        return true;
    };
    form.btAddColorClick();
    EXPECT_EQ(offered, 0u);  // black when there is none
    EXPECT_EQ(form.Config.Colors.GetCount(), 1);
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), 0);
    form.Controls.SetItemIndex("lbColors", -1);
    form.btAddColorClick();  // nothing selected: appended and selected
    EXPECT_EQ(form.Controls.ItemIndex("lbColors"), 1);
    form.ColorDialog1 = [](uint32_t& color) {
        color = 65280;
        return true;
    };
    form.btChangeColorClick();
    EXPECT_EQ(form.Config.Colors.Get(1), 65280u);
    // A cancelled dialog adds nothing.
    form.ColorDialog1 = [](uint32_t&) { return false; };
    form.btAddColorClick();
    EXPECT_EQ(form.Config.Colors.GetCount(), 2);
}

TEST(TSeriesResultChartConfigForm, DefaultsAndSave)
{
    TSeriesResultChartConfigForm form = Shown(1);
    // Position 7 has no combo item, so FormShow selects -1 and saving writes -1 back.
    form.Config.ChartNamePosition = 7;
    form.FormShow();
    EXPECT_EQ(form.Controls.ItemIndex("cbChartNamePosition"), -1);
    form.Controls.SetChecked("cbMaterial", true);
    form.Controls.SetChecked("cbAllColorsBlack", true);
    form.btSaveClick();
    EXPECT_EQ(form.Config.ChartNamePosition, -1);
    EXPECT_TRUE(form.Config.Material);
    EXPECT_TRUE(form.Config.AllColorsBlack);
    // Defaults reset Config to 16 colours and the controls to position item 4, with Name checked
    // and Material and all-black cleared.
    form.btDefaultClick();
    EXPECT_EQ(form.Config.Colors.GetCount(), 16);
    EXPECT_EQ(form.Controls.ItemIndex("cbChartNamePosition"), 4);
    EXPECT_FALSE(form.Controls.Checked("cbMaterial"));
    EXPECT_TRUE(form.Controls.Checked("cbName"));
    EXPECT_FALSE(form.Controls.Checked("cbAllColorsBlack"));
}
