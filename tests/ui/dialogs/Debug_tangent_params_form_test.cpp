/*
 * Tests the dialog for two float parameters, skoToMax and skoInterval. FormShow overwrites the
 * edit text from the members and writes a comma as the decimal mark. btSaveClick parses both edits
 * and stores them only when both pass; on a refusal it shows one error box and moves Focus to the
 * edit at fault.
 */
#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Debug_tangent_params_form.h"

TEST(DebugTangentParamsForm, ShowReplacesTheDesignTextWithTheMembers)
{
    TDebugTangentParamsForm form;
    // The design text "0,5" differs from the member default 5, so the next check shows that
    // FormShow really rewrote it.
    EXPECT_EQ(form.edSkoToMax, "0,5");
    form.FormShow();
    EXPECT_EQ(form.edSkoToMax, "5");
    EXPECT_EQ(form.edSkoInterval, "10");
    form.skoToMax = 0.25f;
    form.FormShow();
    EXPECT_EQ(form.edSkoToMax, "0,25");
}

TEST(DebugTangentParamsForm, SaveTakesAnyNumberAndRefusesTheRest)
{
    const struct {
        const char* toMax;
        const char* interval;
        const char* error;  // nullptr: accepted
        const char* focus;
        float storedToMax;
        float storedInterval;
    } cases[] = {
        {"0,5", "10", nullptr, "", 0.5f, 10},
        {"0.5", "12,5", nullptr, "", 0.5f, 12.5f},
        {"-3", "0", nullptr, "", -3, 0},
        {"", "10", "Допустимое СКО задано неверно.", "edSkoToMax", 5, 10},
        {"abc", "", "Допустимое СКО задано неверно.", "edSkoToMax", 5, 10},
        {"1", "", "Интервал для расчета СКО задан неверно.", "edSkoInterval", 5, 10},
        // Beyond a 32-bit float: not a number the charts could use.
        {"1e39", "10", "Допустимое СКО задано неверно.", "edSkoToMax", 5, 10},
        {"1", "-1e40", "Интервал для расчета СКО задан неверно.", "edSkoInterval", 5, 10},
    };
    // Refused rows keep the defaults 5 and 10 even when the first edit parsed: "1" with an empty
    // interval leaves skoToMax at 5. The first edit is checked first, so "abc" with an empty
    // interval reports only the first.
    for (const auto& c : cases) {
        TDebugTangentParamsForm form;
        form.edSkoToMax = c.toMax;
        form.edSkoInterval = c.interval;
        ScriptedMessageBoxes boxes;
        if (c.error != nullptr) {
            boxes.ExpectText("Ошибка", c.error);
        }
        EXPECT_EQ(form.btSaveClick(), c.error == nullptr) << c.toMax << " " << c.interval;
        EXPECT_EQ(form.Focus, c.focus);
        EXPECT_EQ(form.skoToMax, c.storedToMax);
        EXPECT_EQ(form.skoInterval, c.storedInterval);
    }
}
