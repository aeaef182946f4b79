/*
 * Checks the text and the result of the ADC code self-tests. Each of the three channels writes a
 * heading, a title and five ok lines, and a separator, a summary heading and the verdict close the
 * report, 24 lines in all.
 */
#include "measure/Adc_code_self_tests.h"

#include <gtest/gtest.h>

#include "foundation/String_list.h"

TEST(AdcCodeSelfTests, GetAdcCodeReport)
{
    StringList lines;
    EXPECT_TRUE(RunGetAdcCodeTests(&lines));
    ASSERT_EQ(lines.Count(), 3 * (2 + 5) + 3);
    EXPECT_EQ(lines[0], "Тест функции:");
    EXPECT_EQ(lines[1], "Вернуть значение кода АЦП для 1-го канала измерения.");
    EXPECT_EQ(lines[2], "ok:   TestPoint::GetAdcCode(0, 14)");
    EXPECT_EQ(lines[6], "ok:   TestPoint::GetAdcCode(0, 18)");
    EXPECT_EQ(lines[8], "Вернуть значение кода АЦП для 2-го канала измерения.");
    EXPECT_EQ(lines[15], "Вернуть значение кода АЦП для 3-го канала измерения.");
    EXPECT_EQ(lines[20], "ok:   TestPoint::GetAdcCode(2, 18)");
    EXPECT_EQ(lines[21], "----------------------------------------");
    EXPECT_EQ(lines[22], "Итог:");
    EXPECT_EQ(lines[23], "ok:   Тест пройден полностью.");
}

TEST(AdcCodeSelfTests, SetAdcCodeReport)
{
    StringList lines;
    EXPECT_TRUE(RunSetAdcCodeTests(&lines));
    ASSERT_EQ(lines.Count(), 24);
    EXPECT_EQ(lines[1], "Установить значение кода АЦП для 1-го канала измерения.");
    EXPECT_EQ(lines[19], "ok:   TestPoint::SetAdcCode(2, 17)");
    EXPECT_EQ(lines[23], "ok:   Тест пройден полностью.");
    // The same checks also pass when given nullptr for the report, both per channel and for the
    // whole run.
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_TRUE(TestGetAdcCodeChannel(channel, nullptr));
        EXPECT_TRUE(TestSetAdcCodeChannel(channel, nullptr));
    }
    EXPECT_TRUE(RunGetAdcCodeTests(nullptr));
}
