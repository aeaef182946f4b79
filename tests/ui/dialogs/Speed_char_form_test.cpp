/*
 * Checks the speed characteristic chart. SetSpeedChar copies the SpeedChar and fills Series1 with
 * (code, speed) pairs sorted by code, even though points are added out of order. The axis titles
 * are fixed class constants.
 */
#include <gtest/gtest.h>

#include "drive/Speed_char.h"
#include "ui/dialogs/Speed_char_form.h"

TEST(SpeedCharForm, PlotsSpeedAgainstCodeInCodeOrder)
{
    SpeedChar speedChar(0);
    speedChar.AddPoint(500, 120.5L);
    speedChar.AddPoint(-500, -118);
    speedChar.AddPoint(0, 0);
    TFSpeedChar form;
    form.SetSpeedChar(speedChar);
    EXPECT_EQ(form.speedChar.PointCount(), 3);
    ASSERT_EQ(form.Series1.size(), 3u);
    EXPECT_EQ(form.Series1[0], std::make_pair(-500.0, -118.0));
    EXPECT_EQ(form.Series1[1], std::make_pair(0.0, 0.0));
    EXPECT_EQ(form.Series1[2], std::make_pair(500.0, 120.5));
    EXPECT_STREQ(TFSpeedChar::CodeAxisTitle, "Код");
    EXPECT_STREQ(TFSpeedChar::SpeedAxisTitle, "Скорость, мм/мин");

    // A new state replaces the old one; the point markers stay as they were chosen.
    form.cbShowPointClick(true);
    speedChar.ClearPoints();
    speedChar.AddPoint(10, 2);
    form.SetSpeedChar(speedChar);
    ASSERT_EQ(form.Series1.size(), 1u);
    EXPECT_EQ(form.Series1[0], std::make_pair(10.0, 2.0));
    EXPECT_TRUE(form.ShowPoints);
}
