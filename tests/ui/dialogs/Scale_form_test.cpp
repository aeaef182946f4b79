/*
 * Checks the chart scale dialog, whose Controls map keeps the checked state, enabled state, text
 * and focus of each control by name. ShownScale copies the params in and calls FormShow. Each of
 * the four rows (power, elongation, strain, time) has an auto box, and ticking it disables that
 * row's min and max edits. Save parses only the manual rows, swaps a reversed pair and stops at
 * the first bad bound.
 */
#include "ui/dialogs/Scale_form.h"

#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"

namespace {

TFScale ShownScale(const ScaleParams& params)
{
    TFScale form;
    form.Params = params;
    form.FormShow();
    return form;
}

}  // namespace

TEST(TFScale, ShowFillsRowsAndEnablesManualOnes)
{
    ScaleParams params;
    // Only the power row is switched to manual. The time row keeps the default, which shows as
    // ticked, so its edit is disabled.
    params.PowerAuto = 0;
    params.PowerMin.Text = "1";
    params.TimeMax.Text = "60";
    const TFScale form = ShownScale(params);
    EXPECT_FALSE(form.Controls.Checked("cbPower"));
    EXPECT_TRUE(form.Controls.Enabled("edPowerMin"));
    EXPECT_TRUE(form.Controls.Enabled("edPowerMax"));
    EXPECT_EQ(form.Controls.Text("edPowerMin"), "1");
    EXPECT_TRUE(form.Controls.Checked("cbTime"));
    EXPECT_FALSE(form.Controls.Enabled("edTimeMax"));
    EXPECT_EQ(form.Controls.Text("edTimeMax"), "60");
}

TEST(TFScale, TickingAutoDisablesTheRow)
{
    TFScale form = ShownScale(ScaleParams());
    form.Controls.SetChecked("cbElong", false);
    // The click handler reads the box state set just before it, enabling the edits when unticked
    // and disabling them when ticked.
    form.cbElongClick();
    EXPECT_TRUE(form.Controls.Enabled("edElongMin"));
    form.Controls.SetChecked("cbElong", true);
    form.cbElongClick();
    EXPECT_FALSE(form.Controls.Enabled("edElongMax"));
}

TEST(TFScale, SavedBoundsAreParsedAndOrdered)
{
    ScaleParams params;
    params.PowerAuto = 0;
    params.StrainAuto = 0;
    TFScale form = ShownScale(params);
    form.Controls.SetText("edPowerMin", "10");
    // Power min 10 and max "2,5" are reversed, so save swaps them. Decimal comma and point both
    // parse.
    form.Controls.SetText("edPowerMax", "2,5");
    form.Controls.SetText("edStrainMin", "0.5");
    form.Controls.SetText("edStrainMax", "3");
    // The time row is still automatic, so its text is stored unparsed and no error is raised.
    form.Controls.SetText("edTimeMin", "abc");  // automatic row: stored as typed
    ASSERT_TRUE(form.btSaveClick());
    EXPECT_EQ(form.Params.PowerMin.Text, "2,5");
    EXPECT_EQ(form.Params.PowerMin.Value, 2.5L);
    EXPECT_EQ(form.Params.PowerMax.Text, "10");
    EXPECT_EQ(form.Params.PowerMax.Value, 10);
    EXPECT_EQ(form.Params.StrainMin.Value, 0.5L);
    EXPECT_EQ(form.Params.TimeMin.Text, "abc");
    EXPECT_EQ(form.Params.TimeAuto, 1);
}

TEST(TFScale, TheFirstBadBoundStopsTheSave)
{
    // row switched to manual, its edit, message
    const struct {
        const char* box;
        const char* edit;
        const char* message;
    } cases[] = {
        {"cbPower", "edPowerMin", "Минимум усилия задан неверно"},
        {"cbElong", "edElongMax", "Максимум перемещения задан неверно"},
        {"cbStrain", "edStrainMin", "Минимум деформации задан неверно"},
        {"cbTime", "edTimeMax", "Максимум времени задан неверно"},
    };
    for (const auto& c : cases) {
        TFScale form = ShownScale(ScaleParams());
        // Every edit gets a valid "1", so the only bad bound is the one emptied in the row made
        // manual.
        for (const char* edit : {"edPowerMin", "edPowerMax", "edElongMin", "edElongMax", "edStrainMin", "edStrainMax",
                                 "edTimeMin", "edTimeMax"})
            form.Controls.SetText(edit, "1");
        form.Controls.SetChecked(c.box, false);
        form.Controls.SetText(c.edit, "");
        form.Controls.SetText("edPowerMax", c.edit == std::string("edPowerMin") ? "x" : "1");  // never reached
        const ScaleParams before = form.Params;
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.message);
        EXPECT_FALSE(form.btSaveClick()) << c.edit;
        // The failing edit gets the focus, and none of the edit texts are copied into Params.
        EXPECT_EQ(form.Controls.Focused(), c.edit);
        EXPECT_EQ(form.Params.PowerMin.Text, before.PowerMin.Text);  // texts not taken
    }
}
