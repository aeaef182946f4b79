/*
 * Checks the dialog that runs the two point tests. Its combo offers GetAdcCode and SetAdcCode.
 * Each click of the execute button clears the result memo and, for a chosen index, writes the
 * framed report that Report rebuilds: one block per channel with five checks each, then a closing
 * summary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/Tests_form.h"

namespace {

std::vector<std::string> Lines(const StringList& list)
{
    // Copies into a vector so EXPECT_EQ can compare it with the expected lines and print both on
    // failure.
    return std::vector<std::string>(list.begin(), list.end());
}

// The report frame around each channel's five check lines, as the service window shows it.
std::vector<std::string> Report(const char* action, const char* function, const int (&bits)[5])
{
    std::vector<std::string> lines;
    const char* const ordinals[] = {"1-го", "2-го", "3-го"};
    for (int channel = 0; channel < 3; ++channel) {
        lines.push_back("Тест функции:");
        lines.push_back(std::string(action) + " значение кода АЦП для " + ordinals[channel] + " канала измерения.");
        for (int b : bits)
            lines.push_back("ok:   TestPoint::" + std::string(function) + "(" + std::to_string(channel) + ", " +
                            std::to_string(b) + ")");
    }
    lines.push_back("----------------------------------------");
    lines.push_back("Итог:");
    lines.push_back("ok:   Тест пройден полностью.");
    return lines;
}

}  // namespace

TEST(TestsForm, OffersTheTwoTestsAndWritesTheChosenReport)
{
    const int bits[5] = {14, 15, 16, 17, 18};
    const struct {
        int index;
        std::vector<std::string> report;
    } cases[] = {
        {0, Report("Вернуть", "GetAdcCode", bits)},
        {1, Report("Установить", "SetAdcCode", bits)},
        {-1, {}},
    };
    TFTests form;
    EXPECT_EQ(Lines(form.cbTest), (std::vector<std::string>{"1. CTestPoint::GetAdcCode", "2. CTestPoint::SetAdcCode"}));
    for (const auto& c : cases) {
        // The stale line must be gone after every click, index -1 included, where the memo ends
        // empty.
        form.mmResult.Add("old line");
        form.cbTestIndex = c.index;
        form.btExecuteTestClick();
        EXPECT_EQ(Lines(form.mmResult), c.report) << c.index;
    }
}

TEST(TestsForm, RunningTwiceLeavesOneReport)
{
    TFTests form;
    form.cbTestIndex = 1;
    form.btExecuteTestClick();
    form.btExecuteTestClick();
    // 3 channels times (2 heading lines + 5 checks) gives 21, plus 3 summary lines gives 24; a
    // second run that appended would give 48.
    EXPECT_EQ(form.mmResult.Count(), 24);
}
