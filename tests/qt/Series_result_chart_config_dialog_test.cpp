/*
 * Fills the chart settings dialog's palette with two colours, then checks its fixed size, moving a
 * colour down, the reset to the 16 default colours with name position 4, and that Save accepts the
 * dialog with Material switched on.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include "Offscreen_app.h"
#include "qt/Series_result_chart_config_dialog.h"

// The dialog lists the palette, moves a colour, resets to the defaults and saves the switches.
TEST(SeriesResultChartConfigDialogWiring, PaletteDefaultsAndSave)
{
    OffscreenApp();
    SeriesResultChartConfigDialog dialog(nullptr);
    // The colours are inserted before show() so the list is filled from them, with the first row
    // current.
    dialog.Form().Config.Colors.Insert(0, 255);
    dialog.Form().Config.Colors.Insert(0, 65280);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(534, 478));  // not resizable
    // Minimum and maximum size are equal, so the dialog cannot be resized; its layout fits inside
    // that size.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_LE(dialog.layout()->minimumSize().height(), 478);
    EXPECT_LE(dialog.layout()->minimumSize().width(), 534);
    auto* list = dialog.findChild<QListWidget*>("lbColors");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    // Up is disabled on the first row; Down moves the current colour one place and the selection
    // follows it to row 1.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btUpColor")->isEnabled());
    dialog.findChild<QPushButton*>("btDownColor")->click();
    EXPECT_EQ(dialog.Form().Config.Colors.Get(1), 255u);
    EXPECT_EQ(list->currentRow(), 1);

    dialog.findChild<QPushButton*>("btDefault")->click();
    // Default restores a palette of 16 colours and name position 4.
    EXPECT_EQ(list->count(), 16);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbChartNamePosition")->currentIndex(), 4);
    // The click toggles the Material box, which Save writes into the config.
    dialog.findChild<QCheckBox*>("cbMaterial")->click();
    dialog.findChild<QPushButton*>("btSave")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Form().Config.Material);
    EXPECT_EQ(dialog.Form().Config.ChartNamePosition, 4);
}
