/*
 * Checks the additional-values window: its placeholder texts and group caption, and restoring it
 * from minimized. It also checks that rate texts reach its labels and stay in its form after
 * closing.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "Offscreen_app.h"
#include "qt/Additional_values_window.h"

TEST(AdditionalValuesWindow, ShowsThePlaceholderThenTheTextsItIsGiven)
{
    OffscreenApp();
    AdditionalValuesWindow window(nullptr);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Дополнительные величины"));
    auto* force = window.findChild<QLabel*>("lblForceRate");
    auto* stress = window.findChild<QLabel*>("lblStressRate");
    EXPECT_EQ(force->text(), QStringLiteral("• • • • •"));
    EXPECT_EQ(stress->text(), QStringLiteral("• • • • •"));
    EXPECT_EQ(window.findChild<QGroupBox*>("gbStressRate")->title(), QStringLiteral("Скорость нагружения"));
    window.showMinimized();
    // ShowRestored has to bring a minimized window back to its normal state and count as shown.
    window.ShowRestored();
    EXPECT_TRUE(window.IsShown());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    window.SetForceRateText("12,5 Н/с");
    window.SetStressRateText("0,625 МПа/с");
    EXPECT_EQ(force->text(), QStringLiteral("12,5 Н/с"));
    EXPECT_EQ(stress->text(), QStringLiteral("0,625 МПа/с"));
    // Closing only hides it: the texts stay for the next showing.
    window.close();
    EXPECT_FALSE(window.IsShown());
    // The form keeps the label text after the window is hidden.
    EXPECT_EQ(window.Form().lblForceRate, "12,5 Н/с");
}
