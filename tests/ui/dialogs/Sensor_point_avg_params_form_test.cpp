/*
 * Checks the dialog for a force sensor's point averaging settings. FormShow fills the rounding
 * list (5 items) and averaging list (10 items) once, then selects the stored values. Save checks
 * rounding, averaging and the delta in that order. The first failure shows its error and focuses
 * its control. Otherwise avgParams is set.
 */
#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Sensor_point_avg_params_form.h"

TEST(SensorPointAvgParamsForm, ShowSelectsTheStoredSettings)
{
    TSensorPointAvgParamsForm form;
    form.sensorName = "10 кН";
    form.nominalText = "10000 Н";
    // From the checks below, the arguments are rounding 2, averaging 5, delta 0 and averaging on.
    form.avgParams.Set(2, 5, 0, true);
    form.FormShow();
    form.FormShow();  // the lists are filled once
    EXPECT_EQ(form.cbRound.Count(), 5);
    EXPECT_EQ(form.cbAveraging.Count(), 10);
    // Rounding items read as their value, so value 2 selects item "2". Averaging items read as the
    // index plus one, so 5 is index 4.
    EXPECT_EQ(form.cbRound[form.cbRoundIndex], "2");
    EXPECT_EQ(form.cbAveraging[form.cbAveragingIndex], "5");
    EXPECT_EQ(form.edCodeDelta, "0");
    EXPECT_TRUE(form.cbAvgEnabled);
    EXPECT_EQ(form.edNominalValue, "10000 Н");
}

TEST(SensorPointAvgParamsForm, SaveChecksInOrderAndSetsTheParams)
{
    struct Case {
        int round, averaging;
        const char* delta;
        const char* error;
        const char* focus;
    };
    for (const Case& c : {
             // A -1 index means nothing is selected. An empty or non-numeric delta gets the same
             // error, focused on edCodeDelta.
             Case{-1, 0, "5", "Округление не задано", "cbRound"},
             Case{1, -1, "5", "Усреднение не задано", "cbAveraging"},
             Case{1, 2, "", "Диапазон усреднения задан неверно.\r\nДиапазон усреднения должен быть не меньше 0.",
                  "edCodeDelta"},
             Case{1, 2, "x", "Диапазон усреднения задан неверно.\r\nДиапазон усреднения должен быть не меньше 0.",
                  "edCodeDelta"},
             Case{4, 9, "-7", nullptr, ""},  // a negative delta is held to 0
             Case{3, 2, "120", nullptr, ""},
         }) {
        SCOPED_TRACE(c.delta);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        TSensorPointAvgParamsForm form;
        form.FormShow();
        form.cbRoundIndex = c.round;
        form.cbAveragingIndex = c.averaging;
        form.edCodeDelta = c.delta;
        form.cbAvgEnabled = true;
        EXPECT_EQ(form.btSaveClick(), c.error == nullptr);
        EXPECT_EQ(form.Focus, c.focus);
        if (!c.error) {
            EXPECT_EQ(form.avgParams.GetRound(), c.round);
            // Case {4, 9, "-7"} stores rounding 4, averaging 10 and delta 0.
            EXPECT_EQ(form.avgParams.GetAveraging(), c.averaging + 1);
            EXPECT_EQ(form.avgParams.GetAvgCodeDelta(), std::max(0, std::stoi(c.delta)));
            EXPECT_TRUE(form.avgParams.IsAvgEnabled());
        }
    }
}
