/*
 * Tests the dialog that holds four correction factors for a data file: a force multiplier, a force
 * offset, an elongation multiplier and a strain multiplier. The edits start as text for the
 * identity values. btCorrectClick parses all four edits into the long double members and returns
 * true only when every edit parses; otherwise it shows one error box.
 */
#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Debug_correct_dat_file_form.h"

TEST(DebugCorrectDatFileForm, StartsWithTheIdentityFactors)
{
    const TDebugCorrectDatFileForm form;
    EXPECT_EQ(form.edForceK, "1");
    EXPECT_EQ(form.edForceAdd, "0");
    EXPECT_EQ(form.edElongK, "1");
    EXPECT_EQ(form.edStrainK, "1");
    EXPECT_EQ(form.forceK, 1.0L);
    EXPECT_EQ(form.forceAdd, 0.0L);
    EXPECT_EQ(form.elongK, 1.0L);
    EXPECT_EQ(form.strainK, 1.0L);
}

TEST(DebugCorrectDatFileForm, HandsBackTheFactorsOnlyWhenAllFourParse)
{
    const struct {
        const char* texts[4];
        bool ok;
        long double values[4];  // the members afterwards
    } cases[] = {
        {{"1", "0", "1", "1"}, true, {1, 0, 1, 1}},
        {{"1,05", "-10", "1.05", "2e0"}, true, {1.05L, -10, 1.05L, 2}},
        // A parsed edit keeps its new value even when another is refused.
        {{"2", "x", "3", ""}, false, {2, 0, 3, 1}},
        {{"", "", "", ""}, false, {1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        // A fresh form per case means a refused edit leaves its member at the identity value, 1,
        // 0, 1 or 1.
        TDebugCorrectDatFileForm form;
        form.edForceK = c.texts[0];
        form.edForceAdd = c.texts[1];
        form.edElongK = c.texts[2];
        form.edStrainK = c.texts[3];
        ScriptedMessageBoxes boxes;
        if (!c.ok) {
            // A refused case expects exactly this error box.
            boxes.ExpectText("Ошибка", "Коэффициенты заданы неверно");
        }
        EXPECT_EQ(form.btCorrectClick(), c.ok) << c.texts[0];
        EXPECT_EQ(form.forceK, c.values[0]);
        EXPECT_EQ(form.forceAdd, c.values[1]);
        EXPECT_EQ(form.elongK, c.values[2]);
        EXPECT_EQ(form.strainK, c.values[3]);
        if (!c.ok) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            // The error box is shown without an owner window.
            EXPECT_EQ(boxes.Shown()[0].owner, nullptr);
        }
    }
}
